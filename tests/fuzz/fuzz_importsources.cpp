// The import's row sources over damaged input: delimited text in several code pages and DBF
// tables through shapelib. The first byte picks the kind and the text settings; the rest is the
// file, which is read whole (names, every value of every row) and must give rows or our error.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>

#include "app/importrun/importrun.h"
#include "engine/core/errors.h"

namespace {

constexpr std::uint16_t kCodePages[] = {65001, 1251, 1200, 1201};
constexpr char16_t kSeparators[] = {u'\t', u';', u',', u' '};
constexpr int kMostRows = 10000;

TImportSettings SettingsOf(std::uint8_t choice, const QString& path) {
    TImportSettings settings;
    settings.SourceKind = choice & 1 ? TImportSourceKind::Dbf : TImportSourceKind::Text;
    settings.SourceFile = path;
    settings.SourceCodePage = kCodePages[(choice >> 1) & 3];
    settings.FirstRowNames = (choice >> 3) & 1;
    settings.Separator = QChar(kSeparators[(choice >> 4) & 3]);
    return settings;
}

void ReadWhole(TQVDataSource& source) {
    for (int i = 0; i < source.FieldCount(); ++i) source.FieldName(i);
    for (int row = 0; row < kMostRows && !source.Eof(); ++row, source.Next())
        for (int i = 0; i < source.FieldCount(); ++i) source.FieldValue(i).toString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const QString folder = QDir::tempPath() + QString("/fuzz_importsources-%1/").arg(QCoreApplication::applicationPid());
    QDir().mkpath(folder);
    const QString path = folder + (data[0] & 1 ? "input.dbf" : "input.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    file.close();
    TImportRun run(SettingsOf(data[0], path));
    try {
        ReadWhole(run.CreateImportSource());
    } catch (const TdxError&) {
    }
    return 0;
}

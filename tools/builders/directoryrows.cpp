#include "tools/builders/directoryrows.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <limits>

#include "engine/core/errors.h"
#include "engine/records/textpool.h"
#include "tools/builders/directorynames.h"

namespace {

[[noreturn]] void Malformed(const QString& path, int line, const QString& fault) {
    throw TdxError(QString("%1: line %2: %3").arg(path).arg(line).arg(fault));
}

// Phone numbers are unsigned; building and apartment numbers signed. A control character is
// refused before the conversion, which would stop at a NUL and take the digits before it.
std::int32_t ParseNumber(QStringView text, TRecordPart part, const QString& path, int line) {
    if (text.isEmpty()) return 0;
    const auto control = std::ranges::find_if(text, [](QChar c) { return c.category() == QChar::Other_Control; });
    if (control != text.end())
        Malformed(path, line, QString("the %1 holds the control character U+%2 at character %3")
                                  .arg(ToolPartName(part))
                                  .arg(QString::number(control->unicode(), 16).toUpper().rightJustified(4, u'0'))
                                  .arg(control - text.begin() + 1));
    bool ok = false;
    const std::int64_t value = text.toLongLong(&ok);
    const std::int64_t lowest = part == rpPhone ? 0 : std::numeric_limits<std::int32_t>::min();
    const std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    if (!ok || value < lowest || value > highest)
        Malformed(path, line, QString("the %1 \"%2\" is not a number from %3 to %4")
                                  .arg(ToolPartName(part), text.toString()).arg(lowest).arg(highest));
    return static_cast<std::int32_t>(value);
}

TPhoneRecord ParseRow(QStringView line, const QString& path, int lineNumber, TTextPool& pool) {
    const QList<QStringView> columns = line.split(u'\t');
    if (columns.size() != kRecordPartCount)
        Malformed(path, lineNumber, QString("%1 columns, %2 expected").arg(columns.size()).arg(kRecordPartCount));
    TPhoneRecord row;
    for (int c = 0; c < kRecordPartCount; ++c) {
        const TRecordPart part = RowColumns()[c];
        if (part == rpPhone || part == rpBuilding || part == rpFlat)
            SetPartInt(row, part, ParseNumber(columns[c], part, path, lineNumber));
        else
            SetPartText(row, part, pool.Shared(columns[c]));
    }
    return row;
}

}  // namespace

void ReadDirectoryRows(const QString& path, const std::function<void(const TPhoneRecord& row, int line)>& onRow) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw FileAccessError(QString("%1: cannot open: %2").arg(path, file.errorString()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    TTextPool pool;
    for (int lineNumber = 1; !file.atEnd(); ++lineNumber) {
        QByteArray bytes = file.readLine();
        if (bytes.endsWith('\n')) bytes.chop(1);
        if (bytes.endsWith('\r')) bytes.chop(1);
        const QString line = utf8.decode(bytes);
        if (utf8.hasError()) Malformed(path, lineNumber, "the line is not UTF-8 text");
        onRow(ParseRow(line, path, lineNumber, pool), lineNumber);
    }
    if (file.error() != QFileDevice::NoError)
        throw FileAccessError(QString("%1: cannot read: %2").arg(path, file.errorString()));
}

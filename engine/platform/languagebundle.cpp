#include "engine/platform/languagebundle.h"

#include <QFile>
#include <QLocale>
#include <QResource>
#include <atomic>

#include "engine/core/errors.h"
#include "engine/platform/resourcebundleformat.h"
#include "engine/platform/translationformat.h"

namespace {

// A language file holds a few hundred strings and a small image. The limit keeps a stray
// large file out of memory, and every offset within the signed 32 bits Qt computes them in.
constexpr qint64 kMaxBundleSize = 64 * 1024 * 1024;

// Reads at most one byte more than a language file may hold, so that Checked() refuses it.
QByteArray ReadBundleFile(const QString& path) {
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(kMaxBundleSize + 1);
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        throw FileAccessError(
            QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString()));
    return bytes;
}

const QByteArray& Checked(const QByteArray& bytes, const QString& name) {
    if (bytes.size() > kMaxBundleSize)
        throw CorruptFileError(QStringLiteral("%1: larger than a language file may be (%2 bytes)")
                                   .arg(name)
                                   .arg(kMaxBundleSize));
    CheckResourceBundle(bytes, name);
    return bytes;
}

QString NewRoot() {
    static std::atomic<int> bundles{0};
    return QStringLiteral("/tarvelingdex-language/%1").arg(++bundles);
}

const uchar* Data(const QByteArray& bytes) {
    return reinterpret_cast<const uchar*>(bytes.constData());
}

}  // namespace

LanguageBundle::Registration::Registration(const QByteArray& bytes, const QString& name)
    : data_(Data(Checked(bytes, name))), root_(NewRoot()) {
    if (!QResource::registerResource(data_, root_))
        throw CorruptFileError(QStringLiteral("%1: is not a Qt resource bundle").arg(name));
}

LanguageBundle::Registration::~Registration() {
    QResource::unregisterResource(data_, root_);
}

LanguageBundle::LanguageBundle(const QString& path) : LanguageBundle(ReadBundleFile(path), path) {}

LanguageBundle::LanguageBundle(QByteArray bytes, const QString& name)
    : name_(name), bytes_(std::move(bytes)), registration_(bytes_, name_) {
    table_ = Entry(kStringTableName);
    if (table_.isEmpty())
        throw CorruptFileError(QStringLiteral("%1: holds no readable string table").arg(name_));
    CheckTranslationTable(table_, name_ + QStringLiteral(": string table"));
    if (!translator_.load(Data(table_), static_cast<int>(table_.size())))
        throw CorruptFileError(QStringLiteral("%1: string table cannot be loaded").arg(name_));
}

LanguageBundle::~LanguageBundle() = default;

QString LanguageBundle::StoredString(int number) const {
    return translator_.translate(nullptr, QByteArray::number(number).constData());
}

QByteArray LanguageBundle::Flag() const {
    return Entry(kFlagName);
}

QByteArray LanguageBundle::Entry(const char* name) const {
    // The C locale: the entries carry no language, and the machine's locale must not choose.
    const QResource entry(
        QLatin1Char(':') + registration_.Root() + QLatin1Char('/') + QLatin1StringView(name),
        QLocale::c());
    const qint64 size = entry.uncompressedSize();
    if (!entry.isValid() || size <= 0 || size > kMaxBundleSize)
        return {};
    const QByteArray data = entry.uncompressedData();
    if (data.size() != size)
        return {};
    return QByteArray(data.constData(), data.size());  // a copy that outlives the bundle
}

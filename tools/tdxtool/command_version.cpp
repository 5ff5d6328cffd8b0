// tdxtool version FILE: the version block of a file: "version=A.B.C.D" (or "none"), the flags of
// its fixed part, then per translation "translation=LLLLCCCC" and the values it has.
// tdxtool versionblock DESCRIPTION VERSION OUT.cpp: the source that puts a version block made
// from a description (the same lines as the output of "version", without the version) and the
// version A.B.C[.D] into the program's version section; "@VERSION@" in a value stands for the
// version A.B.C.D.

#include <QFile>
#include <QRegularExpression>

#include "engine/platform/filewriter.h"
#include "engine/version/fileinfo.h"
#include "tools/tdxtool/command.h"

namespace {

// Pads with zeros to eight digits: 0x3F gives "0000003F". Callers add "0x" themselves, so the x is
// not turned into a capital.
QString Hex8(std::uint32_t value) { return QString("%1").arg(value, 8, 16, QChar('0')).toUpper(); }

// A file without the fixed part gives "version=none" and no flags line, but its translations are
// still printed.
int RunVersion(const QStringList& args) {
    if (args.size() != 1) throw UsageError("version takes one file");
    TFileInfo info;
    info.LoadFromFile(args[0]);
    QString out;
    if (info.HasFixedInfo) {
        std::array<std::uint16_t, 4> version{};
        info.GetFileVersion(version);
        out += QString("version=%1.%2.%3.%4\n").arg(version[0]).arg(version[1]).arg(version[2]).arg(version[3]);
        out += "flags=0x" + Hex8(info.FixedInfo.dwFileFlags) + "\n";
    } else {
        out += "version=none\n";
    }
    for (const TStringFileInfo& translation : info.Translations) {
        const std::uint32_t t = translation.Language.Translation;
        // The stored number has the language in its low half and the code page in its high half;
        // swapping them puts the language first. 0x04E30419 is printed as 041904E3, the order
        // ReadDescription expects.
        out += "translation=" + Hex8((t & 0xFFFF) << 16 | t >> 16) + "\n";
        // Empty values are left out, so a missing line can also mean a value that is present but
        // empty.
        for (const auto& [name, value] : NamedValues(translation))
            if (!value.isEmpty()) out += QString("%1=%2\n").arg(name, QString::fromUtf8(value));
    }
    PrintOut(out);
    return 0;
}

const TdxCommand kVersion("version", "version FILE", RunVersion);

// Empty text, other characters and numbers beyond 32 bits are errors; what is the place in the
// description that the message names.
std::uint32_t ParseHex(const QString& text, const QString& what) {
    bool ok = false;
    const std::uint32_t value = text.toUInt(&ok, 16);
    if (!ok) throw TdxError(QString("%1: \"%2\" is not a hexadecimal number").arg(what, text));
    return value;
}

// Each translation holds its own list of names and values, in the order of the description's
// lines.
struct Description {
    std::uint32_t flags = 0;
    std::vector<TVersionTranslation> translations;
};

// Works line by line: a value belongs to the last translation line above it, so a value that comes
// earlier is an error. That also holds for a "version=" line left in from the output of the
// version command.
Description ReadDescription(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw FileAccessError(path + ": " + file.errorString());
    Description description;
    int number = 0;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        // Counted before blank lines and "#" lines are skipped, so that the number in an error
        // matches the line in the file.
        ++number;
        // Trimming also removes the carriage return of a file with CRLF line ends.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QString where = QString("%1:%2").arg(path).arg(number);
        // Only the first "=" separates, so a value may contain more of them. A result of 0 is an
        // empty name and is refused like a missing "=".
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0) throw TdxError(where + ": a line is NAME=VALUE");
        const QString name = line.left(equals), value = line.mid(equals + 1);
        if (name == "flags") {
            description.flags = ParseHex(value.startsWith("0x") ? value.mid(2) : value, where);
        } else if (name == "translation") {
            if (value.size() != 8) throw TdxError(where + ": a translation is LLLLCCCC in hexadecimal");
            const std::uint32_t t = ParseHex(value, where);
            // The high half is the language and the low half the code page: "041904E3" gives
            // 0x0419 and 0x04E3.
            description.translations.push_back({std::uint16_t(t >> 16), std::uint16_t(t & 0xFFFF), {}});
        } else if (description.translations.empty()) {
            throw TdxError(where + ": a value before the first translation");
        } else {
            // Values are appended, so a repeated name gives a second entry and does not replace
            // the first.
            description.translations.back().Values.emplace_back(name, value);
        }
    }
    return description;
}

// "A.B.C" or "A.B.C.D" as the two 32-bit halves of a file version.
std::pair<std::uint32_t, std::uint32_t> ParseVersion(const QString& text) {
    // The fourth group is optional; when it did not take part, its captured text is empty and
    // toUInt gives 0.
    static const QRegularExpression pattern(R"(^(\d+)\.(\d+)\.(\d+)(?:\.(\d+))?$)");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) throw UsageError("the version is A.B.C or A.B.C.D");
    std::array<std::uint32_t, 4> parts{};
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t part = match.captured(i + 1).toUInt();
        if (part > 0xFFFF) throw UsageError("a part of the version is 0 to 65535");
        parts[i] = part;
    }
    // Each half packs two parts of 16 bits: 1.2.3 gives 0x00010002 and 0x00030000.
    return {parts[0] << 16 | parts[1], parts[2] << 16 | parts[3]};
}

// Writes the block as a C++ array of decimal bytes, 16 to a row. The generated extern line is
// needed because a const array at namespace scope would otherwise have internal linkage, and
// gnu::used keeps the array although no code refers to it.
QByteArray SourceOf(const QByteArray& block, const QString& descriptionPath) {
    QByteArray out = "// Made by tdxtool versionblock from " + descriptionPath.toUtf8() +
                     ": the program's version block.\n"
                     "extern const unsigned char tdxProgramVersionBlock[];\n"
                     "[[gnu::section(\"" + QByteArray(kVersionSectionName) + "\"), gnu::used]]\n"
                     "alignas(4) const unsigned char tdxProgramVersionBlock[] = {";
    for (qsizetype i = 0; i < block.size(); ++i) {
        out += i % 16 == 0 ? "\n   " : "";
        // Where char is signed, a byte of 0xFF would be printed as -1 without the cast.
        out += " " + QByteArray::number(std::uint8_t(block[i])) + ",";
    }
    return out + "\n};\n";
}

constexpr std::uint32_t kFlagsMask = 0x3F;
constexpr std::uint32_t kApplication = 1;  // VFT_APP

// Everything that can be refused in the description or the version throws before WriteFileWhole,
// so a bad input leaves an existing output file as it was.
int RunVersionBlock(const QStringList& args) {
    if (args.size() != 3) throw UsageError("versionblock takes a description, a version and a file");
    Description description = ReadDescription(args[0]);
    const auto [high, low] = ParseVersion(args[1]);
    const QString version =
        QString("%1.%2.%3.%4").arg(high >> 16).arg(high & 0xFFFF).arg(low >> 16).arg(low & 0xFFFF);
    // Has to happen before BuildVersionBlock turns the values into bytes. Only values are changed,
    // not names.
    for (TVersionTranslation& translation : description.translations)
        for (auto& value : translation.Values) value.second.replace("@VERSION@", version);
    VS_FIXEDFILEINFO fixed{};
    fixed.dwSignature = VS_FFI_SIGNATURE;
    fixed.dwStrucVersion = VS_FFI_STRUCVERSION;
    fixed.dwFileVersionMS = fixed.dwProductVersionMS = high;
    fixed.dwFileVersionLS = fixed.dwProductVersionLS = low;
    fixed.dwFileFlagsMask = kFlagsMask;
    fixed.dwFileFlags = description.flags;
    fixed.dwFileType = kApplication;
    WriteFileWhole(args[2], {SourceOf(BuildVersionBlock(fixed, description.translations), args[0])});
    return 0;
}

const TdxCommand kVersionBlock("versionblock", "versionblock DESCRIPTION VERSION OUT.cpp", RunVersionBlock);

}  // namespace

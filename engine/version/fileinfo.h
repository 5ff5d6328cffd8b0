#pragma once
// Module version: the version block of program files: its layout (writer and reader), the ELF
// section that carries it, and TFileInfo, the reader of the version values of any file with the
// program's version text. It uses core, platform and language.
//
// TFileInfo reads the version block of a file: the fixed part and, per translation, the text
// values. A file without a block, or one that cannot be read or is damaged, leaves the object
// empty; only asking for the fixed part then fails.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/errors.h"
#include "engine/version/versionblock.h"

struct TLanguage {
    // The language's name in the list of locales; empty when it is not there.
    QByteArray Name;
    // The language's three-letter abbreviation from the same list; empty when it is not there.
    QByteArray Abbreviation;
    // As stored: the language id in the low word, the code page in the high word.
    std::uint32_t Translation = 0;
};

// The values of one translation, each empty when the file lacks it.
struct TStringFileInfo {
    TLanguage Language;
    QByteArray CompanyName;
    QByteArray FileDescription;
    QByteArray FileVersion;
    QByteArray InternalName;
    QByteArray LegalCopyright;
    QByteArray LegalTrademarks;
    QByteArray OriginalFilename;
    QByteArray ProductName;
    QByteArray ProductVersion;
    QByteArray Comments;
    QByteArray PrivateBuild;
    QByteArray SpecialBuild;
};

// The twelve values of a translation with their names, in the order of the fields.
std::vector<std::pair<const char*, QByteArray>> NamedValues(const TStringFileInfo& Info);

// The file asked for has no fixed part; the message names it.
class EFixedFileInfoNotFound : public TdxError {
public:
    explicit EFixedFileInfoNotFound(const QString& fileName);
};

class TFileInfo {
public:
    // Reads the version block of the file; never fails: without one the object stays empty.
    void LoadFromFile(const QString& FileName);
    // The same over the bytes of a file already read.
    void LoadFromBytes(const QString& FileName, const QByteArray& Bytes);

    // Throw EFixedFileInfoNotFound when the file has no fixed part.
    void GetFixedFileInfo(VS_FIXEDFILEINFO& Info) const;
    // Major, minor, release and build: the high and low words of the file version's most
    // significant 32 bits, then of its least significant ones.
    void GetFileVersion(std::array<std::uint16_t, 4>& Version) const;

    QString FileName;
    VS_FIXEDFILEINFO FixedInfo{};
    bool HasFixedInfo = false;
    std::vector<TStringFileInfo> Translations;

private:
    void ReadBlock(const TVersionBlock& block);
};

// The running program's file version as "major.minor.release.build". Throws
// EFixedFileInfoNotFound when the program's file has no version block.
QString GetProgramVersion();

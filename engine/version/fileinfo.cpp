#include "engine/version/fileinfo.h"

#include <QFile>

#include "engine/core/bytecodec.h"
#include "engine/language/resformat.h"
#include "engine/platform/locales.h"
#include "engine/version/elfsection.h"

namespace {

constexpr int kFixedInfoNotFound = 64018;
constexpr qsizetype kTranslationSize = 4;

// The values every translation may hold, in the order they are read, with their fields.
struct NamedValue {
    const char* name;
    QByteArray TStringFileInfo::*field;
};
const NamedValue kValues[] = {
    {"CompanyName", &TStringFileInfo::CompanyName},
    {"FileDescription", &TStringFileInfo::FileDescription},
    {"FileVersion", &TStringFileInfo::FileVersion},
    {"InternalName", &TStringFileInfo::InternalName},
    {"LegalCopyright", &TStringFileInfo::LegalCopyright},
    {"LegalTrademarks", &TStringFileInfo::LegalTrademarks},
    {"OriginalFilename", &TStringFileInfo::OriginalFilename},
    {"ProductName", &TStringFileInfo::ProductName},
    {"ProductVersion", &TStringFileInfo::ProductVersion},
    {"Comments", &TStringFileInfo::Comments},
};
// Read only when the fixed part's flags announce them.
struct FlaggedValue {
    NamedValue value;
    std::uint32_t flag;
};
const FlaggedValue kFlaggedValues[] = {
    {{"PrivateBuild", &TStringFileInfo::PrivateBuild}, VS_FF_PRIVATEBUILD},
    {{"SpecialBuild", &TStringFileInfo::SpecialBuild}, VS_FF_SPECIALBUILD},
};

VS_FIXEDFILEINFO FixedInfoFrom(QByteArrayView bytes) {
    std::array<std::uint32_t, 13> words{};
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = LoadUN(bytes.data() + 4 * i, 4);
    return {words[0], words[1], words[2],  words[3],  words[4],  words[5], words[6],
            words[7], words[8], words[9], words[10], words[11], words[12]};
}

TLanguage LanguageOf(std::uint32_t translation) {
    TLanguage language;
    language.Translation = translation;
    const auto langId = std::uint16_t(translation & 0xFFFF);
    language.Name = LanguageNameForLangId(langId).toUtf8();
    language.Abbreviation = LanguageAbbreviationForLangId(langId).toUtf8();
    return language;
}

}  // namespace

std::vector<std::pair<const char*, QByteArray>> NamedValues(const TStringFileInfo& Info) {
    std::vector<std::pair<const char*, QByteArray>> values;
    for (const NamedValue& value : kValues) values.emplace_back(value.name, Info.*value.field);
    for (const FlaggedValue& flagged : kFlaggedValues)
        values.emplace_back(flagged.value.name, Info.*flagged.value.field);
    return values;
}

EFixedFileInfoNotFound::EFixedFileInfoNotFound(const QString& fileName)
    : TdxError(ResFormat(kFixedInfoNotFound, {fileName})) {}

void TFileInfo::LoadFromFile(const QString& FileName) {
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        LoadFromBytes(FileName, {});
        return;
    }
    // A program file is large and its block small: the file is mapped rather than read, where
    // the system allows it. Nothing read keeps a reference to the mapping.
    const qint64 size = file.size();
    const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    LoadFromBytes(FileName, mapped != nullptr
                                ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size)
                                : file.readAll());
}

void TFileInfo::LoadFromBytes(const QString& FileName, const QByteArray& Bytes) {
    this->FileName = FileName;
    HasFixedInfo = false;
    FixedInfo = {};
    Translations.clear();
    try {
        const auto section = FindElfSection(Bytes, FileName, kVersionSectionName);
        if (section) ReadBlock(TVersionBlock(*section, FileName));
    } catch (const CorruptFileError&) {
        // A damaged file has no version values, as one without a block.
        HasFixedInfo = false;
        FixedInfo = {};
        Translations.clear();
    }
}

void TFileInfo::ReadBlock(const TVersionBlock& block) {
    if (const auto fixed = block.QueryValue("\\"); fixed && fixed->size() >= qsizetype(sizeof(VS_FIXEDFILEINFO))) {
        FixedInfo = FixedInfoFrom(*fixed);
        HasFixedInfo = true;
    }
    const auto list = block.QueryValue("\\VarFileInfo\\Translation");
    if (!list) return;
    for (qsizetype offset = 0; offset + kTranslationSize <= list->size(); offset += kTranslationSize) {
        const std::uint32_t translation = LoadUN(list->data() + offset, 4);
        TStringFileInfo info;
        info.Language = LanguageOf(translation);
        const QString prefix = QString("\\StringFileInfo\\%1%2\\")
                                   .arg(translation & 0xFFFF, 4, 16, QChar('0'))
                                   .arg(translation >> 16, 4, 16, QChar('0'))
                                   .toUpper();
        const auto read = [&](const NamedValue& value) {
            if (const auto text = block.QueryText(prefix + value.name)) info.*value.field = text->toUtf8();
        };
        for (const NamedValue& value : kValues) read(value);
        for (const FlaggedValue& flagged : kFlaggedValues)
            if (HasFixedInfo && (FixedInfo.dwFileFlags & flagged.flag) != 0) read(flagged.value);
        Translations.push_back(std::move(info));
    }
}

void TFileInfo::GetFixedFileInfo(VS_FIXEDFILEINFO& Info) const {
    if (!HasFixedInfo) throw EFixedFileInfoNotFound(FileName);
    Info = FixedInfo;
}

void TFileInfo::GetFileVersion(std::array<std::uint16_t, 4>& Version) const {
    VS_FIXEDFILEINFO info;
    GetFixedFileInfo(info);
    Version = {std::uint16_t(info.dwFileVersionMS >> 16), std::uint16_t(info.dwFileVersionMS & 0xFFFF),
               std::uint16_t(info.dwFileVersionLS >> 16), std::uint16_t(info.dwFileVersionLS & 0xFFFF)};
}

QString GetProgramVersion() {
    // The running program's file, named by its path where the system tells it.
    const QString self = QStringLiteral("/proc/self/exe");
    const QString path = QFile::symLinkTarget(self);
    TFileInfo info;
    info.LoadFromFile(path.isEmpty() ? self : path);
    std::array<std::uint16_t, 4> version{};
    info.GetFileVersion(version);
    return QString("%1.%2.%3.%4").arg(version[0]).arg(version[1]).arg(version[2]).arg(version[3]);
}

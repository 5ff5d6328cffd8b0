/*
 * Builds a version block whose two translations hold the same value names with different texts.
 */
#include "tests/support/versionfixture.h"

namespace {

TVersionTranslation Translation(std::uint16_t languageId, std::uint16_t codePage, const QString& tag) {
    TVersionTranslation translation{languageId, codePage, {}};
    // The tag ends each text, as in "CompanyName en", so a test can tell which translation a value
    // came from.
    for (const char* name : {"CompanyName", "FileDescription", "FileVersion", "InternalName",
                             "LegalCopyright", "LegalTrademarks", "OriginalFilename", "ProductName",
                             "ProductVersion", "Comments", "PrivateBuild", "SpecialBuild"})
        translation.Values.emplace_back(name, QString("%1 %2").arg(QLatin1String(name), tag));
    return translation;
}

}  // namespace

QByteArray TwoTranslationBlock(std::uint32_t fileFlags) {
    VS_FIXEDFILEINFO fixed{};
    fixed.dwSignature = VS_FFI_SIGNATURE;
    fixed.dwStrucVersion = VS_FFI_STRUCVERSION;
    // Each part takes 16 bits: 3 and 6 in the upper number, 1 and 40 in the lower one.
    fixed.dwFileVersionMS = 3 << 16 | 6;
    fixed.dwFileVersionLS = 1 << 16 | 40;
    fixed.dwFileFlagsMask = 0x3F;
    fixed.dwFileFlags = fileFlags;
    return BuildVersionBlock(fixed, {Translation(1033, 1252, "en"), Translation(1049, 1251, "ру")});
}

// The version values of files: a block with two translations read back, the flagged values,
// the version words, the languages, and files without a block or damaged ones, which leave the
// reader empty and make asking for the version fail with its message.

#include <gtest/gtest.h>

#include "engine/version/fileinfo.h"
#include "tests/support/elfimage.h"
#include "tests/support/tempfolder.h"
#include "tests/support/versionfixture.h"

namespace {

constexpr std::uint32_t kBothFlags = VS_FF_PRIVATEBUILD | VS_FF_SPECIALBUILD;

QByteArray ProgramWith(const QByteArray& block, ElfClass elfClass = ElfClass::Elf64) {
    // An ELF image starts its section table with an empty entry, so .text is section 1 and the
    // version block section 2. VersionHeader counts on this place; a section added before the
    // block would send its patches to the wrong header.
    return ElfImage({{".text", QByteArray(24, '\x90')}, {kVersionSectionName, block}, {".data", "abc"}},
                    elfClass);
}

TFileInfo Read(const QByteArray& bytes) {
    TFileInfo info;
    // The name given here is the one that the exception message quotes, and EmptyFiles compares
    // that message in full.
    info.LoadFromBytes("prog", bytes);
    return info;
}

TEST(FileInfo, ReadsBothTranslationsInTheirOrderWithTheFlaggedValues) {
    for (ElfClass elfClass : {ElfClass::Elf64, ElfClass::Elf32}) {
        const TFileInfo info = Read(ProgramWith(TwoTranslationBlock(kBothFlags), elfClass));
        ASSERT_TRUE(info.HasFixedInfo);
        ASSERT_EQ(info.Translations.size(), 2u);
        const TStringFileInfo& english = info.Translations[0];
        const TStringFileInfo& russian = info.Translations[1];
        // The code page is in the upper 16 bits and the language in the lower 16: 1252 and 1033
        // give 0x04E40409. The shift binds tighter than the `|`, so no brackets are needed.
        EXPECT_EQ(english.Language.Translation, 1252u << 16 | 1033u);
        EXPECT_EQ(russian.Language.Translation, 1251u << 16 | 1049u);
        EXPECT_EQ(english.CompanyName, "CompanyName en");
        EXPECT_EQ(english.Comments, "Comments en");
        EXPECT_EQ(english.PrivateBuild, "PrivateBuild en");
        EXPECT_EQ(english.SpecialBuild, "SpecialBuild en");
        // The values are held as UTF-8 bytes, so those with Cyrillic letters are decoded before
        // they are compared.
        EXPECT_EQ(QString::fromUtf8(russian.ProductName), "ProductName ру");
        EXPECT_EQ(QString::fromUtf8(russian.SpecialBuild), "SpecialBuild ру");
    }
}

// The two booleans say which values must be non-empty after reading.
struct FlagsCase {
    const char* name;
    std::uint32_t flags;
    bool privateBuild;
    bool specialBuild;
};

// GoogleTest finds this overload by the argument's type and prints the case name in place of the
// raw bytes of the struct.
void PrintTo(const FlagsCase& c, std::ostream* os) { *os << c.name; }

class FlaggedValues : public testing::TestWithParam<FlagsCase> {};

TEST_P(FlaggedValues, AreReadOnlyWhenTheFlagsAnnounceThem) {
    const TFileInfo info = Read(ProgramWith(TwoTranslationBlock(GetParam().flags)));
    ASSERT_EQ(info.Translations.size(), 2u);
    for (const TStringFileInfo& translation : info.Translations) {
        EXPECT_EQ(!translation.PrivateBuild.isEmpty(), GetParam().privateBuild);
        EXPECT_EQ(!translation.SpecialBuild.isEmpty(), GetParam().specialBuild);
        // LegalTrademarks depends on no flag, so it must be there in all four cases. This shows
        // that the strings were read even where both flagged values are empty.
        EXPECT_FALSE(translation.LegalTrademarks.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, FlaggedValues,
                         testing::Values(FlagsCase{"none", 0, false, false},
                                         FlagsCase{"privateOnly", VS_FF_PRIVATEBUILD, true, false},
                                         FlagsCase{"specialOnly", VS_FF_SPECIALBUILD, false, true},
                                         FlagsCase{"both", kBothFlags, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileInfo, GivesTheFileVersionAsFourWords) {
    const TFileInfo info = Read(ProgramWith(TwoTranslationBlock(0)));
    std::array<std::uint16_t, 4> version{};
    info.GetFileVersion(version);
    // The words run from the most to the least significant. The fixed structure packs them in
    // pairs, 3 and 6 as 0x00030006, then 1 and 40 as 0x00010028, with the first of each pair in
    // the upper half.
    EXPECT_EQ(version, (std::array<std::uint16_t, 4>{3, 6, 1, 40}));
    VS_FIXEDFILEINFO fixed{};
    info.GetFixedFileInfo(fixed);
    EXPECT_EQ(fixed.dwSignature, VS_FFI_SIGNATURE);
}

TEST(FileInfo, NamesTheLanguagesFromTheListOfLocales) {
    const TFileInfo info = Read(ProgramWith(TwoTranslationBlock(0)));
    ASSERT_EQ(info.Translations.size(), 2u);
    EXPECT_EQ(info.Translations[0].Language.Name, "English (United States)");
    EXPECT_EQ(info.Translations[0].Language.Abbreviation, "ENG");
    EXPECT_EQ(info.Translations[1].Language.Abbreviation, "RUS");

    VS_FIXEDFILEINFO fixed{};
    fixed.dwSignature = VS_FFI_SIGNATURE;
    // The block has one translation with a language that has no abbreviation in the list and with
    // no strings. It still counts as a translation, and the unknown language gives empty text, not
    // an error.
    const TFileInfo unknown = Read(ProgramWith(BuildVersionBlock(fixed, {{0x0FFF, 1252, {}}})));
    ASSERT_EQ(unknown.Translations.size(), 1u);
    EXPECT_EQ(unknown.Translations[0].Language.Abbreviation, "");
}

TEST(FileInfo, ReadsAFileFromDiskAndNamesIt) {
    TempFolder folder;
    folder.WriteFile("prog", ProgramWith(TwoTranslationBlock(0)));
    TFileInfo info;
    info.LoadFromFile(folder.File("prog"));
    EXPECT_EQ(info.FileName, folder.File("prog"));
    EXPECT_TRUE(info.HasFixedInfo);
    // The same object is loaded again on purpose of the check below: a file that cannot be read
    // must clear the values of the previous load, and it does so without throwing.
    info.LoadFromFile(folder.File("missing"));
    EXPECT_FALSE(info.HasFixedInfo);
    EXPECT_TRUE(info.Translations.empty());
}

// Overwrites the 32-bit field at `offset`.
QByteArray Patched(QByteArray bytes, qsizetype offset, std::uint32_t value) {
    // The lowest byte goes first, as in the little-endian image: 0xFFFFFF00 is written as 00 FF FF
    // FF. Four bytes are always replaced, so patching a 16-bit field also overwrites the two bytes
    // after it. The caller must keep offset + 4 within the bytes; the array is a copy, and kGood
    // stays intact.
    for (int i = 0; i < 4; ++i) bytes[offset + i] = char(value >> (8 * i));
    return bytes;
}

// `bytes` is a function, so the damaged file is built when its test runs and not while the list of
// cases is set up.
struct EmptyCase {
    const char* name;
    std::function<QByteArray()> bytes;
};

void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.name; }

const QByteArray kGood = ProgramWith(TwoTranslationBlock(kBothFlags));
// The layout is measured from kGood, so it must be defined after it: globals of one source file
// are initialised in the order they are written.
const ElfImageLayout kLayout = LayoutOf(kGood);
// The version section is section 2 of the image.
qsizetype VersionHeader(qsizetype field) { return kLayout.sectionHeaders + 2 * kLayout.sectionHeaderSize + field; }

class EmptyFiles : public testing::TestWithParam<EmptyCase> {};

TEST_P(EmptyFiles, GiveNoValuesAndRefuseTheVersion) {
    const TFileInfo info = Read(GetParam().bytes());
    EXPECT_FALSE(info.HasFixedInfo);
    EXPECT_TRUE(info.Translations.empty());
    std::array<std::uint16_t, 4> version{};
    try {
        info.GetFileVersion(version);
        FAIL() << "no exception";
    } catch (const EFixedFileInfoNotFound& e) {
        EXPECT_EQ(e.Message(), "Структура VS_FIXEDFILEINFO в файле \"prog\" не найдена.");
    }
}

// In hugeSection the patch hits the upper half of a 64-bit size, which becomes almost 2^63. In
// tooManySections the four bytes written also set the two after the count to zero. In
// sectionHeadersPastTheEnd 0x28 is where a 64-bit ELF header keeps the offset of the section
// table. In nodeLongerThanBlock the root claims 65520 bytes, and its value length, the next 16
// bits, becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Files, EmptyFiles,
    testing::Values(
        EmptyCase{"empty", [] { return QByteArray(); }},
        EmptyCase{"text", [] { return QByteArray("#!/bin/sh\necho hello\n"); }},
        EmptyCase{"elfWithoutBlock", [] { return ElfImage({{".text", "abcd"}}); }},
        EmptyCase{"truncatedElf", [] { return kGood.left(kGood.size() / 2); }},
        EmptyCase{"truncatedHeader", [] { return kGood.left(20); }},
        EmptyCase{"sectionPastTheEnd", [] { return Patched(kGood, VersionHeader(kLayout.offsetField), 0xFFFFFF00); }},
        EmptyCase{"hugeSection", [] { return Patched(kGood, VersionHeader(kLayout.sizeField + 4), 0x7FFFFFFF); }},
        EmptyCase{"tooManySections", [] { return Patched(kGood, kLayout.countField, 0xFFFF); }},
        EmptyCase{"sectionHeadersPastTheEnd", [] { return Patched(kGood, 0x28, 0xFFFFFFF0); }},
        EmptyCase{"blockCutShort", [] { return ProgramWith(TwoTranslationBlock(0).left(100)); }},
        EmptyCase{"nodeLongerThanBlock", [] { return ProgramWith(Patched(TwoTranslationBlock(0), 0, 0xFFF0)); }},
        EmptyCase{"zeroLengthNode", [] {
            // The header is three 16-bit fields, the key is 16 UTF-16 units with its terminator,
            // two bytes pad to a multiple of four, and the fixed part takes 52, so the child
            // starts at 92.
            QByteArray block = TwoTranslationBlock(0);
            // The first child, after the root's header, key and fixed part.
            const qsizetype child = 6 + 32 + 2 + 52;
            // Both bytes of the child's 16-bit length are cleared. A reader that moves on by the
            // length of each node would stay at this one forever, so it has to stop at a zero
            // length.
            block[child] = 0;
            block[child + 1] = 0;
            return ProgramWith(block);
        }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Every shorter file and every file with one byte flipped reads as the whole block or as none,
// never outside the bytes (the sanitizer build checks).
TEST(FileInfo, TruncatedAndFlippedFilesReadWholeOrEmpty) {
    const QByteArray good = ProgramWith(TwoTranslationBlock(kBothFlags));
    for (qsizetype length = 0; length < good.size(); ++length) {
        const TFileInfo info = Read(good.left(length));
        // A cut may fall behind everything the reader needs, so a full result is allowed as well
        // as none. One translation alone would mean that a block was accepted in part.
        EXPECT_TRUE(!info.HasFixedInfo || info.Translations.size() == 2) << length;
    }
    for (qsizetype at = 0; at < good.size(); ++at) {
        QByteArray flipped = good;
        // XOR with 0xFF inverts all eight bits, so the byte differs from the original whatever it
        // was. The flip can fall in text as well as in a length, so the check only sets an upper
        // limit of two translations.
        flipped[at] = char(flipped[at] ^ 0xFF);
        const TFileInfo info = Read(flipped);
        EXPECT_LE(info.Translations.size(), 2u) << at;
    }
}

}  // namespace

/*
 * Opens language bundles from bytes in memory and checks what they answer and which inputs they
 * refuse. The good bytes come from TestLanguage, and the broken ones are cut, altered or built
 * without a part. Refusals go through ExpectCorrupt, which is given the bundle's name and a piece
 * of the message, whereas a file that can't be read has to raise FileAccessError.
 */
#include "engine/platform/languagebundle.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "tests/engine/language/testlanguage.h"
#include "tests/support/languageprobes.h"
#include "tests/support/tempfolder.h"

namespace {

TEST(LanguageBundle, AnswersItsStoredStringsAndItsFlag) {
    const LanguageBundle bundle(TestLanguage(), "test-language.mui");
    EXPECT_EQ(bundle.StoredString(64610), QStringLiteral("Ошибка"));
    EXPECT_EQ(bundle.StoredString(63440), QStringLiteral("Строка 65440"));
    // An id without a stored string answers an empty text and does not throw.
    EXPECT_EQ(bundle.StoredString(64608), QString());
    EXPECT_EQ(bundle.Flag(), ReadTestFile(TDX_TEST_LANGUAGE_FLAG));
}

TEST(LanguageBundle, TwoBundlesLiveSideBySide) {
    const LanguageBundle first(TestLanguage(), "first.mui");
    {
        // The second bundle is destroyed at the end of this scope, and the first must go on
        // answering, so neither may depend on data that the other releases.
        const LanguageBundle second(TestLanguage(), "second.mui");
        EXPECT_EQ(second.StoredString(64610), first.StoredString(64610));
    }
    EXPECT_EQ(first.StoredString(64610), QStringLiteral("Ошибка"));
    EXPECT_FALSE(first.Flag().isEmpty());
}

struct BrokenCase {
    const char* name;
    // A function and not the bytes themselves, so the input is built when the test runs and not
    // while the cases are being registered.
    QByteArray (*bytes)();
    const char* message;
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenBundleTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenBundleTest, IsRefusedWithAMessageNamingTheFault) {
    const QString name = QStringLiteral("1049/tarvelingdex.mui");
    ExpectCorrupt([&] { LanguageBundle bundle(GetParam().bytes(), name); }, name,
                  GetParam().message);
}

// For an unknown version, bytes 4 to 7 are replaced by a big-endian 9. The length 4 is given
// explicitly because the literal would otherwise end at its first zero byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenBundleTest,
    ::testing::Values(
        BrokenCase{"Empty", [] { return QByteArray(); }, "header at offset 0x0: runs past"},
        BrokenCase{"NotABundle", [] { return QByteArray("MZ this is something else"); },
                   "is not a Qt resource bundle"},
        BrokenCase{"UnknownVersion",
                   [] { return TestLanguage().replace(4, 4, QByteArray("\0\0\0\x09", 4)); },
                   "unknown version 9"},
        BrokenCase{"CutInItsTree", TruncatedTestLanguage, "runs past the end"},
        BrokenCase{"WithoutStringTable", TestLanguageWithoutStringTable,
                   "holds no readable string table"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageBundle, UnreadableFileIsAnAccessError) {
    IsolatedProgram program;
    EXPECT_THROW(LanguageBundle(program.Folder().Path() + "1049/tarvelingdex.mui"),
                 FileAccessError);
}

TEST(LanguageBundle, DamagedBundlesAreRefusedOrReadSafely) {
    // Stays open while all the damaged forms are tried, so the lookup at the end shows that they
    // left a loaded bundle untouched.
    const LanguageBundle sound(TestLanguage(), "sound.mui");
    ForEachDamagedForm(TestLanguage(), ProbeLanguageBundle);
    EXPECT_EQ(sound.StoredString(64610), QStringLiteral("Ошибка"));
}

}  // namespace

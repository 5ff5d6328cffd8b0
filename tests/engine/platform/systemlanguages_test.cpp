/*
 * Checks how the locale variables of the user and of the system turn into language candidates.
 * CandidatesOf is fed with variables directly, ReadLocaleFile fills the same structure from a file
 * of assignments, and SystemLanguageCandidates is tested with its answers replaced, so no result
 * depends on the language of the machine.
 */
#include "engine/platform/systemlanguages.h"

#include <gtest/gtest.h>

#include "tests/support/tempfolder.h"

namespace {

constexpr std::uint16_t kGerman = 1031;
constexpr std::uint16_t kEnglish = 1033;
constexpr std::uint16_t kFrench = 1036;
constexpr std::uint16_t kRussian = 1049;
constexpr std::uint16_t kUkrainian = 1058;
// Marks a candidate that must be absent, which is different from a language id of 0.
constexpr std::nullopt_t kMissing = std::nullopt;

// The expected value holds three candidates from the user's variables and then three from the
// system's. Within each three, the first follows LANGUAGE and the messages locale, the second the
// numeric locale, and the third LANG alone.
struct CandidateCase {
    const char* name;
    LocaleVariables user;
    LocaleVariables system;
    LanguageCandidates expected;
};

void PrintTo(const CandidateCase& c, std::ostream* os) {
    *os << c.name;
}

class CandidatesTest : public ::testing::TestWithParam<CandidateCase> {};

// With LC_ALL French, LC_MESSAGES Ukrainian, LC_NUMERIC German and LANG Russian, the user's three
// are French, French, Russian: LC_ALL beats both categories but leaves the LANG candidate alone.
// In the list ":C:xx" no entry names a usable language, so the first candidate comes from
// LC_MESSAGES, and with "de:fr" the first entry wins.
TEST_P(CandidatesTest, FollowThePrecedenceOfTheLocaleVariables) {
    EXPECT_EQ(CandidatesOf(GetParam().user, GetParam().system), GetParam().expected);
}

// LocaleVariables fields: LANGUAGE, LC_ALL, LC_MESSAGES, LC_NUMERIC, LANG.
INSTANTIATE_TEST_SUITE_P(
    Cases, CandidatesTest,
    ::testing::Values(
        CandidateCase{"LanguageListNamesTheInterfaceLanguage",
                      {"de:fr", "", "", "", "ru_RU.UTF-8"},
                      {},
                      {kGerman, kRussian, kRussian, kMissing, kMissing, kMissing}},
        CandidateCase{"UnusableListEntriesFallBackToTheMessagesLocale",
                      {":C:xx", "", "uk_UA.UTF-8", "", "ru_RU.UTF-8"},
                      {},
                      {kUkrainian, kRussian, kRussian, kMissing, kMissing, kMissing}},
        CandidateCase{"LcAllOverridesTheCategoriesButNotLang",
                      {"", "fr_FR.UTF-8", "uk_UA", "de_DE", "ru_RU"},
                      {},
                      {kFrench, kFrench, kRussian, kMissing, kMissing, kMissing}},
        CandidateCase{"LcNumericSetsTheLocale",
                      {"", "", "", "de_DE.UTF-8", "ru_RU.UTF-8"},
                      {},
                      {kRussian, kGerman, kRussian, kMissing, kMissing, kMissing}},
        CandidateCase{"BareLanguageStandsForItsLikelyCountry",
                      {"", "", "", "", "uk"},
                      {},
                      {kUkrainian, kUkrainian, kUkrainian, kMissing, kMissing, kMissing}},
        CandidateCase{
            "TheCLocaleAnswersNothing", {"", "", "", "", "C.UTF-8"}, {"", "POSIX", "", "", ""}, {}},
        CandidateCase{"SystemVariablesGiveTheLastThree",
                      {},
                      {"", "", "", "", "en_US.UTF-8"},
                      {kMissing, kMissing, kMissing, kEnglish, kEnglish, kEnglish}}),
    [](const auto& info) { return std::string(info.param.name); });

// Quotes of either kind, a leading export and spaces around the equals sign are stripped. A line
// without an assignment is passed over, and so is LC_TIME, without spoiling the lines around it.
TEST(LocaleFile, ReadsAssignmentsWithQuotesCommentsAndExport) {
    TempFolder folder;
    folder.WriteFile("locale",
                     "# set by the installer\n"
                     "LANG=\"ru_RU.UTF-8\"\n"
                     "export LANGUAGE='uk:ru'\n"
                     "LC_NUMERIC = de_DE.UTF-8\n"
                     "LC_TIME=fr_FR.UTF-8\n"
                     "not an assignment\n");
    const LocaleVariables v = ReadLocaleFile(folder.File("locale"));
    EXPECT_EQ(v.lang, "ru_RU.UTF-8");
    EXPECT_EQ(v.language, "uk:ru");
    EXPECT_EQ(v.lcNumeric, "de_DE.UTF-8");
    // Variables the file doesn't mention stay empty, just as if they had been set to nothing.
    EXPECT_EQ(v.lcAll, "");
    EXPECT_EQ(v.lcMessages, "");
}

TEST(LanguageCandidates, TestsReplaceThePlatformsAnswers) {
    IsolatedProgram program;
    // Under IsolatedProgram all candidates are absent until a test sets its own.
    EXPECT_EQ(SystemLanguageCandidates(), LanguageCandidates{});
    // Only the first candidate is given; the other five stay absent.
    const LanguageCandidates russian = {kRussian};
    OverrideLanguageCandidates(russian);
    EXPECT_EQ(SystemLanguageCandidates(), russian);
}

}  // namespace

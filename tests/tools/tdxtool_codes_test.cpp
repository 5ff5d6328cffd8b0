// tdxtool codes: the dialling-code search of the code tab on a main data file built in the test,
// its rows as the grid gets them, and the country choice.

#include <gtest/gtest.h>
#include <string>

#include "tests/support/codesplan.h"
#include "tests/support/tempfolder.h"
#include "tests/support/toolrun.h"

namespace {

// Gives the tests one main data file, built by the tool itself from the codes plan, and runs the
// codes command on it.
class TdxtoolCodes {
public:
    static const TempFolder& Folder() {
        // The static is set up by the first call, so the build runs once and the later tests in
        // the process read the same file.
        static const TempFolder* folder = [] {
            auto* made = new TempFolder;
            made->WriteFile("plan.txt", kCodesPlan);
            const ToolRun built =
                RunTool({"maindata", "build", made->File("plan.txt"), made->File("main.dat")});
            // An ASSERT would leave the lambda without a value, which its pointer result does not
            // allow; hence EXPECT.
            EXPECT_EQ(built.status, 0) << built.err.toStdString();
            return made;
        }();
        return *folder;
    }
    static ToolRun Codes(const QStringList& args) {
        return RunTool(QStringList{"codes", Folder().File("main.dat")} + args);
    }
};

// `args` follow the command and the file name, and `out` is the complete standard output expected.
struct SearchCase {
    const char* name;
    QStringList args;
    std::string out;
};

std::ostream& operator<<(std::ostream& os, const SearchCase& c) {
    return os << c.name;
}

// After the found line comes one line for each row, with tabs between the group, the region
// number, the region's name, the path of its ancestors and the code.
const std::string kFound = "found\n";
const std::string kNotFound = "not found\n";
const std::string kMinsk = "Republic of Belarus: +375\t1\tMinsk\t\t+375 17\n";
const std::string kBrest = "Republic of Belarus: +375\t3\tBrest, Brest-Litovsk\t\t+375 162\n";
// Top-level regions stand in groups that begin with "!". Their code column ends in a blank, since
// no area code follows the country code.
const std::string kBrestonia = "!Countries of the World\t12\tBrestonia\t\t+3 \n";
const std::string kInmarsat = "!Global Services\t9\tInmarsat\t\t+870 \n";
// One region with two codes gives two rows, both with region number 8.
const std::string kTwin34 = "Testland: +12\t8\tTwin City\t\t+12 34\n";
const std::string kTwin39 = "Testland: +12\t8\tTwin City\t\t+12 39\n";

// With --country, digits are searched behind the country's own code: 17 in region 0 (+375) acts as
// 37517. A leading "+" with digits overrides the choice, so +37517 finds Minsk even with --country
// 7. Other texts made of digits can still be names, such as "00" or 99999999999, which is more
// than 32 bits hold. For the codes 1234 and 1239 of Twin City, the search 123 lists both rows and
// 1234 only its own.
const SearchCase kSearches[] = {
    {"DistrictFoundWithItsCityShowsAsTheCity", {"37517"}, kFound + kMinsk},
    {"CountryCodeListPutBeforeDigits", {"--country", "0", "17"}, kFound + kMinsk},
    {"PlusDigitsSearchAllCountries", {"--country", "7", "+37517"}, kFound + kMinsk},
    {"PlusLettersIsANameWithThePlus", {"+0 sat"}, kFound + kInmarsat},
    {"PlusZeroIsAName", {"+0"}, kFound + kInmarsat},
    {"ZerosOnlyAreAName", {"00"}, kFound + "!Global Services\t10\tBluesat\t\tn/a\n"},
    {"DigitsBeyond32BitsAreAName",
     {"99999999999"},
     kFound + "!Countries of the World\t11\tAtlantis\t\t\n"},
    {"NameInAllCountriesListsTopLevelRegions", {"Bre"}, kFound + kBrest + kBrestonia},
    {"NameInACountryNeverListsTopLevelRegions", {"--country", "0", "Bre"}, kFound + kBrest},
    {"RegionWithoutCodesIsNotAvailable",
     {"Smol"},
     kFound + "Republic of Belarus: +375\t6\tSmolevichi, district\t\tn/a\n"},
    {"CodeOfACountryShowsTheCountry",
     {"12"},
     kFound + "!Countries of the World\t7\tTestland\t\t+12 \n"},
    {"BothCodesUnderTheirCommonPrefix", {"123"}, kFound + kTwin34 + kTwin39},
    {"OnlyTheRelatedCodeUnderOneCode", {"1234"}, kFound + kTwin34},
    {"CountryCodeListBeforeOneCode", {"--country", "7", "34"}, kFound + kTwin34},
    {"EveryCodeForAName", {"Twin"}, kFound + kTwin34 + kTwin39},
    {"DistrictAlone",
     {"375172"},
     kFound + "Republic of Belarus: +375\t2\tFrunzensky\tMinsk\t+375 172\n"},
    {"PassedOverRegionGoesWhenAnotherIsFound",
     {"3752"},
     kFound + "Republic of Belarus: +375\t5\tBobruisk\t\t+375 22\n"},
    {"PassedOverRegionWhenNothingElseIsFound",
     {"37521"},
     kFound + "Republic of Belarus: +375\t4\tVelcom\t\t+375 21\n"},
    {"RowsInRegionOrderBeforeGrouping",
     {"B"},
     kFound + "!Countries of the World\t0\tRepublic of Belarus\t\t+375 \n" + kBrest +
         "Republic of Belarus: +375\t5\tBobruisk\t\t+375 22\n" +
         "!Global Services\t10\tBluesat\t\tn/a\n" + kBrestonia},
    {"PathOfTheAncestorsBelowTheCountry",
     {"Uruch"},
     kFound + "Republic of Belarus: +375\t13\tUruchye\tFrunzensky, Minsk\t+375 1729\n"},
    {"RegionInLanguage",
     {"--lang", "1049", "37517"},
     kFound + "Republic of Belarus: +375\t1\tМинск\t\t+375 17\n"},
    {"TextBeginningWithAMinus", {"--", "-Minsk"}, kNotFound},
    {"RegionWithoutARelatedCodeGivesNoRow", {"37523"}, kNotFound},
    {"NothingFound", {"Zzz"}, kNotFound},
    {"EmptyText", {""}, kNotFound},
};

class TdxtoolCodesSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(TdxtoolCodesSearch, PrintsTheRowsOfTheCollection) {
    const SearchCase& c = GetParam();
    const ToolRun run = TdxtoolCodes::Codes(c.args);
    // A search that finds nothing also exits with 0, so only the output tells a hit from a miss.
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The whole text is compared, so an extra row or a different order fails too.
    EXPECT_EQ(run.out.toStdString(), c.out);
}

INSTANTIATE_TEST_SUITE_P(Codes, TdxtoolCodesSearch, testing::ValuesIn(kSearches),
                         [](const testing::TestParamInfo<SearchCase>& info) {
                             return info.param.name;
                         });

// The entry for all countries comes first with -1 in place of a region number. The others follow
// by text and not by number, so Atlantis (11) stands before Bluesat (10).
TEST(TdxtoolCodesCountries, ListsTheChoiceSortedByText) {
    const ToolRun run = TdxtoolCodes::Codes({"--countries"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out,
              "All countries and global services\t-1\nAtlantis\t11\nBluesat\t10\nBrestonia\t12\n"
              "Inmarsat\t9\nRepublic of Belarus\t0\nTestland\t7\n");
}

TEST(TdxtoolCodesLanguageFolders, PathFollowsTheProgramFoldersTemplates) {
    const TempFolder program;
    // The template lies in the folder named after the language id given with --lang. Its "down"
    // order puts the city before the district, joined by " / ", where the search without it gives
    // "Frunzensky, Minsk".
    program.WriteFile("1049/addressbuilder.xml",
                      R"(<builder><path order="down" separator=" / "/></builder>)");
    const ToolRun run =
        TdxtoolCodes::Codes({"--lang", "1049", "--program-dir", program.Path(), "Uruch"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Only Minsk appears in Russian here; the other names are printed in their English form.
    EXPECT_EQ(run.out,
              "found\nRepublic of Belarus: +375\t13\tUruchye\tМинск / Frunzensky\t+375 1729\n");
}

TEST(TdxtoolCodesRefusals, NamesWhatIsWrong) {
    // Status 2 stands for a command line that cannot be used, status 1 for a region or file that
    // turns out wrong once the command runs.
    const struct {
        QStringList args;
        int status;
        const char* err;
    } cases[] = {
        {{"codes"}, 2, "name a main data file"},
        {{"codes", TdxtoolCodes::Folder().File("main.dat")}, 2, "a text to search or --countries"},
        {{"codes", TdxtoolCodes::Folder().File("main.dat"), "--countries", "x"},
         2,
         "a text to search or --countries"},
        {{"codes", TdxtoolCodes::Folder().File("main.dat"), "a", "b"}, 2, "more than one text"},
        {{"codes", TdxtoolCodes::Folder().File("main.dat"), "--lang", "x", "a"},
         2,
         "--lang wants a number"},
        {{"codes", TdxtoolCodes::Folder().File("main.dat"), "--country", "99", "a"},
         1,
         "region 99 lies outside"},
        {{"codes", TdxtoolCodes::Folder().File("missing.dat"), "a"}, 1, "missing.dat"},
    };
    // The checks do not stop the loop, so each refusal is tried, and the joined arguments tell
    // which one failed.
    for (const auto& c : cases) {
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.err)))
            << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
    }
}

}  // namespace

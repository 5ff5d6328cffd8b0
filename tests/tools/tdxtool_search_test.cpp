// tdxtool search: the hits of a query as record numbers, sorted or counted, and its refusals.

#include <gtest/gtest.h>

#include "tests/support/directoryfixture.h"
#include "tests/support/tempfolder.h"
#include "tests/support/toolrun.h"

namespace {

struct SearchRunCase {
    const char* name;
    QStringList args;  // after "search FILE"
    int status;
    // Compared only when the status is 0; the refusals leave it empty.
    const char* out;
    friend void PrintTo(const SearchRunCase& c, std::ostream* os) { *os << c.name; }
};

class TdxtoolSearch : public testing::TestWithParam<SearchRunCase> {
protected:
    // One directory serves all the cases, since a search only reads it. The expected outputs are
    // record numbers in this file, so adding or moving an entry changes them.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TempFolder>();
        // Records 0 .. 3 in phone order.
        WriteDirectory(folder_->File("town.dat"),
                       {{120456, "Ковалёв", "Сергей", "", "Тверь", "Мира", 9, "", 0, ""},
                        {123400, "Петров", "Иван", "", "Тверь", "Ленина", 12, "", 0, ""},
                        {123455, "Иванов", "Пётр", "", "Тверь", "Ленина", 12, "а", 0, ""},
                        {129000, "Иванова", "Анна", "", "Москва", "Арбат", 1, "", 0, ""}},
                       {.digits = 6});
    }
    static void TearDownTestSuite() { folder_.reset(); }
    static std::unique_ptr<TempFolder> folder_;
};

std::unique_ptr<TempFolder> TdxtoolSearch::folder_;

TEST_P(TdxtoolSearch, PrintsTheHitsInHitOrder) {
    const ToolRun run = RunTool(QStringList{"search", folder_->File("town.dat")} + GetParam().args);
    EXPECT_EQ(run.status, GetParam().status) << run.err.toStdString();
    // On a refusal the status alone is checked.
    if (GetParam().status == 0) {
        EXPECT_EQ(run.out, GetParam().out);
    }
}

// "12?4" is matched against the beginning of a number: 120456, 123400 and 123455 fit, 129000 does
// not, its fourth digit being 0. The range takes in both its ends, so 123400-129000 counts 3.
// Sorting by names puts Иванов (2) before Петров (1). A town equal to the region name sets no
// condition: the count is 4 with the Moscow record, against 3 without --region-name.
INSTANTIATE_TEST_SUITE_P(
    Runs, TdxtoolSearch,
    testing::Values(
        SearchRunCase{"everything", {}, 0, "0\n1\n2\n3\n"},
        SearchRunCase{"lastNamePrefixInNameOrder", {"--last", "иван*"}, 0, "2\n3\n"},
        SearchRunCase{"sortedByPhone", {"--last", "иван*", "--sort", "0"}, 0, "2\n3\n"},
        SearchRunCase{"streetAndBuilding", {"--street", "ЛЕНИНА", "--building", "12"}, 0, "1\n2\n"},
        SearchRunCase{"sortedByNames", {"--street", "ленина", "--sort", "names"}, 0, "2\n1\n"},
        SearchRunCase{"phonePattern", {"--phone", "12?4"}, 0, "0\n1\n2\n"},
        SearchRunCase{"range", {"--range", "123400-129000", "--count"}, 0, "3\n"},
        SearchRunCase{"townOfTheRegion", {"--town", "тверь", "--region-name", "Тверь", "--count"}, 0,
                      "4\n"},
        SearchRunCase{"townCondition", {"--town", "тверь", "--count"}, 0, "3\n"},
        SearchRunCase{"rangeWithoutEnd", {"--range", "5"}, 2, ""},
        SearchRunCase{"unknownSortKind", {"--sort", "9"}, 2, ""},
        SearchRunCase{"unknownOption", {"--house", "1"}, 2, ""},
        SearchRunCase{"optionWithoutValue", {"--last"}, 2, ""},
        SearchRunCase{"secondFile", {"other.dat"}, 2, ""}),
    [](const testing::TestParamInfo<SearchRunCase>& info) { return std::string(info.param.name); });

// A well-formed command whose file cannot be found gives 1, not the 2 of the usage errors above,
// and the message has to name the path.
TEST(TdxtoolSearchFile, MissingFileIsNamed) {
    const ToolRun run = RunTool({"search", "/nonexistent/town.dat"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("/nonexistent/town.dat")) << run.err.toStdString();
}

}  // namespace

// The builder of main data files from plans: the layouts it can produce and the plans it refuses.

#include "tools/builders/maindataplan.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/maindata/qvdataparser.h"
#include "tools/builders/maindatawriter.h"

namespace {

// Goes the whole way from text to plan to file bytes and back through the parser, so an
// expectation on the tables covers the writer and the parser together.
TQVData::Tables Build(const QString& plan) {
    return ParseMainData(BuildMainData(ReadMainDataPlan(plan, "plan")), "built");
}

// `error` is the beginning of the expected message, not necessarily all of it; the number after
// "plan:" is the line the message must name.
struct BadPlan {
    const char* name;
    const char* text;
    const char* error;
};

// Range ends work as beginnings of numbers, which decides the interval cases: 7495 begins with 7
// and so falls inside 7..7, and 7500 begins with 75 and so falls inside 70..75. Neither lies above
// the interval before it.
const BadPlan kBadPlans[] = {
    {"UnknownStatement", "region 0\nregio 1", "plan:2: unknown statement \"regio\""},
    {"RegionOutOfOrder", "region 0\nregion 2", "plan:2: region 2 out of order: region 1 comes next"},
    {"UnknownArgument", "region 0 flags=3", "plan:1: unknown argument \"flags=3\""},
    {"ArgumentTwice", "region 0 bits=1 bits=2", "plan:1: bits= is given twice"},
    {"FlagBitAbove7", "region 0 bits=8", "plan:1: flag bit \"8\" is not a whole number from 0 to 7"},
    {"CodesNotDigits", "region 0 codes=7,x", "plan:1: code \"x\" is not a string of digits"},
    {"NameBeforeRegion", "name 0 1033 \"A\"", "plan:1: a name before any region"},
    {"NameUnquoted", "region 0\nname 0 1033 A", "plan:2: a name is: name KIND LANGID"},
    {"QuoteNotClosed", "region 0\nname 0 1033 \"A", "plan:2: a quoted text is not closed"},
    {"LanguageTooLarge", "region 0\nname 0 70000 \"A\"", "plan:2: language id \"70000\""},
    {"UnknownParent", "region 0\nregion 1 parent=5", "plan:2: parent 5 is not a region of the plan"},
    {"ParentsInACircle", "region 0 parent=1\nregion 1 parent=0", "plan:1: the chain of parents runs in a circle"},
    {"UnknownIncluded", "region 0 included=3", "plan:1: included-into region 3 is not a region"},
    {"UnknownTopRegion", "region 0\ntop 0 1", "plan:2: top-level region 1 is not a region"},
    {"IntervalRegionUnknown", "region 0\ninterval 7 7 7 1 1", "plan:2: region 1 is not a region"},
    {"IntervalNotDigits", "region 0\ninterval 7 7a 7 0 1", "plan:2: range start \"7a\" is not a string"},
    {"RangeWithoutTheCode", "region 0\ninterval 74 7500 7599 0 1", "plan:2: the range ends must begin with the code 74"},
    {"RangeReversed", "region 0\ninterval 7 79 71 0 1", "plan:2: the range start 79 lies above the range end 71"},
    {"CountryCodeTooLong", "region 0\ninterval 7 7 7 0 2", "plan:2: country-code length \"2\" is not a whole number from 0 to 1"},
    {"IntervalsDescending", "region 0\ninterval 8 8 8 0 1\ninterval 7 7 7 0 1",
     "plan:3: interval 7..7 does not lie above the interval of line 2"},
    {"IntervalInsideThePrevious", "region 0\ninterval 7 7 7 0 1\ninterval 7495 7495 7495 0 1",
     "plan:3: interval 7495..7495 does not lie above"},
    {"IntervalsOverlapping", "region 0\ninterval 7 70 75 0 1\ninterval 7 7500 7599 0 1",
     "plan:3: interval 7500..7599 does not lie above"},
    {"CodeWiderThanLayout", "layout code-width=2\nregion 0\ninterval 375 375 375 0 3",
     "plan:3: the code is wider than the code width 2"},
    {"SecondLayout", "layout padding=nul\nlayout padding=blank", "plan:2: a second layout; the first is on line 1"},
    {"PaddingUnknown", "layout padding=zero", "plan:1: padding must be blank or nul"},
};

// GoogleTest finds this by its name and prints the case's name with a failure, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const BadPlan& plan, std::ostream* out) { *out << plan.name; }

class BadMainDataPlan : public ::testing::TestWithParam<BadPlan> {};

TEST_P(BadMainDataPlan, IsRefusedNamingTheLine) {
    try {
        ReadMainDataPlan(GetParam().text, "plan");
        FAIL() << "accepted";
    } catch (const InvalidValueError& e) {
        // Only the beginning is compared, so a case may stop before the explanatory end of a long
        // message.
        EXPECT_TRUE(e.Message().startsWith(GetParam().error)) << e.what();
    }
}

// The name becomes part of the test's name, so it has to be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Plans, BadMainDataPlan, ::testing::ValuesIn(kBadPlans),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainDataPlan, WidthsAndPaddingShapeTheIntervalRecordsButNotTheirTexts) {
    // The columns are the layout line, the code width, the number width and the padding byte.
    // Without given widths the longest texts decide: "7495" makes 4 and "74950000000" makes 11.
    const std::vector<std::tuple<QString, int, int, char>> layouts = {
        {"", 4, 11, ' '},  // the longest code and range end
        {"layout padding=nul", 4, 11, '\0'},
        {"layout code-width=8 number-width=15", 8, 15, ' '},
    };
    for (const auto& [layout, codeWidth, numberWidth, padding] : layouts) {
        // An empty layout leaves a blank first line, which the plan reader has to accept.
        const QString plan = layout + "\nregion 0\ninterval 375 375 375 0 3\ninterval 7495 74950000000 74959999999 0 1";
        const QByteArray bytes = BuildMainData(ReadMainDataPlan(plan, "plan"));
        const TQVData::Tables tables = ParseMainData(bytes, "built");
        EXPECT_EQ(tables.CodeLength, codeWidth) << layout.toStdString();
        EXPECT_EQ(tables.NumberLength, numberWidth) << layout.toStdString();
        // The first record's code starts at byte 22, so "375" fills bytes 22 to 24 and byte 25 is
        // padding. This holds in all three layouts, as the code field is at least 4 wide.
        EXPECT_EQ(bytes[22 + 3], padding) << layout.toStdString();  // after the code "375"
        ASSERT_EQ(tables.Intervals.size(), 2u);
        EXPECT_EQ(tables.Intervals[0].Code, "375");
        EXPECT_EQ(tables.Intervals[0].RangeTo, "375");
        EXPECT_EQ(tables.Intervals[1].RangeFrom, "74950000000");
    }
}

TEST(MainDataPlan, NamesAreSortedByUpperCaseSharedAndIndexedAsMarked) {
    const TQVData::Tables tables = Build(R"(
region 0
name 0 1033 "beta"
name 2 1033 "Alpha"
name 1 1049 "\"Quoted\" \\ name"
region 1
name 0 1033 "beta"
name 2 1033 "district" indexed
name 0 1049 "ALPHA" unindexed
)");
    std::vector<QString> names(tables.Names.begin(), tables.Names.end());
    // "beta" is given to two regions but stored once, while "ALPHA" and "Alpha" stay two names
    // although they are equal in upper case. The quote character sorts before the letters.
    EXPECT_EQ(names, (std::vector<QString>{"\"Quoted\" \\ name", "ALPHA", "Alpha", "beta", "district"}));
    std::vector<std::pair<int, int>> pairs;
    for (const auto& pair : tables.Pairs) pairs.emplace_back(pair.NameId, pair.RegionId);
    // The qualifier "Alpha" of region 0 and the unindexed "ALPHA" of region 1 have no pairs.
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{0, 0}, {3, 0}, {3, 1}, {4, 1}}));
}

TEST(MainDataPlan, TopLevelTableMayBeGiven) {
    // Without a top statement the table holds the regions that have no parent, here 0 and 2.
    EXPECT_EQ(Build("region 0\nregion 1 parent=0\nregion 2").TopRegions, (std::vector<std::int32_t>{0, 2}));
    // A given table is taken as it stands: in its own order, and with region 1 although that one
    // has a parent.
    EXPECT_EQ(Build("region 0\nregion 1 parent=0\nregion 2\ntop 2 1").TopRegions, (std::vector<std::int32_t>{2, 1}));
    EXPECT_TRUE(Build("# nothing but a comment\n").Regions.empty());
}

}  // namespace

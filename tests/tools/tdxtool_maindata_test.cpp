// tdxtool maindata: a plan built into a main data file, the look-ups' answers on it in their
// printed form, and the refusals of what the command cannot run.

#include <QFile>
#include <gtest/gtest.h>

#include "tests/support/tempfolder.h"
#include "tests/support/toolrun.h"

namespace {

// Russia (0) with Moscow (1, qualifier shown) and its two districts (2, 3); Belarus (4) is a
// second tree.
const char kPlan[] = R"(# a small plan
region 0 bits=3 codes=7
name 0 1033 "Russia"
name 1 1033 "Russian Federation"
name 0 1049 "Россия"
region 1 parent=0 bits=0 codes=7495
name 0 1033 "Moscow"
name 0 1049 "Москва"
name 2 1033 "city"
region 2 parent=1 codes=7495
name 0 1033 "Central"
region 3 parent=1 codes=7495
name 0 1033 "Outer"
region 4 bits=3 codes=375
name 0 1033 "Belarus"
interval 375 375 375 4 3
interval 7495 74950000000 74954999999 2 1
interval 7495 74955000000 74959999999 3 1
)";

// The plan is built once for the suite, and the tests share the resulting main.dat. They may add
// files to the folder under other names but must leave main.dat as it is, since the order of the
// tests should not matter.
class TdxtoolMainData : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TempFolder>();
        folder_->WriteFile("plan.txt", kPlan);
        // The result is kept, not asserted here; BuildWritesTheFileAndCountsWhatItHolds checks it.
        // If the build fails, the look-ups fail too, so look at that test first.
        built_ = RunTool({"maindata", "build", folder_->File("plan.txt"), folder_->File("main.dat")});
    }
    // Destroys the folder object after the suite's last test; being static, it would otherwise
    // last until the program ends.
    static void TearDownTestSuite() { folder_.reset(); }

    static ToolRun Lookup(const QStringList& question) {
        return RunTool(QStringList{"maindata", "lookup", folder_->File("main.dat")} + question);
    }

    static std::unique_ptr<TempFolder> folder_;
    static ToolRun built_;
};

std::unique_ptr<TempFolder> TdxtoolMainData::folder_;
ToolRun TdxtoolMainData::built_;

TEST_F(TdxtoolMainData, BuildWritesTheFileAndCountsWhatItHolds) {
    ASSERT_EQ(built_.status, 0) << built_.err.toStdString();
    // The counts are those of the "region" and "interval" lines in kPlan.
    EXPECT_EQ(built_.out, folder_->File("main.dat") + ": 5 regions, 3 intervals\n");
}

// 74951 lies within the first Moscow interval and gives region 2, while 7495 fits both districts
// and gives their parent, region 1. Splitting 74956543210 finds the second interval, region 3, and
// leaves 6543210 after 7 and 495. The bare 7495 cannot be split, so the region is -1 and all
// digits stay local. --intervals prints positions counted from 0, where 0 is the Belarus interval.
TEST_F(TdxtoolMainData, LookupsPrintTheReadersAnswers) {
    // Names match by their beginning without regard to case, and "russia" prints region 0 twice
    // because both its English names begin that way. In the 1049 answer for region 1 the qualifier
    // falls back to the English "city", as the plan has no Russian one, and the path ends in the
    // country's second name. A top region has country -1.
    const struct {
        QStringList question;
        const char* out;
    } cases[] = {
        {{"--code", "74951"}, "region=2 country=7 area=495\n"},
        {{"--code", "7495"}, "region=1 country=7 area=495\n"},
        {{"--code", "7"}, "region=1 country=7 area=495\n"},
        {{"--code", "tarvelingdex"}, "none\n"},
        {{"--split", "74956543210"}, "region=3 country=7 area=495 local=6543210\n"},
        {{"--split", "7495"}, "region=-1 country= area= local=7495\n"},
        {{"--intervals", "7495"}, "1\n2\n"},
        {{"--intervals", "8"}, ""},
        {{"--name", "MOS"}, "1\n"},
        {{"--name", "рос"}, "0\n"},
        {{"--name", "russia"}, "0\n0\n"},
        {{"--top"}, "0\n4\n"},
        {{"--region", "1", "--lang", "1049"},
         "name=Москва\nalt=\nqualifier=city\npath=city, Москва, Russian Federation\ncountry=0\n"},
        {{"--region", "4", "--lang", "1033"},
         "name=Belarus\nalt=\nqualifier=\npath=Belarus\ncountry=-1\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Lookup(c.question);
        // Finding nothing is an answer as well: "none" or empty output still comes with status 0.
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, QString::fromUtf8(c.out)) << c.question.join(' ').toStdString();
    }
}

TEST_F(TdxtoolMainData, RefusesWhatItCannotRun) {
    // Region ids must follow one another from 0; the jump from 0 to 2 is reported with its line,
    // 2.
    folder_->WriteFile("bad.txt", "region 0\nregion 2\n");
    folder_->WriteFile("damaged.dat", "short");
    const struct {
        QStringList args;
        // 2 for a command line that cannot be understood, 1 for a file or a region that fails when
        // used. So region "x" gives 2, but region 5 gives 1, the table holding ids 0 to 4.
        int status;
        const char* err;  // a part of the message
    } cases[] = {
        {{"maindata"}, 2, "build or lookup"},
        {{"maindata", "build", folder_->File("plan.txt")}, 2, "a plan and an output file"},
        {{"maindata", "build", folder_->File("bad.txt"), folder_->File("bad.dat")}, 1,
         "bad.txt:2: region 2 out of order"},
        {{"maindata", "build", folder_->File("missing.txt"), folder_->File("x.dat")}, 1,
         "missing.txt"},
        {{"maindata", "lookup", folder_->File("damaged.dat"), "--top"}, 1, "damaged.dat"},
        {{"maindata", "lookup", folder_->File("main.dat"), "--code"}, 2, "--code needs 1"},
        {{"maindata", "lookup", folder_->File("main.dat"), "--region", "1", "1033"}, 2,
         "--region needs 3"},
        {{"maindata", "lookup", folder_->File("main.dat"), "--region", "1", "--langs", "1033"}, 2,
         "--region needs --lang"},
        {{"maindata", "lookup", folder_->File("main.dat"), "--region", "x", "--lang", "1033"}, 2,
         "region id \"x\" is not a number"},
        {{"maindata", "lookup", folder_->File("main.dat"), "--region", "5", "--lang", "1033"}, 1,
         "region 5 lies outside its table of 5 entries"},
        {{"maindata", "lookup", folder_->File("main.dat"), "--what"}, 2, "unknown question"},
    };
    // The count in "--region needs 3" takes in the id, the word --lang and its value. "--langs"
    // has the right count and so reaches the next check, which asks for --lang itself.
    for (const auto& c : cases) {
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.err)))
            << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
    }
    // The plan with the fault on its second line must not leave a partly written file.
    EXPECT_FALSE(QFile::exists(folder_->File("bad.dat")));
}

}  // namespace

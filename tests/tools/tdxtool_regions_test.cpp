// tdxtool regions and tdxtool search --folder over a program folder built here.

#include <gtest/gtest.h>

#include "engine/maindata/qvdata.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/maindatafixture.h"
#include "tests/support/regionsfixture.h"
#include "tests/support/tempfolder.h"
#include "tests/support/toolrun.h"

namespace {

// The program folder is built once and shared by the suite's tests, which only read from it.
class TdxtoolFolder : public testing::Test {
protected:
    static void SetUpTestSuite() {
        program_ = std::make_unique<TempFolder>();
        // The main data file goes into the Data subfolder, under the name the engine defines for
        // it.
        program_->WriteFile(QString("Data/") + kMainDataFileName, MainDataBytes(kRussiaPlan));
        InstallRussianDirectories(*program_);
    }
    static void TearDownTestSuite() { program_.reset(); }
    static std::unique_ptr<TempFolder> program_;
};

std::unique_ptr<TempFolder> TdxtoolFolder::program_;

TEST_F(TdxtoolFolder, RegionsListsTheCacheWithItsFiles) {
    const ToolRun run = RunTool({"regions", program_->Path()});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Only the first two of the five rows are compared in full. A row holds its own number, the
    // region, its parent (-1 for Russia, which has none), the name, and then file:region pairs.
    // The same pair may stand twice in a row, as 3852.dat:2 does for Russia.
    EXPECT_EQ(run.out.split(u'\n').mid(0, 2),
              QStringList({"0\t4\t0\tcity (Tomsk)\t3822.dat:4",
                           "1\t0\t-1\tRussia\t3822.dat:4\t3852.8.dat:2\t3852.8.dat:2\t3852.dat:2\t3852.dat:2"}));
    EXPECT_EQ(run.out.count(u'\n'), 5);
}

// Each hit is printed as file name and record number. With --own, region 3 has no hits, which is
// still a success with empty output.
TEST_F(TdxtoolFolder, SearchRunsARegionOrAllDirectories) {
    const struct {
        QStringList args;
        const char* out;
    } cases[] = {
        {{"--region", "2"}, "3852.8.dat\t0\n3852.dat\t0\n"},
        {{"--region", "3", "--own"}, ""},
        {{"--region", "all"}, "3822.dat\t0\n3852.8.dat\t0\n3852.dat\t0\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(QStringList{"search", "--folder", program_->Path(), "--last", "Ivanov"} + c.args);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, c.out) << c.args.join(' ').toStdString();
    }
}

TEST_F(TdxtoolFolder, RefusesWhatItCannotRun) {
    // A folder without any program data; using it is a failure of the run, status 1, not of the
    // command line.
    TempFolder empty;
    // The cases with status 2 are mostly options that do not go together: --own with "all" or
    // without --folder, --count with --folder, a file named beside --folder, or --folder without
    // --region.
    const struct {
        QStringList args;
        int status;
    } cases[] = {
        {{"regions"}, 2},
        {{"regions", program_->Path(), "--lang", "x"}, 2},
        {{"regions", empty.Path()}, 1},
        {{"search", "--folder", program_->Path(), "--region", "5"}, 2},
        {{"search", "--folder", program_->Path(), "--region", "all", "--own"}, 2},
        {{"search", "--folder", program_->Path()}, 2},
        {{"search", "--folder", program_->Path(), "--region", "0", "--count"}, 2},
        {{"search", "--folder", program_->Path(), "--region", "0", program_->File("Data/3852.dat")}, 2},
        {{"search", "--folder", empty.Path(), "--region", "0"}, 1},
        {{"search", program_->File("Data/3852.dat"), "--own"}, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(RunTool(c.args).status, c.status) << c.args.join(' ').toStdString();
}

TEST(TdxtoolDeepTree, RegionsListsAChainAsDeepAsTheRegionTable) {
    TempFolder program;
    program.WriteFile(QString("Data/") + kMainDataFileName, MainDataBytes(DeepChainPlan(kDeepChainDepth)));
    CreatorOptions three;
    // The one entry has the three-digit number 123, so the file is written for numbers of that
    // length.
    three.digits = 3;
    WriteDirectory(program.File("Data/790.dat"), {Item(123, "Petrov")}, three);
    const ToolRun run = RunTool({"regions", program.Path()});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n');
    // One row for each region of the chain, and the empty piece after the last line end.
    ASSERT_EQ(lines.size(), kDeepChainDepth + 1);
    const int deepest = kDeepChainDepth - 1;
    // The deepest region comes first and the country last, both with the file's region, the
    // deepest one. With a depth of 4 the first row would be 0, 3, 2, R3, 790.dat:3 and the last 3,
    // 0, -1, Country, 790.dat:3.
    EXPECT_EQ(lines.first(), QString("0\t%1\t%2\tR%1\t790.dat:%1").arg(deepest).arg(deepest - 1));
    EXPECT_EQ(lines[deepest], QString("%1\t0\t-1\tCountry\t790.dat:%1").arg(deepest));
}

}  // namespace

// tdxtool import: a run from the command line, the source's fields and first rows, and the
// options it refuses.

#include <gtest/gtest.h>

#include <QFile>

#include "tests/support/tempfolder.h"
#include "tests/support/toolrun.h"

namespace {

// A heading line and three rows: two share the number 5551234, and the last has a phone with a
// hyphen and no first name. The tests below depend on these details.
const QByteArray kRows = "Телефон;Фамилия;Имя\n5551234;иванов;и.\n5551234;петров;п.\n12-34;сидоров;\n";

// In --map each pair is target=source field, so "4=1" fills the last name from the second column.
// With --duplicates reject the first 5551234 row stays and Петров is dropped. "12-34" ends up as
// phone 0, which puts Сидоров ahead of Иванов in the file. The names come out capitalised, and
// "и." loses its full stop.
TEST(TdxtoolImport, WritesTheFileOfTheMappedRows) {
    TempFolder folder;
    folder.WriteFile("rows.txt", kRows);
    const ToolRun run = RunTool({"import", folder.File("rows.txt"), folder.File("out/new.dat"), "--map", "0=0,4=1,5=2",
                                 "--separator", ";", "--names", "--source-codepage", "65001", "--duplicates", "reject"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Progress and the closing message go to the error stream even when the run succeeds, so text
    // there is no sign of failure; the status is.
    EXPECT_TRUE(run.err.startsWith("Loading data: 0 records\n")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("\nWriting file: 100\n"));
    EXPECT_TRUE(run.err.endsWith("Import successfully finished. The new file is placed in SaveData subfolder.\n"));
    EXPECT_EQ(RunTool({"records", folder.File("out/new.dat")}).out,
              "0\t0\tСидоров\t\t\t\t\t0\t\t0\t\n1\t5551234\tИванов\tИ\t\t\t\t0\t\t0\t\n");
}

// Without --names the heading line counts as data: the fields get the numbered names Поле1 to
// Поле3, and a preview of 2 shows the heading and one real row. No output file or --map is needed
// for this.
TEST(TdxtoolImport, PrintsTheFieldsAndTheFirstRows) {
    TempFolder folder;
    folder.WriteFile("rows.txt", kRows);
    const ToolRun run = RunTool({"import", folder.File("rows.txt"), "--fields", "--preview", "2", "--separator", ";",
                                 "--source-codepage", "65001"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "Поле1\nПоле2\nПоле3\nТелефон\tФамилия\tИмя\n5551234\tиванов\tи.\n");
}

struct RefusedCase {
    const char* name;
    QStringList args;  // after "import @rows.txt @out.dat"; "@" stands for the folder
    // The whole first line of the error output, without its line end; "@" stands for the folder
    // here too.
    const char* message;
    // 2 where the options are wrong in themselves, 1 where the fault shows only against a file or
    // the chosen mode.
    int status;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class TdxtoolImportRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(TdxtoolImportRefuses, WithOneLineNamingTheFault) {
    TempFolder folder;
    folder.WriteFile("rows.txt", kRows);
    QStringList args = QStringList({"import", "@rows.txt", "@out.dat"}) + GetParam().args;
    // The "@" is replaced by the path alone, with no separator added, so "@rows.txt" names the
    // file written above only when Path() ends in one.
    for (QString& arg : args) arg.replace("@", folder.Path());
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, GetParam().status);
    // The added line end makes the first line match in full; whatever follows it is not checked.
    EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(GetParam().message).replace("@", folder.Path()) + "\n"))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(folder.File("out.dat")));
}

// Some cases differ only in how far the run gets. "4=7" is a well-formed pair and fails with 1
// once the source turns out to have 3 fields, whereas "16=0" names a target past 15 and fails with
// 2. The file @old.dat never exists: without --combine the missing partner option is reported, and
// with it the missing file is.
INSTANTIATE_TEST_SUITE_P(
    Cases, TdxtoolImportRefuses,
    testing::Values(
        RefusedCase{"noMap", {}, "import needs --map", 2},
        RefusedCase{"noPhoneField", {"--map", "4=1"}, "Please assign field which contain phone number.", 2},
        RefusedCase{"noNameField", {"--map", "0=0,5=1"},
                    "Please assign field which contain name of private subscriber or organization.", 2},
        RefusedCase{"aTargetTwice", {"--map", "0=0,0=1"}, "--map assigns target 0 twice", 2},
        RefusedCase{"aTargetBeyondTheTable", {"--map", "16=0"}, "--map target takes a number from 0 to 15, not \"16\"", 2},
        RefusedCase{"aFieldTheSourceLacks", {"--map", "0=0,4=7", "--separator", ";"},
                    "@rows.txt: field 7 is assigned to \"Last name or Organization\", but the source has 3 fields", 1},
        RefusedCase{"aLongSeparator", {"--map", "0=0,4=1", "--separator", ";;"},
                    "--separator takes one character or tab, not \";;\"", 2},
        RefusedCase{"anUnknownDuplicatesChoice", {"--map", "0=0,4=1", "--duplicates", "all"},
                    "--duplicates takes accept, reject or replace, not \"all\"", 2},
        RefusedCase{"existingWithoutCombine", {"--map", "0=0,4=1", "--existing", "@old.dat"},
                    "--existing and --combine go together", 2},
        RefusedCase{"aMissingExistingFile", {"--map", "0=0,4=1", "--existing", "@old.dat", "--combine", "last"},
                    "@old.dat: no such directory file", 1},
        RefusedCase{"directModeWithTenDigits", {"--map", "0=0,4=1", "--separator", ";", "--digits", "10", "--duplicates", "reject"},
                    "direct mode holds numbers of at most 9 digits, not 10", 1}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// With --fields no mapping is asked for, so the missing source is the fault that gets reported.
TEST(TdxtoolImport, RefusesAMissingSource) {
    TempFolder folder;
    const ToolRun run = RunTool({"import", folder.File("none.txt"), "--fields"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith(folder.File("none.txt") + ": cannot open the text file")) << run.err.toStdString();
}

TEST(TdxtoolImport, ReadsAccessTablesByName) {
    const QString database = QStringLiteral(TDX_SHARED_FIXTURES "/access/jet4-access2000-users.mdb");
    // The sample database is not made by the test, so its absence skips the test instead of
    // failing it.
    if (!QFile::exists(database)) GTEST_SKIP() << "the third-party sample files are not at \"" TDX_SHARED_FIXTURES "\"";
    // Leaving out --table is a usage error, and its message lists the tables to choose from.
    const ToolRun noTable = RunTool({"import", database, "--fields"});
    EXPECT_EQ(noTable.status, 2);
    EXPECT_TRUE(noTable.err.startsWith("an Access source needs --table NAME; its tables: users\n"));
    const ToolRun preview = RunTool({"import", database, "--table", "users", "--preview", "1"});
    EXPECT_EQ(preview.status, 0);
    // Only the beginning of the first row is compared; the remaining columns are left open.
    EXPECT_TRUE(preview.out.startsWith("1\tCORE USER\t")) << preview.out.toStdString();
}

}  // namespace

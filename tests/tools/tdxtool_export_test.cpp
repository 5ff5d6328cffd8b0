// tdxtool export: the hits of a search over several directory files written by the export's
// writers, the encodings offered, and its refusals.

#include <gtest/gtest.h>

#include <QFile>

#include "engine/platform/codepages.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/tempfolder.h"
#include "tests/support/toolrun.h"

namespace {

// The fixture is built anew for each test, so a file one test writes into folder_ is not there for
// the next.
class TdxtoolExport : public testing::Test {
protected:
    // The two directories use different code pages, 1251 and 866, so a joint export has to bring
    // both to the one encoding asked for. Each holds an "Иванов…" last name, and a.dat also holds
    // a first name "Иван" under Петров, which a search by last name must leave out.
    void SetUp() override {
        WriteDirectory(folder_.File("a.dat"),
                       {{1234567, "Иванов", "Пётр", "", "Тверь", "Ленина", 12, "а", 3, ""},
                        {1234568, "Петров", "Иван", "", "Тверь", "Мира", 1, "", 0, ""}},
                       {.codePage = 1251});
        WriteDirectory(folder_.File("b.dat"), {{7654321, "Иванова", "Анна", "", "Москва", "Арбат", 5, "", 0, ""}},
                       {.codePage = 866});
    }

    // The input files come before the caller's arguments, a.dat first; the expected rows follow
    // that order. Callers that write a file put its path last in `args`.
    ToolRun Export(const QStringList& args) {
        return RunTool(QStringList{"export", folder_.File("a.dat"), folder_.File("b.dat")} + args);
    }

    TempFolder folder_;
};

TEST_F(TdxtoolExport, WritesTheHitsOfTheSearchOverEveryFile) {
    const QString out = folder_.File("out.txt");
    // "иван*" in lower case has to find both Иванов and Иванова, one in each file.
    const ToolRun run = Export({"--last", "иван*", "--format", "text", "--codepage", "1251", out});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The header has nine tabs between its ten titles, while each record row ends in a tab of its
    // own after the apartment letter. A zero apartment is written as 0, an empty text as nothing.
    EXPECT_EQ(ReadWholeFile(out),
              EncodeText(u"Phone\tLast Name\tFirst Name\tMiddle Name\tTown\tStreet\tBuilding\tPart\tApartment\t"
                         u"Apartment Letter\r\n"
                         u"1234567\tИванов\tПётр\t\tТверь\tЛенина\t12\tа\t3\t\t\r\n"
                         u"7654321\tИванова\tАнна\t\tМосква\tАрбат\t5\t\t0\t\t\r\n"_qs,
                         1251));
}

TEST_F(TdxtoolExport, WithoutConditionsWritesEveryRecordInRecordOrder) {
    const QString out = folder_.File("out.xml");
    const ToolRun run = Export({"--format", "xml", "--codepage", "65001", out});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QList<QByteArray> lines = ReadWholeFile(out).split('\n');
    // Three records give seven pieces: two opening lines, three phones, the closing tag, and the
    // empty piece after the last line end. Splitting at '\n' leaves the '\r' on each line, hence
    // "</phones>\r" below.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[2].startsWith("\t<phone number=\"1234567\""));
    EXPECT_TRUE(lines[3].startsWith("\t<phone number=\"1234568\""));
    EXPECT_TRUE(lines[4].startsWith("\t<phone number=\"7654321\""));
    EXPECT_EQ(lines[5], "</phones>\r");
}

TEST_F(TdxtoolExport, ListsTheEncodingsOffered) {
    // No output path and no format are given here, and the run still has to succeed.
    const ToolRun run = Export({"--encodings"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, u"1251\tCyrillic (Windows)\n855\tOEM Cyrillic\n866\tCyrillic (DOS)\n10007\tCyrillic (Mac)\n"
                       u"20866\tCyrillic (KOI8-R)\n21866\tCyrillic (KOI8-U)\n28595\tCyrillic (ISO)\n"
                       u"65001\tUnicode (UTF-8)\n"_qs);
}

struct RefusalCase {
    const char* name;
    QStringList args;
    // 2 where the format is missing or unknown or the code page is not a number; 1 where the code
    // page is a number but the export cannot use it.
    int status;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

// WithParamInterface adds only the parameter. TestWithParam would bring in testing::Test a second
// time beside the one TdxtoolExport already derives from.
class TdxtoolExportRefusal : public TdxtoolExport, public testing::WithParamInterface<RefusalCase> {};

TEST_P(TdxtoolExportRefusal, WritesNothing) {
    const QString out = folder_.File("out.dbf");
    const ToolRun run = Export(GetParam().args + QStringList{out});
    EXPECT_EQ(run.status, GetParam().status) << run.err.toStdString();
    EXPECT_FALSE(run.err.isEmpty());
    // A refusal must not leave even an empty output file behind.
    EXPECT_FALSE(QFile::exists(out));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TdxtoolExportRefusal,
    testing::Values(RefusalCase{"noFormat", {"--codepage", "1251"}, 2},
                    RefusalCase{"unknownFormat", {"--format", "csv", "--codepage", "1251"}, 2},
                    RefusalCase{"codePageNotANumber", {"--format", "dbf", "--codepage", "cyr"}, 2},
                    RefusalCase{"dbfInUtf16", {"--format", "dbf", "--codepage", "1200"}, 1},
                    RefusalCase{"unknownCodePage", {"--format", "dbf", "--codepage", "4711"}, 1}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace

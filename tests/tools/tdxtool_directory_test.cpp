// tdxtool's directory commands: rows read from tab-separated text, and the commands' output and
// exit status for good and malformed input.

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/tempfolder.h"
#include "tests/support/toolrun.h"
#include "tools/builders/directoryrows.h"

namespace {

// `text` is a byte array because some cases hold bytes that are not UTF-8, and one holds a NUL.
struct MalformedRowCase {
    const char* name;
    QByteArray text;
    const char* fault;
};

void PrintTo(const MalformedRowCase& c, std::ostream* os) { *os << c.name; }

class MalformedRows : public testing::TestWithParam<MalformedRowCase> {};

TEST_P(MalformedRows, AreRejectedNamingTheFileAndTheLine) {
    TempFolder folder;
    folder.WriteFile("rows.tsv", "1\tИванов\t\t\t\t\t\t\t\t\n" + GetParam().text);
    const QString path = folder.File("rows.tsv");
    try {
        ReadDirectoryRows(path, [](const TDirectoryRow&, int) {});
        FAIL() << "read";
    } catch (const TdxError& e) {
        // The message is compared whole, with the path in front and the line number after it.
        EXPECT_EQ(e.Message(), path + ": line 2: " + QString::fromUtf8(GetParam().fault));
    }
}

// Columns are one more than the tabs, so an empty line has 1. Positions count characters from 1
// and not bytes: \xC2\x85 is two bytes but the single character U+0085, at position 2 after the
// digit. The NUL is added as a separate character, since a plain string literal would end there
// when converted. "\x01" is split from "12" because the hex escape would otherwise take the digits
// in.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedRows,
    testing::Values(MalformedRowCase{"nineColumns", "2\t\t\t\t\t\t\t\t\n", "9 columns, 10 expected"},
                    MalformedRowCase{"emptyLine", "\n", "1 columns, 10 expected"},
                    MalformedRowCase{"buildingNotANumber", "2\t\t\t\t\t\t12а\t\t\t\n",
                                     "the building \"12а\" is not a number from -2147483648 to 2147483647"},
                    MalformedRowCase{"negativePhone", "-2\t\t\t\t\t\t\t\t\t\n",
                                     "the phone \"-2\" is not a number from 0 to 2147483647"},
                    MalformedRowCase{"phoneTooLarge", "99999999999\t\t\t\t\t\t\t\t\t\n",
                                     "the phone \"99999999999\" is not a number from 0 to 2147483647"},
                    MalformedRowCase{"notUtf8", "2\t\xC8\xE2\t\t\t\t\t\t\t\t\n", "the line is not UTF-8 text"},
                    MalformedRowCase{"nulInThePhone", QByteArray("2") + '\0' + "5\t\t\t\t\t\t\t\t\t\n",
                                     "the phone holds the control character U+0000 at character 2"},
                    MalformedRowCase{"controlInTheBuilding", "2\t\t\t\t\t\t\x01" "12\t\t\t\n",
                                     "the building holds the control character U+0001 at character 1"},
                    MalformedRowCase{"deleteInTheFlat", "2\t\t\t\t\t\t\t\t4\x7F\t\n",
                                     "the flat holds the control character U+007F at character 2"},
                    MalformedRowCase{"c1ControlInThePhone", "2\xC2\x85\t\t\t\t\t\t\t\t\t\n",
                                     "the phone holds the control character U+0085 at character 2"}),
    [](const testing::TestParamInfo<MalformedRowCase>& info) { return std::string(info.param.name); });

// The flat's number is left empty and its letter column holds "1", so a shift by one column would
// show. The line ends in CR LF, and the CR must not become part of that last text.
TEST(DirectoryRows, ReadTheColumnsInDisplayOrderWithEmptyNumbersAsZero) {
    TempFolder folder;
    folder.WriteFile("rows.tsv", "5551234\tИванов\tИван\tИванович\tМосква\tЛенина\t12\tа\t\t1\r\n");
    std::vector<TPhoneItem> rows;
    ReadDirectoryRows(folder.File("rows.tsv"), [&](const TDirectoryRow& row, int) {
        // The texts are stored by dictionary section and not by column, so each is looked up
        // through its record part.
        const auto text = [&](TRecordPart part) { return row.texts[datafile::DictionarySection(part)].toString(); };
        rows.push_back(Item(row.phone, text(rpLastName), text(rpFirstName), text(rpMiddleName), text(rpTown),
                            text(rpStreet), row.building, text(rpBuildingC), row.flat, text(rpFlatC)));
    });
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(ItemText(rows[0]), ItemText(Item(5551234, "Иванов", "Иван", "Иванович", "Москва", "Ленина", 12, "а", 0, "1")));
}

// The rows are read in blocks of a megabyte: lines run across the blocks' ends, the last one
// has no line end, and a line may end in CR LF.
TEST(DirectoryRows, ReadLinesAcrossTheBlocksOfTheFile) {
    constexpr int kRows = 40000;
    QByteArray text;
    for (int line = 1; line <= kRows; ++line) {
        // The first name has 0 to 36 letters, depending on the line. The varying lengths spread
        // the ends of the blocks over different places within a line.
        text += QString("%1\tФамилия%1\t%2\t\t\t\t%3\t\t\t").arg(line).arg(QString(line % 37, u'ж')).arg(line % 500).toUtf8();
        // Every third line ends in CR LF, the others in LF, and the last line has no end at all.
        if (line < kRows) text += line % 3 ? "\n" : "\r\n";
    }
    // 2 << 20 is two megabytes, so the text runs past the end of at least two blocks; with fewer
    // or shorter rows the test would lose its point.
    ASSERT_GT(text.size(), 2 << 20);
    TempFolder folder;
    folder.WriteFile("rows.tsv", text);
    int rows = 0;
    ReadDirectoryRows(folder.File("rows.tsv"), [&](const TDirectoryRow& row, int line) {
        ++rows;
        // Line numbers start at 1 and have no gaps. A failed ASSERT leaves only the lambda, so the
        // reading itself goes on to the next row.
        ASSERT_EQ(line, rows);
        ASSERT_EQ(row.phone, std::uint32_t(line));
        ASSERT_EQ(row.texts[datafile::DictionarySection(rpLastName)], QString("Фамилия%1").arg(line));
        ASSERT_EQ(row.texts[datafile::DictionarySection(rpFirstName)], QString(line % 37, u'ж'));
        ASSERT_EQ(row.texts[datafile::DictionarySection(rpFlatC)], QString());
        ASSERT_EQ(row.building, line % 500);
    });
    // The checks in the callback see only rows that arrive; this count catches missing ones, such
    // as a last row without a line end.
    EXPECT_EQ(rows, kRows);
}

// `building` is the text of the column as written in the file, `value` the number it must be read
// as.
struct NumberCase {
    const char* name;
    const char* building;
    std::int32_t value;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class DirectoryRowNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(DirectoryRowNumbers, ReadAsTheirDecimalValue) {
    TempFolder folder;
    // Six tabs after the phone lead to the seventh column, the building, which unlike the phone
    // may be negative.
    folder.WriteFile("rows.tsv", QByteArray("1\t\t\t\t\t\t") + GetParam().building + "\t\t\t\n");
    std::int32_t building = 0;
    ReadDirectoryRows(folder.File("rows.tsv"), [&](const TDirectoryRow& row, int) { building = row.building; });
    EXPECT_EQ(building, GetParam().value);
}

// The limit applies to the value and not to the number of digits: "0000000012" has ten digits and
// reads as 12. The smallest value is written as a subtraction because 2147483648 by itself does
// not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectoryRowNumbers,
    testing::Values(NumberCase{"empty", "", 0}, NumberCase{"zero", "0", 0}, NumberCase{"leadingZeros", "007", 7},
                    NumberCase{"nineDigits", "999999999", 999999999}, NumberCase{"largest", "2147483647", 2147483647},
                    NumberCase{"tenDigitsWithZeros", "0000000012", 12}, NumberCase{"negative", "-25", -25},
                    NumberCase{"smallest", "-2147483648", -2147483647 - 1}, NumberCase{"plusSign", "+3", 3}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST(TdxtoolDirectory, BuildsAFileAndPrintsItsHeaderRecordsAndDictionaries) {
    TempFolder folder;
    // The rows are given in descending order of phone, 101 before 100, while the records below
    // come out as 100 and then 101.
    folder.WriteFile("in.tsv", "101\tПетров\t\t\t\t\t4\t\t\t\n100\tИванов\tИван\t\tГород\t\t12\t\t\tа\n");
    const ToolRun build = RunTool({"build", "--digits", "3", "--mode", "direct", folder.File("in.tsv"), folder.File("out.dat")});
    ASSERT_EQ(build.status, 0) << build.err.toStdString();
    // Progress goes to the error stream, so text there does not mean that the build failed.
    EXPECT_TRUE(build.err.contains("Writing file: 100\n"));
    // The built file must equal, byte for byte, the one the fixture writes for the same two
    // entries.
    EXPECT_EQ(ReadWholeFile(folder.File("out.dat")), [&] {
        WriteTinyDirectory(folder.File("tiny.dat"));
        return ReadWholeFile(folder.File("tiny.dat"));
    }());

    const ToolRun header = RunTool({"header", folder.File("out.dat")});
    EXPECT_TRUE(header.out.startsWith("format: 2\nwidth.phone: 2\nwidth.last: 2\n")) << header.out.toStdString();
    EXPECT_TRUE(header.out.contains("\noffset.nameindex: 125\noffset.addressindex: 127\nphonebase: 100\nrecords: 2\n"
                                    "codepage: 1251\nlangid: 1049\nphonelength: 3\nlayout: 1\n"));
    // Each line starts with the record's index. The flat, empty in the input, is printed as 0,
    // while empty texts stay empty.
    EXPECT_EQ(RunTool({"records", folder.File("out.dat")}).out,
              "0\t100\tИванов\tИван\t\tГород\t\t12\t\t0\tа\n1\t101\tПетров\t\t\t\t\t4\t\t0\t\n");
    EXPECT_EQ(RunTool({"dict", folder.File("out.dat"), "last"}).out, "Иванов\nПетров\n");
}

// `message` is the beginning of the error output; "@" is replaced in it as well as in the
// arguments.
struct FailingRunCase {
    const char* name;
    QStringList args;  // "@" stands for the folder
    const char* message;
    int status;
};

void PrintTo(const FailingRunCase& c, std::ostream* os) { *os << c.name; }

class TdxtoolFailures : public testing::TestWithParam<FailingRunCase> {};

TEST_P(TdxtoolFailures, GiveOneLineNamingTheFileAndTheFault) {
    TempFolder folder;
    // Each file serves one kind of fault: a row with too few columns, a good row whose phone 25
    // needs two digits, and a data file of only 20 bytes.
    folder.WriteFile("bad.tsv", "1\t2\t3\n");
    folder.WriteFile("big.tsv", "25\t\t\t\t\t\t\t\t\t\n");
    folder.WriteFile("short.dat", QByteArray(20, '\0'));
    QStringList args = GetParam().args;
    // The folder's path ends in "/", so "@bad.tsv" becomes a complete path. The arguments are
    // copied first because the parameter is const.
    for (QString& arg : args) arg.replace("@", folder.Path());
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, GetParam().status);
    const QString message = QString::fromUtf8(GetParam().message).replace("@", folder.Path());
    EXPECT_TRUE(run.err.startsWith(message)) << run.err.toStdString();
    // Only faults with status 1 are held to a single line of output; after a wrong command line,
    // status 2, more lines may follow the message.
    if (GetParam().status == 1) {
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    }
}

// Some cases hold two faults and fix which is reported: "unknownPart" names a damaged file and
// "badOption" a malformed one, yet both must end with status 2 and the message about the command
// line. The digits 0 and 11 lie just outside the range of 1 to 10. The limit on a phone's digits
// is checked with --mode direct and without --mode.
INSTANTIATE_TEST_SUITE_P(
    Cases, TdxtoolFailures,
    testing::Values(
        FailingRunCase{"malformedRows", {"build", "@bad.tsv", "@out.dat"}, "@bad.tsv: line 1: 3 columns, 10 expected", 1},
        FailingRunCase{"missingInput", {"build", "@none.tsv", "@out.dat"}, "@none.tsv: cannot open", 1},
        FailingRunCase{"numberBeyondTheDigits", {"build", "--digits", "1", "--mode", "direct", "@big.tsv", "@out.dat"},
                       "@big.tsv: line 1: phone number 25 has more than the 1 digits of the directory", 1},
        FailingRunCase{"codePageNotWritable", {"build", "--codepage", "4660", "@big.tsv", "@out.dat"},
                       "@out.dat: code page 4660 is not one this system can write", 1},
        FailingRunCase{"damagedFile", {"records", "@short.dat"},
                       "@short.dat: header at offset 0x0: the file holds 20 bytes", 1},
        FailingRunCase{"unknownPart", {"dict", "@short.dat", "phone"}, "\"phone\" is not a text part", 2},
        FailingRunCase{"badOption", {"build", "--digits", "x", "@bad.tsv", "@out.dat"},
                       "--digits takes a number from 1 to 10, not \"x\"", 2},
        FailingRunCase{"noDigits", {"build", "--digits", "0", "@big.tsv", "@out.dat"},
                       "--digits takes a number from 1 to 10, not \"0\"", 2},
        FailingRunCase{"elevenDigits", {"build", "--digits", "11", "@big.tsv", "@out.dat"},
                       "--digits takes a number from 1 to 10, not \"11\"", 2},
        FailingRunCase{"listModeNumberBeyondTheDigits", {"build", "--digits", "1", "@big.tsv", "@out.dat"},
                       "@big.tsv: line 1: phone number 25 has more than the 1 digits of the directory", 1}),
    [](const testing::TestParamInfo<FailingRunCase>& info) { return std::string(info.param.name); });

}  // namespace

// The DBF table through shapelib: values by field type, the code page from the table or the
// caller, deleted records, and damaged tables refused with a message naming the file. The tables
// are written with shapelib here.

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <shapefil.h>

#include "app/importrun/dbfdataset.h"
#include "engine/core/errors.h"
#include "tests/support/tempfolder.h"

namespace {

// Writes small DBF tables with shapelib into a temporary folder and reads them back through
// TDbfDataSet. WriteDbf puts raw bytes into the fields, so a test can store what a proper program
// would not, such as "12-34" in a numeric field. Describe and DescribeRows turn the values into
// texts that carry their kind, so whole tables compare in one step. The damage tests change the
// bytes of a good file and compare the complete message of the refusal.
struct DbfField {
    const char* name;
    char type;
    int width;
    int decimals;
};

// Writes a table of raw field bytes; `codePage` is what shapelib records ("LDID/201" as the
// language-driver byte, any other text as a side file), empty for none.
void WriteDbf(const QString& path, const char* codePage, const std::vector<DbfField>& fields,
              const std::vector<std::vector<QByteArray>>& rows, const std::vector<int>& deleted = {}) {
    // DBFCreateLL wants the file functions it is to use; these are shapelib's ordinary ones.
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    const DBFHandle dbf = DBFCreateLL(QFile::encodeName(path).constData(), codePage, &hooks);
    ASSERT_NE(dbf, nullptr);
    // The native type letter goes into the header as given, so dates and logical fields can be
    // made without a matching shapelib type.
    for (const DbfField& field : fields) DBFAddNativeFieldType(dbf, field.name, field.type, field.width, field.decimals);
    // The bytes go in without conversion or number formatting. A value shorter than its field is
    // padded with blanks.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t f = 0; f < rows[r].size(); ++f)
            DBFWriteAttributeDirectly(dbf, static_cast<int>(r), static_cast<int>(f),
                                      const_cast<char*>(rows[r][f].constData()));
    // Deleting only sets the mark of a record. Its bytes stay in the file and still count in the
    // header, so the reader has to pass over it.
    for (int r : deleted) DBFMarkRecordDeleted(dbf, r, 1);
    // Closing writes out what shapelib still holds, so it has to come before the table is read.
    DBFClose(dbf);
}

// A value with its kind: "int 5", "double 1.5", "bool true", "date 2024-01-31", "text а", "null".
QString Describe(const QVariant& value) {
    // The kind stands in front so that the number 5 and the text "5" differ. Int and LongLong give
    // the same word, so the width of the integer is not tested. QVariant turns a date into ISO
    // form.
    switch (value.typeId()) {
        case QMetaType::LongLong: case QMetaType::Int: return "int " + value.toString();
        case QMetaType::Double: return "double " + value.toString();
        case QMetaType::Bool: return "bool " + value.toString();
        case QMetaType::QDate: return "date " + value.toString();
        case QMetaType::QString: return "text " + value.toString();
        default: return value.isValid() ? "other" : "null";
    }
}

QList<QStringList> DescribeRows(TDbfDataSet& table) {
    QList<QStringList> rows;
    // The first record is read before the first Next, so the table must already stand on a record,
    // or at its end, when it has been opened.
    for (; !table.Eof(); table.Next()) {
        QStringList row;
        for (int i = 0; i < table.FieldCount(); ++i) row.append(Describe(table.FieldValue(i)));
        rows.append(row);
    }
    return rows;
}

// A record takes 12 + 7 + 8 + 1 + 8 bytes and one for the deletion mark, 37 in all. The header
// takes 32 bytes, 32 for each of the five fields and an end byte, 193 in all. The messages
// expected in DamagedDbf contain both numbers.
const std::vector<DbfField> kFields = {{"NAME", 'C', 12, 0}, {"PHONE", 'N', 7, 0}, {"SUM", 'N', 8, 2},
                                       {"OK", 'L', 1, 0},    {"DAY", 'D', 8, 0}};

TEST(DbfDataSet, GivesEachFieldTypeItsValue) {
    TempFolder folder;
    WriteDbf(folder.File("t.dbf"), "LDID/201", kFields,
             {{"\xC8\xE2\xE0\xED\xEE\xE2", "5551234", "12.50", "T", "20240131"},
              {"", "", "", "?", ""},
              {"x", "12-34", "**", "n", "2024"}});
    // The caller offers 866, but the table records its own code page, and that one wins.
    TDbfDataSet table(folder.File("t.dbf"), 866);
    EXPECT_EQ(table.CodePage(), 1251);
    EXPECT_EQ(table.FieldName(1), "PHONE");
    // An empty text stays a text, while empty numbers, dates and logical values are null. What
    // does not parse is kept as text, as with "12-34" and the date "2024", but a field filled with
    // asterisks is null.
    EXPECT_EQ(DescribeRows(table),
              QList<QStringList>({{"text Иванов", "int 5551234", "double 12.5", "bool true", "date 2024-01-31"},
                                  {"text ", "null", "null", "null", "null"},
                                  {"text x", "text 12-34", "null", "bool false", "text 2024"}}));
}

// What the table records, the bytes of the name, the code page the caller chooses and the one that
// must be used in the end.
struct CodePageCase {
    const char* name;
    const char* recorded;
    QByteArray bytes;
    int chosen;
    int used;
};

void PrintTo(const CodePageCase& c, std::ostream* os) { *os << c.name; }

class DbfCodePages : public testing::TestWithParam<CodePageCase> {};

TEST_P(DbfCodePages, DecodeTheTextsInTheTablesOwnOrTheChosenOne) {
    TempFolder folder;
    WriteDbf(folder.File("t.dbf"), GetParam().recorded, {{"NAME", 'C', 12, 0}}, {{GetParam().bytes}});
    TDbfDataSet table(folder.File("t.dbf"), GetParam().chosen);
    EXPECT_EQ(table.CodePage(), GetParam().used);
    // The bytes differ from case to case but spell the same name in the right code page, so a
    // wrong choice shows up as other letters.
    EXPECT_EQ(table.FieldValue(0).toString(), "Иванов");
}

// In UTF-8 the six letters take 12 bytes, which just fills the NAME field. A driver number without
// a known code page is treated like no mark at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, DbfCodePages,
    testing::Values(CodePageCase{"languageDriverByte", "LDID/38", "\x88\xa2\xa0\xad\xae\xa2", 1251, 866},
                    CodePageCase{"unmarkedTakesTheChosen", "", "\x88\xa2\xa0\xad\xae\xa2", 866, 866},
                    CodePageCase{"unknownDriverTakesTheChosen", "LDID/240", "Иванов", 65001, 65001},
                    CodePageCase{"sideFileUtf8", "UTF-8", "Иванов", 866, 65001},
                    CodePageCase{"sideFileAnsiNumber", "ANSI 1251", "\xC8\xE2\xE0\xED\xEE\xE2", 866, 1251}),
    [](const testing::TestParamInfo<CodePageCase>& info) { return std::string(info.param.name); });

TEST(DbfDataSet, PassesOverDeletedRecords) {
    TempFolder folder;
    // The list counts records from 0, so the values 1 and 3 are deleted. The first record is among
    // them, so opening the table must already move on to the value 2.
    WriteDbf(folder.File("t.dbf"), "", {{"N", 'N', 3, 0}}, {{"1"}, {"2"}, {"3"}, {"4"}}, {0, 2});
    TDbfDataSet table(folder.File("t.dbf"), 1251);
    EXPECT_EQ(DescribeRows(table), QList<QStringList>({{"int 2"}, {"int 4"}}));
}

// `damage` gets the bytes of the good file and returns those of the bad one; `fault` is the end of
// the expected message.
struct DamageCase {
    const char* name;
    std::function<QByteArray(QByteArray)> damage;
    const char* fault;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedDbf : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedDbf, IsRefusedNamingTheFile) {
    TempFolder folder;
    WriteDbf(folder.File("good.dbf"), "", kFields, {{"а", "1", "1", "T", "20240131"}, {"б", "2", "2", "F", "20240131"}});
    QFile good(folder.File("good.dbf"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    folder.WriteFile("bad.dbf", GetParam().damage(good.readAll()));
    try {
        TDbfDataSet table(folder.File("bad.dbf"), 1251);
        // Reached only if the damaged table was accepted.
        FAIL();
    } catch (const CorruptFileError& e) {
        EXPECT_EQ(e.Message().toStdString(),
                  (folder.File("bad.dbf") + ": the DBF table is damaged or of an unknown kind: ").toStdString() +
                      GetParam().fault);
    }
}

// Works on its own copy of the bytes, and the offset has to lie within the file.
QByteArray WithByte(QByteArray bytes, int offset, char value) {
    bytes[offset] = value;
    return bytes;
}

// Two records make 193 + 2 * 37 = 267 bytes, and an end mark makes the file 268, so cutting 40
// leaves 228. Byte 10 is the low byte of the record length: 20 is less than the fields need. Byte
// 7 is the top byte of the record count, so 2 becomes 0x7F000002, or 2130706434. The size that
// follows from it no longer fits 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDbf,
    testing::Values(
        DamageCase{"truncatedRecords", [](QByteArray b) { return b.left(b.size() - 40); },
                   "its header gives 2 records of 37 bytes after 193 header bytes, 267 bytes in all, but the file has 228"},
        DamageCase{"recordShorterThanItsFields", [](QByteArray b) { return WithByte(b, 10, 20); },
                   "it is no DBF table"},
        DamageCase{"manyMoreRecords", [](QByteArray b) { return WithByte(b, 7, 0x7F); },
                   "its header gives 2130706434 records of 37 bytes after 193 header bytes, 78836138251 bytes in all, "
                   "but the file has 268"},
        DamageCase{"noHeader", [](QByteArray b) { return b.fill('\0', 40); }, "it is no DBF table"}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(DbfDataSet, AMissingFileIsNamed) {
    TempFolder folder;
    // A file that is not there gives another error type than a damaged one, so callers can tell
    // the two apart.
    EXPECT_THROW(TDbfDataSet(folder.File("none.dbf"), 1251), FileAccessError);
}

}  // namespace

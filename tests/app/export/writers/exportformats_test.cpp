// Each export format's bytes for a small result set in three code pages, and every file read
// back (the table with shapelib, the XML with Qt's reader) to the values of the records.

#include <gtest/gtest.h>

#include <QFile>
#include <shapefil.h>

#include "app/export/writers/resultsexport.h"
#include "engine/platform/codepages.h"
#include "tests/app/export/writers/exportfixture.h"
#include "tests/support/directoryfixture.h"

namespace {

const QString kLongStreet(200, u'Ж');

// A name with a character 1251 and 866 lack, the characters XML escapes, a record without
// middle name, building and apartment, a TAB and a control character, and a street longer than
// 255 bytes in UTF-8.
std::vector<TPhoneItem> Records() {
    return {Item(2000001, u"Ωmega"_qs, u"Иван"_qs, u"Петрович"_qs, u"Москва"_qs, u"Ленина"_qs, 5, u"а"_qs, 12, u"б"_qs),
            Item(2000002, u"Quote\"&<>'"_qs, u"Anna"_qs, {}, u"Тверь"_qs, u"Мира"_qs, 1),
            Item(2000003, u"Петров"_qs, u"Пётр"_qs, {}, u"Тверь"_qs, u"Мира"_qs),
            Item(2000004, u"Tab\tName"_qs, {}, {}, {}, u"Ctl\u0001Street"_qs),
            Item(2000005, u"Long"_qs, {}, {}, {}, kLongStreet)};
}

struct CodePageCase {
    const char* name;
    int codePage;
    const char16_t* lacking;     // what text and DBF hold for Ω
    const char16_t* xmlLacking;  // what the XML file holds for it
    const char* charset;
    int languageDriver;
    QByteArray sideFile;
    int cutStreet;  // the long street's length in the table
};

void PrintTo(const CodePageCase& c, std::ostream* os) { *os << c.name; }

class ExportFormats : public testing::TestWithParam<CodePageCase> {
protected:
    // A UTF-16 file holds every character and streets of 255 characters.
    void SetUp() override { results_ = ResultsOver(folder_, {{Records(), kCodePageUtf16}}); }

    QString Export(TExportFormat format, const QString& name) {
        const QString path = folder_.File(name);
        ExportResults(*results_, format, path, GetParam().codePage);
        return path;
    }

    QByteArray Encoded(const QStringList& lines) const {
        QByteArray bytes;
        for (const QString& line : lines) bytes += EncodeText(line, GetParam().codePage) + "\r\n";
        return bytes;
    }

    TempFolder folder_;
    IPtr<TSearchResults> results_;
};

TEST_P(ExportFormats, TextHasTheHeaderAndATabAfterEveryValue) {
    const QString lacking = QString::fromUtf16(GetParam().lacking);
    const QStringList lines = {
        u"Phone\tLast Name\tFirst Name\tMiddle Name\tTown\tStreet\tBuilding\tPart\tApartment\tApartment Letter"_qs,
        u"2000001\t"_qs + lacking + u"mega\tИван\tПетрович\tМосква\tЛенина\t5\tа\t12\tб\t"_qs,
        u"2000002\tQuote\"&<>'\tAnna\t\tТверь\tМира\t1\t\t0\t\t"_qs,
        u"2000003\tПетров\tПётр\t\tТверь\tМира\t0\t\t0\t\t"_qs,
        u"2000004\tTab\tName\t\t\t\tCtl\u0001Street\t0\t\t0\t\t"_qs,
        u"2000005\tLong\t\t\t\t"_qs + kLongStreet + u"\t0\t\t0\t\t"_qs};
    EXPECT_EQ(ReadWholeFile(Export(efText, u"out.txt"_qs)).toStdString(), Encoded(lines).toStdString());
}

TEST_P(ExportFormats, XmlHasAnAttributePerPresentPartAndReadsBackToTheValues) {
    const QString lacking = QString::fromUtf16(GetParam().xmlLacking);
    const QStringList lines = {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(QLatin1StringView(GetParam().charset)),
        u"<phones>"_qs,
        u"\t<phone number=\"2000001\" lastname=\""_qs + lacking +
            u"mega\" firstname=\"Иван\" middlename=\"Петрович\" town=\"Москва\" street=\"Ленина\" "
            u"buildingn=\"5\" buildingc=\"а\" apartn=\"12\" apartc=\"б\"/>"_qs,
        u"\t<phone number=\"2000002\" lastname=\"Quote&quot;&amp;&lt;&gt;'\" firstname=\"Anna\" "
        u"town=\"Тверь\" street=\"Мира\" buildingn=\"1\"/>"_qs,
        u"\t<phone number=\"2000003\" lastname=\"Петров\" firstname=\"Пётр\" town=\"Тверь\" street=\"Мира\"/>"_qs,
        u"\t<phone number=\"2000004\" lastname=\"Tab&#9;Name\" street=\"CtlStreet\"/>"_qs,
        u"\t<phone number=\"2000005\" lastname=\"Long\" street=\""_qs + kLongStreet + u"\"/>"_qs,
        u"</phones>"_qs};
    const QString path = Export(efXml, u"out.xml"_qs);
    EXPECT_EQ(ReadWholeFile(path).toStdString(), Encoded(lines).toStdString());

    const std::vector<QStringList> expected = {
        {u"2000001"_qs, u"Ωmega"_qs, u"Иван"_qs, u"Петрович"_qs, u"Москва"_qs, u"Ленина"_qs, u"5"_qs, u"а"_qs, u"12"_qs, u"б"_qs},
        {u"2000002"_qs, u"Quote\"&<>'"_qs, u"Anna"_qs, {}, u"Тверь"_qs, u"Мира"_qs, u"1"_qs, {}, u"0"_qs, {}},
        {u"2000003"_qs, u"Петров"_qs, u"Пётр"_qs, {}, u"Тверь"_qs, u"Мира"_qs, u"0"_qs, {}, u"0"_qs, {}},
        {u"2000004"_qs, u"Tab\tName"_qs, {}, {}, {}, u"CtlStreet"_qs, u"0"_qs, {}, u"0"_qs, {}},
        {u"2000005"_qs, u"Long"_qs, {}, {}, {}, kLongStreet, u"0"_qs, {}, u"0"_qs, {}}};
    EXPECT_EQ(Rows(ReadXml(path)), Rows(expected));
}

TEST_P(ExportFormats, TableReadsBackWithItsCodePageNamedAndTheLongStreetCut) {
    const QString lacking = QString::fromUtf16(GetParam().lacking);
    const QString path = Export(efDbf, u"out.dbf"_qs);
    const std::vector<QStringList> expected = {
        {u"2000001"_qs, lacking + u"mega"_qs, u"Иван"_qs, u"Петрович"_qs, u"Москва"_qs, u"Ленина"_qs, u"5"_qs, u"а"_qs, u"12"_qs, u"б"_qs},
        {u"2000002"_qs, u"Quote\"&<>'"_qs, u"Anna"_qs, {}, u"Тверь"_qs, u"Мира"_qs, u"1"_qs, {}, u"0"_qs, {}},
        {u"2000003"_qs, u"Петров"_qs, u"Пётр"_qs, {}, u"Тверь"_qs, u"Мира"_qs, u"0"_qs, {}, u"0"_qs, {}},
        {u"2000004"_qs, u"Tab\tName"_qs, {}, {}, {}, u"Ctl\u0001Street"_qs, u"0"_qs, {}, u"0"_qs, {}},
        {u"2000005"_qs, u"Long"_qs, {}, {}, {}, kLongStreet.first(GetParam().cutStreet), u"0"_qs, {}, u"0"_qs, {}}};
    EXPECT_EQ(Rows(ReadTable(path, GetParam().codePage)), Rows(expected));

    const QByteArray table = ReadWholeFile(path);
    ASSERT_GT(table.size(), 32);
    EXPECT_EQ(table[0], '\x03') << "a dBASE III table";
    EXPECT_EQ(static_cast<unsigned char>(table[29]), GetParam().languageDriver);
    EXPECT_EQ(table.back(), '\x1A') << "the end-of-file mark";
    EXPECT_EQ(ReadWholeFile(folder_.File(u"out.cpg"_qs)), GetParam().sideFile);
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, ExportFormats,
    testing::Values(CodePageCase{"Windows1251", 1251, u"?", u"&#937;", "windows-1251", 0xC9, "1251", 200},
                    CodePageCase{"Dos866", 866, u"?", u"&#937;", "cp866", 0x26, "866", 200},
                    CodePageCase{"Utf8", kCodePageUtf8, u"Ω", u"Ω", "utf-8", 0, "UTF-8", 127}),
    [](const testing::TestParamInfo<CodePageCase>& info) { return info.param.name; });

TEST(DbfExport, HasTheTenFieldsOfTheTable) {
    TempFolder folder;
    const IPtr<TSearchResults> results = ResultsOver(folder, {{{Item(4294967295u, u"Max"_qs)}, 1251, 10}});
    const QString path = folder.File(u"fields.dbf"_qs);
    ExportResults(*results, efDbf, path, 1251);
    DBFHandle table = DBFOpen(QFile::encodeName(path).constData(), "rb");
    ASSERT_TRUE(table);
    struct FieldCase {
        const char* name;
        DBFFieldType type;
        int width;
    };
    const FieldCase fields[] = {{"PHONE", FTDouble, 10},      {"LASTNAME", FTString, 255}, {"FIRSTNAME", FTString, 255},
                                {"MIDDLENAME", FTString, 255}, {"TOWN", FTString, 255},    {"STREET", FTString, 255},
                                {"BUILDINGN", FTInteger, 9},  {"BUILDINGC", FTString, 16}, {"APARTN", FTInteger, 9},
                                {"APARTC", FTString, 16}};
    ASSERT_EQ(DBFGetFieldCount(table), int(std::size(fields)));
    for (int f = 0; f < DBFGetFieldCount(table); ++f) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0, decimals = -1;
        const DBFFieldType type = DBFGetFieldInfo(table, f, name, &width, &decimals);
        EXPECT_STREQ(name, fields[f].name);
        EXPECT_EQ(type, fields[f].type) << name;
        EXPECT_EQ(width, fields[f].width) << name;
        EXPECT_EQ(decimals, 0) << name;
    }
    EXPECT_EQ(QByteArray(DBFReadStringAttribute(table, 0, 0)), "4294967295") << "the largest phone fits";
    DBFClose(table);
}

// A number field holds its digits at its right end, blanks before them, as dBASE readers expect.
TEST(DbfExport, NumberFieldsHoldTheirDigitsAtTheRightEnd) {
    TempFolder folder;
    const IPtr<TSearchResults> results =
        ResultsOver(folder, {{{Item(1234567, u"Short"_qs, {}, {}, {}, {}, 5),
                               Item(4294967295u, u"Wide"_qs, {}, {}, {}, {}, 123456, {}, 98765)},
                              1251,
                              10}});
    const QString path = folder.File(u"numbers.dbf"_qs);
    ExportResults(*results, efDbf, path, 1251);
    DBFHandle table = DBFOpen(QFile::encodeName(path).constData(), "rb");
    ASSERT_TRUE(table);
    const auto field = [table](int record, int f) {
        const char* tuple = DBFReadTuple(table, record);
        return tuple ? QByteArray(tuple + table->panFieldOffset[f], table->panFieldSize[f]) : QByteArray();
    };
    constexpr int kPhone = 0, kBuilding = 6, kFlat = 8;
    struct NumberCase {
        int record;
        int field;
        const char* bytes;
    };
    const NumberCase cases[] = {{0, kPhone, "   1234567"}, {0, kBuilding, "        5"}, {0, kFlat, "        0"},
                                {1, kPhone, "4294967295"}, {1, kBuilding, "   123456"}, {1, kFlat, "    98765"}};
    for (const NumberCase& c : cases)
        EXPECT_EQ(field(c.record, c.field), c.bytes) << "record " << c.record << " field " << c.field;
    DBFClose(table);
}

}  // namespace

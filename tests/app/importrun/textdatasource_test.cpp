// The text row source: lines, code pages, separators, trimming, names and the end of the rows.

#include <gtest/gtest.h>

#include "app/importrun/textdatasource.h"
#include "engine/core/errors.h"
#include "engine/platform/codepages.h"
#include "tests/support/tempfolder.h"

namespace {

// The bytes go into the file unchanged, so each case brings its own encoding, and names and rows
// hold what the source should report as decoded text.
struct TextCase {
    const char* name;
    QByteArray bytes;
    int codePage;
    char16_t separator;
    bool firstRowNames;
    QStringList names;
    QList<QStringList> rows;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// Reads from the current row on and leaves the source at its end. The field count belongs to the
// source and not to the row, so an empty line among rows of two fields gives two empty texts.
QList<QStringList> ReadRows(TTextDataSource& source) {
    QList<QStringList> rows;
    for (; !source.Eof(); source.Next()) {
        QStringList row;
        for (int i = 0; i < source.FieldCount(); ++i) row.append(source.FieldValue(i).toString());
        rows.append(row);
    }
    return rows;
}

// The code page decides the byte order: 1200 is little-endian and 1201 big-endian.
QByteArray Utf16(const QString& text, int codePage) { return EncodeText(text, codePage); }

class TextSources : public testing::TestWithParam<TextCase> {};

TEST_P(TextSources, GiveTheseNamesAndRows) {
    TempFolder folder;
    folder.WriteFile("in.txt", GetParam().bytes);
    TTextDataSource source(folder.File("in.txt"), static_cast<std::uint16_t>(GetParam().codePage),
                           QChar(GetParam().separator), GetParam().firstRowNames);
    // The names are read before the rows and must be there even when no row follows, as with a
    // file that holds only a name line.
    QStringList names;
    for (int i = 0; i < source.FieldCount(); ++i) names.append(source.FieldName(i));
    EXPECT_EQ(names, GetParam().names);
    EXPECT_EQ(ReadRows(source), GetParam().rows);
}

// This letter takes two bytes in UTF-8 as in UTF-16, so the line is 140000 bytes long either way.
const QString kLongText(70000, u'ж');  // longer than a block of the reader, in any code page

// The first line fixes the number of fields: "а;б;" gives two, since a separator at the end opens
// none, and the third text of "в;г;д" is then dropped. Without a name line the fields are called
// Поле1, Поле2 and so on. The UTF-16 cases use characters with the byte 0A inside, Ċ being 010A,
// so a reader that looked for line ends byte by byte would cut these lines in the wrong place.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextSources,
    testing::Values(
        TextCase{"threeLinesWithoutNames", "1\tа\n2\tб\n3\tв\n", 65001, u'\t', false, {"Поле1", "Поле2"},
                 {{"1", "а"}, {"2", "б"}, {"3", "в"}}},
        TextCase{"threeLinesWithNames", "Телефон\tИмя\n2\tб\n3\tв\n", 65001, u'\t', true, {"Телефон", "Имя"},
                 {{"2", "б"}, {"3", "в"}}},
        TextCase{"theLastLineNeedsNoEnd", "1;а\r\n2;б", 65001, u';', false, {"Поле1", "Поле2"}, {{"1", "а"}, {"2", "б"}}},
        TextCase{"adjacentSeparatorsGiveAnEmptyField", "а;;б\n", 65001, u';', false, {"Поле1", "Поле2", "Поле3"},
                 {{"а", "", "б"}}},
        TextCase{"aSeparatorAtTheEndOpensNoField", "а;б;\nв;г;д\n;\n", 65001, u';', false, {"Поле1", "Поле2"},
                 {{"а", "б"}, {"в", "г"}, {"", ""}}},
        TextCase{"anEmptyLineIsARowOfEmptyTexts", "1;а\n\n2;б\n", 65001, u';', false, {"Поле1", "Поле2"},
                 {{"1", "а"}, {"", ""}, {"2", "б"}}},
        TextCase{"fieldsAreTrimmedOfBlanksAndControls", " а \t;\x01 б\r\n", 65001, u';', false, {"Поле1", "Поле2"},
                 {{"а", "б"}}},
        TextCase{"aLoneCarriageReturnStaysInItsLine", "а\rб;в\n", 65001, u';', false, {"Поле1", "Поле2"},
                 {{"а\rб", "в"}}},
        TextCase{"anEmptyFileHasNoFieldAndNoRow", "", 65001, u';', false, {}, {}},
        TextCase{"onlyANameLineHasNoRow", "а;б\n", 65001, u';', true, {"а", "б"}, {}},
        TextCase{"theMarkOfUtf8IsRemoved", "\xEF\xBB\xBF" "5551234;а\n", 65001, u';', false, {"Поле1", "Поле2"},
                 {{"5551234", "а"}}},
        TextCase{"anEightBitCodePage", "\xC8\xE2\xE0\xED\xEE\xE2;1\n", 1251, u';', false, {"Поле1", "Поле2"},
                 {{"Иванов", "1"}}},
        TextCase{"utf16LittleEndianByCodeUnits", Utf16(u"\uFEFF5551234;Ċ\r\n7;\u0A0A\n"_qs, 1200), 1200, u';', false,
                 {"Поле1", "Поле2"}, {{"5551234", "Ċ"}, {"7", "\u0A0A"}}},
        TextCase{"utf16BigEndianByCodeUnits", Utf16(u"\uFEFF1;\u0A0A\r\n2;б"_qs, 1201), 1201, u';', false,
                 {"Поле1", "Поле2"}, {{"1", "\u0A0A"}, {"2", "б"}}},
        TextCase{"aLineLongerThanABlock", (kLongText + "\n1\n").toUtf8(), 65001, u';', false, {"Поле1"},
                 {{kLongText}, {"1"}}},
        TextCase{"aUtf16LineLongerThanABlock", Utf16(kLongText + "\n1", 1200), 1200, u';', false, {"Поле1"},
                 {{kLongText}, {"1"}}}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// A line's bytes read as the code page's converter reads the line, well-formed or not.
struct LineCase {
    const char* name;
    QByteArray line;
    int codePage;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// Leaves out the bar, because the test uses it as the separator and it would split the line into
// two fields.
QByteArray BytesFrom(int first, int last) {
    QByteArray bytes;
    // The counter is an int: an eight-bit one could not go past 0xFF, and the loop would not end.
    for (int byte = first; byte <= last; ++byte)
        if (byte != '|') bytes.append(static_cast<char>(byte));
    return bytes;
}

class LineBytes : public testing::TestWithParam<LineCase> {};

TEST_P(LineBytes, ReadAsTheConverterReadsThem) {
    TempFolder folder;
    // The name line puts the tested bytes on the second line, away from the file's start, where a
    // byte order mark would be removed.
    folder.WriteFile("in.txt", "name\n" + GetParam().line + "\n");
    TTextDataSource source(folder.File("in.txt"), static_cast<std::uint16_t>(GetParam().codePage), u'|', true);
    // Even a line of malformed bytes has to count as a row; without one there would be no value to
    // compare.
    ASSERT_FALSE(source.Eof());
    EXPECT_EQ(source.FieldValue(0).toString(), DecodeText(GetParam().line, GetParam().codePage));
}

// The byte ranges start at 0x21 because the source trims blanks and control characters at the ends
// of a field, which DecodeText is not asked to do, and 0x0A would end the line. Literals are split
// before a letter such as b, which would otherwise be read as part of the hex escape. The case
// utf8Nul passes its length, since without it the text would stop at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBytes,
    testing::Values(LineCase{"utf8Cyrillic", "Иванов Пётр", 65001},
                    LineCase{"utf8FourByteCharacter", "\xF0\x9F\x98\x80" "a", 65001},
                    LineCase{"utf8MarkInALaterLineStays", "\xEF\xBB\xBF" "a", 65001},
                    LineCase{"utf8Overlong", "a\xC0\xAF" "b", 65001},
                    LineCase{"utf8Surrogate", "a\xED\xA0\x80" "b", 65001},
                    LineCase{"utf8BeyondUnicode", "a\xF4\x90\x80\x80" "b", 65001},
                    LineCase{"utf8CutAtTheLineEnd", "a\xD0", 65001},
                    LineCase{"utf8LoneContinuationByte", "a\x80" "b", 65001},
                    LineCase{"utf8Nul", QByteArray("a\0b", 3), 65001},
                    LineCase{"cp1251EveryByte", BytesFrom(0x21, 0xFF), 1251},
                    LineCase{"cp866EveryByte", BytesFrom(0x21, 0xFF), 866},
                    LineCase{"cp932TwoByteCharacters", "\x82\xA0\x88\x9F" "a", 932}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(TextSource, AFileThatCannotBeOpenedIsNamed) {
    TempFolder folder;
    try {
        TTextDataSource source(folder.File("missing.txt"), 1251, u'\t', false);
        FAIL();
    } catch (const FileAccessError& e) {
        // Only the beginning is compared, so the text after it may vary.
        EXPECT_TRUE(e.Message().startsWith(folder.File("missing.txt") + ": cannot open the text file")) << e.what();
    }
}

TEST(TextSource, AnUnknownCodePageIsNamed) {
    TempFolder folder;
    // The file exists and is readable, so the code page 4 is what has to cause the exception.
    folder.WriteFile("in.txt", "1\n");
    EXPECT_THROW(TTextDataSource(folder.File("in.txt"), 4, u'\t', false), InvalidValueError);
}

}  // namespace

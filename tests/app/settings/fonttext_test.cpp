// The font texts of the settings: what each text reads as, and what a font is stored as.

#include <gtest/gtest.h>

#include "app/settings/fonttext.h"

namespace {

// Checks both directions of a font's text form, which is family, style letter and size separated
// by commas. FontFromString either sets the given font from the text or makes it the icon-title
// font, and FontToString writes the text. Both are run over tables of cases, and the last test
// chains them.
struct ReadCase {
    const char* name;
    const char* text;
    // Empty: the icon-title font.
    const char* family;
    int size;
    bool bold, italic;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class FontFromStringTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FontFromStringTest, ReadsTheTextOrFallsBackToTheIconTitleFont) {
    const ReadCase& c = GetParam();
    // Starts from a font that no case expects, large and underlined, so a property that
    // FontFromString fails to set shows up.
    QFont font(QStringLiteral("Courier"), 30);
    font.setUnderline(true);
    FontFromString(font, QString::fromUtf8(c.text));
    // The size and style of a fallback row mean nothing, so the test ends here.
    if (*c.family == '\0') {
        EXPECT_EQ(font, IconTitleFont());
        return;
    }
    EXPECT_EQ(font.family(), QString::fromUtf8(c.family));
    EXPECT_EQ(font.pointSize(), c.size);
    EXPECT_EQ(font.bold(), c.bold);
    EXPECT_EQ(font.italic(), c.italic);
    EXPECT_FALSE(font.underline());
}

// The letters are r for regular, b for bold, i for italic and z for both. One bad part spoils the
// whole text: "Arial,b,0" does not keep Arial or bold but gives the icon-title font.
INSTANTIATE_TEST_SUITE_P(
    Texts, FontFromStringTest,
    ::testing::Values(ReadCase{"BoldItalic", "Arial,z,12", "Arial", 12, true, true},
                      ReadCase{"Bold", "Tahoma,b,8", "Tahoma", 8, true, false},
                      ReadCase{"Italic", "Verdana,i,10", "Verdana", 10, false, true},
                      ReadCase{"Regular", "Arial,r,9", "Arial", 9, false, false},
                      ReadCase{"OtherLetter", "Arial,x,12", "", 0, false, false},
                      ReadCase{"SizeNoNumber", "Arial,b,twelve", "", 0, false, false},
                      ReadCase{"NoComma", "Arial", "", 0, false, false},
                      ReadCase{"UnderlinedAsStored", "Arial,12", "", 0, false, false},
                      ReadCase{"NoSize", "Arial,b", "", 0, false, false},
                      ReadCase{"ZeroSize", "Arial,b,0", "", 0, false, false},
                      ReadCase{"Empty", "", "", 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct WriteCase {
    const char* name;
    bool bold, italic, underline, strikeOut;
    const char* text;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class FontToStringTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FontToStringTest, WritesNameStyleLetterAndSize) {
    const WriteCase& c = GetParam();
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(c.bold);
    font.setItalic(c.italic);
    font.setUnderline(c.underline);
    font.setStrikeOut(c.strikeOut);
    EXPECT_EQ(FontToString(font), QString::fromUtf8(c.text));
}

// There is no letter for underline or strike-out. Either one drops the letter entirely, so a bold
// struck-out font loses its bold too and becomes "Arial,12".
INSTANTIATE_TEST_SUITE_P(
    Fonts, FontToStringTest,
    ::testing::Values(WriteCase{"Regular", false, false, false, false, "Arial,r,12"},
                      WriteCase{"Bold", true, false, false, false, "Arial,b,12"},
                      WriteCase{"Italic", false, true, false, false, "Arial,i,12"},
                      WriteCase{"BoldItalic", true, true, false, false, "Arial,z,12"},
                      WriteCase{"Underlined", false, false, true, false, "Arial,12"},
                      WriteCase{"StruckOutBold", true, false, false, true, "Arial,12"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FontTextTest, AnUnderlinedFontComesBackAsTheIconTitleFont) {
    QFont underlined(QStringLiteral("Arial"), 12);
    underlined.setUnderline(true);
    QFont read;
    // The text in between is "Arial,12", two parts where reading needs three, so even family and
    // size are lost.
    FontFromString(read, FontToString(underlined));
    EXPECT_EQ(read, IconTitleFont());
}

}  // namespace

// The settings kept between runs: the first start, every value written at exit and read at the
// next start, values written by hand that cannot be read, the colour schemes and the columns.

#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/codes/codesform.h"
#include "app/codes/codetab.h"
#include "app/results/resultsform.h"
#include "app/search/directorytree.h"
#include "app/settings/fonttext.h"
#include "app/widgets/ribbon.h"
#include "engine/platform/settingskey.h"
#include "engine/regions/regioncache.h"
#include "engine/version/fileinfo.h"
#include "tests/app/searchwindow.h"
#include "tests/app/settings/settingswindow.h"
#include "tests/app/windowtest.h"

namespace {

// Where the program looks for the colour of Office 2007. ThemeTest writes `Theme` here to act as
// if Office were installed.
constexpr char kOfficeKey[] = "\\Software\\Microsoft\\Office\\12.0\\Common";

SettingsKey Root() { return SettingsKey(QLatin1String(kTarvelingdexKey)); }
SettingsKey Layout() { return SettingsKey(QLatin1String(kLayoutKey)); }

// Address and full name are shown, the rest hidden. In the stored text, one digit for each column
// from 1 to 13, they are the 8th and 9th digits: "0000000110000".
std::array<bool, kResultColumnCount> DefaultColumns() {
    std::array<bool, kResultColumnCount> columns{};
    columns[colAddress] = columns[colFullName] = true;
    return columns;
}

// Font name, style letter and size, which is what the settings keep of a font.
std::string Kept(const QFont& font) { return FontToString(font).toStdString(); }

class WindowSettingsTest : public ::testing::Test {
protected:
    // `program_` is built before this body, so it has already saved the earlier flags and restores
    // those, not the defaults set here.
    WindowSettingsTest() { ColumnVisible = DefaultColumns(); }
    SettingsWindow program_;
};

TEST_F(WindowSettingsTest, TheFirstStartAppliesNothingAndItsExitWritesBothKeys) {
    TfrmMain& window = program_.Start();
    EXPECT_EQ(window.barRibbon->ColorSchemeName(), "Office2007Blue");
    EXPECT_TRUE(window.bbColorOffice2007->isChecked());
    EXPECT_FALSE(window.bbColorOffice2007->isVisible());
    EXPECT_EQ(window.FResultsFont, QFont());
    EXPECT_EQ(window.FCorrectionsFont, QFont());
    EXPECT_EQ(ColumnVisible, DefaultColumns());
    EXPECT_EQ(window.size(), QSize(1100, 720));
    // Starting must not write settings; the key appears only with the exit below.
    EXPECT_FALSE(Root().Exists());

    program_.Exit();
    EXPECT_TRUE(Root().Exists());
    EXPECT_TRUE(Layout().Exists());
    EXPECT_EQ(Root().ReadText("LastCity"), "");
    EXPECT_EQ(Root().ReadText("Version"), GetProgramVersion());
    EXPECT_EQ(Layout().ReadText("VisibleColumns"), "0000000110000");
    // No colour button but the hidden Office 2007 one was down.
    EXPECT_FALSE(Root().HasValue("Theme"));
}

// Changes one value of each kind through the window, checks the stored form after the exit and
// then what a second window makes of it.
TEST_F(WindowSettingsTest, EveryValueWrittenAtExitComesBackAtTheNextStart) {
    TfrmMain& first = program_.Start();
    first.move(40, 50);
    first.resize(900, 600);
    // As the user drags the information pane to the left side.
    first.addDockWidget(Qt::LeftDockWidgetArea, first.dockInfo);
    program_.ChooseDirectory(SearchWindow::kMinsk);
    SettingsWindow::ClickInMenu(first.bbColor->menu(), first.bbColorBlack);
    const QFont results = program_.ChooseFont(first.bbFontResult, 14, true, true);
    const QFont info = program_.ChooseFont(first.bbFontInfo, 11, false, false);
    const QFont corrections = program_.ChooseFont(first.bbFontCorrections, 9, false, true);
    // The click adds the street column to the two shown by default. Street is column 4, so the 4th
    // digit of `VisibleColumns` turns to 1: "0001000110000".
    SettingsWindow::ClickInMenu(first.bbColumns->menu(), first.bbShowStreet);
    program_.Exit();

    EXPECT_EQ(Root().ReadInteger("Theme"), 3);
    EXPECT_EQ(Root().ReadText("FontResults"), FontToString(results));
    // The directory is remembered by the name of its data file, not by its region id.
    EXPECT_EQ(Root().ReadText("LastCity"), "37517.dat");
    EXPECT_EQ(Layout().ReadText("VisibleColumns"), "0001000110000");
    // The flags are global and outlive the window. Without this reset the street column would
    // still be on, and the check after the second start would pass even if nothing had been read.
    ColumnVisible = DefaultColumns();

    TfrmMain& again = program_.Start();
    EXPECT_EQ(again.pos(), QPoint(40, 50));
    EXPECT_EQ(again.size(), QSize(900, 600));
    EXPECT_FALSE(again.isMaximized());
    EXPECT_EQ(again.dockWidgetArea(again.dockInfo), Qt::LeftDockWidgetArea);
    EXPECT_EQ(again.barRibbon->ColorSchemeName(), "Office2007Black");
    EXPECT_TRUE(again.bbColorBlack->isChecked());
    // Fonts are compared by what the settings keep of them, since a font rebuilt from name, style
    // and size need not equal the original in its other attributes.
    EXPECT_EQ(Kept(again.FResultsFont), Kept(results));
    EXPECT_EQ(Kept(again.FInfoFont), Kept(info));
    EXPECT_EQ(Kept(again.FCorrectionsFont), Kept(corrections));
    EXPECT_TRUE(ColumnVisible[colStreet]);
    // The directory used last is chosen again once the window shows.
    EXPECT_EQ(again.FCurrentRegion, SearchWindow::IndexOfRegion(SearchWindow::kMinsk));
    EXPECT_EQ(again.DirectoryTree->bbRegions->text(), "Minsk");
}

TEST_F(WindowSettingsTest, AMaximizedWindowStartsMaximized) {
    program_.Start().showMaximized();
    program_.Exit();
    EXPECT_EQ(Layout().ReadInteger("Maximized"), 1);
    EXPECT_TRUE(program_.Start().isMaximized());
}

TEST_F(WindowSettingsTest, NewTabsTakeTheFontsAndTheInformationPaneItsStyles) {
    TfrmMain& window = program_.Start();
    // Both fonts are chosen while no tab is open, so the tabs below can get them only on being
    // created.
    const QFont results = program_.ChooseFont(window.bbFontResult, 15, true, false);
    const QFont info = program_.ChooseFont(window.bbFontInfo, 11, false, true);

    program_.ChooseDirectory(SearchWindow::kMinsk);
    ClickInRibbon(window, window.bbFind);
    ASSERT_EQ(window.pcResults->count(), 1);
    EXPECT_EQ(Kept(window.pcResults->widget(0)->findChild<TfrmResults*>()->font()), Kept(results));
    QTest::keyClicks(window.CodeTab->CodeEdit(), "375");
    QTest::keyClick(window.CodeTab->CodeEdit(), Qt::Key_Return);
    ASSERT_EQ(window.pcCodes->count(), 1);
    // There is no separate font for code tabs; they take the one for results.
    EXPECT_EQ(Kept(window.pcCodes->widget(0)->findChild<TfrmCodes*>()->font()), Kept(results));

    // The full name 2 points larger, bold and green; the address regular; the phone bold.
    const auto& styles = window.RVStyle.TextStyles;
    // The sizes follow the chosen font: with information at 11 points, the full name is shown at
    // 13.
    EXPECT_EQ(styles[TRVStyle::kFullName].font().pointSize(), info.pointSize() + 2);
    EXPECT_TRUE(styles[TRVStyle::kFullName].font().bold());
    EXPECT_EQ(styles[TRVStyle::kFullName].foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(styles[TRVStyle::kAddress].font().family(), info.family());
    // The chosen font is italic, yet the address is not: the styles take family and size from it
    // but set bold and italic themselves.
    EXPECT_FALSE(styles[TRVStyle::kAddress].font().bold() || styles[TRVStyle::kAddress].font().italic());
    EXPECT_TRUE(styles[TRVStyle::kPhone].font().bold());
    // The pane shows the focused entry in those styles.
    const QTextCharFormat first = window.rvInfo->document()->begin().begin().fragment().charFormat();
    EXPECT_EQ(first.font().pointSize(), info.pointSize() + 2);
}

// Each value is unreadable in its own way: a word where a number belongs, a font text without a
// name and style, and the `@Rect`, `@Point` and `@Size` forms in which QSettings stores typed
// values, so that no plain text comes back. A font that is present but unreadable becomes the icon
// title font, whereas the first start, with no value at all, leaves QFont().
TEST_F(WindowSettingsTest, ValuesWrittenByHandThatCannotBeReadAreTheirDefaults) {
    program_.WriteSettingsFile(R"([General]
Theme=dark
FontResults=@Rect(1 2 3 4)
FontCorrections=12
LastCity=@Point(1 2)

[Layout]
Left=far
Top=10
Width=500
Height=400
VisibleColumns=@Size(1 2)
)");
    TfrmMain& window = program_.Start();
    EXPECT_EQ(window.barRibbon->ColorSchemeName(), "Office2007Blue");
    EXPECT_TRUE(window.bbColorBlue->isChecked());
    EXPECT_EQ(window.FResultsFont, IconTitleFont());
    EXPECT_EQ(window.FCorrectionsFont, IconTitleFont());
    EXPECT_TRUE(window.FLastCity.isEmpty());
    // The layout step ends at Left.
    EXPECT_EQ(window.size(), QSize(1100, 720));
    EXPECT_EQ(ColumnVisible, DefaultColumns());
}

// Left and Top are read and applied before "wide" ends the step. Height and Maximized come after
// it and have no effect, although both are valid. The theme lies outside the layout step and is
// applied as stored.
TEST_F(WindowSettingsTest, TheLayoutStepKeepsWhatItReadBeforeAValueFailed) {
    program_.WriteSettingsFile("[General]\nTheme=2\n\n[Layout]\nLeft=30\nTop=35\nWidth=wide\n"
                               "Height=400\nMaximized=1\n");
    TfrmMain& window = program_.Start();
    EXPECT_EQ(window.pos(), QPoint(30, 35));
    EXPECT_EQ(window.size(), QSize(1100, 720));
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.barRibbon->ColorSchemeName(), "Office2007Silver");
}

struct ColumnsCase {
    const char* name;
    const char* group;  // where VisibleColumns is: "Layout" or "General"
    const char* text;
    const char* flags;  // the flags of columns 1 to 13 read
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// bytes.
void PrintTo(const ColumnsCase& c, std::ostream* os) { *os << c.name; }

class VisibleColumnsTest : public WindowSettingsTest, public ::testing::WithParamInterface<ColumnsCase> {};

TEST_P(VisibleColumnsTest, SetsTheFlagsItHasCharactersFor) {
    const ColumnsCase& c = GetParam();
    // `Theme` makes sure the main key exists in each case. With "General" as the group the heading
    // appears twice and there is no layout key, so the columns have to come from the main key.
    program_.WriteSettingsFile(QStringLiteral("[General]\nTheme=1\n\n[%1]\nVisibleColumns=%2\n")
                                   .arg(c.group, c.text)
                                   .toUtf8());
    // The fixture has set the default flags before this start, so a column without a character of
    // its own shows its default.
    program_.Start();
    QString flags;
    // Index 0 is left out, as the stored text starts with column 1.
    for (int column = 1; column < kResultColumnCount; ++column) flags += ColumnVisible[column] ? u'1' : u'0';
    EXPECT_EQ(flags, c.flags);
}

// "1" sets column 1 and leaves the other twelve at their defaults, which gives "1000000110000". Of
// twenty characters the first thirteen count and the seven zeros after them are ignored. Hiding
// all the columns is accepted as it stands.
INSTANTIATE_TEST_SUITE_P(
    Texts, VisibleColumnsTest,
    ::testing::Values(ColumnsCase{"OneCharacter", "Layout", "1", "1000000110000"},
                      ColumnsCase{"NoneShown", "Layout", "0000000000000", "0000000000000"},
                      ColumnsCase{"TwentyCharacters", "Layout", "11111111111110000000", "1111111111111"},
                      ColumnsCase{"MainKeyWithoutLayoutKey", "General", "0101010101010", "0101010101010"}),
    [](const auto& info) { return std::string(info.param.name); });

// One stored theme with or without Office beside it, and what the window and the next exit make of
// it.
struct ThemeCase {
    const char* name;
    int office;  // Office 2007's own colour; -1 without Office 2007
    int theme;   // the stored Theme
    const char* scheme;
    const char* pressed;
    int themeAtExit;
};

void PrintTo(const ThemeCase& c, std::ostream* os) { *os << c.name; }

class ThemeTest : public WindowSettingsTest, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(ThemeTest, PressesAndAppliesTheStoredScheme) {
    const ThemeCase& c = GetParam();
    // Written before the start, since the Office button is already shown or hidden when the window
    // appears.
    if (c.office >= 0) {
        SettingsKey office{QLatin1String(kOfficeKey)};
        office.Write("Theme", c.office);
    }
    Root().Write("Theme", c.theme);
    TfrmMain& window = program_.Start();
    // The button depends on Office being present, not on the theme stored: "PinkBesideOffice"
    // shows it too.
    EXPECT_EQ(window.bbColorOffice2007->isVisible(), c.office >= 0);
    EXPECT_EQ(window.barRibbon->ColorSchemeName(), c.scheme);
    EXPECT_TRUE(window.findChild<QAction*>(c.pressed)->isChecked());
    program_.Exit();
    // The exit writes the button that is down, not the number read. Without Office a stored 0 or 9
    // presses blue and comes back as 1.
    EXPECT_EQ(Root().ReadInteger("Theme"), c.themeAtExit);
}

// With Office present, 0 means "follow Office" and remains 0 at exit, whatever colour results:
// Office's 3 gives black, and its 7, which matches no scheme, gives blue while the Office button
// stays pressed.
INSTANTIATE_TEST_SUITE_P(
    Schemes, ThemeTest,
    ::testing::Values(
        ThemeCase{"Office2007WithoutOfficeIsBlue", -1, 0, "Office2007Blue", "bbColorBlue", 1},
        ThemeCase{"Office2007FollowsOfficeBlack", 3, 0, "Office2007Black", "bbColorOffice2007", 0},
        ThemeCase{"Office2007WithAnOfficeValueOfNoSchemeIsBlue", 7, 0, "Office2007Blue",
                  "bbColorOffice2007", 0},
        ThemeCase{"Green", -1, 4, "Office2007Green", "bbColorGreen", 4},
        ThemeCase{"PinkBesideOffice", 2, 5, "Office2007Pink", "bbColorPink", 5},
        ThemeCase{"UnknownWithoutOfficeIsBlue", -1, 9, "Office2007Blue", "bbColorBlue", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowSettingsTest, EachColourButtonGivesTheWindowItsScheme) {
    TfrmMain& window = program_.Start();
    // Blue comes last because it is the scheme at the start; clicked first, it would change
    // nothing.
    const std::pair<QAction*, const char*> buttons[] = {
        {window.bbColorSilver, "Office2007Silver"}, {window.bbColorBlack, "Office2007Black"},
        {window.bbColorGreen, "Office2007Green"},   {window.bbColorPink, "Office2007Pink"},
        {window.bbColorBlue, "Office2007Blue"}};
    QSet<QRgb> frames, texts;
    const QWidget* label = window.findChild<TRibbonEditItem*>("bbeditPhone")->findChild<QLabel*>();
    for (const auto& [button, scheme] : buttons) {
        SettingsWindow::ClickInMenu(window.bbColor->menu(), button);
        EXPECT_EQ(window.barRibbon->ColorSchemeName(), scheme);
        frames.insert(window.palette().color(QPalette::Window).rgb());
        // The widgets inside follow the window, as far in as a field's caption.
        texts.insert(label->palette().color(QPalette::WindowText).rgb());
        EXPECT_EQ(window.dockResults->palette().color(QPalette::Window), window.palette().color(QPalette::Window));
    }
    // Five different colours from five clicks show that each scheme was applied and has a frame
    // and text colour of its own; two schemes sharing one would leave a smaller set.
    EXPECT_EQ(frames.size(), 5);
    EXPECT_EQ(texts.size(), 5);
}

TEST_F(WindowSettingsTest, ANewResultsTabShowsTheScheme) {
    TfrmMain& window = program_.Start();
    // The scheme is chosen before the tab exists, so the new grid has to pick up the window's
    // colours when it is created.
    SettingsWindow::ClickInMenu(window.bbColor->menu(), window.bbColorGreen);
    program_.ChooseDirectory(SearchWindow::kMinsk);
    ClickInRibbon(window, window.bbFind);
    ASSERT_EQ(window.pcResults->count(), 1);
    const QTableView* grid = window.pcResults->widget(0)->findChild<TfrmResults*>()->tvResults;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Highlight})
        EXPECT_EQ(grid->palette().color(role), window.palette().color(role)) << role;
}

}  // namespace

// What the main window does around its results tabs, through the user's clicks and keys: the
// information pane on the focused entry, select all and copy with the clipboard's text, the
// column menus and presets, the active tab's caption and commands, and the tab menu, hints and
// closing.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QHeaderView>
#include <QMenu>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "app/results/phonedatasource.h"
#include "app/results/resultcolumns.h"
#include "app/results/resultsform.h"
#include "app/results/resultstabs.h"
#include "app/search/querysearch.h"
#include "app/widgets/gridview.h"
#include "app/widgets/statusbar.h"
#include "engine/datafile/datafile.h"
#include "engine/search/searchresults.h"
#include "tests/app/results/resultswindow.h"
#include "tests/app/windowtest.h"
#include "tests/support/directoryfixture.h"

namespace {

class ResultsTabsTest : public ::testing::Test {
protected:
    ResultsTabsTest() : saved_(ColumnVisible) {}
    ~ResultsTabsTest() override {
        ColumnVisible = saved_;
        for (QWidget* popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget())
            popup->close();
    }
    TfrmMain& Window() { return results_.Window(); }
    QHeaderView* Header() { return results_.Active()->tvResults->horizontalHeader(); }
    std::vector<int> ShownColumns() {
        std::vector<int> shown;
        for (int column = 0; column < kResultColumnCount; ++column)
            if (results_.Active()->ColumnShown(column)) shown.push_back(column);
        return shown;
    }
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTableView* table = results_.Active()->tvResults;
        const QRect cell = table->visualRect(table->model()->index(row, colFullName));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    const std::array<bool, kResultColumnCount> saved_;
    ResultsWindow results_;
};

TEST_F(ResultsTabsTest, TheInformationPaneDescribesTheFocusedEntry) {
    results_.SearchAll(ResultsWindow::kMinsk);
    EXPECT_EQ(results_.InfoLines(),
              (QStringList{"Ivanov Ivan Petrovich", "+375 (17) 123456", "Lenina, 12-A, 5, Minsk, Minsk, Belarus"}));
    const QTextBlock name = Window().rvInfo->document()->begin();
    EXPECT_EQ(name.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(name.begin().fragment().charFormat().font().bold());
    EXPECT_EQ(name.next().next().begin().fragment().charFormat().font().pointSize(), 10);

    QTest::keyClick(results_.Active()->tvResults, Qt::Key_Down);
    EXPECT_EQ(results_.InfoLines().first(), "Petrov Petr");

    results_.SearchAll(ResultsWindow::kBrest);
    EXPECT_EQ(results_.InfoLines(), (QStringList{"+375 (162) 123456", "Brest, Belarus"}));
    results_.SearchAll(ResultsWindow::kZhodino);
    EXPECT_EQ(results_.InfoLines(), (QStringList{"+375 (159) 345678", "Zhodino, Zhodino, Belarus"}));
}

TEST_F(ResultsTabsTest, AFileWithoutCodesShowsTheBareNumberWithoutLeadingZeros) {
    TempFolder folder;
    WriteDirectory(folder.File("plain.dat"), {Item(123456, "Adamov")});
    auto* hits = new TSearchResults;
    hits->AddHit(TDataFile::CreateDataFile(folder.File("plain.dat")), 0);
    Window().QuerySearch->ShowResults(hits);
    EXPECT_EQ(results_.Active()->DataSource()->GetValue(0, colPhone), "0123456");
    EXPECT_EQ(results_.InfoLines().mid(0, 2), (QStringList{"Adamov", "123456"}));
}

TEST_F(ResultsTabsTest, InfoWindowButtonShowsAndHidesThePane) {
    EXPECT_FALSE(Window().dockInfo->isVisible());
    results_.ClickColumnsButton(Window().bbInfoWin);
    EXPECT_TRUE(Window().dockInfo->isVisible());
    results_.ClickColumnsButton(Window().bbInfoWin);
    EXPECT_FALSE(Window().dockInfo->isVisible());
}

TEST_F(ResultsTabsTest, ClosingThePaneByItsOwnButtonUnchecksTheInfoWindowButton) {
    results_.ClickColumnsButton(Window().bbInfoWin);
    ASSERT_TRUE(Window().bbInfoWin->isChecked());
    auto* close = Window().dockInfo->findChild<QAbstractButton*>("qt_dockwidget_closebutton");
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(Window().dockInfo->isVisible());
    EXPECT_FALSE(Window().bbInfoWin->isChecked());
    // One click shows the pane again.
    results_.ClickColumnsButton(Window().bbInfoWin);
    EXPECT_TRUE(Window().dockInfo->isVisible());
}

TEST_F(ResultsTabsTest, CopyPutsTheCaptionsAndTheSelectedRowsInTheGridsOrder) {
    results_.SearchAll(ResultsWindow::kMinsk);
    // Sorted by last name: Adamov, Borisov, Ivanov, Petrov; the first three are selected.
    results_.Active()->gridResults->SortBy(colLastName, Qt::AscendingOrder);
    ClickRow(0);
    ClickRow(2, Qt::ShiftModifier);
    ASSERT_TRUE(Window().bbCopy->isEnabled());
    Window().bbCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Phone\tFull Name\tAddress\n"
              "3456789\tAdamov Adam\tLenina, 3, Minsk\n"
              "4567890\tBorisov\tMira, 7, Minsk\n"
              "0123456\tIvanov Ivan Petrovich\tLenina, 12-A, 5, Minsk\n");

    Window().bbSelectAll->trigger();
    EXPECT_EQ(results_.Active()->gridResults->SelectedRecords().size(), 4u);
}

TEST_F(ResultsTabsTest, WithoutATabTheCommandsDoNothing) {
    QApplication::clipboard()->setText("kept");
    ASSERT_EQ(Window().pcResults->count(), 0);
    EXPECT_FALSE(Window().bbSelectAll->isEnabled());
    EXPECT_FALSE(Window().bbCopy->isEnabled());
    for (QAction* preset : {Window().bbColumnsMin, Window().bbColumnsFull, Window().bbColumnsDetails,
                            Window().bbColumnsAll})
        results_.ClickColumnsButton(preset);
    Window().bbCopy->trigger();
    Window().bbSelectAll->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");

    Window().bbShowCity->setChecked(true);
    Window().pmColumns->popup(Window().geometry().center());
    EXPECT_TRUE(Window().bbShowCity->isChecked());
}

struct PresetCase {
    const char* name;
    int region;
    QAction* TfrmMain::*preset;
    std::vector<int> shown;
};

void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.name; }

class ColumnPresets : public ResultsTabsTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(ColumnPresets, ShowTheColumnsTheResultSetHas) {
    results_.SearchAll(GetParam().region);
    results_.ClickColumnsButton(Window().*GetParam().preset);
    EXPECT_EQ(ShownColumns(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Presets, ColumnPresets,
    ::testing::Values(
        PresetCase{"BasicMinsk", ResultsWindow::kMinsk, &TfrmMain::bbColumnsMin, {colPhone, colAddress, colFullName}},
        PresetCase{"BasicTownOnlyShowsTheAddress", ResultsWindow::kZhodino, &TfrmMain::bbColumnsMin, {colPhone, colAddress}},
        PresetCase{"StandardShowsTheInternationalPhone", ResultsWindow::kBrest, &TfrmMain::bbColumnsFull,
                   {colPhone, colFullPhone}},
        PresetCase{"StandardMinsk", ResultsWindow::kMinsk, &TfrmMain::bbColumnsFull,
                   {colPhone, colFullPhone, colFullName, colFullAddress}},
        PresetCase{"DetailedWithoutNamesHidesThem", ResultsWindow::kBrest, &TfrmMain::bbColumnsDetails,
                   {colPhone, colCity, colCountry}},
        PresetCase{"DetailedMinsk", ResultsWindow::kMinsk, &TfrmMain::bbColumnsDetails,
                   {colPhone, colLastName, colFirstName, colMiddleName, colStreet, colBuilding, colFlat,
                    colCity, colCountry, colTown}},
        PresetCase{"CompleteTownOnly", ResultsWindow::kZhodino, &TfrmMain::bbColumnsAll,
                   {colPhone, colFullPhone, colAddress, colCity, colCountry, colTown, colFullAddress}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsTabsTest, TheHeaderMenuEnablesThePartsTheResultSetHas) {
    results_.SearchAll(ResultsWindow::kBrest);
    results_.RightClickHeader();
    ASSERT_TRUE(Window().pmColumns->isVisible());
    for (QAction* name : {Window().bbShowLastName, Window().bbShowFirstName, Window().bbShowMiddleName,
                          Window().bbShowFullName})
        EXPECT_FALSE(name->isEnabled()) << name->objectName().toStdString();
    EXPECT_TRUE(Window().bbShowCity->isEnabled());
    Window().pmColumns->close();

    results_.SearchAll(ResultsWindow::kZhodino);
    results_.RightClickHeader();
    EXPECT_TRUE(Window().bbShowTown->isEnabled());
    EXPECT_FALSE(Window().bbShowAddress->isEnabled());
    // The address column shows, as the town is an address part; its button is checked.
    EXPECT_TRUE(Window().bbShowAddress->isChecked());
}

TEST_F(ResultsTabsTest, ClicksInTheHeaderMenuSwitchTheTabsColumnsAndLeaveItOpen) {
    results_.SearchAll(ResultsWindow::kMinsk);
    results_.RightClickHeader();
    QMenu* menu = Window().pmColumns;
    EXPECT_FALSE(Window().bbShowTown->isChecked());
    ResultsWindow::ClickInMenu(menu, Window().bbShowTown);
    ResultsWindow::ClickInMenu(menu, Window().bbShowFullName);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(results_.Active()->ColumnShown(colTown));
    EXPECT_FALSE(results_.Active()->ColumnShown(colFullName));
    EXPECT_FALSE(ColumnVisible[colTown]);
}

TEST_F(ResultsTabsTest, TheSettingsMenuChangesOnlyTheNextTabs) {
    results_.SearchAll(ResultsWindow::kMinsk);
    QMenu* menu = Window().bbColumns->menu();
    menu->popup(Window().geometry().center());
    EXPECT_FALSE(Window().bbShowTown->isChecked());
    EXPECT_TRUE(Window().bbShowAddress->isChecked());
    ResultsWindow::ClickInMenu(menu, Window().bbShowTown);
    EXPECT_TRUE(menu->isVisible());
    menu->close();
    EXPECT_TRUE(ColumnVisible[colTown]);
    EXPECT_FALSE(results_.Active()->ColumnShown(colTown));

    results_.SearchAll(ResultsWindow::kMinsk);
    EXPECT_TRUE(results_.Active()->ColumnShown(colTown));
}

TEST_F(ResultsTabsTest, TheActiveTabGivesTheCaptionTheStatusAndTheCommands) {
    TfrmResults& minsk = results_.SearchAll(ResultsWindow::kMinsk);
    QTest::keyClick(minsk.tvResults, Qt::Key_Down);
    results_.SearchAll(ResultsWindow::kBrest);
    EXPECT_EQ(Window().windowTitle(), "Brest - Tarvelingdex");
    EXPECT_EQ(Window().barStatus->PanelText(TfrmMain::kPanelCount), "1 of 2");

    QTest::mouseClick(Window().pcResults->tabBar(), Qt::LeftButton, {}, results_.TabCentre(0));
    EXPECT_EQ(Window().windowTitle(), "Minsk - Tarvelingdex");
    EXPECT_EQ(Window().barStatus->PanelText(TfrmMain::kPanelCount), "2 of 4");
    EXPECT_EQ(results_.InfoLines().first(), "Petrov Petr");
    EXPECT_TRUE(Window().bbSelectAll->isEnabled());
    EXPECT_TRUE(Window().bbCopy->isEnabled());
}

TEST_F(ResultsTabsTest, TheTabMenuClosesItsTab) {
    results_.SearchAll(ResultsWindow::kMinsk);
    results_.SearchAll(ResultsWindow::kBrest);
    results_.RightClickTabBar(results_.TabCentre(0));
    ASSERT_TRUE(Window().pmTabs->isVisible());
    EXPECT_EQ(Window().bbCloseTab->text(), "Close Minsk");
    EXPECT_EQ(Window().bbSaveTab->text(), "Save Minsk");
    EXPECT_FALSE(Window().bbSaveTab->isEnabled());
    EXPECT_TRUE(Window().ResultsTabs->FTabPopupMode);
    ResultsWindow::ClickInMenu(Window().pmTabs, Window().bbCloseTab);
    ProcessEvents();
    EXPECT_FALSE(Window().ResultsTabs->FTabPopupMode);
    ASSERT_EQ(Window().pcResults->count(), 1);
    EXPECT_EQ(Window().pcResults->tabText(0), "Brest");
    EXPECT_EQ(Window().ResultsTabs->FHoverTab, -1);
}

TEST_F(ResultsTabsTest, RightClickingBesideTheTabsShowsNoMenu) {
    results_.SearchAll(ResultsWindow::kMinsk);
    QTabBar* bar = Window().pcResults->tabBar();
    results_.RightClickTabBar(QPoint(bar->tabRect(0).right() + 40, bar->height() / 2));
    EXPECT_FALSE(Window().pmTabs->isVisible());
}

TEST_F(ResultsTabsTest, HoveringATabShowsItsResultsDescription) {
    results_.SearchAll(ResultsWindow::kMinsk);
    results_.SearchAll(ResultsWindow::kMinsk, "23");
    QTabBar* bar = Window().pcResults->tabBar();
    results_.HoverTabBar(results_.TabCentre(0));
    EXPECT_EQ(Window().ResultsTabs->FHoverTab, 0);
    EXPECT_EQ(bar->toolTip(), "Minsk");
    results_.HoverTabBar(results_.TabCentre(1));
    EXPECT_EQ(Window().ResultsTabs->FHoverTab, 1);
    EXPECT_EQ(bar->toolTip(), "Minsk\nPhone: 23");
    results_.HoverTabBar(QPoint(bar->tabRect(1).right() + 40, bar->height() / 2));
    EXPECT_EQ(Window().ResultsTabs->FHoverTab, -1);
    EXPECT_EQ(bar->toolTip(), "");
}

struct CloseCase {
    const char* name;
    bool byMenu;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class ClosingTheLastTab : public ResultsTabsTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingTheLastTab, DisablesExportAndResetsTheCaption) {
    QPointer<TfrmResults> tab = &results_.SearchAll(ResultsWindow::kMinsk);
    if (GetParam().byMenu) {
        results_.RightClickTabBar(results_.TabCentre(0));
        ResultsWindow::ClickInMenu(Window().pmTabs, Window().bbCloseTab);
    } else {
        QWidget* close = Window().pcResults->tabBar()->tabButton(0, QTabBar::RightSide);
        QTest::mouseClick(close, Qt::LeftButton);
    }
    ProcessEvents();
    EXPECT_TRUE(tab.isNull());
    EXPECT_EQ(Window().pcResults->count(), 0);
    for (QAction* command : {Window().bbExport, Window().bbExportText, Window().bbExportDBF})
        EXPECT_FALSE(command->isEnabled());
    EXPECT_FALSE(Window().bbSelectAll->isEnabled());
    EXPECT_EQ(Window().windowTitle(), "Tarvelingdex. Universal Phone Directory");
    EXPECT_EQ(Window().ResultsTabs->FHoverTab, -1);
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingTheLastTab,
                         ::testing::Values(CloseCase{"ByTheCloseButton", false}, CloseCase{"ByTheTabMenu", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

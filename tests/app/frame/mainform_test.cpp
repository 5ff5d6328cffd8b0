// The main window's frame: its commands, the ribbon tabs and the posted messages.

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/frame/mainform.h"
#include "app/widgets/messageballoon.h"
#include "app/widgets/ribbon.h"
#include "engine/corrections/corrector.h"
#include "engine/datafile/datafile.h"
#include "tests/app/windowtest.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/maindatafixture.h"
#include "tests/support/tempfolder.h"

namespace {

class MainFormTest : public ::testing::Test {
protected:
    ScopedMainData data_{kOneCountryPlan};
    TfrmMain window_;
};

TEST_F(MainFormTest, IsTheGlobalMainWindow) { EXPECT_EQ(frmMain.data(), &window_); }

TEST_F(MainFormTest, EveryCommandIsDefinedOnce) {
    QSet<QString> names;
    for (const QAction* action : window_.findChildren<QAction*>()) {
        if (action->objectName().isEmpty()) continue;
        EXPECT_FALSE(names.contains(action->objectName())) << action->objectName().toStdString();
        names.insert(action->objectName());
    }
}

TEST_F(MainFormTest, CommandsOfLaterWorkStayDisabled) {
    const QSet<QString> working = {
        "bbExit",         "bbClear",          "bbSettings",       "bbColor",
        "bbFonts",        "bbColumns",        "bbLanguage",       "bbColumns2",
        "bbShowFullPhone", "bbShowLastName",  "bbShowFirstName",  "bbShowMiddleName",
        "bbShowFullName", "bbShowTown",       "bbShowStreet",     "bbShowBuilding",
        "bbShowFlat",     "bbShowAddress",    "bbShowCountry",    "bbShowCity",
        "bbShowFullAddress", "bbColumnsMin",  "bbColumnsFull",    "bbColumnsDetails",
        "bbColumnsAll",   "bbInfoWin",        "bbCloseTab",       "bbAbout",
        "bbWizard",       "bbKeyDel",         "bbColorOffice2007", "bbColorBlue",
        "bbColorSilver",  "bbColorBlack",     "bbColorGreen",     "bbColorPink",
        "bbFontResult",   "bbFontInfo",       "bbFontCorrections", "bbDefaultLanguage",
        "bbLang1033",     "bbImport"};
    for (const QAction* action : window_.findChildren<QAction*>()) {
        // A hidden command (the language menu without languages, Office 2007 without Office)
        // is never offered.
        if (!action->objectName().startsWith("bb") || action->isSeparator() || !action->isVisible())
            continue;
        EXPECT_EQ(action->isEnabled(), working.contains(action->objectName()))
            << action->objectName().toStdString();
    }
}

TEST_F(MainFormTest, ClosingAResultsTabFreesItsWindowAndTheLastOneRestoresTheTitle) {
    QPointer<QWidget> first = new QWidget;
    QPointer<QWidget> second = new QWidget;
    window_.pcResults->addTab(first, "Moscow");
    window_.pcResults->addTab(second, "Minsk");
    window_.setWindowTitle("Tarvelingdex");

    emit window_.pcResults->tabCloseRequested(0);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(window_.pcResults->count(), 1);
    // The tab left holds no results window, so the window names no result.
    EXPECT_EQ(window_.windowTitle(), "Tarvelingdex. Universal Phone Directory");

    emit window_.pcResults->tabCloseRequested(0);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(window_.pcResults->count(), 0);
    EXPECT_EQ(window_.windowTitle(), "Tarvelingdex. Universal Phone Directory");
}

TEST_F(MainFormTest, ShortcutsAreHeldByTheirCommands) {
    const std::pair<const char*, QKeySequence> shortcuts[] = {
        {"bbExit", QKeySequence("Ctrl+F4")},
        {"bbCopy", QKeySequence("Ctrl+C")},
        {"bbSelectAll", QKeySequence("Ctrl+A")},
        {"bbKeyDel", QKeySequence(Qt::Key_Delete)},
    };
    for (const auto& [name, keys] : shortcuts)
        EXPECT_EQ(window_.findChild<QAction*>(name)->shortcut(), keys) << name;
}

struct TabCase {
    const char* tab;
    bool corrections, results, codes;
};

void PrintTo(const TabCase& c, std::ostream* os) {
    *os << c.tab << " shows" << (c.corrections ? " corrections" : "") << (c.results ? " results" : "")
        << (c.codes ? " codes" : "");
}

class RibbonTabTest : public MainFormTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(RibbonTabTest, ShowsThePanelsOfTheTab) {
    window_.show();
    window_.pcResults->addTab(new QWidget, "3852");
    window_.pcCodes->addTab(new QWidget, "+7");
    // Start from another tab, so each case is a real change.
    window_.barRibbon->SetActiveTab(window_.tabEdit);
    window_.barRibbon->SetActiveTab(window_.tabCodes);
    window_.barRibbon->SetActiveTab(window_.findChild<TRibbonTab*>(GetParam().tab));

    EXPECT_EQ(window_.dockCorrections->isVisible(), GetParam().corrections);
    EXPECT_EQ(window_.pcResults->isVisible(), GetParam().results);
    EXPECT_EQ(window_.pcCodes->isVisible(), GetParam().codes);
    EXPECT_EQ(window_.pcResults->count(), 1);
    EXPECT_EQ(window_.pcCodes->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Tabs, RibbonTabTest,
                         ::testing::Values(TabCase{"tabSearch", false, true, false},
                                           TabCase{"tabCodes", false, false, true},
                                           TabCase{"tabEdit", true, true, false}),
                         [](const auto& info) { return std::string(info.param.tab); });

TEST_F(MainFormTest, OpensWithoutTheInformationAndCorrectionsPanels) {
    window_.show();
    EXPECT_FALSE(window_.dockInfo->isVisible());
    EXPECT_FALSE(window_.dockCorrections->isVisible());
    EXPECT_TRUE(window_.pcResults->isVisible());
    EXPECT_FALSE(window_.pcCodes->isVisible());
}

TEST_F(MainFormTest, SelectsTheLastDirectoryOnceAfterTheFirstShow) {
    QSignalSpy due(&window_, &TfrmMain::LastDirectorySelectionDue);
    window_.show();
    EXPECT_EQ(due.count(), 0);
    ProcessEvents();
    EXPECT_EQ(due.count(), 1);
    window_.hide();
    window_.show();
    ProcessEvents();
    EXPECT_EQ(due.count(), 1);
}

TEST_F(MainFormTest, FreesAPostedObjectAfterTheCurrentEvent) {
    QPointer<QObject> object = new QObject;
    window_.PostFreeObject(object);
    EXPECT_FALSE(object.isNull());
    ProcessEvents();
    EXPECT_TRUE(object.isNull());
}

TEST_F(MainFormTest, AHiddenCommandHidesItsButtons) {
    auto buttonOf = [this](QAction* action) {
        for (QToolButton* button : window_.pmApp->findChildren<QToolButton*>())
            if (button->defaultAction() == action) return button;
        return static_cast<QToolButton*>(nullptr);
    };
    QAction* plugins = window_.findChild<QAction*>("bbCommonPlugins");
    ASSERT_NE(buttonOf(plugins), nullptr);
    EXPECT_TRUE(buttonOf(plugins)->isHidden());
    plugins->setVisible(true);
    EXPECT_FALSE(buttonOf(plugins)->isHidden());
}

struct CloseCase {
    int answer;
    bool closes;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << (c.answer == mrYes ? "Yes" : c.answer == mrNo ? "No" : "another answer")
        << (c.closes ? " closes" : " keeps the window open");
}

class CloseWithCorrectorTest : public MainFormTest, public ::testing::WithParamInterface<CloseCase> {
protected:
    ~CloseWithCorrectorTest() override { FreeListedCorrectors(); }
};

TEST_P(CloseWithCorrectorTest, BringsTheEditTabForwardAndAsks) {
    const QString path = data_.Program().Folder().File("Data/375.dat");
    WriteTinyDirectory(path);
    NewCorrection(IPtr<IDataFile>(TDataFile::CreateDataFile(path)), ckDelete);
    window_.show();
    window_.barRibbon->SetActiveTab(window_.tabSearch);
    QString question;
    bool editTabShown = false;
    WhenModal([&](QWidget* balloon) {
        editTabShown = window_.barRibbon->ActiveTab() == window_.tabEdit;
        question = balloon->findChild<QLabel*>("text")->text();
        ButtonWithResult(balloon, GetParam().answer)->click();
    });
    EXPECT_EQ(window_.close(), GetParam().closes);
    EXPECT_TRUE(editTabShown);
    EXPECT_EQ(question, "There are unsaved files. Are you sure you want to exit program without saving?");
    EXPECT_EQ(window_.isVisible(), !GetParam().closes);
    EXPECT_EQ(Correctors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseWithCorrectorTest,
                         ::testing::Values(CloseCase{mrYes, true}, CloseCase{mrNo, false}),
                         [](const auto& info) {
                             return std::string(info.param.closes ? "Yes" : "No");
                         });

TEST_F(MainFormTest, ClosesWithoutAskingWhenNothingIsUnsaved) {
    window_.show();
    EXPECT_TRUE(window_.close());
    EXPECT_FALSE(window_.Assistant->IsShowing());
}

TEST_F(MainFormTest, CtrlF4ClosesTheWindow) {
    window_.show();
    QApplication::setActiveWindow(&window_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    QTest::keyClick(&window_, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(window_.isVisible());
}

TEST_F(MainFormTest, ExitClosesTheWindow) {
    window_.show();
    window_.bbExit->trigger();
    EXPECT_FALSE(window_.isVisible());
}

}  // namespace

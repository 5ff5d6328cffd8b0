// The language menu and the switch at run time: the language files beside the program that the
// menu lists, and a switch to a language in which every string differs from English and back,
// seen in the main window, in an open results, code and corrections tab, by the plug-ins and in
// the stored `UILanguage`.

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/codes/codesform.h"
#include "app/codes/codetab.h"
#include "app/corrections/correctorform.h"
#include "app/results/resultsform.h"
#include "app/search/queryfields.h"
#include "app/widgets/msgdlg.h"
#include "app/widgets/ribbon.h"
#include "app/widgets/screentip.h"
#include "engine/language/resstrings.h"
#include "engine/language/uilanguage.h"
#include "engine/platform/settingskey.h"
#include "tests/app/corrections/correctionswindow.h"
#include "tests/app/searchwindow.h"
#include "tests/app/settings/settingswindow.h"
#include "tests/app/windowtest.h"

namespace {

// The Windows language identifier of Russian. The tests meet it in three places: the folder name
// "1049", the action name "bbLang1049" and the stored `UILanguage`.
constexpr int kRussian = 1049;

// Lists the entries in menu order. An action without a name gives an empty string instead of being
// skipped, so an expected list also fixes where such an entry stands.
QStringList Links(const QMenu* menu) {
    QStringList names;
    for (const QAction* link : menu->actions()) names << link->objectName();
    return names;
}

// The captions of the columns a table shows.
QStringList ShownHeadings(const QTableView* table) {
    // Hidden columns are left out, so a result depends on the column flags in effect when the tab
    // was opened.
    QStringList headings;
    const QAbstractItemModel* model = table->model();
    for (int column = 0; column < model->columnCount(); ++column)
        if (!table->isColumnHidden(column))
            headings << model->headerData(column, Qt::Horizontal).toString();
    return headings;
}

// The captions of the window that do not come from the language in effect, by name.
QStringList CaptionsNotIn(TfrmMain& window, bool translated) {
    // Wrong captions are collected as "name: text" instead of failing at the first one, so a
    // comparison with an empty list prints them all together.
    QStringList wrong;
    // `translated` is the state expected of the captions: true after the switch to Russian, false
    // while English is in effect. Empty texts are passed over, since an action without a status
    // tip, for example, has nothing to translate.
    const auto check = [&](const QString& name, const QString& text) {
        if (!text.isEmpty() && TestLanguage::IsTranslated(text) != translated) wrong << name + ": " + text;
    };
    for (const QAction* action : window.findChildren<QAction*>()) {
        // Left out are actions whose text does not follow the language file: those that keep their
        // design caption, the language entries, which show a language's own name, and the plug-in
        // commands, whose text the plug-in sets ("A 1049").
        const QString name = action->objectName();
        if (!name.startsWith("bb") || KeepsItsDesignCaption(name) || name.startsWith("bbLang") ||
            name.startsWith("bbPluginExecute"))
            continue;
        check(name, action->text());
        check(name, action->statusTip());
    }
    for (const TRibbonTab* tab : window.findChildren<TRibbonTab*>()) check(tab->objectName(), tab->Caption());
    for (const TRibbonGroup* group : window.findChildren<TRibbonGroup*>())
        check(group->objectName(), group->Caption());
    for (const TRibbonEditItem* item : window.findChildren<TRibbonEditItem*>())
        check(item->objectName(), item->Caption());
    for (const TScreenTip* tip : window.findChildren<TScreenTip*>()) {
        check(tip->objectName(), tip->Header());
        check(tip->objectName(), tip->Text());
    }
    check("TfrmMain", window.windowTitle());
    check("dockInfo", window.dockInfo->windowTitle());
    check("pmApp", window.pmApp->ExtraPaneHeader());
    return wrong;
}

// The captions of the results, code and corrections tabs.
QStringList TabCaptionsNotIn(TfrmMain& window, bool translated) {
    // Looks at the first tab of each of the three tab controls, so OpenTabs() must have run
    // before; with no tab, `widget(0)` is null. Unlike in CaptionsNotIn(), an empty text is tested
    // like the others.
    QStringList wrong;
    const auto check = [&](const QString& where, const QStringList& texts) {
        for (const QString& text : texts)
            if (TestLanguage::IsTranslated(text) != translated) wrong << where + ": " + text;
    };
    const auto* results = window.pcResults->widget(0)->findChild<TfrmResults*>();
    check("results", ShownHeadings(results->tvResults) << results->lblTooMuchPhones->text());
    check("codes", ShownHeadings(window.pcCodes->widget(0)->findChild<TfrmCodes*>()->tvCodes));
    check("corrections",
          ShownHeadings(window.pcCorrections->widget(0)->findChild<TfrmCorrector*>()->tvCorrections));
    return wrong;
}

class LanguageSwitchTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the program folder already holds the
    // language files and the plug-in. The window comes later, with Start(), and by then the
    // variables, the language and the string hook are in place.
    LanguageSwitchTest() {
        qputenv("TDX_PROBE_PLUGINS", "command:A");
        qputenv("TDX_PROBE_LOG", log_.File("probe.log").toUtf8());
        // As at the program's start: the strings come from the language file in effect.
        SetLanguage(kEnglishLanguage);
        SetResStringHook(MUILoadResString);
    }
    // Runs before the members are destroyed, so the hook is gone when `program_` frees the window.
    // The variables belong to the whole process and would otherwise reach the tests that run after
    // this one.
    ~LanguageSwitchTest() override {
        StopUILanguage();
        SetResStringHook(nullptr);
        qunsetenv("TDX_PROBE_PLUGINS");
        qunsetenv("TDX_PROBE_LOG");
    }

    // Handed to SettingsWindow as its `beforeStart`. The same loadable file goes into "1049",
    // "abc" and "0", so a folder missing from the menu is missing because of its name; "1058" has
    // a proper number but a file that does not load. The function returns void because the ASSERT
    // macros need that.
    static void InstallLanguages(const TempFolder& folder) {
        const QString language = QStringLiteral(TDX_EVERY_STRING_LANGUAGE);
        for (const char* name : {"1049", "abc", "0"})
            ASSERT_TRUE(QFile::copy(language, folder.File(QString(name) + "/tarvelingdex.mui")));
        folder.WriteFile("1058/tarvelingdex.mui", "not a language file");
        ASSERT_TRUE(QFile::copy(QStringLiteral(TDX_PROBE_PLUGIN), folder.File("Plugins/probe.so")));
    }

    // Opens a results tab of Minsk, a code tab and a corrections tab (a deleted entry).
    void OpenTabs(TfrmMain& window) {
        // The directory is chosen first, as the search and the deletion work on it. Each step
        // opens one tab, and the checks at the end confirm the single tab per control that
        // TabCaptionsNotIn() reads.
        program_.ChooseDirectory(SearchWindow::kMinsk);
        QTest::keyClicks(QueryEdit(window, "bbeditPhone"), "?");
        ClickInRibbon(window, window.bbFind);
        QTest::keyClicks(window.CodeTab->CodeEdit(), "375");
        QTest::keyClick(window.CodeTab->CodeEdit(), Qt::Key_Return);
        CorrectionsWindow::AnswerBalloon(mrYes);
        ClickInRibbon(window, window.bbDeleteRecord);
        ASSERT_EQ(window.pcResults->count(), 1);
        ASSERT_EQ(window.pcCodes->count(), 1);
        ASSERT_EQ(window.pcCorrections->count(), 1);
    }

    void Choose(TfrmMain& window, QAction* language) {
        SettingsWindow::ClickInMenu(window.bbLanguage->menu(), language);
    }

    // An empty result means that no value is stored, which differs from a stored 0, the choice of
    // the default language. A comparison with 0 therefore fails if nothing was written.
    static std::optional<int> StoredLanguage() {
        return SettingsKey(QLatin1String(kTarvelingdexKey)).ReadInteger("UILanguage");
    }

    // Declared before `program_` and so destroyed after it: the folder of the plug-in's log
    // outlives the window.
    TempFolder log_;
    SettingsWindow program_{InstallLanguages};
};

// Of the four folders installed, only 1049 is listed: "abc" and "0" hold a good file under an
// unusable name, and 1058 holds a file that cannot be loaded. English (1033) is listed although
// the fixture installs no folder for it, and it is the checked entry at the first start.
TEST_F(LanguageSwitchTest, TheMenuListsTheLanguageFoldersWhoseFileLoads) {
    TfrmMain& window = program_.Start();
    EXPECT_TRUE(window.bbLanguage->isVisible());
    EXPECT_EQ(Links(window.bbLanguage->menu()),
              QStringList({"bbLabelLanguage", "bbDefaultLanguage", "", "bbLang1033", "bbLang1049"}));
    const QAction* russian = window.findChild<QAction*>("bbLang1049");
    ASSERT_TRUE(russian);
    EXPECT_EQ(russian->text(), "Russian");
    EXPECT_FALSE(russian->icon().isNull());
    EXPECT_TRUE(russian->isEnabled());
    EXPECT_TRUE(window.bbLang1033->isChecked());
}

TEST_F(LanguageSwitchTest, ALanguageChosenInTheApplicationMenuClosesIt) {
    TfrmMain& window = program_.Start();
    QTest::mouseClick(window.barRibbon->ApplicationButton(), Qt::LeftButton);
    ASSERT_TRUE(window.pmApp->isVisible());
    QMenu* languages = window.bbLanguage->menu();
    // Set up before the click further down that opens the settings menu, because the steps inside
    // have to run while that menu is open. The Right key opens the submenu of the active entry,
    // hence setActiveAction() before it.
    WhenPopupMenu([&window, languages](QMenu* settings) {
        QTest::mouseMove(settings, settings->actionGeometry(window.bbLanguage).center());
        settings->setActiveAction(window.bbLanguage);
        QTest::keyClick(settings, Qt::Key_Right);
        ASSERT_TRUE(languages->isVisible());
        QTest::mouseClick(languages, Qt::LeftButton, {}, languages->actionGeometry(window.bbLang1033).center());
    });
    // The application menu's button is found through its default action. English is in effect
    // already, so the choice made in the submenu changes no caption and the checks below concern
    // the closing alone.
    for (QToolButton* button : window.pmApp->findChildren<QToolButton*>())
        if (button->defaultAction() == window.bbSettings) QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(languages->isVisible());
    EXPECT_FALSE(window.pmApp->isVisible());
}

TEST_F(LanguageSwitchTest, ASwitchChangesEveryCaptionAndTellsThePlugins) {
    TfrmMain& window = program_.Start();
    OpenTabs(window);
    // The pointer is kept through the three switches, so the test also requires that a switch
    // renames the plug-in's action and does not replace it.
    QAction* plugin = window.findChild<QAction*>("bbPluginExecute0");
    ASSERT_TRUE(plugin);
    // The English state is checked before the switch too; otherwise a caption that is the same in
    // both languages could pass unnoticed.
    EXPECT_EQ(CaptionsNotIn(window, false), QStringList());
    EXPECT_EQ(TabCaptionsNotIn(window, false), QStringList());

    Choose(window, window.findChild<QAction*>("bbLang1049"));
    EXPECT_EQ(GetCurrentLanguage(), kRussian);
    EXPECT_EQ(CaptionsNotIn(window, true), QStringList());
    EXPECT_EQ(TabCaptionsNotIn(window, true), QStringList());
    // The country list of the code tab is filled with items, not captions, so it is checked
    // separately to show that a switch fills it anew.
    EXPECT_TRUE(TestLanguage::IsTranslated(window.CodeTab->Countries()->itemText(0)));
    EXPECT_EQ(plugin->text(), "A 1049");
    EXPECT_EQ(StoredLanguage(), kRussian);

    // Back: the default language is English here, as the user and the system name none.
    Choose(window, window.bbDefaultLanguage);
    EXPECT_EQ(GetCurrentLanguage(), kEnglishLanguage);
    EXPECT_EQ(CaptionsNotIn(window, false), QStringList());
    EXPECT_EQ(TabCaptionsNotIn(window, false), QStringList());
    EXPECT_EQ(plugin->text(), "A");  // told 0
    EXPECT_EQ(StoredLanguage(), 0);

    // English by name differs from English by default although the captions are the same: the
    // plug-in is told 1033 instead of 0, and 1033 is stored instead of 0.
    Choose(window, window.bbLang1033);
    EXPECT_EQ(plugin->text(), "A 1033");
    EXPECT_EQ(StoredLanguage(), kEnglishLanguage);
}

// Uses SettingsWindow without the fixture, since LanguageSwitchTest installs language files for
// each of its tests.
TEST(LanguageMenuTest, HidesWithoutALanguageFile) {
    SettingsWindow program;
    EXPECT_FALSE(program.Start().bbLanguage->isVisible());
}

}  // namespace

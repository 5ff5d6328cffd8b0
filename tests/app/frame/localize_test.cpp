// The captions of the main window come from the numbered strings of the language in effect.

#include <QAction>
#include <QDockWidget>
#include <QFileDialog>
#include <QSet>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/frame/mainform.h"
#include "app/widgets/savetextfiledialog.h"
#include "app/search/directorytree.h"
#include "app/widgets/ribbon.h"
#include "app/widgets/screentip.h"
#include "engine/records/records.h"
#include "engine/regions/regioncache.h"
#include "engine/language/resstrings.h"
#include "tests/app/searchwindow.h"
#include "tests/app/windowtest.h"
#include "tests/support/maindatafixture.h"

namespace {

class LocalizeTest : public ::testing::Test {
protected:
    ScopedMainData data_{kOneCountryPlan};
    TestLanguage language_;
    TfrmMain window_;
};

TEST_F(LocalizeTest, EveryCommandCaptionComesFromTheLanguage) {
    for (const QAction* action : window_.findChildren<QAction*>()) {
        const QString name = action->objectName();
        if (!name.startsWith("bb") || KeepsItsDesignCaption(name)) continue;
        EXPECT_TRUE(TestLanguage::IsTranslated(action->text())) << name.toStdString();
        if (!action->statusTip().isEmpty()) {
            EXPECT_TRUE(TestLanguage::IsTranslated(action->statusTip())) << name.toStdString();
        }
    }
}

TEST_F(LocalizeTest, EveryRibbonCaptionComesFromTheLanguage) {
    for (const TRibbonTab* tab : window_.findChildren<TRibbonTab*>())
        EXPECT_TRUE(TestLanguage::IsTranslated(tab->Caption())) << tab->objectName().toStdString();
    for (const TRibbonGroup* group : window_.findChildren<TRibbonGroup*>())
        EXPECT_TRUE(TestLanguage::IsTranslated(group->Caption()))
            << group->objectName().toStdString();
    for (const TRibbonEditItem* item : window_.findChildren<TRibbonEditItem*>())
        EXPECT_TRUE(TestLanguage::IsTranslated(item->Caption())) << item->objectName().toStdString();
}

TEST_F(LocalizeTest, EveryScreenTipComesFromTheLanguage) {
    const QList<TScreenTip*> tips = window_.findChildren<TScreenTip*>();
    EXPECT_EQ(tips.size(), 36);
    for (const TScreenTip* tip : tips) {
        EXPECT_TRUE(TestLanguage::IsTranslated(tip->Header())) << tip->objectName().toStdString();
        EXPECT_TRUE(TestLanguage::IsTranslated(tip->Text())) << tip->objectName().toStdString();
    }
}

TEST_F(LocalizeTest, WindowPanelsAndPanesTakeTheirStrings) {
    EXPECT_EQ(window_.windowTitle(), TestLanguage::Text(64586));
    EXPECT_EQ(window_.dockCorrections->windowTitle(), TestLanguage::Text(64587));
    EXPECT_EQ(window_.dockInfo->windowTitle(), TestLanguage::Text(64588));
    EXPECT_EQ(window_.pmApp->ExtraPaneHeader(), TestLanguage::Text(64511));
    EXPECT_EQ(window_.dlgExport->windowTitle(), TestLanguage::Text(64510));
    EXPECT_EQ(window_.barQuick->windowTitle(), "Быстрый доступ");
}

// The captions run again after a directory was chosen in the tree (by click or by typing its
// name), or the top row was.
TEST(LocalizeRegionTest, TheRegionFieldNamesTheChosenDirectoryOrAsksForOne) {
    SearchWindow search;
    TfrmMain& window = search.Window();
    const QToolButton* regions = window.DirectoryTree->bbRegions;
    window.Localize();
    EXPECT_EQ(regions->text(), "Select Directory");

    search.ChooseByClick(SearchWindow::IndexOfRegion(SearchWindow::kMinsk));
    window.Localize();
    EXPECT_EQ(regions->text(), "Minsk");

    search.ChooseByTyping("Bre");
    window.Localize();
    EXPECT_EQ(regions->text(), "Brest");

    search.ChooseByClick(RegionCount());
    window.Localize();
    EXPECT_EQ(regions->text(), "Select Directory");
}

TEST_F(LocalizeTest, TheExportFilterKeepsTextDbfXmlAllFilesInThisOrder) {
    EXPECT_EQ(window_.dlgExport->nameFilters(),
              QStringList({TestLanguage::Text(64506) + " (*.txt)",
                           TestLanguage::Text(64507) + " (*.dbf)",
                           TestLanguage::Text(64508) + " (*.xml)",
                           TestLanguage::Text(64509) + " (*.*)"}));
}

TEST_F(LocalizeTest, GivesTheRecordPartsTheirCaptions) {
    for (const QString& caption : PartCaptions) EXPECT_TRUE(TestLanguage::IsTranslated(caption));
    SetResStringHook(nullptr);
    window_.Localize();
    const std::array<QString, kRecordPartCount> english = {
        "Phone",    "Last Name", "First Name", "Middle Name", "Street",
        "Building", "Building",  "Apartment",  "Town",        "Apartment letter"};
    EXPECT_EQ(PartCaptions, english);
}

TEST_F(LocalizeTest, RunsAgainOnASwitch) {
    SetResStringHook(nullptr);
    window_.Localize();
    EXPECT_EQ(window_.windowTitle(), "Tarvelingdex. Universal Phone Directory");
    EXPECT_EQ(window_.bbAbout->text(), "About…");
    EXPECT_EQ(window_.findChild<TScreenTip*>("tipFind")->Header(), "Find");
}

}  // namespace

// The code tab as a user meets it: the country choice, the code edit with Enter and Find, a code
// tab per search with the found places grouped by country, and the messages of searches without
// an answer; also the code-search window as the import wizard embeds it.

#include <gtest/gtest.h>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <memory>

#include "app/codes/codesdatasource.h"
#include "app/codes/codesform.h"
#include "app/codes/codetab.h"
#include "app/codes/search/codequery.h"
#include "app/frame/mainform.h"
#include "app/widgets/gridgroupproxy.h"
#include "app/widgets/gridview.h"
#include "app/widgets/messageballoon.h"
#include "app/widgets/ribbon.h"
#include "engine/address/addressfactory.h"
#include "tests/app/windowtest.h"
#include "tests/support/codesplan.h"
#include "tests/support/maindatafixture.h"

namespace {

// The rows of a code grid as they read: "# caption" for a group row, else the region, path and
// code cells joined by " | ".
QStringList GridRows(const TfrmCodes& form) {
    QStringList rows;
    const QAbstractItemModel* model = form.tvCodes->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, colRegion);
        if (index.data(TGridGroupProxy::kGroupRowRole).toBool()) {
            rows.append("# " + GroupRowCaption(index));
            continue;
        }
        QStringList cells;
        for (int column : {colRegion, colPath, colCode})
            cells.append(model->index(row, column).data().toString());
        rows.append(cells.join(" | "));
    }
    return rows;
}

class CodeWindow {
public:
    CodeWindow() {
        StartAddressFormatting();
        window_ = std::make_unique<TfrmMain>();
        window_->barRibbon->SetActiveTab(window_->tabCodes);
    }
    ~CodeWindow() {
        window_.reset();
        StopAddressFormatting();
    }

    TfrmMain& Window() { return *window_; }
    QLineEdit* Edit() { return window_->CodeTab->CodeEdit(); }
    QComboBox* Countries() { return window_->CodeTab->Countries(); }

    // Chooses a country by typing its text on the combo, as the keyboard search does.
    void ChooseCountry(const QString& text) {
        if (!text.isEmpty())
            QTest::keyClicks(Countries(), text);
    }
    void Type(const QString& text) { QTest::keyClicks(Edit(), text); }
    void PressEnter() { QTest::keyClick(Edit(), Qt::Key_Return); }

    // The form of the code tab that shows; nullptr for none.
    TfrmCodes* ShownForm() const {
        QWidget* page = window_->pcCodes->currentWidget();
        return page ? page->findChild<TfrmCodes*>() : nullptr;
    }
    QString BalloonLine(const char* label) const {
        QDialog* balloon = window_->Assistant->Balloon();
        return balloon && window_->Assistant->IsShowing()
                   ? balloon->findChild<QLabel*>(QLatin1String(label))->text()
                   : QString();
    }

private:
    ScopedMainData data_{kCodesPlan};
    std::unique_ptr<TfrmMain> window_;
};

struct TabSearch {
    const char* name;
    const char* country;  // the text of the chosen entry; empty for the first one
    const char* text;
    QStringList rows;
};

std::ostream& operator<<(std::ostream& os, const TabSearch& c) {
    return os << c.name;
}

const TabSearch kTabSearches[] = {
    {"CodeInAllCountries", "", "37517", {"# Republic of Belarus: +375", "Minsk |  | +375 17"}},
    {"CodeAfterTheCountrysCodeList",
     "Testland",
     "34",
     {"# Testland: +12", "Twin City |  | +12 34"}},
    {"NameWithinACountry",
     "Republic of Belarus",
     "Bre",
     {"# Republic of Belarus: +375", "Brest, Brest-Litovsk |  | +375 162"}},
    {"EveryCodeOfAName",
     "",
     "Twin",
     {"# Testland: +12", "Twin City |  | +12 34", "Twin City |  | +12 39"}},
    {"PathOfTheAncestors",
     "",
     "Uruch",
     {"# Republic of Belarus: +375", "Uruchye | Frunzensky, Minsk | +375 1729"}},
    {"TopLevelGroupsFirstEachSortedByPlace",
     "",
     "B",
     {"# Countries of the World", "Brestonia |  | +3 ", "Republic of Belarus |  | +375 ",
      "# Global Services", "Bluesat |  | n/a", "# Republic of Belarus: +375",
      "Bobruisk |  | +375 22", "Brest, Brest-Litovsk |  | +375 162"}},
    {"OnePlaceNameOrderedByPath",
     "",
     "Zarech",
     {"# Republic of Belarus: +375", "Zarechye | Brest-Litovsk | n/a", "Zarechye | Minsk | n/a"}},
    {"CountryOfTheWorldWithoutCodes",
     "",
     "99999999999",
     {"# Countries of the World", "Atlantis |  | "}},
};

class CodeTabSearch : public testing::TestWithParam<TabSearch> {
protected:
    CodeWindow window_;
};

TEST_P(CodeTabSearch, EnterOpensATabOfTheGroupedRows) {
    const TabSearch& c = GetParam();
    window_.ChooseCountry(QString::fromUtf8(c.country));
    window_.Type(QString::fromUtf8(c.text));
    window_.PressEnter();
    ASSERT_EQ(window_.Window().pcCodes->count(), 1);
    EXPECT_EQ(window_.Window().pcCodes->tabText(0), QString::fromUtf8(c.text));
    const TfrmCodes* form = window_.ShownForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(GridRows(*form), c.rows);
    // The first row is focused: the first group's.
    EXPECT_EQ(form->tvCodes->currentIndex().row(), 0);
    EXPECT_EQ(window_.BalloonLine("text"), "");
}

INSTANTIATE_TEST_SUITE_P(Codes, CodeTabSearch, testing::ValuesIn(kTabSearches),
                         [](const testing::TestParamInfo<TabSearch>& info) {
                             return info.param.name;
                         });

class CodeTabTest : public testing::Test {
protected:
    CodeWindow window_;
};

TEST_F(CodeTabTest, CountryChoiceStartsOnAllCountriesAndFindFollowsTheText) {
    QStringList texts;
    for (int i = 0; i < window_.Countries()->count(); ++i)
        texts.append(window_.Countries()->itemText(i));
    EXPECT_EQ(texts, QStringList({"All countries and global services", "Atlantis", "Bluesat",
                                  "Brestonia", "Inmarsat", "Republic of Belarus", "Testland"}));
    EXPECT_EQ(window_.Countries()->currentIndex(), 0);
    EXPECT_TRUE(window_.Countries()->isEnabled());
    QAction* find = window_.Window().bbFindCode;
    EXPECT_FALSE(find->isEnabled());
    window_.Type("  ");
    EXPECT_FALSE(find->isEnabled());
    window_.Type("3");
    EXPECT_TRUE(find->isEnabled());
    window_.Edit()->clear();
    EXPECT_FALSE(find->isEnabled());
}

TEST_F(CodeTabTest, RefillAfterALanguageSwitchStartsOnAllCountriesAgain) {
    window_.ChooseCountry("Testland");
    ASSERT_EQ(window_.Countries()->currentText(), "Testland");
    const TestLanguage language;
    window_.Window().FillCountryList();
    EXPECT_EQ(window_.Countries()->currentIndex(), 0);
    EXPECT_EQ(window_.Countries()->currentText(), TestLanguage::Text(64398));
    EXPECT_EQ(window_.Countries()->count(), 7);
}

TEST_F(CodeTabTest, EnterInAnEmptyEditSaysNotFound) {
    window_.PressEnter();
    EXPECT_EQ(window_.BalloonLine("title"), "Information");
    EXPECT_EQ(window_.BalloonLine("text"), "Not found.");
    EXPECT_EQ(window_.Window().pcCodes->count(), 0);
}

TEST_F(CodeTabTest, FindWithoutAnswerSaysNotFoundAndOpensNoTab) {
    window_.Type("Zzz");
    window_.Window().bbFindCode->trigger();
    EXPECT_EQ(window_.BalloonLine("text"), "Not found.");
    EXPECT_EQ(window_.Window().pcCodes->count(), 0);
}

TEST_F(CodeTabTest, EverySearchHasItsTabUntilTheUserClosesIt) {
    window_.Type("Twin");
    window_.Window().bbFindCode->trigger();
    const QPointer<TfrmCodes> first = window_.ShownForm();
    window_.Edit()->clear();
    window_.Type("37517");
    window_.PressEnter();
    QTabWidget* tabs = window_.Window().pcCodes;
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->currentIndex(), 1);
    auto* close = tabs->tabBar()->tabButton(0, QTabBar::RightSide);
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(tabs->count(), 1);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(tabs->tabText(0), "37517");
}

TEST_F(CodeTabTest, TabCaptionShowsTheTextAsTyped) {
    window_.Type("a&b");
    window_.PressEnter();
    ASSERT_EQ(window_.Window().pcCodes->count(), 1);
    // The tab bar shows "&&" as one "&" and takes no mnemonic from it.
    EXPECT_EQ(window_.Window().pcCodes->tabText(0), "a&&b");
    EXPECT_EQ(GridRows(*window_.ShownForm()),
              QStringList({"# Countries of the World", "Atlantis |  | "}));
}

TEST_F(CodeTabTest, CodeTabShowsTheCodeTabsInPlaceOfTheResults) {
    TfrmMain& window = window_.Window();
    EXPECT_FALSE(window.pcCodes->isHidden());
    EXPECT_TRUE(window.pcResults->isHidden());
    window.barRibbon->SetActiveTab(window.tabSearch);
    EXPECT_TRUE(window.pcCodes->isHidden());
}

// The import wizard's use: its own form, searched more than once, the country column hidden.
class EmbeddedCodesForm : public testing::Test {
protected:
    EmbeddedCodesForm() { StartAddressFormatting(); }
    ~EmbeddedCodesForm() override { StopAddressFormatting(); }

    ScopedMainData data_{kCodesPlan};
};

TEST_F(EmbeddedCodesForm, LaterSearchesRefillOrKeepTheRows) {
    TfrmCodes form;
    form.resize(600, 300);
    form.show();
    EXPECT_EQ(form.tvCodes->horizontalHeader()->isSectionHidden(colCountry), true);
    EXPECT_TRUE(form.gridCodes->findChild<QLabel*>("emptyText")->isVisible());
    EXPECT_EQ(form.gridCodes->EmptyText(), "<not found>");

    ASSERT_TRUE(form.Search("B", kAllCountries));
    ASSERT_TRUE(form.Search("Twin", kAllCountries));
    const QStringList twin{"# Testland: +12", "Twin City |  | +12 34", "Twin City |  | +12 39"};
    EXPECT_EQ(GridRows(form), twin);
    EXPECT_FALSE(form.gridCodes->findChild<QLabel*>("emptyText")->isVisible());

    EXPECT_FALSE(form.Search("Zzz", kAllCountries));
    EXPECT_EQ(GridRows(form), twin);

    form.gridCodes->Ungroup();
    EXPECT_EQ(GridRows(form), QStringList({"Twin City |  | +12 34", "Twin City |  | +12 39"}));
    form.gridCodes->FocusRecord(1);
    EXPECT_EQ(form.DataSource()->FCodes.GetItem(form.gridCodes->FocusedRecord()).RegionId, 8);

    // The exchange's interval lies outside its own codes: a region, but no row.
    EXPECT_FALSE(form.Search("37523", kAllCountries));
    EXPECT_EQ(GridRows(form), QStringList());
    EXPECT_TRUE(form.gridCodes->findChild<QLabel*>("emptyText")->isVisible());
}

TEST(CodesFormLanguage, CaptionsComeFromTheLanguageInEffect) {
    const TestLanguage language;
    ScopedMainData data(kCodesPlan);
    StartAddressFormatting();
    {
        TfrmCodes form;
        ASSERT_TRUE(form.Search("Bluesat", -1));
        const QAbstractItemModel* model = form.tvCodes->model();
        EXPECT_EQ(model->headerData(colRegion, Qt::Horizontal).toString(),
                  TestLanguage::Text(64612));
        EXPECT_EQ(model->headerData(colPath, Qt::Horizontal).toString(), TestLanguage::Text(64615));
        EXPECT_EQ(model->headerData(colCode, Qt::Horizontal).toString(), TestLanguage::Text(64614));
        EXPECT_EQ(form.gridCodes->EmptyText(), TestLanguage::Text(64619));
        EXPECT_EQ(GridRows(form), QStringList({"# " + TestLanguage::Text(64617),
                                               "Bluesat |  | " + TestLanguage::Text(64618)}));
    }
    StopAddressFormatting();
}

}  // namespace

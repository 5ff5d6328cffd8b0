// The directory tree and the choice of a directory: the rows and their order, choosing by Enter
// and by click, the field states and lookup lists, the top row, the directory used last.

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

#include "app/search/directorytree.h"
#include "app/search/querysearch.h"
#include "app/search/queryfields.h"
#include "app/search/regionsdatasource.h"
#include "app/widgets/ribbon.h"
#include "app/widgets/statusbar.h"
#include "engine/datafile/datafile.h"
#include "engine/regions/regioncache.h"
#include "tests/app/searchwindow.h"
#include "tests/support/directoryfixture.h"

namespace {

class DirectoryTreeTest : public ::testing::Test {
protected:
    TDirectoryTree& Tree() { return *search_.Window().DirectoryTree; }
    bool Enabled(const char* edit) { return QueryItem(search_.Window(), edit)->isEnabled(); }
    QStringList Lookup(const char* edit) { return LookupItems(QueryEdit(search_.Window(), edit)); }
    QStringList ChildNames(const QModelIndex& parent) {
        QStringList names;
        const QModelIndex node = parent.siblingAtColumn(0);
        for (int row = 0; row < Tree().DataSource->rowCount(node); ++row)
            names << Tree().DataSource->index(row, TRegionsDataSource::colRegion, node).data().toString();
        return names;
    }

    SearchWindow search_;
    const int minsk_ = SearchWindow::IndexOfRegion(SearchWindow::kMinsk);
    const int brest_ = SearchWindow::IndexOfRegion(SearchWindow::kBrest);
    const int belarus_ = SearchWindow::IndexOfRegion(SearchWindow::kBelarus);
};

TEST_F(DirectoryTreeTest, AllDirectoriesHoldsTheRegionsUnderTheirParents) {
    QAbstractItemModelTester tester(Tree().DataSource,
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    TRegionsDataSource& source = *Tree().DataSource;
    ASSERT_EQ(source.rowCount(), 1);
    const QModelIndex top = source.index(0, TRegionsDataSource::colRegion);
    EXPECT_EQ(top.data().toString(), "All Directories");
    EXPECT_EQ(TRegionsDataSource::RecordIndex(top), RegionCount());
    EXPECT_EQ(ChildNames(top), QStringList{"Belarus"});
    // The region that hides its parent comes first, then the others by name.
    EXPECT_EQ(ChildNames(source.IndexOfRecord(belarus_, 0)),
              (QStringList{"Zhodino", "Brest", "Minsk"}));
    EXPECT_EQ(source.IndexOfRecord(minsk_, TRegionsDataSource::colCenter).data().toString(), "1");
    EXPECT_TRUE(source.IndexOfRecord(minsk_).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(source.IndexOfRecord(belarus_).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(Tree().FocusedRecord(), RegionCount());
}

TEST_F(DirectoryTreeTest, ChoosingADirectoryLoadsItsListsAndFieldStates) {
    EXPECT_FALSE(search_.Window().bbFind->isEnabled());
    search_.ChooseByEnter(minsk_);
    EXPECT_EQ(search_.Window().FCurrentRegion, minsk_);
    EXPECT_EQ(Tree().bbRegions->text(), "Minsk");
    EXPECT_TRUE(search_.Window().bbFind->isEnabled());
    EXPECT_TRUE(Enabled("bbeditLastName"));
    EXPECT_FALSE(Enabled("bbeditMiddleName"));
    EXPECT_EQ(Lookup("bbeditLastName"), (QStringList{"Ivanov", "Ivanova", "Petrov"}));
    EXPECT_EQ(Lookup("bbeditStreet"), (QStringList{"Lenina", "Mira"}));
    EXPECT_FALSE(search_.Window().barProgress->isVisible());
    EXPECT_EQ(search_.Window().barStatus->PanelText(TfrmMain::kPanelStep), "");

    search_.ChooseByClick(brest_);
    EXPECT_EQ(search_.Window().FCurrentRegion, brest_);
    EXPECT_FALSE(search_.Window().tlRegions->isVisible());
    EXPECT_TRUE(Enabled("bbeditPhone"));
    for (const char* edit : {"bbeditLastName", "bbeditFirstName", "bbeditStreet", "bbeditTown"})
        EXPECT_FALSE(Enabled(edit)) << edit;
    EXPECT_TRUE(Lookup("bbeditLastName").isEmpty());
}

TEST_F(DirectoryTreeTest, WhileADirectoryLoadsFindIsOffAndTheProgressShows) {
    TfrmMain& window = search_.Window();
    bool findOff = true, progressShown = true;
    const auto note = [&] {
        findOff = findOff && !window.bbFind->isEnabled();
        progressShown = progressShown && !window.barProgress->isHidden();
    };
    std::vector<int> percents;
    QObject::connect(window.bbProgress, &QProgressBar::valueChanged, [&](int percent) {
        percents.push_back(percent);
        note();
    });
    TDataFile* file = InternalObject<TDataFile>(GetRegion(minsk_)->GetDataFile(0));
    const TDataProgressEvent forward = file->OnProgress;
    QStringList stepsBeforeLoading;
    file->OnProgress = [&](const QString& step, int percent) {
        stepsBeforeLoading << window.barStatus->PanelText(TfrmMain::kPanelStep);
        note();
        forward(step, percent);
    };
    search_.ChooseByEnter(minsk_);
    ASSERT_FALSE(stepsBeforeLoading.isEmpty());
    EXPECT_EQ(stepsBeforeLoading.first(), "Loading data");
    EXPECT_TRUE(findOff);
    EXPECT_TRUE(progressShown);
    ASSERT_GE(percents.size(), 5u);
    EXPECT_EQ(std::vector<int>(percents.end() - 5, percents.end()),
              (std::vector<int>{20, 40, 60, 80, 100}));
    EXPECT_TRUE(window.bbFind->isEnabled());
    EXPECT_TRUE(window.barProgress->isHidden());
    EXPECT_EQ(window.barStatus->PanelText(TfrmMain::kPanelStep), "");
}

// The loading reports let the window take input; a choice or a search made then would meet
// the directory's files half loaded, so neither starts.
TEST_F(DirectoryTreeTest, WhileADirectoryLoadsNoOtherChoiceOrSearchStarts) {
    TfrmMain& window = search_.Window();
    TDataFile* file = InternalObject<TDataFile>(GetRegion(minsk_)->GetDataFile(0));
    const TDataProgressEvent forward = file->OnProgress;
    bool acted = false;
    file->OnProgress = [&](const QString& step, int percent) {
        if (!acted) {
            acted = true;
            QTest::keyClicks(QueryEdit(window, "bbeditLastName"), "Ivanov");
            QTest::keyClick(QueryEdit(window, "bbeditLastName"), Qt::Key_Return);
            search_.ChooseByEnter(brest_);
        }
        forward(step, percent);
    };
    search_.ChooseByEnter(minsk_);
    ASSERT_TRUE(acted);
    EXPECT_EQ(search_.Window().FCurrentRegion, minsk_);
    EXPECT_EQ(Tree().bbRegions->text(), "Minsk");
    EXPECT_TRUE(Enabled("bbeditLastName"));
    EXPECT_EQ(Lookup("bbeditLastName"), (QStringList{"Ivanov", "Ivanova", "Petrov"}));
    EXPECT_TRUE(window.QuerySearch->Queries().Items().empty());

    // Afterwards both work again.
    search_.ChooseByEnter(brest_);
    EXPECT_EQ(search_.Window().FCurrentRegion, brest_);
}

TEST_F(DirectoryTreeTest, AllDirectoriesKeepsTheLastListsAndTheSameChoiceDoesNothing) {
    search_.ChooseByEnter(minsk_);
    search_.ChooseByEnter(RegionCount());
    EXPECT_EQ(search_.Window().FCurrentRegion, -1);
    EXPECT_EQ(Tree().bbRegions->text(), "All Directories");
    EXPECT_EQ(Lookup("bbeditLastName").size(), 3);
    EXPECT_TRUE(search_.Window().bbFind->isEnabled());

    // Chosen again after the top row, the directory refills its lists...
    SetLookupItems(QueryEdit(search_.Window(), "bbeditLastName"), {});
    search_.ChooseByEnter(minsk_);
    EXPECT_EQ(Lookup("bbeditLastName").size(), 3);
    // ...but chosen while it is current, nothing happens.
    SetLookupItems(QueryEdit(search_.Window(), "bbeditLastName"), {});
    search_.ChooseByEnter(minsk_);
    EXPECT_TRUE(Lookup("bbeditLastName").isEmpty());
}

TEST_F(DirectoryTreeTest, MovingTheFocusChoosesNothing) {
    search_.Window().tlRegions->expandAll();
    search_.Window().tlRegions->setFocus();
    QTest::keyClick(search_.Window().tlRegions, Qt::Key_Down);
    QTest::keyClicks(search_.Window().tlRegions, "zh");
    EXPECT_EQ(Tree().FocusedRecord(), SearchWindow::IndexOfRegion(SearchWindow::kZhodino));
    EXPECT_EQ(search_.Window().FCurrentRegion, -1);
}

TEST_F(DirectoryTreeTest, TypingFindsRowsInCollapsedNodes) {
    QTest::keyClicks(search_.Window().tlRegions, "Bre");
    EXPECT_EQ(Tree().FocusedRecord(), brest_);
    EXPECT_TRUE(search_.Window().tlRegions->isExpanded(Tree().DataSource->IndexOfRecord(belarus_, 0)));
}

TEST_F(DirectoryTreeTest, OnlyTheTopRowNeverCollapses) {
    QTreeView* tree = search_.Window().tlRegions;
    tree->expandAll();
    const QModelIndex top = Tree().DataSource->IndexOfRecord(RegionCount(), 0);
    const QModelIndex belarus = Tree().DataSource->IndexOfRecord(belarus_, 0);
    tree->collapse(top);
    tree->collapse(belarus);
    EXPECT_TRUE(tree->isExpanded(top));
    EXPECT_FALSE(tree->isExpanded(belarus));
}

struct LastCityCase {
    const char* lastCity;
    int regionId;  // -1: nothing chosen
};

void PrintTo(const LastCityCase& c, std::ostream* os) {
    *os << c.lastCity << " chooses ";
    if (c.regionId == -1) *os << "nothing";
    else *os << "region " << c.regionId;
}

class LastDirectoryTest : public DirectoryTreeTest,
                          public ::testing::WithParamInterface<LastCityCase> {};

TEST_P(LastDirectoryTest, ChoosesTheDirectoryOfTheFileUsedLast) {
    search_.Window().FLastCity = GetParam().lastCity;
    Tree().SelectLastDirectory();
    if (GetParam().regionId < 0) {
        EXPECT_EQ(search_.Window().FCurrentRegion, -1);
        EXPECT_EQ(Tree().FocusedRecord(), RegionCount());
        EXPECT_TRUE(search_.Window().tlRegions->isExpanded(
            Tree().DataSource->IndexOfRecord(RegionCount(), 0)));
        return;
    }
    const int index = SearchWindow::IndexOfRegion(GetParam().regionId);
    EXPECT_EQ(search_.Window().FCurrentRegion, index);
    EXPECT_EQ(Tree().FocusedRecord(), index);
    EXPECT_EQ(Tree().bbRegions->text(), GetRegion(index)->GetDisplayName());
}

// Belarus lists Minsk's file too, but only its owner matches.
INSTANTIATE_TEST_SUITE_P(LastCity, LastDirectoryTest,
                         ::testing::Values(LastCityCase{"37517.DAT", SearchWindow::kMinsk},
                                           LastCityCase{"375162.dat", SearchWindow::kBrest},
                                           LastCityCase{"3751.dat", -1},
                                           LastCityCase{"", -1}));

TEST(LookupListLimit, AFileThatWouldPassTheLimitIsLeftOutWhole) {
    // Three files of Grodno with 40000, 30000 and 20000 street names, in this order.
    ScopedMainData data{R"(
region 0 bits=3 codes=375
name 0 1033 "Belarus"
region 1 parent=0 codes=375152
name 0 1033 "Grodno"
interval 375152 375152 375152 1 3
)"};
    const struct {
        const char* name;
        int streets;
        const char* prefix;
    } files[] = {{"375152.6.dat", 40000, "A"}, {"375152.7.dat", 30000, "B"},
                 {"375152.dat", 20000, "C"}};
    for (const auto& file : files) {
        std::vector<TPhoneItem> items;
        for (int i = 0; i < file.streets; ++i)
            items.push_back(Item(100000 + i, {}, {}, {}, {}, QString(file.prefix) + QString::number(i)));
        CreatorOptions options;
        options.digits = 6;
        WriteDirectory(data.Program().Folder().File(QString("Data/") + file.name), items, options);
    }
    TfrmMain window;
    const int grodno = SearchWindow::IndexOfRegion(1);
    ASSERT_GE(grodno, 0);
    window.DirectoryTree->SelectRegion(grodno);
    ASSERT_EQ(GetRegion(grodno)->DataFileCount(), 3);
    const QStringList streets = LookupItems(QueryEdit(window, "bbeditStreet"));
    ASSERT_EQ(streets.size(), 60000);
    EXPECT_EQ(streets.first(), "A0");
    EXPECT_EQ(streets.filter(QRegularExpression("^B")).size(), 0);
    EXPECT_EQ(streets.filter(QRegularExpression("^C")).size(), 20000);
}

}  // namespace

// A results tab over hits of directory files built here: the text of every column, the order of
// every column kind, the columns shown, the limit of 3000 hits, the focused hit's status text,
// the selection handed over after sorting, and the menus.

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <gtest/gtest.h>

#include "app/results/phonedatasource.h"
#include "app/results/resultcolumns.h"
#include "app/results/resultsform.h"
#include "app/widgets/gridview.h"
#include "engine/address/addressfactory.h"
#include "engine/datafile/datafile.h"
#include "engine/regions/regioncache.h"
#include "engine/search/searchresults.h"
#include "tests/app/windowtest.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/maindatafixture.h"

namespace {

// Region 0 is the country and region 1 the city under it, the number by which the fixture looks up
// Minsk. The country's second name is the one the country and address columns show.
const char kBelarusPlan[] = R"(
region 0 bits=3 codes=375
name 0 1033 "Belarus"
name 1 1033 "Republic of Belarus"
region 1 parent=0 codes=37517
name 0 1033 "Minsk"
interval 37517 37517 37517 1 3
)";

// Minsk's directory of 7-digit numbers, and a file that belongs to no place (no codes, no
// owner) with the same local number 123456 as Minsk's first entry.
class ResultsTest : public ::testing::Test {
protected:
    ResultsTest() {
        // Paired with StopAddressFormatting in the destructor, so each test starts and ends its
        // own formatting.
        StartAddressFormatting();
        CreatorOptions options;
        options.digits = 7;
        // The entries are chosen for their differences: ivanov and petrov in small letters test
        // case, building 12 comes with the additions A, 2 and bis, and 123456 has six digits in a
        // directory of seven.
        WriteDirectory(program_.Program().Folder().File("Data/37517.dat"),
                       {Item(123456, "Ivanov", "Ivan", "Petrovich", "Minsk", "Lenina", 12, "A", 5),
                        Item(2345678, "petrov", "", "", "Minsk", "Lenina", 12, "2", 7, "b"),
                        Item(3456789, "Sidorov", "", "", "Borovliany", "Mira", 12, "bis"),
                        Item(4567890, "ivanov", "", "", "Minsk", "Avenue")},
                       options);
        WriteDirectory(program_.Program().Folder().File("Other/plain.dat"),
                       {Item(123456, "Adamov", "", "", "Zaslavl", "Mira")}, options);
        // Comes after the files are written, because it reads the Data folder. The file under
        // Other is not found that way and is opened by its path, so it belongs to no region.
        LoadDataFiles();
        minsk_ = FindCachedRegion(1)->GetDataFile(0);
        plain_ = TDataFile::CreateDataFile(program_.Program().Folder().File("Other/plain.dat"));
    }
    ~ResultsTest() override { StopAddressFormatting(); }

    // Hits: Minsk's records 0 to 3, then the plain file's record.
    TSearchResults* AllHits() {
        // The hit numbers 0 to 4 used by the tests are positions in this order, so hit 4 is the
        // plain file's entry.
        auto* results = new TSearchResults;
        for (std::uint32_t record = 0; record < 4; ++record) results->AddHit(minsk_, record);
        results->AddHit(plain_, 0);
        return results;
    }
    // Repeats the four records in turn, so thousands of hits need no large directory.
    TSearchResults* RepeatedHits(int count) {
        auto* results = new TSearchResults;
        for (int i = 0; i < count; ++i) results->AddHit(minsk_, i % 4);
        return results;
    }
    // The form is really shown, because isVisible() on its parts is false as long as the window is
    // hidden.
    TfrmResults& Show(TSearchResults* results) {
        form_.SetResults(results);
        form_.resize(900, 400);
        form_.show();
        return form_;
    }
    // Lists hit numbers from the top row down. A group's heading row has no hit and gives -1.
    std::vector<int> ShownHits() const {
        std::vector<int> hits;
        for (int row = 0; row < form_.tvResults->model()->rowCount(); ++row)
            hits.push_back(form_.gridResults->RecordAt(row));
        return hits;
    }

    // Declared first, so the program folder exists before the constructor's body writes to it and
    // outlasts the data files and the form.
    ScopedMainData program_{kBelarusPlan};
    IPtr<IDataFile> minsk_;
    IPtr<IDataFile> plain_;
    TfrmResults form_;
};

struct ValueCase {
    int hit;
    int column;
    const char* text;
};

TEST_F(ResultsTest, EveryColumnShowsItsValue) {
    Show(AllHits());
    // Seven digits turn 123456 into 0123456. Minsk's code 37517 without the country's 375 leaves
    // the 17 in brackets, while the plain file has no codes and shows the bare number. A letter
    // joins the building with a dash, a digit with a slash, a longer word with a space, and a
    // missing building reads 0.
    const ValueCase cases[] = {
        {0, colPhone, "0123456"},
        {0, colFullPhone, "+375 (17) 0123456"},
        {4, colFullPhone, "0123456"},
        {0, colLastName, "Ivanov"},
        {0, colFirstName, "Ivan"},
        {0, colMiddleName, "Petrovich"},
        {0, colStreet, "Lenina"},
        {0, colTown, "Minsk"},
        {0, colBuilding, "12-A"},
        {1, colBuilding, "12/2"},
        {2, colBuilding, "12 bis"},
        {3, colBuilding, "0"},
        {0, colFlat, "5"},
        {1, colFlat, "7-b"},
        {0, colFullName, "Ivanov Ivan Petrovich"},
        {0, colAddress, "Lenina, 12-A, 5, Minsk"},
        {0, colCity, "Minsk"},
        {0, colCountry, "Republic of Belarus"},
        {0, colFullAddress, "Lenina, 12-A, 5, Minsk, Minsk, Republic of Belarus"},
        {4, colCity, ""},
        {4, colCountry, ""},
    };
    for (const ValueCase& c : cases)
        EXPECT_EQ(form_.DataSource()->GetValue(c.hit, c.column).toStdString(), c.text)
            << "hit " << c.hit << " column " << c.column;
}

TEST_F(ResultsTest, ColumnsHaveTheirCaptionsAndPlaces) {
    Show(AllHits());
    QHeaderView* header = form_.tvResults->horizontalHeader();
    // logicalIndex turns a place on screen into a column, so these lines fix the order the user
    // sees.
    EXPECT_EQ(header->logicalIndex(0), colPhone);
    EXPECT_EQ(header->logicalIndex(1), colFullPhone);
    EXPECT_EQ(header->logicalIndex(13), colCity);
    EXPECT_EQ(form_.tvResults->model()->headerData(colFullPhone, Qt::Horizontal).toString(),
              "International Phone");
    EXPECT_EQ(form_.lblTooMuchPhones->text(),
              "Too much phones were found. Fltering, sorting and grouping are impossible.");
}

struct OrderCase {
    const char* name;
    int column;
    // The expected hit numbers from the top row to the bottom one.
    std::vector<int> hits;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class ResultsOrderTest : public ResultsTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ResultsOrderTest, SortingFollowsTheColumnsOrder) {
    Show(AllHits());
    form_.gridResults->SortBy(GetParam().column, Qt::AscendingOrder);
    EXPECT_EQ(ShownHits(), GetParam().hits);
}

// Equal values keep the order of the hits. By last name Adamov (4) leads, Ivanov (0) and ivanov
// (3) are equal, then petrov (1) and Sidorov (2). By full name hit 3 passes hit 0, since its first
// name is empty. By building, hits 3 and 4 have number 0, then come the three of number 12 with 2,
// A and bis.
INSTANTIATE_TEST_SUITE_P(
    Columns, ResultsOrderTest,
    ::testing::Values(
        // The international phone orders by the local number: equal ones of two places together.
        OrderCase{"InternationalPhoneByLocalNumber", colFullPhone, {0, 4, 1, 2, 3}},
        OrderCase{"LastNameIgnoringCase", colLastName, {4, 0, 3, 1, 2}},
        OrderCase{"BuildingByNumberThenAddition", colBuilding, {3, 4, 1, 0, 2}},
        OrderCase{"AddressNotSortable", colAddress, {0, 1, 2, 3, 4}},
        OrderCase{"FullNameByLastFirstMiddle", colFullName, {4, 3, 0, 1, 2}},
        OrderCase{"CityAllEqual", colCity, {0, 1, 2, 3, 4}},
        OrderCase{"InternationalAddressAllEqual", colFullAddress, {0, 1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsTest, AddressesCompareByTownThenStreet) {
    Show(AllHits());
    // Compare is called directly because sorting by the address column leaves the rows as they
    // are. Its first two arguments are hit numbers, and just the sign of the result counts.
    TPhoneDataSource& source = *form_.DataSource();
    EXPECT_LT(source.Compare(2, 0, colAddress), 0);  // Borovliany before Minsk
    EXPECT_LT(source.Compare(3, 0, colAddress), 0);  // Avenue before Lenina, both in Minsk
    EXPECT_GT(source.Compare(0, 1, colAddress), 0);  // 12 A after 12 2, same street
}

TEST_F(ResultsTest, GroupingByTheInternationalAddressMakesOneGroup) {
    Show(AllHits());
    form_.gridResults->GroupBy(colFullAddress);
    // The five addresses compare as equal, so they fall into one group: its heading row first,
    // then the hits in their old order. The heading takes its text from the first hit.
    EXPECT_EQ(ShownHits(), (std::vector<int>{-1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(form_.tvResults->model()->index(0, colPhone).data().toString().toStdString(),
              "International Address: Lenina, 12-A, 5, Minsk, Minsk, Republic of Belarus");
}

TEST_F(ResultsTest, NameAndAddressColumnsFollowThePartsOfTheFiles) {
    // ColumnVisible is shared by the whole program, so it is put back at the end for the tests
    // that follow.
    const auto saved = ColumnVisible;
    // With each choice switched off, full name and address still show because the file has those
    // parts, and the phone shows regardless. The last name obeys the choice and is hidden.
    ColumnVisible.fill(false);
    auto* namesOnly = new TSearchResults;
    namesOnly->AddHit(minsk_, 0);
    Show(namesOnly);
    QHeaderView* header = form_.tvResults->horizontalHeader();
    EXPECT_FALSE(header->isSectionHidden(colFullName));
    EXPECT_FALSE(header->isSectionHidden(colAddress));
    EXPECT_TRUE(header->isSectionHidden(colLastName));
    EXPECT_FALSE(header->isSectionHidden(colPhone));

    ColumnVisible.fill(true);
    const QString path = program_.Program().Folder().File("Other/numbers.dat");
    // These entries have numbers alone, so full name and address stay hidden although each column
    // is now switched on.
    WriteDirectory(path, {Item(1), Item(2)});
    auto* numbersOnly = new TSearchResults;
    numbersOnly->AddHit(TDataFile::CreateDataFile(path), 1);
    form_.SetResults(numbersOnly);
    EXPECT_TRUE(header->isSectionHidden(colFullName));
    EXPECT_TRUE(header->isSectionHidden(colAddress));
    EXPECT_FALSE(header->isSectionHidden(colLastName));
    ColumnVisible = saved;
}

struct LimitCase {
    int hits;
    bool allowed;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.hits << " hits: " << (c.allowed ? "sorting allowed" : "sorting stopped");
}

class ResultsLimitTest : public ResultsTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ResultsLimitTest, BannerShowsExactlyWhenTheGridCannotSort) {
    Show(RepeatedHits(GetParam().hits));
    EXPECT_EQ(form_.gridResults->DataOperationsAllowed(), GetParam().allowed);
    EXPECT_EQ(form_.Panel1->isVisible(), !GetParam().allowed);
}

// 3000 is the last number of hits that may be sorted, 3001 the first that may not.
INSTANTIATE_TEST_SUITE_P(Limit, ResultsLimitTest,
                         ::testing::Values(LimitCase{3000, true}, LimitCase{3001, false}));

TEST_F(ResultsTest, StatusCountsTheHitsPositionAfterSorting) {
    Show(AllHits());
    QSignalSpy status(&form_, &TfrmResults::StatusTextChanged);
    form_.gridResults->SortBy(colLastName, Qt::DescendingOrder);
    form_.tvResults->setCurrentIndex(form_.tvResults->model()->index(0, 0));
    ASSERT_FALSE(status.isEmpty());
    // Descending by last name puts Sidorov on top, which is hit 2. The status counts from 1 in the
    // order of the hits, so it says 3 although the focus is on the first row.
    EXPECT_EQ(status.last().at(0).toString(), "3 of 5");
    EXPECT_EQ(form_.FocusedIndex(), 2);
}

TEST_F(ResultsTest, SelectionAfterSortingHandsOverTheSelectedEntries) {
    Show(AllHits());
    form_.gridResults->SortBy(colPhone, Qt::DescendingOrder);
    // Created after sorting, so the spy holds just the signals of the selections below.
    QSignalSpy single(&form_, &TfrmResults::SingleRowSelected);
    QItemSelectionModel* selection = form_.tvResults->selectionModel();
    const auto selectRow = [&](int row) {
        // Select adds the row to those already chosen, so the second call leaves two rows selected
        // and the signal turns to false.
        selection->select(form_.tvResults->model()->index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    selectRow(0);
    ASSERT_FALSE(single.isEmpty());
    EXPECT_TRUE(single.last().at(0).toBool());
    selectRow(3);
    EXPECT_FALSE(single.last().at(0).toBool());

    auto* target = new TSearchResults;
    // Holds a reference for the length of the test, so the set stays alive after the form has
    // filled it.
    const IPtr<ISearchResults> keep(target);
    form_.FillFromSelection(target);
    // Rows 0 and 3 by descending phone are Minsk's records 3 and 0.
    ASSERT_EQ(target->Count(), 2);
    EXPECT_EQ(target->HitRecordIndex(0), 3);
    EXPECT_EQ(target->HitRecordIndex(1), 0);
    // A hit names its data file by an index into the set's own list, so the file is fetched in two
    // steps.
    EXPECT_EQ(target->GetDataFile(target->HitDataFileIndex(0)), minsk_);
}

TEST_F(ResultsTest, RightClicksOpenTheColumnsMenuOverHeadersAndTheResultsMenuElsewhere) {
    QMenu columns, results;
    columns.addAction("columns");
    results.addAction("results");
    form_.ColumnsMenu = &columns;
    form_.ResultsMenu = &results;
    Show(AllHits());
    struct Case {
        QWidget* where;
        QMenu* opens;
        QMenu* stays;
    };
    // The header and the rows have a viewport each, and the viewport that receives the event
    // decides which menu opens.
    const Case cases[] = {{form_.tvResults->horizontalHeader()->viewport(), &columns, &results},
                          {form_.tvResults->viewport(), &results, &columns}};
    for (const Case& c : cases) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 5), c.where->mapToGlobal(QPoint(10, 5)));
        QCoreApplication::sendEvent(c.where, &event);
        EXPECT_TRUE(c.opens->isVisible());
        EXPECT_FALSE(c.stays->isVisible());
        // Closed again, so that the next case can expect this menu to stay hidden.
        c.opens->hide();
    }
}

}  // namespace

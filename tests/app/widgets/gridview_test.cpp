// The grid: sorting, grouping and filtering through the data source's order and values, the
// record behind each row, and the limit above which all three are off.

#include <QAbstractItemModelTester>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

#include "app/widgets/griddatasource.h"
#include "app/widgets/gridfilterbox.h"
#include "app/widgets/gridgroupbox.h"
#include "app/widgets/gridgroupproxy.h"
#include "app/widgets/gridheader.h"
#include "app/widgets/gridview.h"
#include "tests/app/windowtest.h"

namespace {

// The columns in table order; `kColumns` is their number, not a column.
enum Column { colNumber, colName, colPlace, kColumns };

struct Entry {
    int number;
    QString name;
    QString place;
};

// Numbers order as numbers (so "10" follows "9"), names ignore letter case, and every place is
// equal to every other, as the grids' derived columns are.
class EntrySource : public TGridDataSource {
public:
    explicit EntrySource(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    // Announced as a reset, so the grid drops what it holds by row and reads the records again.
    // The entries may change only between the two calls, as views and proxies must not see half of
    // a change.
    void Replace(std::vector<Entry> entries) {
        beginResetModel();
        entries_ = std::move(entries);
        endResetModel();
    }
    // A valid parent has no rows: the source is a flat table, and the model tester insists that
    // its cells have no children.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(entries_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kColumns;
    }
    // Values are plain text, numbers included. The grid thus filters by "9" as a text, while the
    // order comes from Compare().
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const Entry& e = entries_[index.row()];
        switch (index.column()) {
        case colNumber: return QString::number(e.number);
        case colName: return e.name;
        default: return e.place;
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // `value()` gives an empty string for a section out of range, where indexing would fail.
        return QStringList{"Number", "Name", "Place"}.value(section);
    }
    // Takes rows of the source, not of the table. A negative, zero or positive result orders the
    // records; the difference of numbers cannot overflow with the small values used here. Places
    // compare equal even when their texts differ, which the grouping and filter tests build on.
    int Compare(int row1, int row2, int column) const override {
        const Entry& a = entries_[row1];
        const Entry& b = entries_[row2];
        switch (column) {
        case colNumber: return a.number - b.number;
        case colName: return a.name.compare(b.name, Qt::CaseInsensitive);
        default: return 0;
        }
    }

private:
    std::vector<Entry> entries_;
};

// The expected lists below hold positions in this list, 0 to 4. Records 1 and 4 share the number 9
// and the name Adams apart from its case, and 0 and 2 are both Smith apart from the case, so ties
// occur in both columns.
std::vector<Entry> SmallEntries() {
    return {{10, "smith", "Minsk"}, {9, "Adams", "Brest"}, {30, "Smith", "Minsk"},
            {2, "brown", "Gomel"},  {9, "adams", "Minsk"}};
}

// Numbers run down from `count` to 1, so sorting by number reverses the records, and names repeat
// in a cycle of seven. With 20 records the first is 20 "N0" and the last 1 "N5".
std::vector<Entry> ManyEntries(int count) {
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({count - i, QStringLiteral("N%1").arg(i % 7), "X"});
    return entries;
}

class GridViewTest : public ::testing::Test {
protected:
    // The tester watches the model that the table has at this point and aborts the run at the
    // first broken model rule, so tests without checks of their own on the model still exercise
    // it.
    GridViewTest() : source_(SmallEntries()) {
        grid_.resize(600, 300);
        grid_.SetDataSource(&source_);
        grid_.show();
        tester_ = std::make_unique<QAbstractItemModelTester>(
            grid_.Table()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // Gives the record behind each table row from the top down, with -1 standing for a group row.
    // Folded records do not appear.
    std::vector<int> ShownRecords() const {
        std::vector<int> records;
        for (int row = 0; row < grid_.Table()->model()->rowCount(); ++row)
            records.push_back(grid_.RecordAt(row));
        return records;
    }
    QString CellText(int row, int column) const {
        return grid_.Table()->model()->index(row, column).data().toString();
    }
    // The click goes to the header's viewport, which is the widget that receives the mouse, 20
    // pixels into the section from its left edge. A scrolled header is allowed for, as the
    // position is relative to the viewport.
    void ClickHeader(int column) {
        QHeaderView* header = grid_.Header();
        const QPoint centre(header->sectionViewportPosition(column) + 20, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    }
    // Sends the events of a drag straight to the group box, as a real drag would wait for the
    // mouse. The payload is the column number as text under the header's own type, and the enter
    // event goes first, as in a real drag.
    void DropColumnOnGroupBox(int column) {
        QMimeData mime;
        mime.setData(TGridHeader::kColumnMimeType, QByteArray::number(column));
        const QPointF at(5, 5);
        QDragEnterEvent enter(at.toPoint(), Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(grid_.GroupBox(), &enter);
        QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(grid_.GroupBox(), &drop);
    }

    // The order matters at destruction: the tester goes first, then the grid, and the source that
    // both depend on last.
    EntrySource source_;
    TGridView grid_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

TEST_F(GridViewTest, ShowsTheSourceOrderUntilSorted) {
    EXPECT_EQ(ShownRecords(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(grid_.Header()->isSortIndicatorShown());
}

struct SortCase {
    const char* what;
    Column column;
    std::vector<int> ascending;
};

void PrintTo(const SortCase& c, std::ostream* os) { *os << c.what; }

class GridSortTest : public GridViewTest, public ::testing::WithParamInterface<SortCase> {};

// The first click sorts up and the second down. The expected descending order is computed from the
// ascending one rather than reversed, because reversing would also swap equal records.
TEST_P(GridSortTest, HeaderClicksSortUpAndDownThroughCompare) {
    const SortCase& c = GetParam();
    ClickHeader(c.column);
    EXPECT_EQ(ShownRecords(), c.ascending);
    ClickHeader(c.column);
    // By number, {3, 1, 4, 0, 2} becomes {2, 0, 1, 4, 3}: records 1 and 4, both 9, keep their
    // order.
    std::vector<int> descending = c.ascending;
    // Records that compare equal keep their order in both directions.
    std::stable_sort(descending.begin(), descending.end(), [&](int a, int b) {
        return source_.Compare(a, b, c.column) > 0;
    });
    EXPECT_EQ(ShownRecords(), descending);
    EXPECT_EQ(grid_.Header()->sortIndicatorOrder(), Qt::DescendingOrder);
}

// The numbers 2, 9, 9, 10, 30 belong to records 3, 1, 4, 0, 2; compared as texts, "10" would come
// first. Among the names, Adams (1) precedes adams (4) because it comes first in the source.
INSTANTIATE_TEST_SUITE_P(
    Columns, GridSortTest,
    ::testing::Values(SortCase{"NumbersAsNumbers", colNumber, {3, 1, 4, 0, 2}},
                      SortCase{"NamesWithoutCase", colName, {1, 4, 3, 0, 2}},
                      SortCase{"AllEqualKeepTheirOrder", colPlace, {0, 1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(GridViewTest, SeveralSortKeysHoldAcrossARefill) {
    // The first key decides and the second settles its ties: of the two Smiths, 30 (record 2)
    // comes before 10 (record 0). The Adams records tie in both keys and keep the source's order.
    // After the refill the same keys put "a" 3 before "a" 2 before "b", which is {2, 1, 0}.
    grid_.SortByKeys({{colName, Qt::AscendingOrder}, {colNumber, Qt::DescendingOrder}});
    EXPECT_EQ(ShownRecords(), (std::vector<int>{1, 4, 3, 2, 0}));
    source_.Replace({{1, "b", "X"}, {2, "a", "X"}, {3, "a", "X"}});
    EXPECT_EQ(ShownRecords(), (std::vector<int>{2, 1, 0}));
}

TEST_F(GridViewTest, GroupRowsStartAtTheFirstShownColumn) {
    grid_.SetColumnHidden(colNumber, true);
    grid_.GroupBy(colPlace);
    ASSERT_TRUE(grid_.Table()->model()->index(0, 0).data(TGridGroupProxy::kGroupRowRole).toBool());
    // With the number column hidden, the group row's text begins at the name column and spans the
    // two columns left.
    EXPECT_EQ(grid_.Table()->columnSpan(0, colName), kColumns - 1);
}

TEST_F(GridViewTest, EmptyTextShowsWhileThereAreNoRecords) {
    grid_.SetEmptyText("<none>");
    const auto* text = grid_.findChild<QLabel*>("emptyText");
    EXPECT_FALSE(text->isVisible());
    source_.Replace({});
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->text(), "<none>");
    source_.Replace(SmallEntries());
    EXPECT_FALSE(text->isVisible());
}

TEST_F(GridViewTest, ColumnsWithoutSortingIgnoreHeaderClicks) {
    // The other options keep their defaults, so this switches off sorting alone.
    grid_.SetColumnOptions(colName, {.Sorting = false});
    ClickHeader(colName);
    EXPECT_EQ(ShownRecords(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(grid_.Header()->isSortIndicatorShown());
}

TEST_F(GridViewTest, GroupsRunsOfEqualRecordsUnderCaptionAndValue) {
    // Sorting down by number gives {2, 0, 1, 4, 3}. Grouping by name then splits that into Adams
    // (1, 4), brown (3) and Smith (2, 0). The last caption reads "Smith" and not "smith" because
    // record 2, with 30, comes first in its group.
    grid_.SortBy(colNumber, Qt::DescendingOrder);
    DropColumnOnGroupBox(colName);
    ASSERT_EQ(grid_.GroupColumn(), colName);
    // Groups follow the group column, records inside a group the sort column; the group row
    // shows the value of its first record.
    EXPECT_EQ(ShownRecords(), (std::vector<int>{-1, 1, 4, -1, 3, -1, 2, 0}));
    EXPECT_EQ(CellText(0, colNumber), "Name: Adams");
    EXPECT_EQ(CellText(3, colNumber), "Name: brown");
    EXPECT_EQ(CellText(5, colNumber), "Name: Smith");
    EXPECT_EQ(grid_.GroupBox()->UngroupButton()->text(), "Name");

    // Folding takes away the rows of records 1 and 4 and leaves their group row. Ungrouping brings
    // them back in the order of the sort column, which grouping had not discarded.
    grid_.SetGroupExpanded(0, false);
    EXPECT_EQ(ShownRecords(), (std::vector<int>{-1, -1, 3, -1, 2, 0}));
    grid_.GroupBox()->UngroupButton()->click();
    EXPECT_EQ(ShownRecords(), (std::vector<int>{2, 0, 1, 4, 3}));
}

TEST_F(GridViewTest, AClickOnAGroupRowFoldsIt) {
    grid_.GroupBy(colName);
    const QRect groupRow = grid_.Table()->visualRect(grid_.Table()->model()->index(0, 0));
    QTest::mouseClick(grid_.Table()->viewport(), Qt::LeftButton, {}, groupRow.center());
    EXPECT_EQ(ShownRecords(), (std::vector<int>{-1, -1, 3, -1, 0, 2}));
}

// Groups are formed by Compare(), not by text: Minsk, Brest and Gomel compare equal here, so they
// fall into one group.
TEST_F(GridViewTest, AColumnAllEqualMakesOneGroup) {
    grid_.GroupBy(colPlace);
    EXPECT_EQ(ShownRecords(), (std::vector<int>{-1, 0, 1, 2, 3, 4}));
}

TEST_F(GridViewTest, ColumnsWithoutGroupingAreRefused) {
    grid_.SetColumnOptions(colNumber, {.Grouping = false});
    DropColumnOnGroupBox(colNumber);
    EXPECT_EQ(grid_.GroupColumn(), -1);
    EXPECT_EQ(ShownRecords(), (std::vector<int>{0, 1, 2, 3, 4}));
}

// Values are made distinct by their text but ordered by Compare(). The two 9s give one entry and
// 10 follows 9; the places compare equal, so they stand in the order of their first appearance.
TEST_F(GridViewTest, FilterOffersDistinctValuesInColumnOrder) {
    EXPECT_EQ(grid_.FilterValues(colNumber), (QStringList{"2", "9", "10", "30"}));
    EXPECT_EQ(grid_.FilterValues(colPlace), (QStringList{"Minsk", "Brest", "Gomel"}));
}

TEST_F(GridViewTest, FilterFromTheDropDownShowsInTheFilterBoxUntilCleared) {
    const QRect button = grid_.Header()->FilterButtonRect(colPlace);
    // An empty rectangle means that the column has no drop-down, and a click at its centre would
    // hit something else.
    ASSERT_FALSE(button.isEmpty());
    QTest::mouseClick(grid_.Header()->viewport(), Qt::LeftButton, {}, button.center());
    QMenu* menu = grid_.FilterMenu();
    ASSERT_TRUE(menu->isVisible());
    QAction* minsk = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == "Minsk") minsk = action;
    ASSERT_NE(minsk, nullptr);
    minsk->trigger();
    // Triggering an action from code does not close its menu, so it is hidden here before the
    // filter box is examined.
    menu->hide();

    EXPECT_EQ(ShownRecords(), (std::vector<int>{0, 2, 4}));
    EXPECT_TRUE(grid_.FilterBox()->isVisible());
    EXPECT_EQ(grid_.FilterBox()->Text(), "[Place] = 'Minsk'");

    // Filters of several columns must all match, and the text is matched with its case: of the
    // Minsk records 0, 2 and 4, record 0 is "smith" and drops out. The filter text names the
    // columns in column order, not in the order they were set.
    grid_.SetFilter(colName, "Smith");
    EXPECT_EQ(ShownRecords(), (std::vector<int>{2}));
    EXPECT_EQ(grid_.FilterText(), "[Name] = 'Smith' and [Place] = 'Minsk'");

    grid_.FilterBox()->ClearButton()->click();
    EXPECT_EQ(ShownRecords(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(grid_.FilterBox()->isVisible());
}

TEST_F(GridViewTest, FilterKeepsTheSortOrder) {
    grid_.SortBy(colNumber, Qt::AscendingOrder);
    grid_.SetFilter(colPlace, "Minsk");
    grid_.RemoveFilter(colPlace);
    EXPECT_EQ(ShownRecords(), (std::vector<int>{3, 1, 4, 0, 2}));
}

TEST_F(GridViewTest, ColumnsWithoutFilteringHaveNoDropDown) {
    grid_.SetColumnOptions(colNumber, {.Filtering = false});
    EXPECT_TRUE(grid_.Header()->FilterButtonRect(colNumber).isEmpty());
    // The option also refuses a filter set from code, not just the one chosen in the drop-down.
    grid_.SetFilter(colNumber, "9");
    EXPECT_EQ(grid_.FilterText(), "");
}

TEST_F(GridViewTest, FocusAndSelectionStayWithTheirRecordsAcrossSortingAndGrouping) {
    // Focusing record 2 selects its row as well, and record 3 is added to it. Sorting by number
    // then moves record 3 to the first row and record 2 to the last, so a focus or selection kept
    // by row would now point at other records.
    grid_.FocusRecord(2);
    grid_.Table()->selectionModel()->select(
        grid_.Table()->model()->index(grid_.RowOf(3), 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid_.SortBy(colNumber, Qt::AscendingOrder);
    EXPECT_EQ(grid_.FocusedRecord(), 2);
    EXPECT_EQ(grid_.SelectedRecords(), (std::vector<int>{2, 3}));
    grid_.GroupBy(colName);
    EXPECT_EQ(grid_.FocusedRecord(), 2);
    // Group rows have shifted the rows once more. The answer is still {2, 3}, although record 3
    // stands above record 2 in the table.
    EXPECT_EQ(grid_.SelectedRecords(), (std::vector<int>{2, 3}));
}

TEST_F(GridViewTest, OverlappingSelectionsCountEachRowOnce) {
    QItemSelectionModel* selection = grid_.Table()->selectionModel();
    // Adds to the selection without clearing it and covers cells of column 0 alone. Row 1 is
    // therefore selected twice and then once more as part of rows 0 to 2.
    const auto select = [&](int top, int bottom) {
        QItemSelection ranges;
        ranges.append(QItemSelectionRange(grid_.Table()->model()->index(top, 0),
                                          grid_.Table()->model()->index(bottom, 0)));
        selection->select(ranges, QItemSelectionModel::Select);
    };
    select(1, 1);
    select(1, 1);
    EXPECT_TRUE(grid_.OneRowSelected());
    select(0, 2);
    EXPECT_FALSE(grid_.OneRowSelected());
    EXPECT_EQ(grid_.SelectedRecords(), (std::vector<int>{0, 1, 2}));
}

TEST_F(GridViewTest, ReportsTheRecordOfTheFocusedRow) {
    // After the sort, row 0 holds record 3, which has the number 2. Grouping by name moves the
    // focus along with its record and reports nothing, so the second report comes from the group
    // row now at row 0 and is -1.
    grid_.SortBy(colNumber, Qt::AscendingOrder);
    std::vector<int> reported;
    QObject::connect(&grid_, &TGridView::FocusedRecordChanged,
                     [&](int record) { reported.push_back(record); });
    grid_.Table()->setCurrentIndex(grid_.Table()->model()->index(0, 0));
    grid_.GroupBy(colName);
    grid_.Table()->setCurrentIndex(grid_.Table()->model()->index(0, 0));
    EXPECT_EQ(reported, (std::vector<int>{3, -1}));
}

// A number of records and whether sorting, grouping and filtering still work with it.
struct LimitCase {
    int records;
    bool allowed;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.records << " records: " << (c.allowed ? "operations allowed" : "operations stopped");
}

class GridLimitTest : public GridViewTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(GridLimitTest, SortingGroupingAndFilteringStopAboveTheLimit) {
    // Sorted while the grid is still small: a refill above the limit has to drop this key, and one
    // at the limit has to keep it.
    grid_.SortBy(colName, Qt::AscendingOrder);
    source_.Replace(ManyEntries(GetParam().records));
    const bool allowed = GetParam().allowed;
    EXPECT_EQ(grid_.DataOperationsAllowed(), allowed);
    EXPECT_EQ(grid_.SortKey().has_value(), allowed);
    EXPECT_EQ(grid_.GroupBox()->isVisible(), allowed);
    EXPECT_EQ(grid_.Header()->FilterButtonRect(colPlace).isEmpty(), !allowed);
    // Above the limit the table reads the records directly, in their own order.
    EXPECT_EQ(grid_.Table()->model() == &source_, !allowed);

    // Above the limit these three calls must be ignored. Row 0 tells the two states apart: it is a
    // group row (-1) where grouping took place and record 0 where it did not.
    grid_.SortBy(colNumber, Qt::AscendingOrder);
    grid_.GroupBy(colName);
    grid_.SetFilter(colPlace, "X");
    EXPECT_EQ(grid_.RecordAt(0), allowed ? -1 : 0);
    EXPECT_EQ(grid_.GroupColumn(), allowed ? colName : -1);
    EXPECT_EQ(grid_.FilterText().isEmpty(), !allowed);
}

// The limit itself still belongs to the allowed side; one record more stops the operations.
INSTANTIATE_TEST_SUITE_P(Limit, GridLimitTest,
                         ::testing::Values(LimitCase{TGridView::kMaxRowsForDataOperations, true},
                                           LimitCase{TGridView::kMaxRowsForDataOperations + 1,
                                                     false}));

TEST_F(GridViewTest, AFixedColumnSharesTheTablesRowsAndSelectionThroughModelChanges) {
    grid_.SetFixedColumn(colNumber);
    // The first refill exceeds the limit and puts the source itself behind the table; the second,
    // with 5 records, brings the sorting and grouping model back. The fixed column has to follow
    // both changes, or its rows and selection would part from the table's.
    for (int records : {TGridView::kMaxRowsForDataOperations + 1, 5}) {
        source_.Replace(ManyEntries(records));
        QTableView* fixed = grid_.FixedColumnView();
        ASSERT_EQ(fixed->model(), grid_.Table()->model());
        ASSERT_EQ(fixed->selectionModel(), grid_.Table()->selectionModel());
        EXPECT_FALSE(fixed->isColumnHidden(colNumber));
        EXPECT_TRUE(fixed->isColumnHidden(colName));
        grid_.FocusRecord(2);
        EXPECT_TRUE(fixed->selectionModel()->isRowSelected(grid_.RowOf(2), {}));
    }
    // Possible because the last refill was the small one, below the limit.
    grid_.GroupBy(colName);
    // A group row's text starts beside the fixed column.
    EXPECT_EQ(grid_.Table()->columnSpan(0, colName), kColumns - 1);
}

TEST_F(GridViewTest, ModelsPassTheTesterInEveryState) {
    // Leads the model through sorting, grouping, folding, filtering, a refill and back again,
    // while the fixture's tester checks each change and aborts on a broken rule. The final count
    // shows that no filter or group row is left over: 20 records, 20 rows.
    grid_.SortBy(colName, Qt::AscendingOrder);
    grid_.GroupBy(colName);
    grid_.SetGroupExpanded(0, false);
    grid_.SetFilter(colPlace, "Minsk");
    source_.Replace(ManyEntries(20));
    grid_.ClearFilter();
    grid_.Ungroup();
    grid_.ClearSorting();
    EXPECT_EQ(grid_.Table()->model()->rowCount(), 20);
}

}  // namespace

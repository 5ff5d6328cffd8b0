#pragma once
// TGridView: the grid of the results, code-search and correction windows. It shows the records
// of a TGridDataSource in a table and lets the user sort them by a header click, group them by
// dragging a column header to the group box above, and filter them by a value chosen from a
// column's drop-down; the filter shows in the filter box, which clears it. Sorting and grouping
// go through the data source's Compare only, filtering through its values. Above a limit
// (kMaxRowsForDataOperations unless the owner sets another) all three are off and the table
// reads the data source directly, so a large source costs nothing per record.

#include <QWidget>
#include <optional>
#include <vector>

#include "app/widgets/gridsortproxy.h"

class QItemSelectionModel;
class QLabel;
class QMenu;
class QTableView;
class TGridDataSource;
class TGridFilterBox;
class TGridFilterProxy;
class TGridFixedColumn;
class TGridGroupBox;
class TGridGroupProxy;
class TGridHeader;

// What the user may do with a column.
struct TGridColumnOptions {
    bool Sorting = true;
    bool Grouping = true;
    bool Filtering = true;
};

class TGridView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxRowsForDataOperations = 3000;

    explicit TGridView(QWidget* parent = nullptr);
    ~TGridView() override;

    // Shows `source` (not owned). The grid follows the source's resets.
    void SetDataSource(TGridDataSource* source);
    TGridDataSource* DataSource() const { return source_; }
    void SetColumnOptions(int column, TGridColumnOptions options);
    // Hides or shows a column of the table; group rows start at the first column shown.
    void SetColumnHidden(int column, bool hidden);
    TGridColumnOptions ColumnOptions(int column) const;

    // Keeps `column` at the left while the other columns scroll sideways; the table must show
    // it first.
    void SetFixedColumn(int column);
    // The view of the fixed column, or nullptr.
    QTableView* FixedColumnView() const;

    // Whether sorting, grouping and filtering are on: the source has at most as many records as
    // the limit.
    bool DataOperationsAllowed() const { return operationsAllowed_; }
    void SetDataOperationsLimit(int maxRows);
    // Whether the group box shows while grouping is possible; it does unless told otherwise.
    void SetGroupBoxShown(bool shown);
    // The text the table shows while it has no rows; none when empty.
    void SetEmptyText(const QString& text);
    QString EmptyText() const;

    // Each does nothing when the operations are off or the column does not allow it.
    void SortBy(int column, Qt::SortOrder order);
    // Sorts by several columns: a later key counts only while the earlier ones are equal.
    void SortByKeys(std::vector<TGridSortKey> keys);
    void GroupBy(int column);
    void SetFilter(int column, const QString& value);
    void ClearSorting();
    void Ungroup();
    void RemoveFilter(int column);
    void ClearFilter();

    // The first sort key.
    std::optional<TGridSortKey> SortKey() const;
    const std::vector<TGridSortKey>& SortKeys() const { return sortKeys_; }
    int GroupColumn() const;
    // The distinct values of a column in the order of the column, as its drop-down offers them.
    QStringList FilterValues(int column) const;
    // The filter as the filter box shows it; empty without one.
    QString FilterText() const;

    // The record shown in table row `row`; -1 for a group row or no row.
    int RecordAt(int row) const;
    // The table row that shows `record`; -1 when it is filtered out or inside a collapsed group.
    int RowOf(int record) const;
    // The focused record; -1 for none or a group row.
    int FocusedRecord() const;
    // The selected records, in the order of the selection.
    std::vector<int> SelectedRecords() const;
    // Whether exactly one row is selected.
    bool OneRowSelected() const;
    // Selects every row.
    void SelectAll();
    // The selection as the clipboard takes it: a line of the shown columns' captions, then a
    // line of the shown texts of each selected record row, in the rows' order on screen; the
    // cells are separated by tabs.
    QString SelectionText() const;
    // Focuses and selects the row of `record`, nothing when it has none.
    void FocusRecord(int record);
    // Expands or collapses the group headed by table row `row`.
    void SetGroupExpanded(int row, bool expanded);

    QTableView* Table() const { return table_; }
    TGridHeader* Header() const { return header_; }
    TGridGroupBox* GroupBox() const { return groupBox_; }
    TGridFilterBox* FilterBox() const { return filterBox_; }
    QMenu* FilterMenu() const { return filterMenu_; }

signals:
    // The focused record changed; -1 when a group row or no row is focused.
    void FocusedRecordChanged(int record);
    void SelectionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SourceReset();
    void ConnectTable(bool throughProxies);
    void ReportFocus(int record);
    void ApplySortKeys();
    void ShowSortIndicator();
    void HeaderClicked(int column);
    void ShowFilterMenu(int column);
    void UpdateBoxes();
    void UpdateGroupSpans();
    void UpdateEmptyText();
    void TableClicked(const QModelIndex& index);
    // Runs `change` and then focuses and selects again the records that were before.
    template <typename Change>
    void KeepingSelection(Change change);

    TGridDataSource* source_ = nullptr;
    // The proxy chain, built in the constructor.
    TGridFilterProxy* filter_;
    TGridSortProxy* sort_;
    TGridGroupProxy* group_;
    TGridGroupBox* groupBox_;
    TGridFilterBox* filterBox_;
    QTableView* table_;
    TGridHeader* header_;
    QMenu* filterMenu_;
    TGridFixedColumn* fixed_ = nullptr;
    std::vector<TGridColumnOptions> options_;
    std::vector<TGridSortKey> sortKeys_;
    QLabel* emptyText_;
    int operationsLimit_ = kMaxRowsForDataOperations;
    bool groupBoxShown_ = true;
    bool operationsAllowed_ = true;
    bool throughProxies_ = false;
    static constexpr int kNoFocusReported = -2;
    int reportedFocus_ = kNoFocusReported;
};

/*
 * Ties the table, its header and the two boxes to a chain of filter, sort and group proxies, or to
 * the data source alone when it has too many records. A sort, group or filter request changes its
 * stage and then runs ApplySortKeys, all inside KeepingSelection because rows move or disappear.
 * sortKeys_ holds the requested sort without the group column that ApplySortKeys puts in front.
 * Selection and focus are exchanged as record numbers of the source, which RowOf and RecordAt
 * translate to and from table rows. A new or reset source goes through SourceReset, which decides
 * whether operations are allowed and lets ConnectTable pick the model.
 */
#include "app/widgets/gridview.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <set>

#include "app/widgets/griddatasource.h"
#include "app/widgets/gridfilterbox.h"
#include "app/widgets/gridfilterproxy.h"
#include "app/widgets/gridfixedcolumn.h"
#include "app/widgets/gridgroupbox.h"
#include "app/widgets/gridgroupproxy.h"
#include "app/widgets/gridheader.h"

// Members are initialised in the order the class declares them. header_ and emptyText_ are built
// from table_, so its declaration must stay ahead of theirs.
TGridView::TGridView(QWidget* parent)
    : QWidget(parent),
      filter_(new TGridFilterProxy(this)),
      sort_(new TGridSortProxy(this)),
      group_(new TGridGroupProxy(this)),
      groupBox_(new TGridGroupBox(this)),
      filterBox_(new TGridFilterBox(this)),
      table_(new QTableView(this)),
      header_(new TGridHeader(table_)),
      filterMenu_(new QMenu(this)),
      emptyText_(new QLabel(table_->viewport())) {
    // The models, from the records up to the table:
    //   data source -> filter_ (the value chosen per column)
    //               -> sort_   (the group column first, then the sort column; by Compare)
    //               -> group_  (a group row before each run of equal group values) -> table_
    // Above kMaxRowsForDataOperations records the table reads the data source itself.
    sort_->setSourceModel(filter_);
    group_->setSourceModel(sort_);

    table_->setHorizontalHeader(header_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideRight);
    table_->setCornerButtonEnabled(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // All rows share one height, a line of text plus 6 pixels, so none is measured by its
    // contents.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(groupBox_);
    layout->addWidget(filterBox_);
    layout->addWidget(table_, 1);

    connect(header_, &QHeaderView::sectionClicked, this, &TGridView::HeaderClicked);
    connect(header_, &TGridHeader::FilterButtonClicked, this, &TGridView::ShowFilterMenu);
    connect(groupBox_, &TGridGroupBox::ColumnDropped, this, &TGridView::GroupBy);
    connect(groupBox_, &TGridGroupBox::UngroupClicked, this, &TGridView::Ungroup);
    connect(filterBox_, &TGridFilterBox::ClearClicked, this, &TGridView::ClearFilter);
    // The group stage announces each of its changes as a reset, and spans are tied to row numbers,
    // so they are laid again every time.
    connect(group_, &QAbstractItemModel::modelReset, this, &TGridView::UpdateGroupSpans);
    // The keys are applied again once the filter stage has followed a reset of the records (the
    // sort stage, connected before, has then followed it too); sorting earlier would compare
    // records the source no longer has.
    connect(filter_, &QAbstractItemModel::modelReset, this, [this] {
        if (throughProxies_)
            ApplySortKeys();
    });
    connect(table_, &QAbstractItemView::clicked, this, &TGridView::TableClicked);
    // The empty text stands at the top of the rows, across the view.
    emptyText_->setObjectName(QStringLiteral("emptyText"));
    emptyText_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    emptyText_->setForegroundRole(QPalette::PlaceholderText);
    emptyText_->setMargin(4);
    emptyText_->hide();
    // The label lies in the viewport without a layout, so eventFilter has to resize it along with
    // the viewport.
    table_->viewport()->installEventFilter(this);
    UpdateBoxes();
}

TGridView::~TGridView() = default;

// The source is not owned. SourceReset is called by hand at the end because a newly set source
// need not emit a reset. For a source new to the grid, the connection is made before the filter
// stage gets it, so on a later reset the view decides about the limit before the proxies follow.
void TGridView::SetDataSource(TGridDataSource* source) {
    if (source_ != nullptr)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_ != nullptr)
        connect(source_, &QAbstractItemModel::modelReset, this, &TGridView::SourceReset);
    SourceReset();
}

void TGridView::SetColumnOptions(int column, TGridColumnOptions options) {
    if (column < 0)
        return;
    // Columns skipped over get the default options, which allow everything: setting column 4 first
    // makes five entries. The new options govern later requests; a sort, group or filter already
    // in force stays.
    if (column >= static_cast<int>(options_.size()))
        options_.resize(column + 1);
    options_[column] = options;
    UpdateBoxes();
}

void TGridView::SetColumnHidden(int column, bool hidden) {
    header_->setSectionHidden(column, hidden);
    // Group rows start at the first shown column, which may just have changed.
    UpdateGroupSpans();
}

// An earlier fixed column is replaced. The new view has a header and cells of its own, so their
// clicks are connected to the same slots as those of the table.
void TGridView::SetFixedColumn(int column) {
    delete fixed_;
    fixed_ = new TGridFixedColumn(table_, column);
    connect(fixed_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TGridView::HeaderClicked);
    connect(fixed_, &QAbstractItemView::clicked, this, &TGridView::TableClicked);
    fixed_->show();
    UpdateGroupSpans();
}

QTableView* TGridView::FixedColumnView() const { return fixed_; }

// Columns without options of their own, even ones out of range, report that everything is allowed.
// That is why GroupBy checks the range itself.
TGridColumnOptions TGridView::ColumnOptions(int column) const {
    if (column < 0 || column >= static_cast<int>(options_.size()))
        return {};
    return options_[column];
}

void TGridView::ReportFocus(int record) {
    // Regrouping and sorting focus the same record again; that is no change.
    if (record == reportedFocus_)
        return;
    reportedFocus_ = record;
    emit FocusedRecordChanged(record);
}

void TGridView::SourceReset() {
    // This value differs from every record number and from -1, so the next focus report is emitted
    // even if it names the same record number as before the reset.
    reportedFocus_ = kNoFocusReported;
    // The limit is inclusive: with 3000, a source of 3000 records keeps the operations and one of
    // 3001 loses them. No source also turns them off.
    operationsAllowed_ = source_ != nullptr && source_->rowCount() <= operationsLimit_;
    // The table is about to bypass the proxies, so no sort, filter or group may remain in force
    // unseen. They do not come back when a smaller source follows.
    if (!operationsAllowed_) {
        sortKeys_.clear();
        filter_->ClearFilters();
        group_->SetGroupColumn(-1);
    }
    ConnectTable(operationsAllowed_);
    UpdateBoxes();
    UpdateEmptyText();
}

// The new limit takes effect at once: the current source is judged again as though it had just
// been reset.
void TGridView::SetDataOperationsLimit(int maxRows) {
    operationsLimit_ = maxRows;
    SourceReset();
}

void TGridView::SetGroupBoxShown(bool shown) {
    groupBoxShown_ = shown;
    UpdateBoxes();
}

void TGridView::SetEmptyText(const QString& text) {
    emptyText_->setText(text);
    UpdateEmptyText();
}

QString TGridView::EmptyText() const { return emptyText_->text(); }

void TGridView::UpdateEmptyText() {
    // The source is asked, as the proxies may not have followed its reset yet.
    const bool empty = source_ == nullptr || source_->rowCount() == 0;
    emptyText_->setVisible(empty && !emptyText_->text().isEmpty());
    emptyText_->setGeometry(table_->viewport()->rect());
}

bool TGridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_->viewport() && event->type() == QEvent::Resize)
        UpdateEmptyText();
    return QWidget::eventFilter(watched, event);
}

// Switches the table between the end of the proxy chain and the data source itself.
// throughProxies_ is set first because handing the filter stage a source resets it, and the
// handler connected to that reset reads the flag.
void TGridView::ConnectTable(bool throughProxies) {
    throughProxies_ = throughProxies;
    // Setting the same source again would reset the whole chain for nothing. Above the limit the
    // filter stage gets no source, so the proxies do no work per record.
    if (filter_->sourceModel() != (throughProxies ? source_ : nullptr))
        filter_->setSourceModel(throughProxies ? source_ : nullptr);
    QAbstractItemModel* shown = throughProxies ? static_cast<QAbstractItemModel*>(group_) : source_;
    // With the model unchanged the selection model stays too, and connecting to it again would
    // report each change twice.
    if (table_->model() == shown)
        return;
    // setModel creates a new selection model but leaves the old one alive, so the old one is
    // remembered here and deleted after the switch.
    QItemSelectionModel* previous = table_->selectionModel();
    table_->setModel(shown);
    delete previous;
    if (shown == nullptr)
        return;
    QItemSelectionModel* selection = table_->selectionModel();
    connect(selection, &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ReportFocus(RecordRow(current)); });
    connect(selection, &QItemSelectionModel::selectionChanged, this, &TGridView::SelectionChanged);
    // The fixed column follows only now, when the table has its new model and selection model.
    if (fixed_ != nullptr)
        fixed_->Attach();
    UpdateGroupSpans();
}

// Puts the group column first so that equal values become neighbours, as the group stage requires.
// With sort keys 2 descending and 0 ascending, grouping by 0 gives 0 ascending, then 2 descending.
// A key on the group column itself is passed over but stays in sortKeys_, so it counts again after
// ungrouping.
void TGridView::ApplySortKeys() {
    std::vector<TGridSortKey> keys;
    const int groupColumn = group_->GroupColumn();
    if (groupColumn >= 0)
        keys.push_back({groupColumn, Qt::AscendingOrder});
    for (const TGridSortKey& key : sortKeys_)
        if (key.column != groupColumn)
            keys.push_back(key);
    sort_->SetKeys(std::move(keys));
    ShowSortIndicator();
}

// Shows only the first requested key; the group column's own ordering never appears as an arrow.
// The fixed column has a separate header that must agree.
void TGridView::ShowSortIndicator() {
    for (QHeaderView* header : {static_cast<QHeaderView*>(header_),
                                fixed_ ? fixed_->horizontalHeader() : nullptr}) {
        if (header == nullptr)
            continue;
        header->setSortIndicatorShown(!sortKeys_.empty());
        if (!sortKeys_.empty())
            header->setSortIndicator(sortKeys_.front().column, sortKeys_.front().order);
    }
}

// Row numbers do not survive `change`, so focus and selection are noted as record numbers
// beforehand and looked up again afterwards. Records that are filtered out or sit in a collapsed
// group by then drop out of the selection, and a focused group row is not focused again.
template <typename Change>
void TGridView::KeepingSelection(Change change) {
    const int focused = FocusedRecord();
    const std::vector<int> selected = SelectedRecords();
    change();
    QAbstractItemModel* model = table_->model();
    if (model == nullptr)
        return;
    QItemSelection selection;
    for (int record : selected) {
        const int row = RowOf(record);
        if (row >= 0)
            selection.select(model->index(row, 0), model->index(row, model->columnCount() - 1));
    }
    // The ranges are gathered and applied in one call, so listeners do not see the selection grow
    // row by row. Anything selected meanwhile is cleared, even when no record is left to select.
    table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    const int focusedRow = RowOf(focused);
    // NoUpdate moves the focus without touching the selection just restored.
    if (focusedRow >= 0)
        table_->selectionModel()->setCurrentIndex(model->index(focusedRow, 0),
                                                  QItemSelectionModel::NoUpdate);
}

void TGridView::SortBy(int column, Qt::SortOrder order) {
    if (!operationsAllowed_ || !ColumnOptions(column).Sorting)
        return;
    SortByKeys({{column, order}});
}

void TGridView::SortByKeys(std::vector<TGridSortKey> keys) {
    if (!operationsAllowed_)
        return;
    KeepingSelection([&] {
        sortKeys_ = std::move(keys);
        ApplySortKeys();
    });
}

std::optional<TGridSortKey> TGridView::SortKey() const {
    if (sortKeys_.empty())
        return std::nullopt;
    return sortKeys_.front();
}

void TGridView::ClearSorting() {
    if (sortKeys_.empty())
        return;
    KeepingSelection([&] {
        sortKeys_.clear();
        ApplySortKeys();
    });
}

void TGridView::GroupBy(int column) {
    if (!operationsAllowed_ || source_ == nullptr || column < 0 ||
        column >= source_->columnCount() || !ColumnOptions(column).Grouping)
        return;
    KeepingSelection([&] {
        // The column must be set before ApplySortKeys, which reads it back from the group stage.
        // Groups cut from the old order are cut again when the sort stage reports its new layout.
        group_->SetGroupColumn(column);
        ApplySortKeys();
    });
    UpdateBoxes();
}

void TGridView::Ungroup() {
    if (group_->GroupColumn() < 0)
        return;
    // With the group column gone, ApplySortKeys leaves the requested keys alone, or the source's
    // order if there are none.
    KeepingSelection([&] {
        group_->SetGroupColumn(-1);
        ApplySortKeys();
    });
    UpdateBoxes();
}

int TGridView::GroupColumn() const { return group_->GroupColumn(); }

void TGridView::SetFilter(int column, const QString& value) {
    if (!operationsAllowed_ || !ColumnOptions(column).Filtering)
        return;
    // A changed filter hands the sort stage unsorted rows, so the keys are applied again.
    KeepingSelection([&] {
        filter_->SetFilter(column, value);
        ApplySortKeys();
    });
    UpdateBoxes();
}

void TGridView::RemoveFilter(int column) {
    KeepingSelection([&] {
        filter_->RemoveFilter(column);
        ApplySortKeys();
    });
    UpdateBoxes();
}

void TGridView::ClearFilter() {
    KeepingSelection([&] {
        filter_->ClearFilters();
        ApplySortKeys();
    });
    UpdateBoxes();
}

// Reads the source rather than the filtered rows, so a column that is already filtered still
// offers all its values. Records b, a, b give the pairs (b, 0) and (a, 1), which come out as a, b.
QStringList TGridView::FilterValues(int column) const {
    if (source_ == nullptr)
        return {};
    // Each distinct value with the first record that shows it, ordered through that record.
    std::vector<std::pair<QString, int>> values;
    QSet<QString> seen;
    for (int record = 0; record < source_->rowCount(); ++record) {
        QString value = source_->Value(record, column);
        if (!seen.contains(value)) {
            seen.insert(value);
            values.emplace_back(std::move(value), record);
        }
    }
    // Different texts can compare equal; the stable sort then keeps them in the order they were
    // first met.
    std::stable_sort(values.begin(), values.end(), [&](const auto& a, const auto& b) {
        return source_->Compare(a.second, b.second, column) < 0;
    });
    QStringList texts;
    for (const auto& value : values)
        texts.append(value.first);
    return texts;
}

QString TGridView::FilterText() const {
    QStringList conditions;
    for (const auto& [column, value] : filter_->Filters()) {
        const QString caption = source_->headerData(column, Qt::Horizontal).toString();
        // Both texts go into one arg call, so a caption that itself contains %2 is not filled in a
        // second time. A caption Name with the value abc reads [Name] = 'abc'.
        conditions.append(QStringLiteral("[%1] = '%2'").arg(caption, value));
    }
    return conditions.join(tr(" and "));
}

int TGridView::RecordAt(int row) const {
    const QAbstractItemModel* model = table_->model();
    return model == nullptr ? -1 : RecordRow(model->index(row, 0));
}

// Climbs the chain in the order filter, sort, group. A stage that does not show the record returns
// an invalid index, which the later stages pass on, so the final row is -1. The range check comes
// first because the number may stem from a time when the source had more records.
int TGridView::RowOf(int record) const {
    if (source_ == nullptr || record < 0 || record >= source_->rowCount())
        return -1;
    const QModelIndex index = source_->index(record, 0);
    if (!throughProxies_)
        return index.row();
    return group_->mapFromSource(sort_->mapFromSource(filter_->mapFromSource(index))).row();
}

int TGridView::FocusedRecord() const {
    const QItemSelectionModel* selection = table_->selectionModel();
    return selection == nullptr ? -1 : RecordRow(selection->currentIndex());
}

// Group rows can be selected too, but have no record and are left out.
std::vector<int> TGridView::SelectedRecords() const {
    std::vector<int> records;
    const QItemSelectionModel* selection = table_->selectionModel();
    if (selection == nullptr || source_ == nullptr)
        return records;
    // Ranges may overlap; each record counts once, where it was first selected.
    std::vector<bool> taken(source_->rowCount(), false);
    for (const QItemSelectionRange& range : selection->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            const int record = RecordAt(row);
            if (record >= 0 && !taken[record]) {
                taken[record] = true;
                records.push_back(record);
            }
        }
    }
    return records;
}

// Counts distinct rows, so several ranges on one row still make one. Group rows count as well,
// unlike in SelectedRecords. The search ends at the second distinct row.
bool TGridView::OneRowSelected() const {
    const QItemSelectionModel* selection = table_->selectionModel();
    if (selection == nullptr)
        return false;
    int selectedRow = -1;
    for (const QItemSelectionRange& range : selection->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (selectedRow >= 0 && row != selectedRow)
                return false;
            selectedRow = row;
        }
    }
    return selectedRow >= 0;
}

void TGridView::SelectAll() { table_->selectAll(); }

QString TGridView::SelectionText() const {
    const QAbstractItemModel* model = table_->model();
    const QItemSelectionModel* selection = table_->selectionModel();
    if (model == nullptr || selection == nullptr)
        return {};
    const QHeaderView* header = table_->horizontalHeader();
    std::vector<int> columns;
    // Walks the columns as they stand on screen. If the visual order is 2, 0, 1 and column 0 is
    // hidden, the list becomes 2, 1.
    for (int visual = 0; visual < header->count(); ++visual)
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            columns.push_back(header->logicalIndex(visual));
    const auto line = [&](const std::function<QString(int column)>& cell) {
        QStringList cells;
        for (int column : columns) cells << cell(column);
        return cells.join(u'\t') + u'\n';
    };
    QString text = line([&](int column) { return model->headerData(column, Qt::Horizontal).toString(); });
    // The set orders the rows from top to bottom and drops repeats from overlapping ranges,
    // whatever order they were selected in.
    std::set<int> rows;
    for (const QItemSelectionRange& range : selection->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (RecordAt(row) >= 0) rows.insert(row);
    for (int row : rows)
        text += line([&](int column) { return model->index(row, column).data().toString(); });
    return text;
}

// A row of 0 or more implies a source and hence a table with a model, so the selection model can
// be used without a check.
void TGridView::FocusRecord(int record) {
    const int row = RowOf(record);
    if (row < 0)
        return;
    table_->selectionModel()->setCurrentIndex(
        table_->model()->index(row, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TGridView::SetGroupExpanded(int row, bool expanded) {
    if (!throughProxies_ || !group_->IsGroupRow(row))
        return;
    // Collapsing takes the group's records out of the selection, as they have no row afterwards.
    KeepingSelection([&] { group_->SetExpanded(row, expanded); });
}

// Only the row of the index matters, so a click in any column of a group row toggles the group.
void TGridView::TableClicked(const QModelIndex& index) {
    if (throughProxies_ && group_->IsGroupRow(index.row()))
        SetGroupExpanded(index.row(), !group_->IsExpanded(index.row()));
}

void TGridView::HeaderClicked(int column) {
    if (!operationsAllowed_ || !ColumnOptions(column).Sorting) {
        // The header flips its indicator on every click; it shows the grid's sort again.
        ShowSortIndicator();
        return;
    }
    // A click on the column that leads the sort in ascending order turns it to descending; any
    // other click starts ascending. The result is always a single key: with keys 3 ascending and 1
    // descending, clicking 3 leaves 3 descending, and clicking 1 leaves 1 ascending.
    const std::optional<TGridSortKey> first = SortKey();
    const bool ascendingNow = first && first->column == column && first->order == Qt::AscendingOrder;
    SortBy(column, ascendingNow ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TGridView::ShowFilterMenu(int column) {
    if (!operationsAllowed_ || !ColumnOptions(column).Filtering)
        return;
    // The menu is filled anew at each opening, as the values depend on the column and the records.
    // Clearing it deletes the old actions it owns, and their connections with them.
    filterMenu_->clear();
    connect(filterMenu_->addAction(tr("(All)")), &QAction::triggered, this,
            [this, column] { RemoveFilter(column); });
    for (const QString& value : FilterValues(column)) {
        // Only the caption is replaced for an empty value; the action still filters by the value
        // itself. It is captured by copy because popup returns at once and the choice arrives
        // after this method has ended.
        QAction* action = filterMenu_->addAction(value.isEmpty() ? tr("(Blanks)") : value);
        connect(action, &QAction::triggered, this,
                [this, column, value] { SetFilter(column, value); });
    }
    const QRect button = header_->FilterButtonRect(column);
    filterMenu_->popup(header_->viewport()->mapToGlobal(button.bottomLeft()));
}

// Derives the header's buttons, its draggable columns and both boxes from the current state, so it
// has to run after every change to the source, options, filter or grouping. With operations off
// the sets of filterable and groupable columns stay empty, and the header offers neither.
void TGridView::UpdateBoxes() {
    QSet<int> filterable, groupable, filtered;
    if (operationsAllowed_ && source_ != nullptr) {
        for (int column = 0; column < source_->columnCount(); ++column) {
            if (ColumnOptions(column).Filtering)
                filterable.insert(column);
            if (ColumnOptions(column).Grouping)
                groupable.insert(column);
        }
    }
    for (const auto& [column, value] : filter_->Filters())
        filtered.insert(column);
    header_->SetFilterColumns(filterable);
    header_->SetFilteredColumns(filtered);
    header_->SetDraggableColumns(groupable);
    const int groupColumn = group_->GroupColumn();
    groupBox_->ShowGroupColumn(
        groupColumn < 0 || source_ == nullptr
            ? QString()
            : source_->headerData(groupColumn, Qt::Horizontal).toString());
    groupBox_->setVisible(operationsAllowed_ && groupBoxShown_);
    filterBox_->ShowFilter(source_ == nullptr ? QString() : FilterText());
}

// Spans belong to row numbers, so the old ones are removed before anything else, even if no
// grouping is left to draw.
void TGridView::UpdateGroupSpans() {
    table_->clearSpans();
    if (!throughProxies_ || group_->GroupColumn() < 0)
        return;
    // A span starts at its logical column and covers the columns shown after it; beside a
    // fixed column, it starts after that column, and hidden columns before it are passed over.
    int skipped = fixed_ != nullptr ? 1 : 0;
    // With a fixed column and five unmoved columns of which column 1 is hidden, skipped goes from
    // 1 to 2, so group rows start at column 2 and span 5 - 2 = 3 columns. The bound leaves at
    // least one column to span even if all are hidden.
    while (skipped < header_->count() - 1 && header_->isSectionHidden(header_->logicalIndex(skipped)))
        ++skipped;
    const int first = header_->logicalIndex(skipped);
    const int columns = group_->columnCount() - skipped;
    for (int row = 0; row < group_->rowCount(); ++row) {
        if (group_->IsGroupRow(row))
            table_->setSpan(row, first, 1, columns);
    }
}

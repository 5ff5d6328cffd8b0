/*
 * Turns sorted source rows into one flat list in which each run of equal values follows a heading
 * row. BuildGroups cuts the source into runs, then BuildRows lays those runs out as proxy rows and
 * fills the reverse table; mapping, data and flags read the result. Both builds must run in that
 * order inside a model reset, because row numbers change throughout. While Grouping() is false the
 * tables stay empty and rows map one to one.
 */
#include "app/widgets/gridgroupproxy.h"

#include "app/widgets/griddatasource.h"

TGridGroupProxy::TGridGroupProxy(QObject* parent) : QAbstractProxyModel(parent) {}

void TGridGroupProxy::setSourceModel(QAbstractItemModel* source) {
    // Without this the former source would go on triggering Rebuild after it has been replaced.
    if (sourceModel() != nullptr)
        disconnect(sourceModel(), nullptr, this, nullptr);
    beginResetModel();
    QAbstractProxyModel::setSourceModel(source);
    if (source != nullptr) {
        // Every change below regroups from scratch: the grids hold a few thousand rows at most
        // while grouping, and their records never change in place.
        connect(source, &QAbstractItemModel::modelReset, this, &TGridGroupProxy::Rebuild);
        connect(source, &QAbstractItemModel::layoutChanged, this, &TGridGroupProxy::Rebuild);
        connect(source, &QAbstractItemModel::rowsInserted, this, &TGridGroupProxy::Rebuild);
        connect(source, &QAbstractItemModel::rowsRemoved, this, &TGridGroupProxy::Rebuild);
        connect(source, &QAbstractItemModel::columnsInserted, this, &TGridGroupProxy::Rebuild);
        connect(source, &QAbstractItemModel::columnsRemoved, this, &TGridGroupProxy::Rebuild);
    }
    // The two builds are called directly, as Rebuild would open a second reset inside the one
    // already open.
    BuildGroups();
    BuildRows();
    endResetModel();
}

// Rebuilds even when the column stays the same, so collapsed groups open again.
void TGridGroupProxy::SetGroupColumn(int column) {
    groupColumn_ = column;
    Rebuild();
}

void TGridGroupProxy::Rebuild() {
    beginResetModel();
    BuildGroups();
    BuildRows();
    endResetModel();
}

void TGridGroupProxy::BuildGroups() {
    groups_.clear();
    if (!Grouping())
        return;
    const TGridDataSource* records = GridDataSourceBelow(sourceModel());
    const int count = sourceModel()->rowCount();
    int previousRecord = -1;
    for (int row = 0; row < count; ++row) {
        const int record = RecordRow(sourceModel()->index(row, groupColumn_));
        // Only neighbours are compared, so the source must be ordered by the group column. Values
        // A, A, B, A would give three groups, starting at rows 0, 2 and 3. When no data source is
        // found, each row becomes a group of its own.
        const bool sameGroup = !groups_.empty() && records != nullptr &&
                               records->Compare(previousRecord, record, groupColumn_) == 0;
        if (sameGroup)
            ++groups_.back().count;
        else
            groups_.push_back({row, 1, true});
        previousRecord = record;
    }
}

// Needs groups_ to be current. With a collapsed group of source rows 0 and 1 and an expanded one
// of row 2, rows_ becomes {0,-1}, {1,-1}, {1,2} and proxyRowOfSource_ becomes -1, -1, 2.
void TGridGroupProxy::BuildRows() {
    rows_.clear();
    proxyRowOfSource_.clear();
    if (!Grouping())
        return;
    proxyRowOfSource_.assign(sourceModel()->rowCount(), -1);
    for (int group = 0; group < static_cast<int>(groups_.size()); ++group) {
        const Group& g = groups_[group];
        rows_.push_back({group, -1});
        if (!g.expanded)
            continue;
        for (int sourceRow = g.firstSourceRow; sourceRow < g.firstSourceRow + g.count; ++sourceRow) {
            proxyRowOfSource_[sourceRow] = static_cast<int>(rows_.size());
            rows_.push_back({group, sourceRow});
        }
    }
}

// Takes any row number, including the -1 of an invalid index; the range test has to come before
// rows_ is read.
bool TGridGroupProxy::IsGroupRow(int row) const {
    return Grouping() && row >= 0 && row < static_cast<int>(rows_.size()) &&
           rows_[row].sourceRow < 0;
}

bool TGridGroupProxy::IsExpanded(int row) const {
    return IsGroupRow(row) && groups_[rows_[row].group].expanded;
}

void TGridGroupProxy::SetExpanded(int row, bool expanded) {
    if (!IsGroupRow(row) || groups_[rows_[row].group].expanded == expanded)
        return;
    // Only the rows are laid out again: BuildGroups would create every group expanded and lose the
    // state just set. The reset drops the view's selection, which TGridView puts back through
    // KeepingSelection.
    beginResetModel();
    groups_[rows_[row].group].expanded = expanded;
    BuildRows();
    endResetModel();
}

// The first record speaks for the whole group, even if records that compare equal have different
// texts.
QString TGridGroupProxy::GroupValue(const Group& group) const {
    return sourceModel()->index(group.firstSourceRow, groupColumn_).data().toString();
}

QString TGridGroupProxy::GroupText(const Group& group) const {
    const QString caption = sourceModel()->headerData(groupColumn_, Qt::Horizontal).toString();
    return caption + QStringLiteral(": ") + GroupValue(group);
}

QModelIndex TGridGroupProxy::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex TGridGroupProxy::parent(const QModelIndex&) const { return {}; }

QModelIndex TGridGroupProxy::sibling(int row, int column, const QModelIndex&) const {
    return index(row, column);
}

int TGridGroupProxy::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || sourceModel() == nullptr)
        return 0;
    return Grouping() ? static_cast<int>(rows_.size()) : sourceModel()->rowCount();
}

int TGridGroupProxy::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || sourceModel() == nullptr)
        return 0;
    return sourceModel()->columnCount();
}

// The base class would ask the source about the mapped parent. A group row maps to an invalid
// index, which stands for the root there, so it would appear to have children.
bool TGridGroupProxy::hasChildren(const QModelIndex& parent) const {
    return !parent.isValid() && rowCount() > 0;
}

QVariant TGridGroupProxy::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const bool groupRow = IsGroupRow(index.row());
    if (role == kGroupRowRole)
        return groupRow;
    if (!groupRow)
        return QAbstractProxyModel::data(index, role);
    // Every cell of a group row has the text: the row is one span from whichever column
    // the view shows first.
    if (role == Qt::DisplayRole)
        return GroupText(groups_[rows_[index.row()].group]);
    if (role == kGroupValueRole)
        return GroupValue(groups_[rows_[index.row()].group]);
    return {};
}

// Columns are those of the source, so the caption is fetched by section number. Going through a
// mapped index of the first row would fail when that row heads a group.
QVariant TGridGroupProxy::headerData(int section, Qt::Orientation orientation, int role) const {
    if (sourceModel() == nullptr)
        return {};
    if (orientation == Qt::Horizontal)
        return sourceModel()->headerData(section, orientation, role);
    return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
}

Qt::ItemFlags TGridGroupProxy::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (IsGroupRow(index.row()))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return QAbstractProxyModel::flags(index);
}

QModelIndex TGridGroupProxy::mapToSource(const QModelIndex& proxyIndex) const {
    if (!proxyIndex.isValid() || sourceModel() == nullptr)
        return {};
    if (!Grouping())
        return sourceModel()->index(proxyIndex.row(), proxyIndex.column());
    const int sourceRow = rows_[proxyIndex.row()].sourceRow;
    return sourceRow < 0 ? QModelIndex() : sourceModel()->index(sourceRow, proxyIndex.column());
}

// A record inside a collapsed group has no proxy row and yields an invalid index, which callers
// such as TGridView::RowOf see as row -1.
QModelIndex TGridGroupProxy::mapFromSource(const QModelIndex& sourceIndex) const {
    if (!sourceIndex.isValid())
        return {};
    if (!Grouping())
        return index(sourceIndex.row(), sourceIndex.column());
    const int row = proxyRowOfSource_[sourceIndex.row()];
    return row < 0 ? QModelIndex() : index(row, sourceIndex.column());
}

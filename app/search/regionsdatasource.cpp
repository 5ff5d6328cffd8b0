/*
 * Flattens the region list into vectors indexed by record number and presents them as a tree.
 * Build does all the reading of regions; the model's overrides then answer from the vectors alone.
 * An index carries its record number as internal id, so finding a parent or the children is a
 * plain lookup. Refresh wraps Build in a model reset, since a record number may stand for another
 * region afterwards.
 */
#include "app/search/regionsdatasource.h"

#include <QCollator>
#include <QFont>
#include <QHash>
#include <algorithm>

#include "engine/regions/region.h"
#include "engine/regions/regioncache.h"
#include "engine/language/resstrings.h"

TRegionsDataSource::TRegionsDataSource(QObject* parent) : QAbstractItemModel(parent) { Build(); }

void TRegionsDataSource::Refresh() {
    beginResetModel();
    Build();
    endResetModel();
}

void TRegionsDataSource::Build() {
    const int count = RegionCount();
    const int top = count;
    // Each vector has one slot more than there are regions, for the top row. With 3 regions the
    // sizes are 4 and the top row is record 3, which is also what TopRecord derives from the size
    // of parentOf_.
    parentOf_.assign(count + 1, top);
    parentOf_[top] = -1;
    rowOf_.assign(count + 1, 0);
    hidesParent_.assign(count + 1, false);
    names_.assign(count + 1, QString());
    ownFiles_.assign(count + 1, false);
    children_.assign(count + 1, {});
    topLevel_ = {top};
    names_[top] = ResStr(64370);
    QHash<int, int> recordOfId;

    for (int record = 0; record < count; ++record) {
        const IPtr<IRegion> region = GetRegion(record);
        names_[record] = region->GetDisplayName();
        hidesParent_[record] = region->HidesParent();
        TRegion* object = InternalObject<TRegion>(region);
        ownFiles_[record] = object != nullptr && object->HasOwnDataFiles();
        recordOfId.insert(region->Id(), record);
    }
    // Parents need a second pass, because a region may come before its parent in the list and its
    // id would not be in the hash yet. An id that matches no region falls back to the top row, so
    // no region drops out of the tree.
    for (int record = 0; record < count; ++record) {
        parentOf_[record] = recordOfId.value(GetRegion(record)->ParentId(), top);
        children_[parentOf_[record]].push_back(record);
    }

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (std::vector<int>& siblings : children_) {
        // Equal names keep their record order, as the sort is stable. The cast to bool gives both
        // returns of the lambda one type; an element of a vector of bool is a proxy object.
        std::stable_sort(siblings.begin(), siblings.end(), [&](int a, int b) {
            if (hidesParent_[a] != hidesParent_[b])
                return bool(hidesParent_[a]);
            return collator.compare(names_[a], names_[b]) < 0;
        });
        // Rows are known only after sorting. The top row is in no list of children and keeps the 0
        // assigned above.
        for (int row = 0; row < static_cast<int>(siblings.size()); ++row)
            rowOf_[siblings[row]] = row;
    }
}

int TRegionsDataSource::RecordIndex(const QModelIndex& index) {
    return index.isValid() ? static_cast<int>(index.internalId()) : -1;
}

QModelIndex TRegionsDataSource::IndexOfRecord(int record, int column) const {
    if (record < 0 || record > TopRecord())
        return {};
    return createIndex(rowOf_[record], column, static_cast<quintptr>(record));
}

const std::vector<int>& TRegionsDataSource::ChildrenOf(const QModelIndex& parent) const {
    return parent.isValid() ? children_[RecordIndex(parent)] : topLevel_;
}

// Children hang under column 0 only, as is usual for Qt tree models; a parent index in another
// column has none, and rowCount answers the same way.
QModelIndex TRegionsDataSource::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() && parent.column() != 0)
        return {};
    const std::vector<int>& siblings = ChildrenOf(parent);
    if (row < 0 || row >= static_cast<int>(siblings.size()) || column < 0 || column > colRegion)
        return {};
    return createIndex(row, column, static_cast<quintptr>(siblings[row]));
}

// The top row's parent is -1, which ends the climb with an invalid index. Other parents are given
// in column 0, the column under which index() finds children.
QModelIndex TRegionsDataSource::parent(const QModelIndex& child) const {
    const int record = RecordIndex(child);
    if (record < 0 || parentOf_[record] < 0)
        return {};
    return IndexOfRecord(parentOf_[record], 0);
}

int TRegionsDataSource::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return static_cast<int>(ChildrenOf(parent).size());
}

int TRegionsDataSource::columnCount(const QModelIndex&) const { return 2; }

QVariant TRegionsDataSource::data(const QModelIndex& index, int role) const {
    const int record = RecordIndex(index);
    if (record < 0)
        return {};
    const bool top = record == TopRecord();
    if (role == Qt::DisplayRole) {
        if (index.column() == colCenter)
            return (top || hidesParent_[record]) ? QStringLiteral("0") : QStringLiteral("1");
        return names_[record];
    }
    if (role == Qt::FontRole && !top && ownFiles_[record]) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return {};
}

Qt::ItemFlags TRegionsDataSource::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

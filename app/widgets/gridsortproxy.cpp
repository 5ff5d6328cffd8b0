/*
 * Compares two records key by key and leaves the ordering itself to QSortFilterProxyModel, which
 * calls lessThan for pairs of rows.
 */
#include "app/widgets/gridsortproxy.h"

#include "app/widgets/griddatasource.h"

TGridSortProxy::TGridSortProxy(QObject* parent) : QSortFilterProxyModel(parent) {
    // Changed source rows are not sorted in automatically; the owner calls SetKeys again.
    setDynamicSortFilter(false);
}

void TGridSortProxy::SetKeys(std::vector<TGridSortKey> keys) {
    keys_ = std::move(keys);
    invalidate();
    // The keys carry their own directions, so the proxy itself always sorts ascending.
    sort(keys_.empty() ? -1 : 0, Qt::AscendingOrder);
}

bool TGridSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const TGridDataSource* records = GridDataSourceBelow(sourceModel());
    if (records == nullptr)
        return false;
    const int leftRecord = RecordRow(left);
    const int rightRecord = RecordRow(right);
    for (const TGridSortKey& key : keys_) {
        int order = records->Compare(leftRecord, rightRecord, key.column);
        // For a descending key an order of 5 becomes -5, so the greater record comes first.
        if (key.order == Qt::DescendingOrder)
            order = -order;
        if (order != 0)
            return order < 0;
    }
    return false;
}

/*
 * Filters rows by exact display text, with at most one value per column. Each change to the map is
 * followed by invalidateFilter, which makes the proxy test its rows again.
 */
#include "app/widgets/gridfilterproxy.h"

void TGridFilterProxy::SetFilter(int column, const QString& value) {
    filters_[column] = value;
    invalidateFilter();
}

void TGridFilterProxy::RemoveFilter(int column) {
    if (filters_.erase(column) != 0)
        invalidateFilter();
}

void TGridFilterProxy::ClearFilters() {
    if (filters_.empty())
        return;
    filters_.clear();
    invalidateFilter();
}

bool TGridFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    // All filters must match, and the comparison is case-sensitive. With no filters every row
    // passes.
    for (const auto& [column, value] : filters_) {
        const QModelIndex cell = sourceModel()->index(sourceRow, column, sourceParent);
        if (cell.data(Qt::DisplayRole).toString() != value)
            return false;
    }
    return true;
}

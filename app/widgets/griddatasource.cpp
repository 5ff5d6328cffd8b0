/*
 * Finds the data source and the record behind whatever stack of proxies a grid puts on top of it.
 */
#include "app/widgets/griddatasource.h"

#include <QAbstractProxyModel>

QString TGridDataSource::Value(int row, int column) const {
    return data(index(row, column), Qt::DisplayRole).toString();
}

const TGridDataSource* GridDataSourceBelow(const QAbstractItemModel* model) {
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model))
        model = proxy->sourceModel();
    return qobject_cast<const TGridDataSource*>(model);
}

int RecordRow(QModelIndex index) {
    // Each pass maps the index one proxy down. A row without a source, such as a group row,
    // becomes invalid on the way and yields -1.
    while (index.isValid()) {
        const auto* proxy = qobject_cast<const QAbstractProxyModel*>(index.model());
        if (proxy == nullptr)
            break;
        index = proxy->mapToSource(index);
    }
    if (!index.isValid() || qobject_cast<const TGridDataSource*>(index.model()) == nullptr)
        return -1;
    return index.row();
}

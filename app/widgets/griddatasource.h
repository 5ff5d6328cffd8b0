#pragma once
// TGridDataSource: the model a grid reads its records from. Besides the values of a record in
// each column (the display text), it orders two records by a column; the grid sorts and groups
// only through that order, and filters by the values.

#include <QAbstractTableModel>
#include <QModelIndex>

class TGridDataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Negative, zero or positive as record `row1` comes before, with or after record `row2` in
    // `column`.
    virtual int Compare(int row1, int row2, int column) const = 0;

    // The text record `row` shows in `column`.
    QString Value(int row, int column) const;
};

// The data source at the bottom of a stack of proxies, or nullptr.
const TGridDataSource* GridDataSourceBelow(const QAbstractItemModel* model);

// The record behind an index of a data source or of any proxy stacked on one; -1 when there is
// none (a group row, an invalid index).
int RecordRow(QModelIndex index);

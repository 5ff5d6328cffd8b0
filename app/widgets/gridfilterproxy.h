#pragma once
// TGridFilterProxy: the filter stage of a grid. It keeps the records whose value in every
// filtered column equals the value chosen for that column.

#include <QSortFilterProxyModel>
#include <map>

class TGridFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Keeps only the records whose value in `column` is `value`; replaces that column's filter.
    void SetFilter(int column, const QString& value);
    void RemoveFilter(int column);
    void ClearFilters();
    // The filtered columns with their values, by column.
    const std::map<int, QString>& Filters() const { return filters_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    std::map<int, QString> filters_;
};

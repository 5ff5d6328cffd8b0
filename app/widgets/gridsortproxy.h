#pragma once
// TGridSortProxy: the sort stage of a grid. It orders the records by a list of keys (a column and
// a direction each), comparing through the data source's Compare only; a later key counts only
// while the earlier ones are equal, and records equal in every key keep their order.

#include <QSortFilterProxyModel>
#include <vector>

struct TGridSortKey {
    int column;
    Qt::SortOrder order;
    bool operator==(const TGridSortKey&) const = default;
};

class TGridSortProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TGridSortProxy(QObject* parent = nullptr);

    // Orders by `keys`; no keys restores the order of the source.
    void SetKeys(std::vector<TGridSortKey> keys);
    const std::vector<TGridSortKey>& Keys() const { return keys_; }

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    std::vector<TGridSortKey> keys_;
};

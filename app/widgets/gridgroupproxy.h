#pragma once
// TGridGroupProxy: the grouping stage of a grid, a flat list for a table view. Its source is
// ordered with the group column first; every run of records that compare equal in that column
// becomes a group: a group row reading "caption: value" followed, while the group is expanded, by
// the group's records. Without a group column the proxy passes its source through unchanged.

#include <QAbstractProxyModel>
#include <vector>

class TGridGroupProxy : public QAbstractProxyModel {
    Q_OBJECT
public:
    // True in the rows that head a group.
    static constexpr int kGroupRowRole = Qt::UserRole + 1;
    // In a group row: the group column's text of the group's records.
    static constexpr int kGroupValueRole = Qt::UserRole + 2;

    explicit TGridGroupProxy(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* source) override;

    // Groups by `column`; -1 ends the grouping. New groups are expanded.
    void SetGroupColumn(int column);
    int GroupColumn() const { return groupColumn_; }

    bool IsGroupRow(int row) const;
    bool IsExpanded(int row) const;
    // Expands or collapses the group headed by `row`; nothing for other rows.
    void SetExpanded(int row, bool expanded);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& idx) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

private:
    struct Group {
        int firstSourceRow;
        int count;
        bool expanded;
    };
    // A row of the proxy: the group it belongs to and its source row, -1 for the group's own row.
    struct Row {
        int group;
        int sourceRow;
    };

    bool Grouping() const { return groupColumn_ >= 0 && sourceModel() != nullptr; }
    void Rebuild();
    void BuildGroups();
    void BuildRows();
    QString GroupValue(const Group& group) const;
    QString GroupText(const Group& group) const;

    int groupColumn_ = -1;
    std::vector<Group> groups_;
    std::vector<Row> rows_;
    std::vector<int> proxyRowOfSource_;
};

#pragma once
// TRegionsDataSource: the directory tree's model over RegionCache. Record i below RegionCount is
// region i; record RegionCount is the top row "All Directories", the only row of the first
// level. Regions without a parent hang under the top row, the others under their parent. Column
// 0 (colCenter, hidden) holds "0" for regions that hide their parent and "1" for the rest;
// column 1 (colRegion) the display name, bold for regions with data files of their own. Siblings
// come in that order: the "0" regions first, then the rest, each in name order, letter case
// ignored.

#include <QAbstractItemModel>
#include <vector>

class TRegionsDataSource : public QAbstractItemModel {
    Q_OBJECT
public:
    enum : int { colCenter = 0, colRegion = 1 };

    explicit TRegionsDataSource(QObject* parent = nullptr);

    // Reads RegionCache again.
    void Refresh();

    // The record of a row (its index in RegionCache, RegionCount for the top row); -1 for none.
    static int RecordIndex(const QModelIndex& index);
    // The row of a record; invalid for a record outside the tree.
    QModelIndex IndexOfRecord(int record, int column = colRegion) const;
    int TopRecord() const { return static_cast<int>(parentOf_.size()) - 1; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void Build();
    const std::vector<int>& ChildrenOf(const QModelIndex& parent) const;

    // Per record: the parent record (-1 for the top row), its row among its siblings, whether it
    // hides its parent, its name, whether it has files of its own; per record its children.
    std::vector<int> parentOf_;
    std::vector<int> rowOf_;
    std::vector<bool> hidesParent_;
    std::vector<QString> names_;
    std::vector<bool> ownFiles_;
    std::vector<std::vector<int>> children_;
    std::vector<int> topLevel_;
};

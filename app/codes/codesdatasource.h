#pragma once
// TCodesDataSource: the model of a code-search grid over the found codes it owns. Record i is item
// i of FCodes; its value in a column is the item's cell text, and records compare by those texts
// in the interface language, letter case ignored.

#include <array>

#include "app/codes/search/codeitems.h"
#include "app/widgets/griddatasource.h"

class TCodesDataSource : public TGridDataSource {
    Q_OBJECT
public:
    using TCodes = ::TCodes;
    using TCodeItem = ::TCodeItem;

    using TGridDataSource::TGridDataSource;

    // Refills FCodes from the found regions (TCodes::Fill) and tells the grid.
    void Fill(const TQVRegionsArray& Regions, const QByteArray& SearchCode);
    void SetCaptions(const std::array<QString, kCodeColumnCount>& captions);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    int Compare(int row1, int row2, int column) const override;

    TCodes FCodes;

private:
    std::array<QString, kCodeColumnCount> captions_;
};

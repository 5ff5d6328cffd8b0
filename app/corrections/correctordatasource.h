#pragma once
// TCorrectorDataSource: the rows of a corrections list, one per correction of a corrector in its
// order: the kind (its image and description), the condition text and the new-data text, the
// texts' lines one below the other.

#include <QIcon>
#include <array>

#include "app/widgets/griddatasource.h"

class TCorrector;

class TCorrectorDataSource : public TGridDataSource {
    Q_OBJECT
public:
    enum : int { colType = 0, colDescription = 1, colCondition = 2, kColumnCount = 3 };

    // `Corrector` is not owned: its tab keeps it listed while the list shows.
    explicit TCorrectorDataSource(TCorrector& Corrector, QObject* parent = nullptr);

    // The headings of the three columns, and the description and image of each kind.
    void SetCaptions(const std::array<QString, kColumnCount>& headings,
                     const std::array<QString, 3>& kinds, const std::array<QIcon, 3>& images);
    // The corrections changed: the grid reads them all again.
    void DataChanged();

    int GetRecordCount() const;
    // Column 0 the kind as a number, 1 the condition text, 2 the new-data text.
    QVariant GetValue(int row, int column) const;

    // The rows keep the corrections' order.
    int Compare(int row1, int row2, int column) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    TCorrector& FCorrector;
    std::array<QString, kColumnCount> headings_;
    std::array<QString, 3> kinds_;
    std::array<QIcon, 3> images_;
};

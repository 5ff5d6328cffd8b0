/*
 * Feeds a corrections grid straight from a corrector, keeping no copy of the corrections. GetValue
 * gives the raw cell values, and data turns them into what the view paints, using the captions and
 * images from SetCaptions. Code that changes the corrections has to call DataChanged, as the model
 * does not notice changes by itself.
 */
#include "app/corrections/correctordatasource.h"

#include "engine/corrections/corrector.h"

TCorrectorDataSource::TCorrectorDataSource(TCorrector& Corrector, QObject* parent)
    : TGridDataSource(parent), FCorrector(Corrector) {}

void TCorrectorDataSource::SetCaptions(const std::array<QString, kColumnCount>& headings,
                                       const std::array<QString, 3>& kinds, const std::array<QIcon, 3>& images) {
    headings_ = headings;
    kinds_ = kinds;
    images_ = images;
    DataChanged();
}

// A model reset makes attached views drop their selection and current index as well as read the
// rows again.
void TCorrectorDataSource::DataChanged() {
    beginResetModel();
    endResetModel();
}

int TCorrectorDataSource::GetRecordCount() const { return FCorrector.Count(); }

QVariant TCorrectorDataSource::GetValue(int row, int column) const {
    const TCorrection& correction = FCorrector.GetItem(row);
    switch (column) {
        case colType: return correction.GetKind();
        case colDescription: return correction.GetConditionText();
        case colCondition: return correction.GetNewDataText();
        default: return {};
    }
}

// The row difference is the order whatever the column: rows 2 and 5 give -3, so row 2 stays first.
int TCorrectorDataSource::Compare(int row1, int row2, int) const { return row1 - row2; }

int TCorrectorDataSource::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : GetRecordCount();
}

int TCorrectorDataSource::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant TCorrectorDataSource::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= GetRecordCount()) return {};
    const QVariant value = GetValue(index.row(), index.column());
    if (index.column() == colType) {
        // The kind indexes both arrays, so it must be 0 to 2; at() throws for anything else.
        const int kind = value.toInt();
        if (role == Qt::DisplayRole) return kinds_.at(kind);
        if (role == Qt::DecorationRole) return images_.at(kind);
        return {};
    }
    // The texts break their lines with carriage returns; the list shows each line on its own.
    if (role == Qt::DisplayRole) return value.toString().replace(u'\r', u'\n');
    return {};
}

QVariant TCorrectorDataSource::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount)
        return {};
    return headings_[section];
}

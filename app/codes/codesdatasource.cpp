/*
 * Serves found codes to a grid as a flat table: Fill rebuilds FCodes, and data turns a row and
 * column into text through CodeCellValue. The interface language is asked for anew at each fill
 * and each comparison, so a language change affects the comparisons at once, while names already
 * stored keep their language until the next Fill.
 */
#include "app/codes/codesdatasource.h"

#include "engine/language/uilanguage.h"
#include "engine/records/records.h"

namespace {

std::uint16_t InterfaceLanguage() {
    return static_cast<std::uint16_t>(GetCurrentLanguage());
}

}  // namespace

void TCodesDataSource::Fill(const TQVRegionsArray& Regions, const QByteArray& SearchCode) {
    beginResetModel();
    FCodes.Fill(Regions, SearchCode, InterfaceLanguage());
    endResetModel();
}

void TCodesDataSource::SetCaptions(const std::array<QString, kCodeColumnCount>& captions) {
    captions_ = captions;
    emit headerDataChanged(Qt::Horizontal, 0, kCodeColumnCount - 1);
}

int TCodesDataSource::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FCodes.Count();
}

int TCodesDataSource::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kCodeColumnCount;
}

QVariant TCodesDataSource::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= FCodes.Count())
        return {};
    return CodeCellValue(FCodes.GetItem(index.row()), index.column());
}

QVariant TCodesDataSource::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= kCodeColumnCount)
        return {};
    return captions_[section];
}

int TCodesDataSource::Compare(int row1, int row2, int column) const {
    const QString a = Value(row1, column);
    const QString b = Value(row2, column);
    // An order of -2 is taken as "no result"; the ordinal comparison then decides, so that -2 does
    // not reach the caller as "less".
    const int order = LocaleCompare(a, b, InterfaceLanguage(), false);
    return order == -2 ? CompareOrdinal(a, b) : order;
}

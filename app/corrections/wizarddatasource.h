#pragma once
// The preview grid of the correction wizard: the hits of its last preview search, one row per
// hit in the set's order, with the phone, the address and the full name.

#include "app/widgets/griddatasource.h"
#include "engine/core/interfaced.h"
#include "engine/records/idatafile.h"
#include "engine/records/isearchresults.h"
#include "engine/records/records.h"

namespace CorrWizard {

class TPhoneDataSource : public TGridDataSource {
    Q_OBJECT
public:
    enum : int { colPhone = 0, colFullAddress = 1, colFullName = 2, kColumnCount = 3 };

    // `Results` is the wizard's result set, read as it stands at each call; it may hold none.
    explicit TPhoneDataSource(const IPtr<ISearchResults>& Results, QObject* parent = nullptr);

    void SetCaptions(const QStringList& headings);
    // The result set changed or was replaced.
    void DataChanged();

    QString GetValue(int row, int column) const;

    int Compare(int row1, int row2, int column) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const IPtr<ISearchResults>& FResults;
    QStringList headings_;
    // The hit read last: the columns of one row cost one record read.
    mutable int FCachedIndex = -1;
    mutable TPhoneRecord FCachedRecord;
    mutable IPtr<IDataFile> FCachedDataFile;
};

// The full name as the preview shows it: the last name, then the first and the middle name, each
// after a blank when something stands before it, and a one-letter name followed by ".".
QString PreviewFullName(const TPhoneRecord& rec);

}  // namespace CorrWizard

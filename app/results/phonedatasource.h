#pragma once
// TPhoneDataSource: the records of a results tab's grid, read from the directory files through a
// result set, one row at a time. A row is a hit index. The 14 columns show the entry's parts and
// the values made from them (full name, address, international number and address, city and
// country of the directory); the grid orders rows only through Compare.

#include "app/widgets/griddatasource.h"
#include "engine/records/idatafile.h"
#include "engine/core/interfaced.h"
#include "engine/records/records.h"

class TSearchResults;

class TPhoneDataSource : public TGridDataSource {
    Q_OBJECT
public:
    // `results` is not owned: the results tab keeps it alive.
    explicit TPhoneDataSource(TSearchResults* results, QObject* parent = nullptr);

    // Shows another result set; the grid reads everything again.
    void SetResults(TSearchResults* results);

    // The column captions (ColumnCaptions) have changed.
    void CaptionsChanged();

    // The text of hit `row` in `column`. The hit read last is kept, so the columns of one row
    // cost one record read.
    QString GetValue(int row, int column) const;
    // Reads both records afresh.
    int Compare(int row1, int row2, int column) const override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void CacheRow(int row) const;

    TSearchResults* FResults;
    mutable TPhoneRecord FCachedRecord;
    mutable IPtr<IDataFile> FCachedDataFile;
    mutable int FCachedIndex = -1;
};

#include "app/corrections/wizarddatasource.h"

#include "engine/address/addressfactory.h"

namespace CorrWizard {

namespace {

void AppendNamePart(QString& name, const QString& part) {
    if (part.isEmpty()) return;
    if (!name.isEmpty()) name += u' ';
    name += part;
    if (part.size() == 1) name += u'.';
}

}  // namespace

QString PreviewFullName(const TPhoneRecord& rec) {
    QString name = GetPartText(rec, rpLastName);
    AppendNamePart(name, GetPartText(rec, rpFirstName));
    AppendNamePart(name, GetPartText(rec, rpMiddleName));
    return name;
}

TPhoneDataSource::TPhoneDataSource(const IPtr<ISearchResults>& Results, QObject* parent)
    : TGridDataSource(parent), FResults(Results) {}

void TPhoneDataSource::SetCaptions(const QStringList& headings) {
    headings_ = headings;
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

void TPhoneDataSource::DataChanged() {
    beginResetModel();
    FCachedIndex = -1;
    FCachedDataFile = {};
    endResetModel();
}

QString TPhoneDataSource::GetValue(int row, int column) const {
    if (row != FCachedIndex) {
        int recordIndex = 0;
        FResults->GetHit(row, FCachedDataFile, recordIndex);
        FCachedDataFile->ReadRecord(recordIndex, FCachedRecord);
        FCachedIndex = row;
    }
    switch (column) {
        case colPhone: return GetPartText(FCachedRecord, rpPhone);
        case colFullAddress: return AddressFactory->FormatAddress(FCachedDataFile->LangId(), FCachedRecord);
        case colFullName: return PreviewFullName(FCachedRecord);
        default: return {};
    }
}

int TPhoneDataSource::Compare(int row1, int row2, int) const { return row1 - row2; }

int TPhoneDataSource::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !FResults ? 0 : FResults->Count();
}

int TPhoneDataSource::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant TPhoneDataSource::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    return GetValue(index.row(), index.column());
}

QVariant TPhoneDataSource::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= headings_.size())
        return {};
    return headings_[section];
}

}  // namespace CorrWizard

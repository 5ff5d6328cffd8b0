#include "engine/search/searchresults.h"

#include <algorithm>
#include <array>

#include "engine/core/errors.h"
#include "engine/search/hitsort.h"
#include "engine/language/resstrings.h"

namespace {

constexpr std::array<TRecordPart, 1> kPhoneOrder{rpPhone};
constexpr std::array<TRecordPart, 3> kNameOrder{rpLastName, rpFirstName, rpMiddleName};
constexpr std::array<TRecordPart, 6> kAddressOrder{rpTown, rpStreet, rpBuilding,
                                                   rpBuildingC, rpFlat, rpFlatC};

}  // namespace

void* TSearchResults::FindInterface(const QUuid& iid) {
    if (iid == ISearchResults::IID) return static_cast<ISearchResults*>(this);
    return TInterfacedObjectEx::FindInterface(iid);
}

void TSearchResults::Sort(std::uint8_t kind) {
    if (kind > skRecordNumber) throw InvalidValueError(QString("unknown sort kind %1").arg(kind));
    sortKind_ = kind;
    if (Count() < 2) return;
    switch (kind) {
        case skPhone:
            SortHits(kPhoneOrder);
            break;
        case skNames:
            SortHits(kNameOrder);
            break;
        case skAddress:
            SortHits(kAddressOrder);
            break;
        default: {
            TSortProgress progress(progressCounter_, Count(), OnProgress);
            SortHitsByRecordNumber({hitFiles_, hitRecords_}, progress);
        }
    }
}

void TSearchResults::SortBy(std::span<const TRecordPart> parts) {
    sortParts_.assign(parts.begin(), parts.end());
    if (OnProgress) OnProgress(ResStr(kSortingStringId), 0);
    if (Count() >= 2 && !parts.empty()) SortHits(parts);
    if (OnProgress) OnProgress(ResStr(kSortingStringId), 100);
}

void TSearchResults::SortHits(std::span<const TRecordPart> fields) {
    TSortProgress progress(progressCounter_, Count(), OnProgress);
    SortHitsByParts(dataFiles_, {hitFiles_, hitRecords_}, fields, progress);
}

void TSearchResults::GetRecord(int index, TPhoneRecord& rec) {
    dataFiles_[hitFiles_[index]]->ReadRecord(static_cast<int>(hitRecords_[index]), rec);
}

bool TSearchResults::HasField(TRecordPart part) {
    return std::any_of(dataFiles_.begin(), dataFiles_.end(),
                       [part](const IPtr<IDataFile>& file) { return file->HasField(part); });
}

void TSearchResults::GetHit(int index, IPtr<IDataFile>& dataFile, int& recordIndex) {
    dataFile = dataFiles_[hitFiles_[index]];
    recordIndex = static_cast<int>(hitRecords_[index]);
}

void TSearchResults::Clear() {
    hitFiles_.clear();
    hitRecords_.clear();
}

void TSearchResults::AddDataFile(const IPtr<IDataFile>& dataFile) { dataFiles_.push_back(dataFile); }

void TSearchResults::AddHit(const IPtr<IDataFile>& dataFile, std::uint32_t recordIndex) {
    auto listed = std::find(dataFiles_.begin(), dataFiles_.end(), dataFile);
    if (listed == dataFiles_.end()) listed = dataFiles_.insert(dataFiles_.end(), dataFile);
    hitFiles_.push_back(static_cast<std::int32_t>(listed - dataFiles_.begin()));
    hitRecords_.push_back(recordIndex);
}

void TSearchResults::CheckListed(int fileIndex) {
    if (fileIndex < 0 || fileIndex >= DataFileCount())
        throw InvalidValueError(QString("hits for data file %1 of a result set that lists %2 files")
                                    .arg(fileIndex)
                                    .arg(DataFileCount()));
}

void TSearchResults::AddRange(int fileIndex, std::int32_t from, std::int32_t to) {
    CheckListed(fileIndex);
    if (from < 0) throw InvalidValueError(QString("hit for record number %1").arg(from));
    for (std::int64_t record = from; record <= to; ++record) {
        hitFiles_.push_back(fileIndex);
        hitRecords_.push_back(static_cast<std::uint32_t>(record));
    }
}

void TSearchResults::AddRecords(int fileIndex, std::span<const int> records) {
    CheckListed(fileIndex);
    const auto negative = std::find_if(records.begin(), records.end(), [](int record) { return record < 0; });
    if (negative != records.end()) throw InvalidValueError(QString("hit for record number %1").arg(*negative));
    hitFiles_.insert(hitFiles_.end(), records.size(), fileIndex);
    hitRecords_.insert(hitRecords_.end(), records.begin(), records.end());
}

QString TSearchResults::GetDescription() {
    const QString conditions = RecordToText(Query.Conditions);
    return conditions.isEmpty() ? title_ : title_ + u'\r' + conditions;
}

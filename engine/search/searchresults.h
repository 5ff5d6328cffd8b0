#pragma once
// TSearchResults: the hits of one search, each a data file (by its position in the set's list of
// files) and a record number in it. Records are not copied: a hit is read from its file when it
// is shown. The set also keeps the query, a title, and sorts its hits.

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/dataprogress.h"
#include "engine/records/idatafile.h"
#include "engine/core/interfaced.h"
#include "engine/records/isearchresults.h"
#include "engine/records/records.h"

class TSearchResults : public TInterfacedObjectEx, public ISearchResults {
public:
    TSearchResults() = default;

    // ISearchResults.
    std::uint8_t SortKind() override { return sortKind_; }
    // Throws InvalidValueError for a kind that is not a TSortKind; nothing changes then.
    void Sort(std::uint8_t kind) override;
    int Count() override { return static_cast<int>(hitRecords_.size()); }
    TQuery GetQuery() override { return Query; }
    void GetRecord(int index, TPhoneRecord& rec) override;
    int DataFileCount() override { return static_cast<int>(dataFiles_.size()); }
    IPtr<IDataFile> GetDataFile(int index) override { return dataFiles_[index]; }
    QString GetTitle() override { return title_; }
    bool HasField(TRecordPart part) override;
    void SetTitle(const QString& title) override { title_ = title; }
    int HitDataFileIndex(int index) override { return hitFiles_[index]; }
    int HitRecordIndex(int index) override { return static_cast<int>(hitRecords_[index]); }
    void GetHit(int index, IPtr<IDataFile>& dataFile, int& recordIndex) override;
    void Clear() override;
    void SortBy(std::span<const TRecordPart> parts) override;
    void AddDataFile(const IPtr<IDataFile>& dataFile) override;

    // Appends a hit of `dataFile`, listing the file first when this very object is not listed.
    void AddHit(const IPtr<IDataFile>& dataFile, std::uint32_t recordIndex);
    // Appends the hits from .. to (ascending, both included) of the file at `fileIndex`;
    // from = to + 1 adds nothing. Throws InvalidValueError when no file is listed at `fileIndex`
    // or `from` is negative, so a hit is never attributed to the wrong file.
    void AddRange(int fileIndex, std::int32_t from, std::int32_t to);
    // Appends one hit per record number of `records`, in order, checked as AddRange checks.
    void AddRecords(int fileIndex, std::span<const int> records);
    // The title, followed by CR and the query's conditions as text when there are any.
    QString GetDescription();

    // GetDataFile without taking a reference.
    IDataFile* DataFileAt(int index) const { return dataFiles_[static_cast<std::size_t>(index)].get(); }
    // The parts of the latest SortBy.
    const std::vector<TRecordPart>& SortParts() const { return sortParts_; }
    // Partition steps of all sorts since the set was created.
    int ProgressCounter() const { return progressCounter_; }

    // The query of the search; the search flow stores it, the set never changes it.
    TQuery Query;
    // Progress while sorting: "Sorting" with a percentage.
    TDataProgressEvent OnProgress;

protected:
    void* FindInterface(const QUuid& iid) override;

private:
    void SortHits(std::span<const TRecordPart> fields);
    // Throws InvalidValueError unless a file is listed at `fileIndex`.
    void CheckListed(int fileIndex);

    std::vector<IPtr<IDataFile>> dataFiles_;
    std::uint8_t sortKind_ = skRecordNumber;
    // Per hit: the position of its file in dataFiles_, and its record number there.
    std::vector<std::int32_t> hitFiles_;
    std::vector<std::uint32_t> hitRecords_;
    std::vector<TRecordPart> sortParts_;
    int progressCounter_ = 0;
    QString title_;
};

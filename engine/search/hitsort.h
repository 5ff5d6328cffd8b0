#pragma once
// The sorting of result-set hits by a list of parts. Hits of one file compare by the file's
// stored values (dictionary positions follow the dictionary's order; for the phone, record
// numbers follow the phone order). When the hits come from several files, they are ordered by
// what all files share: decoded numbers and the texts in the interface language (hittexts.h);
// only hits that tie there fall back to the file position and then to the stored values.
// Each record is read once, and no two hits compare equal, so the order is always the same.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/dataprogress.h"
#include "engine/records/idatafile.h"
#include "engine/records/records.h"

// The step text of the sorting progress, "Sorting".
inline constexpr int kSortingStringId = 64414;

// The hits of a result set, moved together.
struct THitList {
    std::vector<std::int32_t>& Files;
    std::vector<std::uint32_t>& Records;
};

// Counts the partition steps of a sort in `counter` and reports "Sorting" with the share done.
class TSortProgress {
public:
    TSortProgress(int& counter, int hitCount, const TDataProgressEvent& onProgress)
        : counter_(counter), hitCount_(hitCount), onProgress_(onProgress) {}
    void Step();

private:
    int& counter_;
    int stepsOfThisSort_ = 0;
    int hitCount_;
    const TDataProgressEvent& onProgress_;
};

// Orders hits by record number alone, whatever their files (file position breaks ties).
void SortHitsByRecordNumber(THitList hits, TSortProgress& progress);

// Orders hits by the parts in `fields`, the first difference deciding. Throws InvalidValueError
// when a file that must be read is not a data file of this system.
void SortHitsByParts(const std::vector<IPtr<IDataFile>>& dataFiles, THitList hits,
                     std::span<const TRecordPart> fields, TSortProgress& progress);

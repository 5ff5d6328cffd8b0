#pragma once
// The sorting of result-set hits. Within one file, hits are ordered by the file's stored values
// (dictionary positions follow the dictionary's order, phones the record order); hits of
// different files are ordered by decoded numbers and by their texts in the interface language.
// Each record is read once, and hits that compare equal keep a fixed order: by record number
// within a file, by file position across files.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/dataprogress.h"
#include "engine/idatafile.h"
#include "engine/records.h"

// The hits of a result set, moved together.
struct THitList {
    std::vector<std::int32_t>& Files;
    std::vector<std::uint32_t>& Records;
};

// Counts the partition steps of a sort and reports "Sorting" with the share done.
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

// Orders hits by record number alone, whatever their files.
void SortHitsByRecordNumber(THitList hits, TSortProgress& progress);

// Orders hits by the parts in `fields`, the first difference deciding. For the phone, hits of one
// file compare by record number. Throws InvalidValueError when a file that must be read is not a
// data file of this system.
void SortHitsByParts(const std::vector<IPtr<IDataFile>>& dataFiles, THitList hits,
                     std::span<const TRecordPart> fields, TSortProgress& progress);

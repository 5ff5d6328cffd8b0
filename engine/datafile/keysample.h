#pragma once
// A sample of one stored order of a directory file held in memory, so that binary searches read
// the file only within one short stretch, or not at all:
// - in the record order, the phone of every record, so that searches by phone read no record;
// - in the indexes, the stored values of the first two key parts at every kStep-th position, and,
//   where the first key part is a dictionary value (last name, town), the first position of every
//   value, so that the blocks of that part need no read at all.
// For 1 000 000 entries this takes at most 4.5 MB for the phones and their bucket table, and for
// the indexes about 4 bytes per last name and town of the dictionaries plus about 250 KB. Taking it
// reads the indexes and the records once, each from start to end.

#include <cstdint>
#include <vector>

#include "engine/records/records.h"
#include "engine/datafile/valuebuckets.h"

class TDataFile;
enum TStoredOrder : std::uint8_t;

// Positions First .. Last of a stored order, both included.
struct TPositionBlock {
    int First;
    int Last;
};

// Where a lower bound lies: in First .. Last + 1. The values just outside, at First - 1 and at
// Last + 1, when the sample knows them (-1 when not).
struct TSampleStretch {
    int First;
    int Last;
    std::int64_t ValueBefore = -1;
    std::int64_t ValueAfter = -1;
};

class TKeySample {
public:
    // Positions between two sampled ones in the indexes.
    static constexpr int kStep = 64;

    // Reads the order through the file's checked reads, so a damaged file raises its error here.
    TKeySample(TDataFile& file, TStoredOrder order);

    // Whether the sample holds the values of `part` at its sampled positions, for Narrow.
    bool Holds(TRecordPart part) const { return !everyPosition_ && Level(part) >= 0; }
    // Whether Narrow answers for `part` exactly, whatever the window.
    bool HoldsEveryStart(TRecordPart part) const { return Holds(part) && !starts_.empty() && Level(part) == 0; }
    // Whether the sample holds the value of `part` at every position (the phones of the records).
    bool HoldsEveryValue(TRecordPart part) const { return everyPosition_ && part == parts_.front(); }
    // The values of the part that HoldsEveryValue allows.
    const TValueBuckets& EveryValue() const { return everyValue_; }
    // Within first .. last, where the values of `part` ascend and which spans at least two
    // sampled positions (any window when HoldsEveryStart): the stretch that holds the first
    // position whose value is at least `bound`. `part` must be held.
    TSampleStretch Narrow(TRecordPart part, int first, int last, std::int64_t bound) const;

private:
    int Level(TRecordPart part) const;
    void SampleRecords(TDataFile& file);
    void SampleIndex(TDataFile& file, TStoredOrder order);
    // Notes that `position` holds `value` of the first key part; drops the starts when the
    // values do not ascend or leave the dictionary (a damaged file).
    void NoteStart(int position, std::uint32_t value, std::uint32_t dictionarySize);

    std::vector<TRecordPart> parts_;
    // Whether every position is sampled (the record order) into everyValue_; else every
    // kStep-th into values_.
    bool everyPosition_;
    TValueBuckets everyValue_;
    // values_[level][s]: the value of parts_[level] at position s * kStep.
    std::vector<std::vector<std::uint32_t>> values_;
    // starts_[v]: the first position whose first key part is at least v; empty when not held.
    std::vector<int> starts_;
    int count_ = 0;
    bool startsValid_ = true;
};

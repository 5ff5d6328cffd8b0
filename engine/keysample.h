#pragma once
// A sample of one stored order of a directory file held in memory: the stored values of its first
// key parts at every kStep-th position. A binary search over a long window first searches the
// sample, so that it reads the file only within one stretch of fewer than kStep positions.
// For 1 000 000 entries the samples of the three orders take about 310 KB.

#include <cstdint>
#include <vector>

#include "engine/records.h"

class TDataFile;
enum TStoredOrder : std::uint8_t;

// Positions First .. Last of a stored order, both included.
struct TPositionBlock {
    int First;
    int Last;
};

class TKeySample {
public:
    // Positions between two sampled ones.
    static constexpr int kStep = 64;

    // Reads the values at the sampled positions through the file's checked reads, so a damaged
    // file raises its error here.
    TKeySample(TDataFile& file, TStoredOrder order);

    // Whether the sample holds the values of `part`.
    bool Holds(TRecordPart part) const { return Level(part) >= 0; }
    // Within first .. last, where the values of `part` ascend and which spans at least two
    // sampled positions: the stretch lo .. hi such that the first position whose value is at
    // least `bound` lies in lo .. hi + 1. `part` must be held.
    TPositionBlock Narrow(TRecordPart part, int first, int last, std::int64_t bound) const;

private:
    int Level(TRecordPart part) const;

    std::vector<TRecordPart> parts_;
    // values_[level][s]: the value of parts_[level] at position s * kStep.
    std::vector<std::vector<std::uint32_t>> values_;
};

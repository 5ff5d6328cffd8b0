#pragma once
// A sample of one stored order of a directory file, so that the binary searches over it read the
// file only within one short stretch, or not at all:
// - in the indexes, the stored values of the first kLevels key parts at every kStep-th position;
// - the first position of some values of the first key part ("starts"): in the indexes, where
//   that part is a dictionary value (last name, town), of every value; in the record order, of
//   the phones at every 2^shift-th number from the lowest, about one for kRecordsPerStart
//   records, so that a phone is searched for only between two starts.
// Nothing is read when the sample is made: each sampled value and each start is read or searched
// for when a search first needs it and kept while the file lives, so the first search costs a
// binary search's reads and no more, and the sample holds only what searches have touched, in at
// most about 4 bytes per kStep positions for each level and 4 bytes per start.

#include <algorithm>
#include <cstdlib>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/records/records.h"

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

// Stored values of the key parts of consecutive levels of a stored order, from `Level` on: what
// a search looks for where the parts before `Level` are equal over its window.
struct TKeyValues {
    static constexpr int kMostParts = 3;
    int Level = 0;
    int Count = 0;
    std::array<std::int64_t, kMostParts> Values{};
};

class TKeySample {
public:
    // Key levels sampled in the indexes.
    static constexpr int kLevels = TKeyValues::kMostParts;
    // Positions between two sampled ones.
    static constexpr int kStep = 8;
    // NarrowKeyBlock tries the end of a key's block this many samples after its start at most
    // before searching the whole window for it.
    static constexpr int kNearSamples = 4;
    // Records of the record order per start, about.
    static constexpr int kRecordsPerStart = 4;

    // Reads nothing yet; the values are read through the file's checked reads, so a damaged file
    // raises its error in the search that reaches the damage, and again in the next one.
    TKeySample(TDataFile& file, TStoredOrder order);

    // Whether the sample holds the values of `part` at its sampled positions, for Narrow.
    bool Holds(TRecordPart part) const { return Level(part) >= 0; }
    // Within first .. last, where the values of `part` ascend and which spans at least two
    // sampled positions: the stretch that holds the first position whose value is at least
    // `bound`. `part` must be held.
    TSampleStretch Narrow(TRecordPart part, int first, int last, std::int64_t bound);
    // The values of the sampled levels at `position` when it is a sampled position whose values
    // were read, else nullptr.
    const std::uint32_t* KnownValues(int position) const {
        if (position % kStep != 0 || !values_ || position >= count_) return nullptr;
        const std::uint32_t* known =
            values_.get() + static_cast<std::size_t>(position / kStep) * (parts_.size() + 1);
        return *known != 0 ? known + 1 : nullptr;
    }
    // How values of the sampled levels (KnownValues) compare with the key's, level by level:
    // below 0, 0 when equal, above 0.
    static int CompareSampled(const std::uint32_t* values, const TKeyValues& key) {
        for (int i = 0; i < key.Count; ++i)
            if (values[key.Level + i] != key.Values[i]) return values[key.Level + i] < key.Values[i] ? -1 : 1;
        return 0;
    }
    // The key levels of `order` the sample holds.
    static int LevelsOf(TStoredOrder order);
    // Within first .. last, where the parts before key.Level are equal and which spans at least
    // two sampled positions: the stretch that holds the first position whose values of the key's
    // levels are at least the key's, compared level by level. The key's levels must be held.
    TPositionBlock NarrowKey(const TKeyValues& key, int first, int last);
    // NarrowKey, and the stretch that holds the first position whose values are above the key's
    // (the end of the key's block, plus one), from the same sampled values where it can.
    struct TKeyStretches {
        TPositionBlock AtLeast;
        TPositionBlock Above;
    };
    TKeyStretches NarrowKeyBlock(const TKeyValues& key, int first, int last);

    // Whether the sample keeps starts of `part`.
    bool HoldsStarts(TRecordPart part) const { return part == startsPart_; }
    // Whether a walk that can find its blocks without the starts of `part` may do so this time:
    // the first walk that asks, so that the first search on a file reads no starts it can spare;
    // the later ones find them and keep them, which makes repeated searches cheaper.
    bool SparesStarts(TRecordPart part) {
        if (!HoldsStarts(part) || startsSpared_) return false;
        startsSpared_ = true;
        return true;
    }
    // The starts are those of the values StartValue(k), k = 0 .. StartCount() - 1, ascending.
    // StartSlot(bound): the k of the greatest such value not above `bound`, -1 below the first.
    std::int64_t StartSlot(std::int64_t bound);
    std::int64_t StartValue(std::int64_t slot) const { return startsBase_ + (slot << startsShift_); }
    std::int64_t StartCount();
    // The remembered first position whose value is at least StartValue(slot); -1 until set.
    int& Start(std::int64_t slot) { return starts_[static_cast<std::size_t>(slot)]; }

private:
    int Level(TRecordPart part) const;
    // The value of the part of `level` at sampled position `sample` * kStep, read when not known.
    std::uint32_t SampledValue(int level, int sample) { return SampledValues(sample)[level]; }
    // The values of the sampled levels at sampled position `sample` * kStep, read when not known.
    const std::uint32_t* SampledValues(int sample) {
        if (values_) {
            const std::uint32_t* known = values_.get() + static_cast<std::size_t>(sample) * (parts_.size() + 1);
            if (*known != 0) return known + 1;
        }
        return ReadSampledValues(sample);
    }
    const std::uint32_t* ReadSampledValues(int sample);
    // The first and the last sampled position inside a window from `first` or to `last`.
    static int LowSample(int first) { return (first + kStep - 1) / kStep; }
    int HighSample(int last) const { return std::min(last, count_ - 1) / kStep; }
    // The first sampled position of the ones of positions first .. last (or the one after)
    // whose values are not below the bound, as `below` tells of sampled values.
    template <typename Below>
    int FirstSampleNotBelow(int first, int last, Below below) {
        return FirstSampleBetween(LowSample(first), HighSample(last) + 1, below);
    }
    // The same over the samples from .. to - 1 (or `to`).
    template <typename Below>
    int FirstSampleBetween(int from, int to, Below below);
    // The stretch of first .. last that holds a lower bound whose first sampled position not
    // below it is `sample`.
    TPositionBlock StretchBefore(int sample, int first, int last) const;
    // Places the starts: for the record order by its lowest and highest phone.
    void PlaceStarts();

    TDataFile& file_;
    TStoredOrder order_;
    std::vector<TRecordPart> parts_;
    int count_ = 0;
    // From values_[s * (parts_.size() + 1)] on, for the sampled position s * kStep: whether its
    // values are known (0 while not), then the value of each of parts_. Their memory is taken
    // from the system only where values are read.
    struct TFreeMemory {
        void operator()(std::uint32_t* words) const { std::free(words); }
    };
    std::unique_ptr<std::uint32_t[], TFreeMemory> values_;
    // The part whose starts are kept (rpPhone .. rpFlatC), or kRecordPartCount for none.
    int startsPart_ = kRecordPartCount;
    std::int64_t startsBase_ = 0;
    int startsShift_ = 0;
    // -1 until placed.
    std::int64_t startsCount_ = -1;
    std::vector<int> starts_;
    bool startsSpared_ = false;
};

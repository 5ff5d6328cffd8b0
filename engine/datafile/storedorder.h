#pragma once
// Reading one stored order of a directory file (the records in phone order, the name index or the
// address index) by position, and the binary searches over it. Within a block of positions whose
// earlier key parts are equal, the stored values of the next key part ascend, so the positions
// holding a range of values form one block.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/datafile/datafile.h"
#include "engine/datafile/keysample.h"

class TStoredOrderReader {
public:
    TStoredOrderReader(TDataFile& file, TStoredOrder order) : file_(file), order_(order) {}

    TStoredOrder Order() const { return order_; }
    // The record number at a position (from the stretch read last when it lies there).
    int RecordAt(int position);
    // Calls `visit` with the record numbers at the positions first .. last, in order, a run of
    // them at a time.
    template <typename VisitRun>
    void ForEachRun(int first, int last, VisitRun visit) {
        for (int from = first; from <= last; from += kRecordRun) {
            const int count = static_cast<int>(std::min<std::int64_t>(kRecordRun, std::int64_t{last} - from + 1));
            file_.ReadRecordNumbers(order_, from, count, records_);
            visit(std::span<const int>(records_));
        }
    }
    // Calls `visit` with the record number at each position of first .. last in turn.
    template <typename Visit>
    void ForEachRecord(int first, int last, Visit visit) {
        ForEachRun(first, last, [&](std::span<const int> run) {
            for (const int record : run) visit(record);
        });
    }

    // The first position of first .. last whose stored value of `part` is at least `bound`, or
    // last + 1. A long window is first narrowed by the file's sample of the order; the rest is
    // searched in the file, interpolating between the values read.
    int LowerBound(TRecordPart part, int first, int last, std::int64_t bound);
    // The same, galloping forward from `first`, so that an answer near `first` costs few reads.
    int LowerBoundNear(TRecordPart part, int first, int last, std::int64_t bound);
    // Whether `part` ascends over the whole order and the sample remembers where its values start,
    // so that LowerBound of it reads nothing once the start is known.
    bool AscendsThroughout(TRecordPart part) { return Sample().HoldsStarts(part); }
    // Whether a walk may do without the starts of `part` this time (TKeySample::SparesStarts).
    bool SparesStarts(TRecordPart part) { return Sample().SparesStarts(part); }
    // The key levels whose values a search may look for together (KeyLowerBound).
    int KeyLevels() const { return TKeySample::LevelsOf(order_); }
    // The first position of first .. last, where the parts before key.Level are equal, whose
    // values of the key's levels are at least the key's, compared level by level, or last + 1.
    // The key lies within KeyLevels(). A long window is first narrowed by the sample.
    int KeyLowerBound(const TKeyValues& key, int first, int last);
    // The block of first .. last, where the parts before key.Level are equal, whose values of the
    // key's levels are the key's, if any. The probes that find its start also narrow its end,
    // which the sample then mostly holds within one stretch.
    std::optional<TPositionBlock> FindKeyBlock(const TKeyValues& key, int first, int last);
    // How the values of the key's levels at `position` compare with the key's: below 0, 0 when
    // equal, above 0.
    int CompareKey(int position, const TKeyValues& key);
    // The block of first .. last whose stored values of `part` lie in from .. to, if any.
    std::optional<TPositionBlock> FindKeyRange(TRecordPart part, int first, int last,
                                               std::int64_t from, std::int64_t to);

    // One stored value of the record at a position: what a probe of a binary search reads.
    std::uint32_t ValueAt(int position, TRecordPart part) {
        return file_.ReadRawValue(RecordAt(position), part);
    }

private:
    // Intervals longer than this are searched by interpolation.
    static constexpr std::int64_t kInterpolationFrom = 64;
    // Record numbers read at once by ForEachRun.
    static constexpr int kRecordRun = 4096;

    // The file's sample of this order, fetched when a search first needs it.
    TKeySample& Sample() {
        if (!sample_) sample_ = &file_.KeySample(order_);
        return *sample_;
    }
    // The first position of the whole order whose value of `part` is at least `bound`, for a
    // part the sample keeps starts of: searched between two starts.
    int WholeLowerBound(TRecordPart part, std::int64_t bound);
    // The start of a slot of the sample, searched for and kept when not known yet.
    int StartOf(TRecordPart part, std::int64_t slot);
    // The galloping of LowerBoundNear: `atLeast(position)` tells whether the bound lies at or
    // before `position`, `search(first, last)` searches a window.
    template <typename AtLeast, typename Search>
    int Gallop(int first, int last, AtLeast atLeast, Search search);
    // Whether a window is long enough for the sample to narrow a search over it.
    static bool SampleNarrows(std::int64_t first, std::int64_t last) { return last - first + 1 > 2 * TKeySample::kStep; }
    // The first position of stretch.First .. stretch.Last + 1 whose values of the key's levels
    // compare with the key's at least `least` (0: at or above the key, 1: above it), searched
    // there. `atAnswer` tells how the answer compared, or kNotProbed. Each probe also narrows
    // `above`, the stretch holding the first position above the key.
    static constexpr int kNotProbed = -2;
    int SearchKey(const TKeyValues& key, TPositionBlock stretch, int least, TPositionBlock& above, int& atAnswer);
    // Stretches of at most this many positions are read and asked for ahead of a search in them.
    static constexpr int kAskedStretch = 2 * TKeySample::kStep;
    // Reads the record numbers of a short stretch and asks for its records ahead: the probes of
    // a search in it then find them at hand.
    void AskForStretch(TPositionBlock stretch);
    // LowerBound without the remembered starts: narrowed by the sample, then interpolating.
    int SearchLowerBound(TRecordPart part, int first, int last, std::int64_t bound);

    TDataFile& file_;
    TStoredOrder order_;
    TKeySample* sample_ = nullptr;
    std::vector<int> records_;
    // The record numbers of the positions from stretchFirst_ on, as AskForStretch read them last
    // (they stay true while the reader lives).
    int stretchFirst_ = 0;
    std::vector<int> stretchRecords_;
};

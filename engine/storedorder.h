#pragma once
// Reading one stored order of a directory file (the records in phone order, the name index or the
// address index) by position, and the binary searches over it. Within a block of positions whose
// earlier key parts are equal, the stored values of the next key part ascend, so the positions
// holding a range of values form one block.

#include <cstdint>
#include <optional>

#include "engine/datafile.h"
#include "engine/keysample.h"

class TStoredOrderReader {
public:
    TStoredOrderReader(TDataFile& file, TStoredOrder order) : file_(file), order_(order) {}

    TStoredOrder Order() const { return order_; }
    // The record number at a position.
    int RecordAt(int position);
    // The stored values of the record at a position (the last one read is kept).
    const TRawRecord& RawAt(int position);

    // The first position of first .. last whose stored value of `part` is at least `bound`, or
    // last + 1. A long window is first narrowed by the file's sample of the order; the rest is
    // searched in the file, interpolating between the values read.
    int LowerBound(TRecordPart part, int first, int last, std::int64_t bound);
    // The same, galloping forward from `first`, so that an answer near `first` costs few reads.
    int LowerBoundNear(TRecordPart part, int first, int last, std::int64_t bound);
    // The block of first .. last whose stored values of `part` lie in from .. to, if any.
    std::optional<TPositionBlock> FindKeyRange(TRecordPart part, int first, int last,
                                               std::int64_t from, std::int64_t to);

    // One stored value of the record at a position: what a probe of a binary search reads.
    std::uint32_t ValueAt(int position, TRecordPart part) {
        if (position == cachedPosition_) return cached_[part];
        return file_.ReadRawValue(RecordAt(position), part);
    }

private:
    // Intervals longer than this are searched by interpolation.
    static constexpr std::int64_t kInterpolationFrom = 64;

    // The file's sample of this order, fetched when a search first needs it.
    const TKeySample& Sample();

    TDataFile& file_;
    TStoredOrder order_;
    const TKeySample* sample_ = nullptr;
    int cachedPosition_ = -1;
    TRawRecord cached_{};
};

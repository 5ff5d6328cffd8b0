/*
 * Cuts the span between the smallest and largest value into equal power-of-two buckets once, at
 * construction, and answers lower bounds from that table. A query shifts the bound to its bucket,
 * searches between two neighbouring starts over all values, and only then clamps the result to the
 * caller's window. Nothing changes after construction.
 */
#include "engine/datafile/valuebuckets.h"

#include <algorithm>

TValueBuckets::TValueBuckets(std::vector<std::uint32_t> values) : values_(std::move(values)) {
    // Leaves starts_ empty, so LowerBound must test for no values before it touches the table.
    if (values_.empty()) return;
    // Scans everything instead of taking the two ends, so that the range is not negative even when
    // the values do not ascend.
    const auto [lowest, highest] = std::minmax_element(values_.begin(), values_.end());
    lowest_ = *lowest;
    const std::int64_t range = std::int64_t{*highest} - lowest_;
    // For 32 values from 1000 to 1100, wanted is 4 and the range 100: 100 >> 5 is 3, giving four
    // buckets 32 wide.
    const std::int64_t wanted = std::max<std::int64_t>(std::ssize(values_) / kValuesPerBucket, 1);
    while ((range >> widthBits_) >= wanted) ++widthBits_;
    const std::int64_t used = (range >> widthBits_) + 1;
    starts_.reserve(static_cast<std::size_t>(used + 1));
    // Moves only forward across the buckets, so the starts never decrease and an empty bucket
    // repeats the next one's start.
    std::size_t position = 0;
    for (std::int64_t bucket = 0; bucket < used; ++bucket) {
        const std::int64_t from = lowest_ + (bucket << widthBits_);
        while (position < values_.size() && values_[position] < from) ++position;
        starts_.push_back(static_cast<int>(position));
    }
    starts_.push_back(Count());
}

int TValueBuckets::LowerBound(int first, int last, std::int64_t bound) const {
    if (first > last || values_.empty()) return first;
    // Where the bound lies among all values: in its bucket, from its start to the next bucket's.
    std::size_t from = 0, to = 0;
    if (bound > lowest_) {
        // A bound beyond the last bucket is held at the closing entry, where from and to both
        // equal Count().
        const auto bucket = static_cast<std::size_t>(
            std::min<std::int64_t>((bound - lowest_) >> widthBits_, std::ssize(starts_) - 1));
        from = static_cast<std::size_t>(starts_[bucket]);
        to = static_cast<std::size_t>(starts_[std::min(bucket + 1, starts_.size() - 1)]);
    }
    // A bucket holds few values unless they crowd together: those few are read in a row.
    if (to - from > kScannedBucket) {
        const auto begin = values_.begin();
        from = static_cast<std::size_t>(std::lower_bound(begin + static_cast<std::ptrdiff_t>(from),
                                                         begin + static_cast<std::ptrdiff_t>(to), bound,
                                                         [](std::uint32_t value, std::int64_t b) { return value < b; }) -
                                        begin);
    } else {
        while (from < to && values_[from] < bound) ++from;
    }
    // With a window of 10 .. 20, an overall answer of 5 becomes 10 and one of 30 becomes 21.
    return std::clamp(static_cast<int>(from), first, last + 1);
}

int TValueBuckets::LowerBoundNear(int first, int last, std::int64_t bound) const {
    // Added in 64 bits, as first + kScannedBucket could overflow an int. The scan does not check
    // positions against Count(), so the window must lie within the values.
    const int scanEnd = static_cast<int>(std::min<std::int64_t>(std::int64_t{first} + kScannedBucket, last + std::int64_t{1}));
    for (int position = first; position < scanEnd; ++position)
        if (values_[static_cast<std::size_t>(position)] >= bound) return position;
    return LowerBound(scanEnd, last, bound);
}

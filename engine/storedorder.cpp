#include "engine/storedorder.h"

#include <algorithm>

#include "engine/interpolatedsearch.h"

int TStoredOrderReader::RecordAt(int position) {
    return order_ == soRecords ? position : file_.RecordAt(position, order_);
}

int TStoredOrderReader::LowerBound(TRecordPart part, int first, int last, std::int64_t bound) {
    if (Sample().HoldsEveryValue(part)) return sample_->EveryValue().LowerBound(first, last, bound);
    TSearchInterval interval{first, std::int64_t{last} + 1};
    const bool longWindow = interval.High - interval.Low > 2 * TKeySample::kStep;
    if (first <= last && (longWindow ? Sample().Holds(part) : Sample().IsExact(part))) {
        const TSampleStretch stretch = Sample().Narrow(part, first, last, bound);
        interval = {stretch.First, std::int64_t{stretch.Last} + 1, stretch.ValueBefore, stretch.ValueAfter};
    } else if (interval.High - interval.Low > kInterpolationFrom) {
        interval.LowValue = ValueAt(first, part);
        if (interval.LowValue >= bound) return first;
        interval.HighValue = ValueAt(last, part);
        if (interval.HighValue < bound) return last + 1;
        interval.Low = first + 1;
        interval.High = last;
    }
    return static_cast<int>(InterpolatedLowerBound(
        interval, bound, [&](std::int64_t position) { return ValueAt(static_cast<int>(position), part); }));
}

int TStoredOrderReader::LowerBoundNear(TRecordPart part, int first, int last, std::int64_t bound) {
    if (Sample().HoldsEveryValue(part)) return sample_->EveryValue().LowerBoundNear(first, last, bound);
    if (Sample().IsExact(part)) return LowerBound(part, first, last, bound);
    std::int64_t low = first;
    for (std::int64_t step = 1; low <= last; step *= 2) {
        // Far from `first` the sample finds the bound with fewer reads.
        if (step > TKeySample::kStep) return LowerBound(part, static_cast<int>(low), last, bound);
        const std::int64_t probe = std::min<std::int64_t>(low + step - 1, last);
        if (ValueAt(static_cast<int>(probe), part) >= bound)
            return LowerBound(part, static_cast<int>(low), static_cast<int>(probe), bound);
        low = probe + 1;
    }
    return last + 1;
}

std::optional<TPositionBlock> TStoredOrderReader::FindKeyRange(TRecordPart part, int first,
                                                               int last, std::int64_t from,
                                                               std::int64_t to) {
    if (first > last || from > to) return std::nullopt;
    const int start = LowerBound(part, first, last, from);
    if (start > last || ValueAt(start, part) > to) return std::nullopt;
    return TPositionBlock{start, LowerBoundNear(part, start, last, to + 1) - 1};
}

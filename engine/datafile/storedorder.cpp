#include "engine/datafile/storedorder.h"

#include <algorithm>

int TStoredOrderReader::RecordAt(int position) {
    return order_ == soRecords ? position : file_.RecordAt(position, order_);
}

int TStoredOrderReader::LowerBound(TRecordPart part, int first, int last, std::int64_t bound) {
    if (first > last) return first;
    if (!Sample().HoldsStarts(part)) return SearchLowerBound(part, first, last, bound);
    // The part ascends over the whole order: its lower bound in the window is the order's one,
    // held inside the window.
    return std::clamp(WholeLowerBound(part, bound), first, last + 1);
}

int TStoredOrderReader::WholeLowerBound(TRecordPart part, std::int64_t bound) {
    const std::int64_t slot = sample_->StartSlot(bound);
    if (slot < 0) return 0;
    const int from = StartOf(part, slot);
    if (sample_->StartValue(slot) == bound) return from;
    // Between the starts of the two values around the bound; a damaged order may give them in
    // the wrong order.
    const int to = slot + 1 < sample_->StartCount() ? StartOf(part, slot + 1) : file_.RecordCount();
    return from >= to ? from : SearchLowerBound(part, from, to - 1, bound);
}

int TStoredOrderReader::StartOf(TRecordPart part, std::int64_t slot) {
    int& start = sample_->Start(slot);
    if (start < 0) start = SearchLowerBound(part, 0, file_.RecordCount() - 1, sample_->StartValue(slot));
    return start;
}

// Stored values spread fairly evenly over the positions (phone numbers above all), so each probe
// is placed where the bound should lie between the values known at both ends of the interval. A
// probe that does not halve the interval is followed by a plain halving, so the search never takes
// more than about twice the probes of a binary search.
int TStoredOrderReader::SearchLowerBound(TRecordPart part, int first, int last, std::int64_t bound) {
    std::int64_t low = first, high = std::int64_t{last} + 1;
    // The values just outside low .. high, -1 until read: at low - 1 below `bound`, at high not.
    std::int64_t lowValue = -1, highValue = -1;
    if (high - low > 2 * TKeySample::kStep && Sample().Holds(part)) {
        const TSampleStretch stretch = Sample().Narrow(part, first, last, bound);
        low = stretch.First;
        high = std::int64_t{stretch.Last} + 1;
        lowValue = stretch.ValueBefore;
        highValue = stretch.ValueAfter;
    } else if (high - low > kInterpolationFrom) {
        lowValue = ValueAt(first, part);
        if (lowValue >= bound) return first;
        highValue = ValueAt(last, part);
        if (highValue < bound) return last + 1;
        low = first + 1;
        high = last;
    }
    bool interpolate = true;
    while (low < high) {
        std::int64_t probe = low + (high - low) / 2;
        if (interpolate && lowValue >= 0 && highValue > lowValue) {
            const double share = double(bound - lowValue) / double(highValue - lowValue);
            probe = std::clamp<std::int64_t>(low - 1 + std::int64_t(share * double(high - low + 1)),
                                             low, high - 1);
        }
        const std::int64_t before = high - low;
        const std::int64_t value = ValueAt(static_cast<int>(probe), part);
        if (value < bound) {
            low = probe + 1;
            lowValue = value;
        } else {
            high = probe;
            highValue = value;
        }
        interpolate = (high - low) * 2 <= before;
    }
    return static_cast<int>(low);
}

template <typename AtLeast, typename Search>
int TStoredOrderReader::Gallop(int first, int last, AtLeast atLeast, Search search) {
    std::int64_t low = first;
    for (std::int64_t step = 1; low <= last; step *= 2) {
        // Far from `first` the sample finds the bound with fewer reads.
        if (step > TKeySample::kStep) return search(static_cast<int>(low), last);
        const std::int64_t probe = std::min<std::int64_t>(low + step - 1, last);
        if (atLeast(static_cast<int>(probe)))
            return search(static_cast<int>(low), static_cast<int>(probe) - 1);
        low = probe + 1;
    }
    return last + 1;
}

int TStoredOrderReader::LowerBoundNear(TRecordPart part, int first, int last, std::int64_t bound) {
    if (Sample().HoldsStarts(part)) {
        // A bound that is the value of a start is remembered once found; another one (the phone
        // after a block of phones) lies most often right at `first`.
        const std::int64_t slot = sample_->StartSlot(bound);
        const bool starts = slot >= 0 && sample_->StartValue(slot) == bound;
        if (starts || first > last) return LowerBound(part, first, last, bound);
        if (ValueAt(first, part) >= bound) return first;
        return LowerBound(part, first + 1, last, bound);
    }
    return Gallop(
        first, last, [&](int position) { return ValueAt(position, part) >= bound; },
        [&](int from, int to) { return LowerBound(part, from, to, bound); });
}

int TStoredOrderReader::CompareKey(int position, const TKeyValues& key) {
    // A sampled position whose values the sample holds is compared without a read.
    if (const std::uint32_t* known = Sample().KnownValues(position)) {
        for (int i = 0; i < key.Count; ++i)
            if (known[key.Level + i] != key.Values[i]) return known[key.Level + i] < key.Values[i] ? -1 : 1;
        return 0;
    }
    const int record = RecordAt(position);
    for (int i = 0; i < key.Count; ++i) {
        const std::int64_t value = file_.ReadRawValue(record, KeyPartOrder[order_][key.Level + i]);
        if (value != key.Values[i]) return value < key.Values[i] ? -1 : 1;
    }
    return 0;
}

int TStoredOrderReader::SearchKey(const TKeyValues& key, int first, int last, int& atBound) {
    std::int64_t low = first, high = std::int64_t{last} + 1;
    if (high - low > 2 * TKeySample::kStep) {
        const TPositionBlock stretch = Sample().NarrowKey(key, first, last);
        low = stretch.First;
        high = std::int64_t{stretch.Last} + 1;
    }
    atBound = -1;
    while (low < high) {
        const std::int64_t probe = low + (high - low) / 2;
        const int order = CompareKey(static_cast<int>(probe), key);
        if (order < 0) {
            low = probe + 1;
        } else {
            high = probe;
            atBound = order == 0 ? 0 : 1;
        }
    }
    // The answer is the last position probed at or above the key, if any was.
    return static_cast<int>(low);
}

int TStoredOrderReader::KeyLowerBound(const TKeyValues& key, int first, int last) {
    int atBound = -1;
    return SearchKey(key, first, last, atBound);
}

TStoredOrderReader::TKeyBound TStoredOrderReader::FindKey(const TKeyValues& key, int first, int last) {
    int atBound = -1;
    const int position = SearchKey(key, first, last, atBound);
    if (position > last) return {position, false};
    if (atBound < 0) atBound = CompareKey(position, key);
    return {position, atBound == 0};
}

int TStoredOrderReader::KeyLowerBoundNear(const TKeyValues& key, int first, int last) {
    return Gallop(
        first, last, [&](int position) { return CompareKey(position, key) >= 0; },
        [&](int from, int to) { return KeyLowerBound(key, from, to); });
}

std::optional<TPositionBlock> TStoredOrderReader::FindKeyRange(TRecordPart part, int first,
                                                               int last, std::int64_t from,
                                                               std::int64_t to) {
    if (first > last || from > to) return std::nullopt;
    const int start = LowerBound(part, first, last, from);
    if (start > last || ValueAt(start, part) > to) return std::nullopt;
    return TPositionBlock{start, LowerBoundNear(part, start + 1, last, to + 1) - 1};
}

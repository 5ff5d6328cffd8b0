#include "engine/datafile/storedorder.h"

#include <algorithm>

int TStoredOrderReader::RecordAt(int position) {
    if (order_ == soRecords) return position;
    const auto asked = static_cast<std::size_t>(std::int64_t{position} - stretchFirst_);
    return asked < stretchRecords_.size() ? stretchRecords_[asked] : file_.RecordAt(position, order_);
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

void TStoredOrderReader::AskForStretch(TPositionBlock stretch) {
    const std::int64_t count = std::int64_t{stretch.Last} - stretch.First + 1;
    if (count <= 0 || count > kAskedStretch) return;
    // Read aside first: a failed read leaves the stretch before as it was.
    file_.ReadRecordNumbers(order_, stretch.First, static_cast<int>(count), records_);
    stretchRecords_.swap(records_);
    stretchFirst_ = stretch.First;
    file_.PrefetchRecords(stretchRecords_);
}

int TStoredOrderReader::CompareKey(int position, const TKeyValues& key) {
    // A sampled position whose values the sample holds is compared without a read.
    if (const std::uint32_t* known = Sample().KnownValues(position)) return TKeySample::CompareSampled(known, key);
    // The values of the key's levels placed as the sample holds them.
    std::array<std::uint32_t, TKeyValues::kMostParts> values;
    file_.ReadRawParts(RecordAt(position), std::span<const TRecordPart>(&KeyPartOrder[order_][key.Level], key.Count),
                       values.data() + key.Level);
    return TKeySample::CompareSampled(values.data(), key);
}

int TStoredOrderReader::SearchKey(const TKeyValues& key, TPositionBlock stretch, int least,
                                  TPositionBlock& above, int& atAnswer) {
    std::int64_t low = stretch.First, high = std::int64_t{stretch.Last} + 1;
    atAnswer = kNotProbed;
    while (low < high) {
        const int probe = static_cast<int>(low + (high - low) / 2);
        const int order = CompareKey(probe, key);
        if (order > 0)
            above.Last = std::min(above.Last, probe - 1);
        else
            above.First = std::max(above.First, probe + 1);
        if (order < least) {
            low = probe + 1;
        } else {
            high = probe;
            atAnswer = order;
        }
    }
    // The answer is the last position probed at or above the bound, if any was.
    return static_cast<int>(low);
}

int TStoredOrderReader::KeyLowerBound(const TKeyValues& key, int first, int last) {
    const TPositionBlock stretch = SampleNarrows(first, last) ? Sample().NarrowKey(key, first, last)
                                                              : TPositionBlock{first, last};
    TPositionBlock above{first, last};
    int atAnswer = kNotProbed;
    return SearchKey(key, stretch, 0, above, atAnswer);
}

std::optional<TPositionBlock> TStoredOrderReader::FindKeyBlock(const TKeyValues& key, int first, int last) {
    if (first > last) return std::nullopt;
    TKeySample::TKeyStretches stretches{{first, last}, {first, last}};
    if (SampleNarrows(first, last)) stretches = Sample().NarrowKeyBlock(key, first, last);
    AskForStretch(stretches.AtLeast);
    int atStart = kNotProbed;
    const int start = SearchKey(key, stretches.AtLeast, 0, stretches.Above, atStart);
    if (start > last) return std::nullopt;
    if (atStart == kNotProbed) atStart = CompareKey(start, key);
    if (atStart != 0) return std::nullopt;
    // In a damaged order whose values do not ascend the block holds its start all the same.
    const TPositionBlock end{std::max(stretches.Above.First, start + 1), stretches.Above.Last};
    TPositionBlock unused = end;
    int atEnd = kNotProbed;
    return TPositionBlock{start, SearchKey(key, end, 1, unused, atEnd) - 1};
}

std::optional<TPositionBlock> TStoredOrderReader::FindKeyRange(TRecordPart part, int first,
                                                               int last, std::int64_t from,
                                                               std::int64_t to) {
    if (first > last || from > to) return std::nullopt;
    const int start = LowerBound(part, first, last, from);
    if (start > last || ValueAt(start, part) > to) return std::nullopt;
    return TPositionBlock{start, LowerBoundNear(part, start + 1, last, to + 1) - 1};
}

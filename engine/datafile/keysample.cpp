#include "engine/datafile/keysample.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "engine/datafile/datafile.h"

namespace {

}  // namespace

// The first key parts of the indexes (last, first and middle name; town, street and building).
// The record order needs none: its phones spread evenly enough for interpolation.
int TKeySample::LevelsOf(TStoredOrder order) { return order == soRecords ? 0 : kLevels; }

TKeySample::TKeySample(TDataFile& file, TStoredOrder order)
    : file_(file), order_(order), count_(file.RecordCount()) {
    for (int level = 0; level < LevelsOf(order); ++level) parts_.push_back(file.KeyPart(order, level));
    const TRecordPart first = file.KeyPart(order, 0);
    if (order == soRecords || file.Dictionary(first)) startsPart_ = first;
}

int TKeySample::Level(TRecordPart part) const {
    const auto found = std::find(parts_.begin(), parts_.end(), part);
    return found == parts_.end() ? -1 : static_cast<int>(found - parts_.begin());
}

void TKeySample::PlaceStarts() {
    startsCount_ = 0;
    if (count_ > 0 && order_ != soRecords) {
        // Every value of the dictionary, and the one beyond.
        startsCount_ = file_.Dictionary(static_cast<TRecordPart>(startsPart_))->Count() + 2;
    } else if (count_ > 0) {
        startsBase_ = file_.ReadRawValue(0, rpPhone);
        const std::int64_t range =
            std::max<std::int64_t>(std::int64_t{file_.ReadRawValue(count_ - 1, rpPhone)} - startsBase_, 0);
        const std::int64_t wanted = std::max(count_ / kRecordsPerStart, 1);
        while ((range >> startsShift_) >= wanted) ++startsShift_;
        startsCount_ = (range >> startsShift_) + 1;
    }
    starts_.assign(static_cast<std::size_t>(startsCount_), -1);
}

std::int64_t TKeySample::StartCount() {
    if (startsCount_ < 0) PlaceStarts();
    return startsCount_;
}

std::int64_t TKeySample::StartSlot(std::int64_t bound) {
    if (StartCount() == 0 || bound < startsBase_) return -1;
    return std::min((bound - startsBase_) >> startsShift_, startsCount_ - 1);
}

const std::uint32_t* TKeySample::ReadSampledValues(int sample) {
    const std::size_t words = parts_.size() + 1;
    if (!values_) {
        // Zeroed memory, as the system gives it, where each sample is first marked unknown.
        const auto samples = static_cast<std::size_t>((count_ + kStep - 1) / kStep);
        values_.reset(static_cast<std::uint32_t*>(std::calloc(samples * words, sizeof(std::uint32_t))));
        if (!values_) throw std::bad_alloc();
    }
    std::uint32_t* known = values_.get() + static_cast<std::size_t>(sample) * words;
    if (*known == 0) {
        const int record = file_.RecordAt(sample * kStep, order_);
        for (std::size_t l = 0; l < parts_.size(); ++l) known[l + 1] = file_.ReadRawValue(record, parts_[l]);
        *known = 1;
    }
    return known + 1;
}

template <typename Below>
int TKeySample::FirstSampleBetween(int from, int to, Below below) {
    while (from < to) {
        const int middle = from + (to - from) / 2;
        if (below(SampledValues(middle)))
            from = middle + 1;
        else
            to = middle;
    }
    return from;
}

TPositionBlock TKeySample::StretchBefore(int sample, int first, int last) const {
    TPositionBlock stretch{first, last};
    if (sample > LowSample(first)) stretch.First = (sample - 1) * kStep + 1;
    if (sample <= HighSample(last)) stretch.Last = sample * kStep - 1;
    return stretch;
}

TSampleStretch TKeySample::Narrow(TRecordPart part, int first, int last, std::int64_t bound) {
    const auto level = static_cast<std::size_t>(Level(part));
    const int from = FirstSampleNotBelow(
        first, last, [&](const std::uint32_t* values) { return values[level] < bound; });
    TSampleStretch stretch{first, last};
    if (from > LowSample(first)) {
        stretch.First = (from - 1) * kStep + 1;
        stretch.ValueBefore = SampledValue(static_cast<int>(level), from - 1);
    }
    if (from <= HighSample(last)) {
        stretch.Last = from * kStep - 1;
        stretch.ValueAfter = SampledValue(static_cast<int>(level), from);
    }
    return stretch;
}

TPositionBlock TKeySample::NarrowKey(const TKeyValues& key, int first, int last) {
    const int from = FirstSampleNotBelow(
        first, last, [&](const std::uint32_t* values) { return CompareSampled(values, key) < 0; });
    return StretchBefore(from, first, last);
}

TKeySample::TKeyStretches TKeySample::NarrowKeyBlock(const TKeyValues& key, int first, int last) {
    const int from = FirstSampleNotBelow(
        first, last, [&](const std::uint32_t* values) { return CompareSampled(values, key) < 0; });
    const int high = HighSample(last);
    // Blocks are mostly shorter than a step: the first sampled position not below the key is
    // most often above it already; else the few samples after it are tried. A longer block's end
    // is searched for over the whole window, whose first halvings are those of the search for
    // its start, known already.
    int above = from;
    if (from <= high && CompareSampled(SampledValues(from), key) == 0) {
        const auto notAbove = [&](const std::uint32_t* values) { return CompareSampled(values, key) <= 0; };
        int low = from + 1;
        for (int step = 1; above == from; step *= 2) {
            const int probe = std::min(low + step - 1, high + 1);
            if (probe > high || !notAbove(SampledValues(probe)))
                above = FirstSampleBetween(low, probe, notAbove);
            else if (step == kNearSamples)
                above = FirstSampleNotBelow(first, last, notAbove);
            low = probe + 1;
        }
    }
    return {StretchBefore(from, first, last), StretchBefore(above, first, last)};
}

#include "engine/datafile/keysample.h"

#include <algorithm>

#include "engine/datafile/datafile.h"

namespace {

// The key levels sampled: the first two key parts of the indexes (last and first name, town and
// street). The record order needs none: its phones spread evenly enough for interpolation.
int SampledLevels(TStoredOrder order) { return order == soRecords ? 0 : 2; }

}  // namespace

TKeySample::TKeySample(TDataFile& file, TStoredOrder order)
    : file_(file), order_(order), count_(file.RecordCount()) {
    for (int level = 0; level < SampledLevels(order); ++level) parts_.push_back(file.KeyPart(order, level));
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

std::uint32_t TKeySample::SampledValue(int level, int sample) {
    const auto s = static_cast<std::size_t>(sample);
    if (known_.empty()) {
        const auto samples = static_cast<std::size_t>((count_ + kStep - 1) / kStep);
        known_.assign(samples, false);
        values_.assign(parts_.size(), std::vector<std::uint32_t>(samples));
    }
    if (!known_[s]) {
        const int record = file_.RecordAt(sample * kStep, order_);
        for (std::size_t l = 0; l < parts_.size(); ++l) values_[l][s] = file_.ReadRawValue(record, parts_[l]);
        known_[s] = true;
    }
    return values_[static_cast<std::size_t>(level)][s];
}

TSampleStretch TKeySample::Narrow(TRecordPart part, int first, int last, std::int64_t bound) {
    const int level = Level(part);
    const int low = (first + kStep - 1) / kStep;
    const int high = std::min(last / kStep, (count_ - 1) / kStep);
    // The first sampled position of low .. high holding a value at least `bound`, or high + 1.
    int from = low, to = high + 1;
    while (from < to) {
        const int middle = from + (to - from) / 2;
        if (SampledValue(level, middle) < bound)
            from = middle + 1;
        else
            to = middle;
    }
    TSampleStretch stretch{first, last};
    if (from > low) {
        stretch.First = (from - 1) * kStep + 1;
        stretch.ValueBefore = SampledValue(level, from - 1);
    }
    if (from <= high) {
        stretch.Last = from * kStep - 1;
        stretch.ValueAfter = SampledValue(level, from);
    }
    return stretch;
}

#include "engine/datafile/keysample.h"

#include <algorithm>

#include "engine/datafile/datafile.h"

namespace {

// The key levels sampled: the phone in the record order (equal phones are not ordered further),
// the first two key parts of the indexes (last and first name, town and street).
int SampledLevels(TStoredOrder order) { return order == soRecords ? 1 : 2; }

// Index entries read at once while the sample is taken.
constexpr int kIndexRun = 16384;

}  // namespace

TKeySample::TKeySample(TDataFile& file, TStoredOrder order)
    : everyPosition_(order == soRecords), count_(file.RecordCount()) {
    const int levels = SampledLevels(order);
    for (int level = 0; level < levels; ++level) parts_.push_back(file.KeyPart(order, level));
    if (!everyPosition_) values_.assign(parts_.size(), {});
    for (auto& values : values_) values.reserve(static_cast<std::size_t>(count_ / kStep + 1));
    if (order == soRecords)
        SampleRecords(file);
    else
        SampleIndex(file, order);
}

void TKeySample::SampleRecords(TDataFile& file) {
    std::vector<std::uint32_t> values(static_cast<std::size_t>(count_));
    for (int position = 0; position < count_; ++position)
        values[static_cast<std::size_t>(position)] = file.ReadRawValue(position, parts_[0]);
    everyValue_ = TValueBuckets(std::move(values));
}

// The records are read in file order into columns of the sampled parts, then the index in its
// order: both reads run from start to end.
void TKeySample::SampleIndex(TDataFile& file, TStoredOrder order) {
    std::vector<std::vector<std::uint32_t>> columns(parts_.size(),
                                                    std::vector<std::uint32_t>(static_cast<std::size_t>(count_)));
    TRawRecord raw;
    for (int record = 0; record < count_; ++record) {
        file.ReadRawRecord(record, raw);
        for (std::size_t level = 0; level < parts_.size(); ++level) columns[level][record] = raw[parts_[level]];
    }
    const TWideStringList1* dictionary = file.Dictionary(parts_[0]);
    const auto dictionarySize = static_cast<std::uint32_t>(dictionary ? dictionary->Count() : 0);
    std::vector<int> records;
    for (int from = 0; from < count_; from += kIndexRun) {
        file.ReadRecordNumbers(order, from, std::min(kIndexRun, count_ - from), records);
        for (std::size_t i = 0; i < records.size(); ++i) {
            const int position = from + static_cast<int>(i);
            const auto record = static_cast<std::size_t>(records[i]);
            if (position % kStep == 0)
                for (std::size_t level = 0; level < parts_.size(); ++level) values_[level].push_back(columns[level][record]);
            if (startsValid_) NoteStart(position, columns[0][record], dictionarySize);
        }
    }
    if (!startsValid_) starts_.clear();
    starts_.shrink_to_fit();
}

void TKeySample::NoteStart(int position, std::uint32_t value, std::uint32_t dictionarySize) {
    if (value > dictionarySize || value + 1 < starts_.size()) {
        startsValid_ = false;
        return;
    }
    starts_.resize(std::size_t{value} + 1, position);
}

int TKeySample::Level(TRecordPart part) const {
    const auto found = std::find(parts_.begin(), parts_.end(), part);
    return found == parts_.end() ? -1 : static_cast<int>(found - parts_.begin());
}

TSampleStretch TKeySample::Narrow(TRecordPart part, int first, int last, std::int64_t bound) const {
    if (HoldsEveryStart(part)) {
        const int start = bound <= 0 ? 0
                          : bound >= static_cast<std::int64_t>(starts_.size())
                              ? count_
                              : starts_[static_cast<std::size_t>(bound)];
        const int answer = std::clamp(start, first, last + 1);
        return {answer, answer - 1};
    }
    const std::vector<std::uint32_t>& values = values_[static_cast<std::size_t>(Level(part))];
    const int low = (first + kStep - 1) / kStep;
    const int high = std::min(last / kStep, static_cast<int>(values.size()) - 1);
    const auto begin = values.begin();
    const int found = static_cast<int>(
        std::lower_bound(begin + low, begin + high + 1, bound,
                         [](std::uint32_t value, std::int64_t b) { return value < b; }) - begin);
    // Sampled position `found` (when inside) holds a value at least `bound`, the one before not.
    TSampleStretch stretch{first, last};
    if (found > low) {
        stretch.First = (found - 1) * kStep + 1;
        stretch.ValueBefore = values[static_cast<std::size_t>(found - 1)];
    }
    if (found <= high) {
        stretch.Last = found * kStep - 1;
        stretch.ValueAfter = values[static_cast<std::size_t>(found)];
    }
    return stretch;
}

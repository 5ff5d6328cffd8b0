#include "engine/keysample.h"

#include <algorithm>

#include "engine/datafile.h"

namespace {

// The key levels sampled: the phone in the record order (equal phones are not ordered further),
// the first two key parts of the indexes (last and first name, town and street).
int SampledLevels(TStoredOrder order) { return order == soRecords ? 1 : 2; }

}  // namespace

TKeySample::TKeySample(TDataFile& file, TStoredOrder order) {
    const int levels = SampledLevels(order);
    const int count = file.RecordCount();
    values_.resize(static_cast<std::size_t>(levels));
    for (int level = 0; level < levels; ++level) {
        parts_.push_back(file.KeyPart(order, level));
        values_[level].reserve(static_cast<std::size_t>(count / kStep + 1));
    }
    TRawRecord raw;
    for (int position = 0; position < count; position += kStep) {
        file.ReadRawRecord(file.RecordAt(position, order), raw);
        for (int level = 0; level < levels; ++level) values_[level].push_back(raw[parts_[level]]);
    }
}

int TKeySample::Level(TRecordPart part) const {
    const auto found = std::find(parts_.begin(), parts_.end(), part);
    return found == parts_.end() ? -1 : static_cast<int>(found - parts_.begin());
}

TPositionBlock TKeySample::Narrow(TRecordPart part, int first, int last, std::int64_t bound) const {
    const std::vector<std::uint32_t>& values = values_[static_cast<std::size_t>(Level(part))];
    const int low = (first + kStep - 1) / kStep;
    const int high = std::min(last / kStep, static_cast<int>(values.size()) - 1);
    const auto begin = values.begin();
    const int found = static_cast<int>(
        std::lower_bound(begin + low, begin + high + 1, bound,
                         [](std::uint32_t value, std::int64_t b) { return value < b; }) - begin);
    // Sampled position `found` (when inside) holds a value at least `bound`, the one before not.
    const int from = found == low ? first : (found - 1) * kStep + 1;
    const int to = found > high ? last : found * kStep - 1;
    return {from, to};
}

#include "engine/bitsex.h"

#include <algorithm>

void TBitsEx::SetBit(std::size_t index, bool value) {
    Grow(index + 1);
    bits_[index] = value;
}

void TBitsEx::Grow(std::size_t size) {
    if (size > bits_.size()) bits_.resize(size, false);
}

void TListBits::AddRange(std::uint32_t from, std::uint32_t to) {
    ranges_.push_back({from, to});
    if (to >= kBitsLimit) {
        beyondBits_ = true;
        return;
    }
    bits_.Grow(std::size_t{to} + 1);
    for (std::size_t v = from; v <= to; ++v) bits_.SetBit(v, true);
}

bool TListBits::Contains(std::uint32_t value) const {
    if (!beyondBits_) return bits_.GetBit(value);
    const auto after = std::upper_bound(
        ranges_.begin(), ranges_.end(), value,
        [](std::uint32_t v, const TValueRange& range) { return v < range.From; });
    return after != ranges_.begin() && value <= std::prev(after)->To;
}

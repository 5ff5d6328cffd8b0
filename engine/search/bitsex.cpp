/*
 * Grows bit sets on demand, and collects ascending value ranges that are copied into bits once
 * they are many.
 */
#include "engine/search/bitsex.h"

#include <algorithm>

void TBitsEx::SetBit(std::size_t index, bool value) {
    Grow(index + 1);
    bits_[index] = value;
}

void TBitsEx::SetRange(std::size_t first, std::size_t last) {
    Grow(last + 1);
    std::fill(bits_.begin() + static_cast<std::ptrdiff_t>(first), bits_.begin() + static_cast<std::ptrdiff_t>(last) + 1, true);
}

void TBitsEx::Grow(std::size_t size) {
    if (size > bits_.size()) bits_.resize(size, false);
}

void TListBits::AddRange(std::uint32_t from, std::uint32_t to) {
    ranges_.push_back({from, to});
    if (to >= kBitsLimit) beyondBits_ = true;
    if (!HoldsBits()) return;
    // The ninth range is the first to need bits, so the eight before it are copied too; later ones
    // add only themselves.
    if (ranges_.size() == kRangesWithoutBits + 1) {
        for (const TValueRange& range : ranges_) SetBits(range);
    } else {
        SetBits(ranges_.back());
    }
}

void TListBits::SetBits(const TValueRange& range) { bits_.SetRange(range.From, range.To); }

bool TListBits::ContainsAmongRanges(std::uint32_t value) const {
    // Only the last range starting at or below the value can hold it: with 2-4 and 8-9, 5 is
    // tested against 2-4 and fails.
    const auto after = std::upper_bound(
        ranges_.begin(), ranges_.end(), value,
        [](std::uint32_t v, const TValueRange& range) { return v < range.From; });
    return after != ranges_.begin() && value <= std::prev(after)->To;
}

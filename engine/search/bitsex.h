#pragma once
// Sets of stored values used by the search: a growable bit set, and the values of one part that
// satisfy a condition, kept both as ascending ranges (for the index walk) and as bits (for the
// record-by-record tests).

#include <cstddef>
#include <cstdint>
#include <vector>

// A bit set that answers false beyond its size and grows when a bit beyond it is set.
class TBitsEx {
public:
    bool GetBit(std::size_t index) const { return index < bits_.size() && bits_[index]; }
    void SetBit(std::size_t index, bool value);
    // Sets the bits first .. last, growing the set to hold them.
    void SetRange(std::size_t first, std::size_t last);
    std::size_t Size() const { return bits_.size(); }
    // Grows (never shrinks) the set to `size` bits; new bits are clear.
    void Grow(std::size_t size);

private:
    std::vector<bool> bits_;
};

// A range of stored values, both ends included.
struct TValueRange {
    std::uint32_t From;
    std::uint32_t To;
};

// The stored values of one part that satisfy a condition. Once the ranges are more than
// kRangesWithoutBits, the values are also held as bits, so that a test costs one bit whatever the
// number of ranges; fewer ranges are tested directly.
class TListBits {
public:
    // Ranges must be added in ascending order without overlapping.
    void AddRange(std::uint32_t from, std::uint32_t to);
    // Whether the stored value satisfies the condition; a single range, the usual case, and the
    // bits inline.
    bool Contains(std::uint32_t value) const {
        if (ranges_.size() == 1) return value >= ranges_.front().From && value <= ranges_.front().To;
        if (HoldsBits()) return bits_.GetBit(value);
        return ContainsAmongRanges(value);
    }
    const std::vector<TValueRange>& Ranges() const { return ranges_; }
    const TBitsEx& Bits() const { return bits_; }
    bool IsEmpty() const { return ranges_.empty(); }

    // Values at or above this bound are not held as bits (a building number such as 2000000000
    // would otherwise take a quarter of a gigabyte); such sets answer from their ranges.
    static constexpr std::uint32_t kBitsLimit = 1u << 24;
    static constexpr std::size_t kRangesWithoutBits = 8;

private:
    bool ContainsAmongRanges(std::uint32_t value) const;
    bool HoldsBits() const { return !beyondBits_ && ranges_.size() > kRangesWithoutBits; }
    void SetBits(const TValueRange& range);

    std::vector<TValueRange> ranges_;
    TBitsEx bits_;
    bool beyondBits_ = false;
};

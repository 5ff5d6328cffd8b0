#pragma once
// Ascending values held in memory (the phones of a directory's records) with a table that finds
// where a value lies in a few reads: the range of the values is cut into buckets of equal width,
// about one for every kValuesPerBucket values (a power of two wide, so that finding the bucket of
// a value takes a shift), and the table holds the first position of each bucket. A lower bound reads the two table entries of its bucket and searches only between them.
// Values that do not ascend (a damaged file) give some position in range, never a read outside.

#include <cstdint>
#include <vector>

class TValueBuckets {
public:
    TValueBuckets() = default;
    explicit TValueBuckets(std::vector<std::uint32_t> values);

    int Count() const { return static_cast<int>(values_.size()); }
    std::uint32_t ValueAt(int position) const { return values_[static_cast<std::size_t>(position)]; }
    // The first position of first .. last whose value is at least `bound`, or last + 1.
    int LowerBound(int first, int last, std::int64_t bound) const;
    // The same, reading from `first` on when the answer lies close to it.
    int LowerBoundNear(int first, int last, std::int64_t bound) const;

private:
    static constexpr std::int64_t kValuesPerBucket = 8;
    // Buckets up to this many values long are searched from their start.
    static constexpr std::size_t kScannedBucket = 32;

    std::vector<std::uint32_t> values_;
    std::int64_t lowest_ = 0;
    // Buckets are 2^widthBits_ values wide.
    int widthBits_ = 0;
    // starts_[b]: the first position whose value is at least lowest_ + (b << widthBits_); the
    // last entry is Count().
    std::vector<int> starts_;
};

/*
 * Sorts record numbers by packing the stored values of each record into one wide integer and
 * comparing those integers. SortIndex picks the smallest number of 64-bit words that holds the
 * layout's bits, and SortPacked builds the keys, sorts them and returns the record numbers they
 * carry.
 */
#include "engine/writer/indexsorter.h"

#include <array>

#include "engine/writer/progresssort.h"

namespace {

template <int Words>
struct TIndexKey {
    std::array<std::uint64_t, Words> value{};  // value[0] holds the highest bits
    std::uint32_t record = 0;

    // Shifts the key left by `width` (at most 32) bits and puts `field` into the free bits.
    void Push(std::uint32_t field, int width) {
        // A part without bits adds nothing, and the shift by 64 - 0 below would be undefined.
        if (width == 0) return;
        // Runs from the highest word down, so each word takes the top bits of its neighbour before
        // that one is shifted. The field must fit its width, as it is joined by OR: 5 in three
        // bits, then 2 in four, gives 5 * 16 + 2 = 82.
        for (int w = 0; w + 1 < Words; ++w) value[w] = (value[w] << width) | (value[w + 1] >> (64 - width));
        value[Words - 1] = (value[Words - 1] << width) | field;
    }
};

template <int Words>
std::vector<std::uint32_t> SortPacked(std::uint32_t count, const std::function<TRawRecord(std::uint32_t)>& storedOf,
                                      const TRecordLayout& layout, const TKeyOrder& order,
                                      const std::function<void()>& onRange) {
    std::vector<TIndexKey<Words>> keys(count);
    for (std::uint32_t r = 0; r < count; ++r) {
        keys[r].record = r;
        const TRawRecord stored = storedOf(r);
        for (TRecordPart part : order) keys[r].Push(stored[part], layout.widths[part]);
    }
    ProgressQuickSort(
        keys,
        [](const TIndexKey<Words>& a, const TIndexKey<Words>& b) {
            // Arrays compare word by word from value[0], which is numeric order because that word
            // holds the highest bits.
            return a.value < b.value ? -1 : (b.value < a.value ? 1 : 0);
        },
        [&] { onRange(); });
    std::vector<std::uint32_t> records;
    records.reserve(keys.size());
    for (const TIndexKey<Words>& key : keys) records.push_back(key.record);
    return records;
}

}  // namespace

std::vector<std::uint32_t> SortIndex(std::uint32_t count, const std::function<TRawRecord(std::uint32_t)>& storedOf,
                                     const TRecordLayout& layout, const TKeyOrder& order,
                                     const std::function<void()>& onRange) {
    // At most ten parts of at most 32 bits: five 64-bit words.
    switch ((layout.totalBits + 63) / 64) {
        // A layout of no bits still gets one word; 64 bits also need one, 65 need two.
        case 0:
        case 1: return SortPacked<1>(count, storedOf, layout, order, onRange);
        case 2: return SortPacked<2>(count, storedOf, layout, order, onRange);
        case 3: return SortPacked<3>(count, storedOf, layout, order, onRange);
        case 4: return SortPacked<4>(count, storedOf, layout, order, onRange);
        default: return SortPacked<5>(count, storedOf, layout, order, onRange);
    }
}

// The bucket table over ascending values finds the lower bound a plain binary search finds, in
// every window, whatever the spread of the values, also when reading from the window's start; values that do not ascend never lead it
// outside the window.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/datafile/valuebuckets.h"

namespace {

struct ValueSet {
    const char* name;
    std::vector<std::uint32_t> values;
};

// The sum is unsigned 32-bit and would wrap past 4294967295, breaking the ascending order. The
// sets below stay under that: the highest is 4000000000 + 3 * 49 = 4000000147.
std::vector<std::uint32_t> Spread(std::uint32_t first, std::uint32_t step, int count) {
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(first + step * static_cast<std::uint32_t>(i));
    return values;
}

std::vector<ValueSet> ValueSets() {
    // 200 neighbouring values, 10 to 209, then 50 values near the top of the 32-bit range, with
    // nothing in the wide gap between them.
    std::vector<std::uint32_t> clustered = Spread(10, 1, 200);
    for (std::uint32_t v : Spread(4'000'000'000u, 3, 50)) clustered.push_back(v);
    std::vector<std::uint32_t> repeated;
    // Each value v * 7 stands v % 5 + 1 times: 0 once, 7 twice, 28 five times, 35 once again. A
    // lower bound must land on the first of each such run.
    for (std::uint32_t v = 0; v < 40; ++v) repeated.insert(repeated.end(), v % 5 + 1, v * 7);
    return {{"one value", {42}},
            {"all equal", std::vector<std::uint32_t>(100, 7)},
            {"even", Spread(1'000'000, 13, 500)},
            {"clustered far apart", clustered},
            {"repeated values", repeated},
            {"zeros first and the top value last", {0, 0, 0, 5, 9, 4294967295u}}};
}

// `last` is inclusive, hence the + 1, and the result is an index into the whole vector, `last + 1`
// if every value in the window is below the bound. In {0, 0, 0, 5, 9, 4294967295} with window
// 1..4, bound 6 gives 4 and bound 10 gives 5. The 64-bit bound lets -1 and 2^32 be compared
// without wrapping.
int PlainLowerBound(const std::vector<std::uint32_t>& values, int first, int last, std::int64_t bound) {
    const auto found = std::lower_bound(values.begin() + first, values.begin() + last + 1, bound,
                                        [](std::uint32_t value, std::int64_t b) { return value < b; });
    return static_cast<int>(found - values.begin());
}

// Bounds just around every value, and outside all of them.
std::vector<std::int64_t> BoundsAround(const std::vector<std::uint32_t>& values) {
    // -1 lies below every 32-bit value and 2^32 above every one, so both ends of a window are
    // reached as answers.
    std::vector<std::int64_t> bounds{-1, 0, std::int64_t{1} << 32};
    // `v` is 64-bit so that 0 - 1 and 4294967295 + 1 become real outside bounds instead of
    // wrapping round.
    for (std::int64_t v : values)
        for (std::int64_t d = -1; d <= 1; ++d) bounds.push_back(v + d);
    return bounds;
}

TEST(ValueBuckets, LowerBoundInEveryWindowIsThePlainOne) {
    for (const ValueSet& set : ValueSets()) {
        const TValueBuckets buckets(set.values);
        const int count = static_cast<int>(set.values.size());
        ASSERT_EQ(buckets.Count(), count);
        // Keeps the number of windows small for long sets: 500 values give a stride of 41 and 13
        // starting points. The sets of one and six values get stride 1, so all their windows are
        // tried.
        const int stride = std::max(count / 12, 1);
        for (int first = 0; first < count; first += stride)
            for (int last = first; last < count; last += stride)
                for (std::int64_t bound : BoundsAround(set.values)) {
                    const int plain = PlainLowerBound(set.values, first, last, bound);
                    ASSERT_EQ(buckets.LowerBound(first, last, bound), plain)
                        << set.name << ": window " << first << ".." << last << " bound " << bound;
                    ASSERT_EQ(buckets.LowerBoundNear(first, last, bound), plain)
                        << set.name << ": near, window " << first << ".." << last << " bound " << bound;
                }
    }
}

TEST(ValueBuckets, ValuesThatDoNotAscendStayInsideTheWindow) {
    // On unsorted values a lower bound has no defined answer, so nothing is compared with the
    // plain search. The result must only lie between `first` and `last + 1`, the latter meaning
    // that no value was found.
    const std::vector<std::uint32_t> values{90, 10, 4000000000u, 5, 5, 70, 0, 33, 1, 0};
    const TValueBuckets buckets(values);
    for (int first = 0; first < 8; ++first)
        for (int last = first; last < 8; ++last)
            for (std::int64_t bound : BoundsAround(values))
                for (const int found : {buckets.LowerBound(first, last, bound), buckets.LowerBoundNear(first, last, bound)}) {
                    ASSERT_GE(found, first);
                    ASSERT_LE(found, last + 1);
                }
}

TEST(ValueBuckets, NoValues) {
    const TValueBuckets buckets{std::vector<std::uint32_t>{}};
    EXPECT_EQ(buckets.Count(), 0);
    // The window 0..-1 is the empty one, and its answer is `first`, which equals `last + 1`.
    EXPECT_EQ(buckets.LowerBound(0, -1, 5), 0);
}

}  // namespace

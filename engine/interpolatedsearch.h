#pragma once
// The lower bound of ascending values, probing where the bound should lie between the values known
// at both ends of the interval. Stored values spread fairly evenly over the positions (phone
// numbers above all), so few probes find it. A probe that does not halve the interval is followed
// by a plain halving, so the search never takes more than about twice the probes of a binary
// search; on values that do not ascend (a damaged file) it still ends inside the interval.

#include <algorithm>
#include <cstdint>

// An interval low .. high - 1 still to search, and the values just outside it when known (-1
// when not): at low - 1 a value below the bound, at high one not below it.
struct TSearchInterval {
    std::int64_t Low;
    std::int64_t High;
    std::int64_t LowValue = -1;
    std::int64_t HighValue = -1;
};

// The first position of the interval whose value (`valueAt(position)`) is at least `bound`, or
// interval.High when there is none.
template <typename ValueAt>
std::int64_t InterpolatedLowerBound(TSearchInterval interval, std::int64_t bound, ValueAt valueAt) {
    auto& [low, high, lowValue, highValue] = interval;
    bool interpolate = true;
    while (low < high) {
        std::int64_t probe = low + (high - low) / 2;
        if (interpolate && lowValue >= 0 && highValue > lowValue) {
            const double share = double(bound - lowValue) / double(highValue - lowValue);
            probe = std::clamp<std::int64_t>(low - 1 + std::int64_t(share * double(high - low + 1)),
                                             low, high - 1);
        }
        const std::int64_t before = high - low;
        const std::int64_t value = valueAt(probe);
        if (value < bound) {
            low = probe + 1;
            lowValue = value;
        } else {
            high = probe;
            highValue = value;
        }
        interpolate = (high - low) * 2 <= before;
    }
    return low;
}

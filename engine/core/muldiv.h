#pragma once
// The percentage arithmetic of the progress reports.

#include <cmath>

// The product of `value` and `numerator` divided by `divisor`, rounded to the nearest integer.
inline int MulDiv(long long value, long long numerator, long long divisor) {
    return static_cast<int>(std::llround(static_cast<double>(value) * numerator / divisor));
}

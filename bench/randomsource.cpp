/*
 * Turns a 64-bit seed into a repeatable stream of words and derives bounded integers, fractions,
 * yes/no draws and skewed ranks from it. Each of those draws takes exactly one word from Next(),
 * so adding or reordering draws changes every later result for the same seed.
 */
#include "bench/randomsource.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// bits must be 1 to 63, since a shift by 64 is undefined.
std::uint64_t RotateLeft(std::uint64_t value, int bits) {
    return (value << bits) | (value >> (64 - bits));
}

}  // namespace

RandomSource::RandomSource(std::uint64_t seed) {
    // The seed advances with each call, so the four words differ. They can't all be zero, a state
    // Next() would never leave.
    for (std::uint64_t& word : state_) word = SplitMix64(seed);
}

std::uint64_t RandomSource::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    // Taken before state_[1] is overwritten below.
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

std::uint64_t RandomSource::Below(std::uint64_t bound) {
    // Multiply-shift: the bias of at most bound / 2^64 does not matter here.
    return static_cast<std::uint64_t>((static_cast<unsigned __int128>(Next()) * bound) >> 64);
}

double RandomSource::Fraction() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and never rounds up
    // to 1.
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

bool RandomSource::Chance(double probability) {
    return Fraction() < probability;
}

ZipfSampler::ZipfSampler(std::size_t size, double exponent) : cumulative_(size) {
    double total = 0;
    for (std::size_t rank = 0; rank < size; ++rank) {
        total += 1.0 / std::pow(static_cast<double>(rank + 1), exponent);
        cumulative_[rank] = total;
    }
    // For size 3 and exponent 1 the sums 1, 1.5 and 1.833 become 0.545, 0.818 and 1; a point of
    // 0.6 then draws rank 1.
    for (double& value : cumulative_) value /= total;
}

std::size_t ZipfSampler::Draw(RandomSource& random) const {
    const double point = random.Fraction();
    const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), point);
    return std::min<std::size_t>(it - cumulative_.begin(), cumulative_.size() - 1);
}

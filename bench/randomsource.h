#pragma once
// A small pseudo-random source whose sequence is fixed by its seed on every platform and compiler
// (the standard library's distributions are not), and a sampler of skewed frequencies.

#include <cstddef>
#include <cstdint>
#include <vector>

// xoshiro256** seeded through splitmix64.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed);

    std::uint64_t Next();
    // Uniform in 0 .. bound - 1; bound must be above 0.
    std::uint64_t Below(std::uint64_t bound);
    // Uniform in [0, 1).
    double Fraction();
    // True with the given probability.
    bool Chance(double probability);

private:
    std::uint64_t state_[4];
};

// Ranks 0 .. size - 1 drawn with probability proportional to 1 / (rank + 1)^exponent, so rank 0
// is the most frequent (Zipf's law; exponent 0 is uniform).
class ZipfSampler {
public:
    ZipfSampler(std::size_t size, double exponent);

    std::size_t Draw(RandomSource& random) const;

private:
    std::vector<double> cumulative_;
};

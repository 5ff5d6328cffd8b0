#pragma once
// The scan of every record of a directory file, for the searches whose walk over a stored order
// would visit nearly all of it: the records in file order, a run at a time, each tested on the
// conditions into one bit per record; then the stored order in its order, whose records with
// their bit set are the hits. A large file is scanned on the threads of the worker pool: first
// its records split into contiguous ranges of whole runs, which the threads take one at a time,
// each range owning whole words of the bits; then the order's positions likewise, each range
// collecting its hits, handed over in position order. The hits, their order and the errors of a
// damaged file are those of a scan by one thread.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>

#include "engine/datafile/datafile.h"

// How a scan splits into ranges.
struct TScanSplit {
    // Records, or positions of the order, read at once: a multiple of 64. A range is made of
    // whole runs.
    int Run = 4096;
    // Ranges at most: a few per thread of the worker pool, so that a thread slowed by other work
    // leaves more of them to the rest.
    int Ranges = 32;
    // Records per range at least: fewer than twice this many are scanned as one range, by the
    // calling thread alone.
    int RecordsPerRange = 25'000;
};

// Clears the bit of each record of a run whose stored value of `part`, values[i], fails the part's
// condition: bit i % 64 of passed[i / 64] (ClearFailing). Called from several threads at once.
using TRunTest = std::function<void(TRecordPart part, std::span<const std::uint32_t> values,
                                    std::span<std::uint64_t> passed)>;

// Clears the bit of `passed` of each value of `values` that `passes` fails, as TRunTest does.
template <typename Passes>
void ClearFailing(std::span<const std::uint32_t> values, std::span<std::uint64_t> passed,
                  Passes passes) {
    for (std::size_t word = 0; word < passed.size(); ++word) {
        const std::size_t first = word * 64;
        const std::size_t count = std::min<std::size_t>(64, values.size() - first);
        // Gathered in a word of its own first: no store in the loop for the compiler to fear.
        std::uint64_t kept = 0;
        for (std::size_t bit = 0; bit < count; ++bit)
            kept |= std::uint64_t{passes(values[first + bit])} << bit;
        passed[word] &= kept;
    }
}
// Takes hits, the record numbers of a run of positions of the order, in the order's order.
using THitsTaken = std::function<void(std::span<const int> hits)>;

// Hands to `take`, in the order of `order`, the records of `file` that pass `test` on each of
// `parts`. The file must be held open (Open). Errors reading the file are thrown as a scan by one
// thread meets them: the first one in file order, then in the order's, after the hits of the runs
// of positions before its run.
void ScanEveryRecord(TDataFile& file, TStoredOrder order, std::span<const TRecordPart> parts,
                     const TRunTest& test, const THitsTaken& take, const TScanSplit& split = {});

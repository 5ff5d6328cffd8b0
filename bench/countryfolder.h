#pragma once
// A generated program folder of a whole country: the numbering plan of bench/numberingplan.h as
// its main data file and a directory file for each of `files` towns of the plan, named by the
// town's dialling code, with Zipf-like sizes (the largest a tenth of the total, at most
// kMaxCountryFileRows) that add up to `entriesTotal`. Kept in a folder of its own under a cache
// folder, so that a second run over the same scale finds it ready.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr std::size_t kMaxCountryFileRows = 2'000'000;

struct CountryFile {
    QString Code;
    std::size_t Rows = 0;
    std::uint64_t Seed = 0;
};

struct CountryFolder {
    QString Path;  // the program folder, ending in "/"
    std::vector<CountryFile> Files;
    // The file with the most entries and its first generated row's last name and phone.
    CountryFile Largest;
    QString LargestLastName;
    std::uint32_t LargestPhone = 0;
    // Whether this call generated the folder rather than finding it in the cache.
    bool Generated = false;
};

// The sizes of `files` files adding up to `entriesTotal`, largest first. Throws
// std::invalid_argument when they cannot fit kMaxCountryFileRows each.
std::vector<std::size_t> CountryFileSizes(std::size_t files, std::size_t entriesTotal);

// The country folder of that scale under `cacheFolder`, generated unless a complete one is
// there. Progress goes to stderr. Throws std::runtime_error naming what failed.
CountryFolder PrepareCountryFolder(const QString& cacheFolder, std::size_t files,
                                   std::size_t entriesTotal);

#pragma once
// A deterministic generator of directory-like entries for the benchmarks: a city and its region
// with persons (Cyrillic last, first and middle names of skewed frequency, male and female forms)
// and organisations among them (a name in the last-name part only), towns and streets of skewed
// frequency, buildings with parts, apartments with letters, and unique 7-digit phone numbers in
// no particular order. The same count and seed give the same rows everywhere.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

// One entry in the column order of the tab-separated import files: phone, last, first, middle
// name, town, street, building, building part, apartment, apartment letter. 0 is no number.
struct DirectoryRow {
    std::uint32_t Phone = 0;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString Town;
    QString Street;
    int Building = 0;
    QString BuildingC;
    int Flat = 0;
    QString FlatC;
};

inline constexpr std::uint64_t kDefaultGeneratorSeed = 20261221;
inline constexpr int kGeneratedPhoneDigits = 7;
// Phone numbers are drawn from 2000000 .. 9999999; half of that space at most is handed out.
inline constexpr std::size_t kMaxGeneratedRows = 4'000'000;

// Throws std::invalid_argument for a count above kMaxGeneratedRows.
std::vector<DirectoryRow> GenerateDirectoryRows(std::size_t count,
                                                std::uint64_t seed = kDefaultGeneratorSeed);

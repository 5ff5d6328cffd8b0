#pragma once
// The country choice of the code search: "All countries and global services", then every
// top-level region of MainData. QtCore only.

#include <QString>
#include <cstdint>
#include <vector>

struct TCountryEntry {
    QString Text;
    int Id;  // the region id; kAllCountries for the first entry
};

// The first entry, then the top-level regions by their texts in the order of the user's locale,
// letter case ignored. A region's text is its qualifier when it shows one, else its alternative
// name, in language `LangId`.
std::vector<TCountryEntry> CountryList(std::uint16_t LangId);

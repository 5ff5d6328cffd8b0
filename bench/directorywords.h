#pragma once
// The words the directory generator builds its entries from (UTF-8), most frequent first where
// the generator gives them skewed frequencies.

#include <span>

struct MaleFirstName {
    const char* Name;
    const char* SonPatronymic;
    const char* DaughterPatronymic;
};

extern const std::span<const char* const> kCommonSurnames;  // male forms
extern const std::span<const MaleFirstName> kMaleFirstNames;
extern const std::span<const char* const> kFemaleFirstNames;
// Syllables and closing consonants of made-up surname stems, for the long tail of rare names.
extern const std::span<const char* const> kStemSyllables;
extern const std::span<const char* const> kStemConsonants;
extern const std::span<const char* const> kTowns;
// Street names that are not a person's name ("Ленина" is; "Садовая" is not).
extern const std::span<const char* const> kStreetNames;
extern const std::span<const char* const> kStreetKinds;  // "ул.", "пер.", ...
extern const std::span<const char* const> kCompanyKinds;  // followed by a quoted name
extern const std::span<const char* const> kCompanyNames;
extern const std::span<const char* const> kNumberedInstitutions;  // followed by "№ n"
extern const std::span<const char* const> kBuildingParts;
extern const std::span<const char* const> kFlatLetters;

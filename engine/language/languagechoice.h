#pragma once
// The choice of one entry among entries in several languages, as region names and address
// formatters are chosen for a requested Windows language id.

#include <cstdint>
#include <iterator>

// The primary language of a Windows language id, its low ten bits: 1033, 2057 and 3081 are all
// English.
constexpr std::uint16_t PrimaryLanguageOf(std::uint16_t langId) {
    return langId & 0x3FF;
}

// Takes every entry into the choice.
struct AnyEntry {
    template <class Entry>
    bool operator()(const Entry&) const {
        return true;
    }
};

// Among the entries that `takes` accepts: the one whose language is `langId`; else, among those
// of the same primary language, the one with the smallest language id (the earlier one on a
// tie); else the first. Null when no entry is accepted. `languageOf` gives an entry's language
// id.
template <class Entries, class LanguageOf, class Takes = AnyEntry>
auto ChooseByLanguage(Entries& entries, std::uint16_t langId, LanguageOf languageOf,
                      Takes takes = {}) -> decltype(&*std::begin(entries)) {
    decltype(&*std::begin(entries)) first = nullptr;
    decltype(first) samePrimary = nullptr;
    for (auto& entry : entries) {
        if (!takes(entry))
            continue;
        const std::uint16_t language = languageOf(entry);
        if (language == langId)
            return &entry;
        if (!first)
            first = &entry;
        if (PrimaryLanguageOf(language) == PrimaryLanguageOf(langId) &&
            (!samePrimary || language < languageOf(*samePrimary)))
            samePrimary = &entry;
    }
    return samePrimary ? samePrimary : first;
}

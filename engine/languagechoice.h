#pragma once
// The choice of one entry among entries in several languages, as region names and address
// formatters are chosen for a requested Windows language id.

#include <cstdint>
#include <iterator>
#include <ranges>

// The primary language of a Windows language id, its low ten bits: 1033, 2057 and 3081 are all
// English.
constexpr std::uint16_t PrimaryLanguageOf(std::uint16_t langId) {
    return langId & 0x3FF;
}

// The entry whose language is `langId`; else, among those of the same primary language, the one
// with the smallest language id (the earlier one on a tie); else the first entry. Null when there
// are no entries. `languageOf` gives an entry's language id.
template <std::ranges::forward_range Entries, class LanguageOf>
auto ChooseByLanguage(Entries&& entries, std::uint16_t langId, LanguageOf languageOf)
    -> decltype(&*std::ranges::begin(entries)) {
    decltype(&*std::ranges::begin(entries)) first = nullptr;
    decltype(first) samePrimary = nullptr;
    for (auto& entry : entries) {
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

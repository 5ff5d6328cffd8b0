#pragma once
// Dictionaries whose texts upper-case in ways that are easy to get wrong, loaded as a directory
// file's reader loads a dictionary: ß has no capital of one unit and stays, final sigma takes the
// capital of sigma, the Turkish dotless ı becomes I while the dotted İ stays, µ becomes the Greek
// Μ and ÿ becomes Ÿ (both beyond the units of their 8-bit code page), Ё sorts before every other
// Cyrillic capital, digits and punctuation before letters; a text begins another, and the empty
// text is one of them. Kept as units, and in 8-bit code pages as the texts' bytes.

#include <ostream>
#include <vector>

#include "engine/records/widestringlist.h"

struct CaseDictionary {
    const char* name;
    int codePage;  // 1200: the texts kept as units
    std::vector<const char16_t*> texts;
};

const std::vector<CaseDictionary>& CaseDictionaries();

// The texts appended in the order of their upper-cased forms, then the list called sorted;
// a failure when the list does not judge them in order.
TWideStringList1 LoadedDictionary(const CaseDictionary& dictionary);

inline void PrintTo(const CaseDictionary& dictionary, std::ostream* out) { *out << dictionary.name; }

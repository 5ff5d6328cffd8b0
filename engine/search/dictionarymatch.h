#pragma once
// Turns a text condition into the stored values of a part that satisfy it, by one walk over the
// part's sorted dictionary: stored value 0 is the empty text, v the dictionary's entry v - 1.

#include <QString>

#include "engine/search/bitsex.h"
#include "engine/records/widestringlist.h"

// Fills `bits` with the matching stored values; answers whether any value matches.
// - no dictionary (the part is absent): true for the empty text (its stored value is 0, which
//   needs no test), false otherwise; `bits` stays empty;
// - the empty text: every value, the empty one too;
// - a text without "*" and "?": the entry equal to it, letter case ignored;
// - a pattern: every entry that fits it, letter case ignored (so "*" matches every non-empty
//   value but not the empty one).
bool MatchDictionary(const TWideStringList1* dictionary, const QString& text, TListBits& bits);

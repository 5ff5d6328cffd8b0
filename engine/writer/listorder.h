#pragma once
// The order of the writer's list mode, for entries of any form: the parts in display order
// (KeyPartOrder row 0), the phone, building and apartment numbers by value, the texts by
// CompareNatural in ItemCompareLangId ignoring case; the first difference decides.

#include <cstdint>

#include "engine/records/records.h"

// The language of the list-mode order; the writer sets it to its own language before it sorts.
extern std::uint16_t ItemCompareLangId;

inline int CompareItemTexts(const QString& a, const QString& b) {
    return CompareNatural(a, b, ItemCompareLangId, false);
}

// `number(entry, part)` answers a number part as a 64-bit number; `compareTexts(a, b, part)`
// compares a text part as CompareItemTexts does.
template <class Entry, class Number, class CompareTexts>
int CompareInListOrder(const Entry& a, const Entry& b, Number number, CompareTexts compareTexts) {
    for (TRecordPart part : KeyPartOrder[0]) {
        if (part != rpPhone && part != rpBuilding && part != rpFlat) {
            if (const int c = compareTexts(a, b, part)) return c;
            continue;
        }
        const std::int64_t x = number(a, part), y = number(b, part);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

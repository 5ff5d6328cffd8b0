#include "engine/search/dictionarymatch.h"

#include <QVarLengthArray>

#include "engine/platform/textcase.h"
#include "engine/records/wildcard.h"

namespace {

// Stored value of dictionary entry `entry`.
std::uint32_t StoredValue(int entry) { return static_cast<std::uint32_t>(entry) + 1; }

bool MatchExact(const TWideStringList1& dictionary, QStringView key, TListBits& bits) {
    int entry = 0;
    if (!dictionary.FindKey(key, entry)) return false;
    bits.AddRange(StoredValue(entry), StoredValue(entry));
    return true;
}

// Walks the entries that start with the pattern's literal prefix; consecutive matches form one
// range.
bool MatchPattern(const TWideStringList1& dictionary, const QString& mask, TListBits& bits) {
    const QString maskKey = dictionary.KeyOf(mask);
    const QString prefixKey = WildcardPrefix(maskKey);
    int entry = 0;
    dictionary.FindKey(prefixKey, entry);
    int rangeStart = -1, rangeEnd = -2;
    for (; entry < dictionary.Count() && dictionary.Key(entry).startsWith(prefixKey); ++entry) {
        if (!MatchWildcard(dictionary.Key(entry), maskKey, true)) continue;
        if (entry != rangeEnd + 1) {
            if (rangeStart >= 0) bits.AddRange(StoredValue(rangeStart), StoredValue(rangeEnd));
            rangeStart = entry;
        }
        rangeEnd = entry;
    }
    if (rangeStart >= 0) bits.AddRange(StoredValue(rangeStart), StoredValue(rangeEnd));
    return !bits.IsEmpty();
}

}  // namespace

bool MatchDictionary(const TWideStringList1* dictionary, const QString& text, TListBits& bits) {
    if (!dictionary) return text.isEmpty();
    if (text.isEmpty()) {
        bits.AddRange(0, static_cast<std::uint32_t>(dictionary->Count()));
        return true;
    }
    // The text's key as the list forms its keys, unit by unit, without taking memory for it; a
    // wildcard met on the way makes the text a pattern.
    QVarLengthArray<QChar, 64> key(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsWildcard(text[i])) return MatchPattern(*dictionary, text, bits);
        key[i] = dictionary->CaseSensitive() ? text[i] : WideUpperChar(text[i]);
    }
    return MatchExact(*dictionary, QStringView(key.data(), key.size()), bits);
}

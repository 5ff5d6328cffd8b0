#include "engine/search/dictionarymatch.h"

#include <QVarLengthArray>
#include <algorithm>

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

// The literal units at the end of a pattern, after its last wildcard.
QStringView LiteralTail(QStringView mask) {
    qsizetype from = mask.size();
    while (from > 0 && !IsWildcard(mask[from - 1])) --from;
    return mask.sliced(from);
}

// Whether the units are all "*".
bool OnlyAnyRuns(QStringView units) {
    return std::all_of(units.begin(), units.end(), [](QChar c) { return c == kAnyRun; });
}

// Walks the entries that start with the pattern's literal prefix; consecutive matches form one
// range. An entry fits only when it also ends with the pattern's literal tail: most entries are
// told apart by a few units, without their keys formed. Where only "*" lie between the prefix and
// the tail ("Иван*", "*ов", "К*ов"), the two ends tell the whole fit.
bool MatchPattern(const TWideStringList1& dictionary, const QString& mask, TListBits& bits) {
    const QString maskKey = dictionary.KeyOf(mask);
    const QString prefixKey = WildcardPrefix(maskKey);
    const QStringView tailKey = LiteralTail(maskKey);
    const qsizetype literals = prefixKey.size() + tailKey.size();
    const bool fitsByEnds = OnlyAnyRuns(QStringView(maskKey).sliced(prefixKey.size(), maskKey.size() - literals));
    int entry = 0;
    dictionary.FindKey(prefixKey, entry);
    int rangeStart = -1, rangeEnd = -2;
    TWideStringList1::TKeyBuffer buffer;
    for (entry = dictionary.NextKeyWithEnds(entry, prefixKey, tailKey);
         entry < dictionary.Count() && dictionary.KeyStartsWith(entry, prefixKey);
         entry = dictionary.NextKeyWithEnds(entry + 1, prefixKey, tailKey)) {
        if (!fitsByEnds && !MatchWildcard(dictionary.KeyInto(entry, buffer), maskKey, true)) continue;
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
    const TWideUpper upper;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsWildcard(text[i])) return MatchPattern(*dictionary, text, bits);
        key[i] = dictionary->CaseSensitive() ? text[i] : QChar(upper(text[i].unicode()));
    }
    return MatchExact(*dictionary, QStringView(key.data(), key.size()), bits);
}

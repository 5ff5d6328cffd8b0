#include "engine/search/dictionarymatch.h"

#include <QVarLengthArray>
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/platform/textcase.h"
#include "engine/platform/workerpool.h"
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

// Appends `range` to the ascending `ranges`, joined with the last one where the two meet.
void AppendJoined(std::vector<TValueRange>& ranges, TValueRange range) {
    if (!ranges.empty() && ranges.back().To + 1 == range.From)
        ranges.back().To = range.To;
    else
        ranges.push_back(range);
}

// Entries of a dictionary that one task of a pattern's walk tests.
constexpr int kEntriesPerTask = 16384;

// A pattern as a walk over the entries that start with its literal prefix tests it: an entry fits
// only when it also ends with the pattern's literal tail, which tells most entries apart by a few
// units without their keys formed. Where only "*" lie between the prefix and the tail ("Иван*",
// "*ов", "К*ов"), the two ends tell the whole fit.
class TPatternWalk {
public:
    TPatternWalk(const TWideStringList1& dictionary, const QString& mask)
        : dictionary_(dictionary),
          maskKey_(dictionary.KeyOf(mask)),
          prefixKey_(WildcardPrefix(maskKey_)),
          tailKey_(LiteralTail(maskKey_)),
          literals_(prefixKey_.size() + tailKey_.size()),
          fitsByEnds_(OnlyAnyRuns(QStringView(maskKey_).sliced(prefixKey_.size(), maskKey_.size() - literals_))) {}

    // The entries that start with the prefix: they lie together in the sorted dictionary.
    std::pair<int, int> PrefixBlock() const {
        int first = 0;
        dictionary_.FindKey(prefixKey_, first);
        int low = first, high = dictionary_.Count();
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (dictionary_.KeyStartsWith(middle, prefixKey_))
                low = middle + 1;
            else
                high = middle;
        }
        return {first, low};
    }

    // The stored values of the fitting entries among first .. end - 1 of the prefix's block, as
    // ascending ranges of consecutive values.
    std::vector<TValueRange> FittingRanges(int first, int end) const {
        std::vector<TValueRange> ranges;
        TWideStringList1::TKeyBuffer buffer;
        for (int entry = Next(first, end); entry < end; entry = Next(entry + 1, end)) {
            if (!fitsByEnds_ && !MatchWildcard(dictionary_.KeyInto(entry, buffer), maskKey_, true)) continue;
            AppendJoined(ranges, {StoredValue(entry), StoredValue(entry)});
        }
        return ranges;
    }

private:
    int Next(int from, int end) const { return dictionary_.NextKeyEndingWith(from, end, tailKey_, literals_); }

    const TWideStringList1& dictionary_;
    const QString maskKey_;
    const QString prefixKey_;
    const QStringView tailKey_;
    const qsizetype literals_;
    const bool fitsByEnds_;
};

// The walk over the prefix's block, split into tasks for the worker pool where the block is long
// (a pattern that starts with "*" walks the whole dictionary); consecutive matches form one range,
// across the tasks' borders too.
bool MatchPattern(const TWideStringList1& dictionary, const QString& mask, TListBits& bits) {
    const TPatternWalk walk(dictionary, mask);
    const std::pair<int, int> block = walk.PrefixBlock();
    const int first = block.first, end = block.second;
    const int tasks = (end - first + kEntriesPerTask - 1) / kEntriesPerTask;
    std::vector<std::vector<TValueRange>> found(static_cast<std::size_t>(tasks));
    TWorkerPool::Shared().Run(tasks, [&](int task) {
        const int from = first + task * kEntriesPerTask;
        found[static_cast<std::size_t>(task)] = walk.FittingRanges(from, std::min(end, from + kEntriesPerTask));
    });
    std::vector<TValueRange> joined;
    for (const auto& ranges : found)
        for (const TValueRange& range : ranges) AppendJoined(joined, range);
    for (const TValueRange& range : joined) bits.AddRange(range.From, range.To);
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

#include "engine/search/filesearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <typeinfo>

#include "engine/search/bitsex.h"
#include "engine/search/dictionarymatch.h"
#include "engine/datafile/openbracket.h"
#include "engine/search/phonepattern.h"
#include "engine/platform/locales.h"
#include "engine/platform/textcase.h"
#include "engine/search/queryclass.h"
#include "engine/search/recordscan.h"
#include "engine/search/searchresults.h"
#include "engine/datafile/storedorder.h"

namespace {

// Windows smaller than this are tested record by record.
constexpr int kSmallWindow = 32;
// A block with fewer records per value than this is tested record by record rather than split
// into one block per value.
constexpr int kFewRecordsPerValue = 6;
// The values a building or apartment condition stands for when it is not a whole number above 0.
constexpr std::uint32_t kHighestUnnumbered = 32767;
// About how many records tested in a row cost as much as one probe of a binary search.
constexpr double kProbeCost = 4.0;
// A walk whose blocks hold fewer positions than this on average gives way to a scan: its probes
// read scattered records (each a read of its own once the file outgrows the reader's cache),
// the scan reads them in file order.
constexpr std::int64_t kScanBlock = 64;
// A walk over more ranges of values than one per this many positions gives way to a scan too:
// the first search of each range reads its bounds from scattered places of the order.
constexpr std::int64_t kScanRange = 256;
// Hits up to this many are added from record numbers read one by one.
constexpr int kFewHits = 8;

bool SameTextIgnoringCase(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) return a.isEmpty() && b.isEmpty();
    const int result = CollatorCompare(a, b, 0, false);
    return result == -2 ? WideUpperCase(a) == WideUpperCase(b) : result == 0;
}

// The result set behind `results`, or nullptr when it is not a TSearchResults. A set of exactly
// that class, the usual case, is recognised without a cast through the class hierarchy.
TSearchResults* ResultSetOf(const IPtr<ISearchResults>& results) {
    ISearchResults* const set = results.get();
    if (set && typeid(*set) == typeid(TSearchResults)) return static_cast<TSearchResults*>(set);
    return InternalObject<TSearchResults>(results);
}

// The position of the file in the result set's list, by file name; -1 when it is not listed.
int ListedPosition(TDataFile& file, TSearchResults& results) {
    const IDataFile* const self = &file;
    for (int i = 0; i < results.DataFileCount(); ++i) {
        // The file itself has its own name; only others need their names compared.
        IDataFile* const listed = results.DataFileAt(i);
        if (listed == self || listed->FileName() == file.FileName()) return i;
    }
    return -1;
}

// The conditions of one search, compiled for the stored values of one file.
class TCompiledConditions {
public:
    TCompiledConditions(TDataFile& file, const TQuery& query, const TConditionTexts& texts)
        : phone_(texts[rpPhone], file.PhoneLength()),
          phoneGiven_(texts.IsGiven(rpPhone)),
          hasRange_(query.RangeFrom != 0),
          rangeFrom_(query.RangeFrom),
          rangeTo_(query.RangeTo),
          given_(texts.GivenParts()) {
        // Every given part but the phone, whose condition is its pattern.
        for (unsigned parts = given_ & ~(1u << rpPhone); parts != 0; parts &= parts - 1) {
            const auto part = static_cast<TRecordPart>(std::countr_zero(parts));
            slots_[part] = static_cast<std::int8_t>(values_.size());
            TListBits& values = values_.emplace_back();
            if (IsNumberPart(part))
                AddNumberCondition(values, GetPartInt(query.Conditions, part));
            else if (!MatchDictionary(file.Dictionary(part), texts[part], values))
                matchesNothing_ = true;
        }
        if (hasRange_) given_ |= 1u << rpPhone;
    }

    // A text condition that no dictionary entry fits.
    bool MatchesNothing() const { return matchesNothing_; }
    bool IsGiven(TRecordPart part) const { return (given_ >> part) & 1u; }
    // The values that pass the condition on `part`, which must be given (not the phone).
    const TListBits& Values(TRecordPart part) const { return values_[static_cast<std::size_t>(slots_[part])]; }
    const TPhonePattern& Phone() const { return phone_; }
    bool PhoneGiven() const { return phoneGiven_; }

    bool Passes(TRecordPart part, std::uint32_t value) const {
        if (!IsGiven(part)) return true;
        if (part == rpPhone) return PhonePasses(value);
        return Values(part).Contains(value);
    }

    // The phones that the range and the digits before `digits` (reading `leading`) allow.
    std::optional<TPhoneBounds> PhoneBounds(std::int64_t leading = 0, int digits = 0) const {
        TPhoneBounds bounds{INT64_MIN, INT64_MAX};
        if (phoneGiven_) {
            bounds = phone_.LeadingDigitsBounds(leading, digits);
            bounds.From = std::max<std::int64_t>(bounds.From, 1);
        }
        if (hasRange_) {
            bounds.From = std::max<std::int64_t>(bounds.From, rangeFrom_);
            bounds.To = std::min<std::int64_t>(bounds.To, rangeTo_);
        }
        if (bounds.From > bounds.To) return std::nullopt;
        return bounds;
    }

private:
    static void AddNumberCondition(TListBits& values, int number) {
        if (number > 0)
            values.AddRange(static_cast<std::uint32_t>(number), static_cast<std::uint32_t>(number));
        else
            values.AddRange(0, kHighestUnnumbered);
    }

    bool PhonePasses(std::uint32_t phone) const {
        if (hasRange_ && (phone < rangeFrom_ || phone > rangeTo_)) return false;
        return !phoneGiven_ || phone_.Matches(phone);
    }

    TPhonePattern phone_;
    bool phoneGiven_;
    bool hasRange_;
    std::int64_t rangeFrom_;
    std::int64_t rangeTo_;
    // Bit p: whether part p has a condition (the phone also by a range).
    std::uint16_t given_;
    // The value sets of the given parts other than the phone, and the place of each part's set
    // among them.
    std::vector<TListBits> values_;
    std::array<std::int8_t, kRecordPartCount> slots_{};
    bool matchesNothing_ = false;
};

// One walk over one stored order.
class TFileSearch {
public:
    TFileSearch(TDataFile& file, TSearchResults& results, int fileIndex,
                const TCompiledConditions& conditions, TQueryClass queryClass)
        : file_(file),
          results_(results),
          fileIndex_(fileIndex),
          conditions_(conditions),
          order_(static_cast<TStoredOrder>(queryClass)),
          reader_(file, order_) {
        for (int level = kRecordPartCount - 1; level > 0 && lastLevel_ == 0; --level)
            if (conditions_.IsGiven(KeyPart(level))) lastLevel_ = level;
        // From the deepest level up: the run of one-value conditions below each level.
        const int keyLevels = std::min(reader_.KeyLevels(), lastLevel_ + 1);
        for (int level = keyLevels - 1; level >= 0; --level)
            if (AllowsOneValue(KeyPart(level)))
                singleValueRun_[level] = static_cast<std::int8_t>(1 + singleValueRun_[level + 1]);
    }

    // The whole of an index order: walked by its key parts, or, where the walk would visit
    // nearly every short block of the order anyway, scanned (see ScanPays).
    void SearchIndex() {
        if (ScanPays()) return ScanRecords();
        SearchLevel(0, 0, file_.RecordCount() - 1);
    }

    void SearchLevel(int level, int first, int last) {
        if (first > last) return;
        // The records are in phone order only: equal phones are not ordered by the other parts.
        const bool ordered = order_ != soRecords || level == 0;
        if (last - first + 1 < kSmallWindow || level > lastLevel_ || !ordered)
            return FilterWindow(level, first, last);
        const TRecordPart part = KeyPart(level);
        if (part == rpPhone && conditions_.IsGiven(rpPhone))
            return ExpandPhonePattern(level, first, last, 0, 0);
        if (!conditions_.IsGiven(part)) return SearchBlock(level, first, last);
        SearchValueRanges(level, first, last);
    }

private:
    TRecordPart KeyPart(int level) const { return KeyPartOrder[order_][level]; }

    // The lower bound of a value above the one at `position`. A damaged order whose values do not
    // ascend may give one at or before `position`; the walk moves on by one position all the same.
    static int Beyond(int position, int bound) { return std::max(bound, position + 1); }

    bool AllowsOneValue(TRecordPart part) const {
        if (part == rpPhone || !conditions_.IsGiven(part)) return false;
        const auto& ranges = conditions_.Values(part).Ranges();
        return ranges.size() == 1 && ranges.front().From == ranges.front().To;
    }

    // The levels from `level` on whose conditions each allow one value only, as far as the
    // sample holds them: a key to search for at once.
    TKeyValues SingleValueKey(int level) const {
        TKeyValues key{level, std::min<int>(singleValueRun_[level], TKeyValues::kMostParts)};
        for (int i = 0; i < key.Count; ++i)
            key.Values[static_cast<std::size_t>(i)] =
                conditions_.Values(KeyPart(level + i)).Ranges().front().From;
        return key;
    }

    // The block whose values of the key's levels are the key's, searched for as one; then the
    // levels below it.
    void SearchKeyBlock(const TKeyValues& key, int first, int last) {
        const auto block = reader_.FindKeyBlock(key, first, last);
        if (!block) return;
        const int below = key.Level + key.Count;
        if (below > lastLevel_) return AddAll(block->First, block->Last);
        SearchLevel(below, block->First, block->Last);
    }

    // For each range of matching values, in ascending order, the block that holds it; ranges
    // without records cost no read.
    void SearchValueRanges(int level, int first, int last) {
        // Two levels or more, each of one value, are searched for as one key.
        if (singleValueRun_[level] >= 2) return SearchKeyBlock(SingleValueKey(level), first, last);
        const TRecordPart part = KeyPart(level);
        if (reader_.AscendsThroughout(part)) return SearchRangeStarts(level, first, last);
        const auto& ranges = conditions_.Values(part).Ranges();
        auto range = ranges.begin();
        for (int position = first; position <= last;) {
            const std::uint32_t value = reader_.ValueAt(position, part);
            range = std::lower_bound(range, ranges.end(), value,
                                     [](const TValueRange& r, std::uint32_t v) { return r.To < v; });
            if (range == ranges.end()) return;
            // The first range may lie anywhere in the window; later ones follow closely.
            if (value < range->From) {
                const int next = position == first
                                     ? reader_.LowerBound(part, position, last, range->From)
                                     : reader_.LowerBoundNear(part, position, last, range->From);
                position = Beyond(position, next);
                continue;
            }
            const std::int64_t above = std::int64_t{range->To} + 1;
            const int blockEnd =
                Beyond(position, reader_.LowerBoundNear(part, position, last, above)) - 1;
            SearchBlock(level, position, blockEnd);
            position = blockEnd + 1;
        }
    }

    // SearchValueRanges where the sample remembers where each value starts: the blocks of the
    // ranges are found from their bounds alone.
    void SearchRangeStarts(int level, int first, int last) {
        const TRecordPart part = KeyPart(level);
        for (const TValueRange& range : conditions_.Values(part).Ranges()) {
            const int start = reader_.LowerBound(part, first, last, range.From);
            if (start > last) return;
            const int end = reader_.LowerBound(part, start, last, std::int64_t{range.To} + 1) - 1;
            if (start <= end) SearchBlock(level, start, end);
            first = end + 1;
        }
    }

    // A block whose values at `level` all pass: split it by value when that pays, else test it.
    void SearchBlock(int level, int first, int last) {
        // No condition below this level: the block is all hits.
        if (level + 1 > lastLevel_) return AddAll(first, last);
        const TRecordPart part = KeyPart(level);
        const std::int64_t size = std::int64_t{last} - first + 1;
        // At least 1 also in a damaged index whose values do not ascend.
        const std::int64_t lowest = reader_.ValueAt(first, part), highest = reader_.ValueAt(last, part);
        const std::int64_t valuesPresent = std::max<std::int64_t>(highest - lowest + 1, 1);
        if (size < kSmallWindow || size / valuesPresent < kFewRecordsPerValue)
            return FilterWindow(level + 1, first, last);
        if (valuesPresent == 1) return SearchLevel(level + 1, first, last);
        if (!reader_.AscendsThroughout(part)) return SplitByValue(level, first, last);
        if (KeyFollows(level) && reader_.SparesStarts(part))
            return SearchEachValueWithKey(level, first, last, lowest, highest);
        SplitByStarts(level, first, last, lowest, highest);
    }

    // SearchBlock's split where each value's block is searched for from the one before.
    void SplitByValue(int level, int first, int last) {
        const TRecordPart part = KeyPart(level);
        for (int position = first; position <= last;) {
            const std::uint32_t value = reader_.ValueAt(position, part);
            const std::int64_t above = std::int64_t{value} + 1;
            const int end =
                Beyond(position, reader_.LowerBoundNear(part, position, last, above)) - 1;
            SearchLevel(level + 1, position, end);
            position = end + 1;
        }
    }

    // Whether the level below `level` starts a key of one-value conditions that the sample holds
    // together with `level`.
    bool KeyFollows(int level) const {
        return level + 1 <= lastLevel_ && level + 1 < reader_.KeyLevels() && singleValueRun_[level + 1] >= 1;
    }

    // SearchBlock's split where the levels below start a key (KeyFollows) and the starts of the
    // values may be spared: each value from `lowest` to `highest` joins the key, whose block is
    // searched for in what is left of the window. No value's own block is looked for.
    void SearchEachValueWithKey(int level, int first, int last, std::int64_t lowest, std::int64_t highest) {
        const TKeyValues below = SingleValueKey(level + 1);
        TKeyValues key{level, std::min(below.Count + 1, reader_.KeyLevels() - level)};
        std::copy_n(below.Values.begin(), key.Count - 1, key.Values.begin() + 1);
        // Each search is over the whole window, so that the sampled positions its first halvings
        // read are the same for every value.
        for (std::int64_t value = lowest; value <= highest; ++value) {
            key.Values[0] = value;
            SearchKeyBlock(key, first, last);
        }
    }

    // SearchBlock's split where the sample remembers where each value starts: the block of each
    // value from `lowest` to `highest` comes from the start of the next value, without a probe.
    void SplitByStarts(int level, int first, int last, std::int64_t lowest, std::int64_t highest) {
        const TRecordPart part = KeyPart(level);
        for (std::int64_t value = lowest; value <= highest && first <= last; ++value) {
            const int end = reader_.LowerBound(part, first, last, value + 1) - 1;
            if (first <= end) SearchLevel(level + 1, first, end);
            first = std::max(first, end + 1);
        }
    }

    // The block of phones whose first `digits` digits read `leading` (and that the range allows);
    // each wildcard position splits it into ten, unless testing it record by record is cheaper.
    void ExpandPhonePattern(int level, int first, int last, int digits, std::int64_t leading) {
        const TPhonePattern& pattern = conditions_.Phone();
        for (; digits < pattern.Length() && pattern.IsDigitAt(digits); ++digits)
            leading = leading * 10 + pattern.DigitAt(digits);
        const auto bounds = conditions_.PhoneBounds(leading, digits);
        if (!bounds) return;
        const auto block = reader_.FindKeyRange(rpPhone, first, last, bounds->From, bounds->To);
        if (!block) return;
        if (digits == pattern.Length()) return SearchLevel(level + 1, block->First, block->Last);
        if (ExpansionCost(pattern.WildcardCount(digits), *block) > block->Last - block->First + 1)
            return FilterWindow(level, block->First, block->Last);
        for (int digit = 0; digit <= 9; ++digit)
            ExpandPhonePattern(level, block->First, block->Last, digits + 1, leading * 10 + digit);
    }

    // The reads of the binary searches that a full expansion of `wildcards` positions takes.
    static double ExpansionCost(int wildcards, const TPositionBlock& block) {
        const double searches = std::pow(10.0, wildcards);
        return searches * 2.0 * std::log2(block.Last - block.First + 2.0) * kProbeCost;
    }

    // Tests each record of the window on the levels from `level` to the last one with a condition.
    void FilterWindow(int level, int first, int last) {
        if (level > lastLevel_) return AddAll(first, last);
        reader_.ForEachRecord(first, last, [&](int record) {
            if (PassesLevels(record, level)) AddHit(record);
        });
    }

    // Each part is read only when it is tested: most records fail the first test.
    bool PassesLevels(int record, int level) {
        for (; level <= lastLevel_; ++level) {
            const TRecordPart part = KeyPart(level);
            if (conditions_.IsGiven(part) && !conditions_.Passes(part, file_.ReadRawValue(record, part)))
                return false;
        }
        return true;
    }

    // Whether the key parts before the first one with a condition hold so many combinations of
    // values that the walk splits the order into blocks of fewer than kScanBlock positions each,
    // or that times the separate ranges of values the condition allows into blocks of fewer than
    // kScanRange: reading every record in file order and then the index in its order then costs
    // less than the walk's scattered reads (a first name alone, a building alone, a last name by
    // its ending).
    bool ScanPays() {
        const std::int64_t count = file_.RecordCount();
        std::int64_t blocks = 1;
        int level = 0;
        for (; level <= lastLevel_ && !conditions_.IsGiven(KeyPart(level)); ++level) {
            const TWideStringList1* dictionary = file_.Dictionary(KeyPart(level));
            blocks = std::min(count, blocks * (dictionary ? dictionary->Count() + std::int64_t{1} : count));
        }
        if (blocks * kScanBlock > count) return true;
        // Each range of values of the first condition costs binary searches over the order while
        // the sample does not know its bounds yet (in the first search) and probes after that.
        const TRecordPart part = KeyPart(level);
        if (level > lastLevel_ || part == rpPhone) return false;
        const auto ranges = static_cast<std::int64_t>(conditions_.Values(part).Ranges().size());
        return blocks * ranges * kScanRange > count;
    }

    // Every record tested on the conditions, the hits in the order of the index (recordscan.h).
    void ScanRecords() {
        std::vector<TRecordPart> parts;
        for (int level = 0; level <= lastLevel_; ++level)
            if (conditions_.IsGiven(KeyPart(level))) parts.push_back(KeyPart(level));
        ScanEveryRecord(
            file_, order_, parts,
            [this](TRecordPart part, std::span<const std::uint32_t> values, std::span<std::uint64_t> passed) {
                TestRun(part, values, passed);
            },
            [this](std::span<const int> hits) { results_.AddRecords(fileIndex_, hits); });
    }

    // Clears the bits of `passed` whose records' stored values of `part` fail its condition; the
    // usual condition of one range is tested by one comparison.
    void TestRun(TRecordPart part, std::span<const std::uint32_t> values, std::span<std::uint64_t> passed) const {
        if (part == rpPhone)
            return ClearFailing(values, passed,
                                [&](std::uint32_t phone) { return conditions_.Passes(rpPhone, phone); });
        const TListBits& allowed = conditions_.Values(part);
        if (allowed.Ranges().size() != 1)
            return ClearFailing(values, passed, [&](std::uint32_t value) { return allowed.Contains(value); });
        const TValueRange range = allowed.Ranges().front();
        const std::uint32_t width = range.To - range.From;
        ClearFailing(values, passed, [&](std::uint32_t value) { return value - range.From <= width; });
    }

    void AddAll(int first, int last) {
        if (order_ == soRecords) return results_.AddRange(fileIndex_, first, last);
        // A few hits, the usual case of a rare name, are read one by one.
        if (last - first < kFewHits) {
            std::array<int, kFewHits> records;
            for (int position = first; position <= last; ++position)
                records[position - first] = reader_.RecordAt(position);
            return results_.AddRecords(fileIndex_, std::span<const int>(records.data(), last - first + 1));
        }
        reader_.ForEachRun(first, last, [&](std::span<const int> run) { results_.AddRecords(fileIndex_, run); });
    }

    void AddHit(int record) { results_.AddRange(fileIndex_, record, record); }

    TDataFile& file_;
    TSearchResults& results_;
    int fileIndex_;
    const TCompiledConditions& conditions_;
    TStoredOrder order_;
    TStoredOrderReader reader_;
    int lastLevel_ = 0;
    // The levels from each level on, up to the sample's, whose conditions each allow one value.
    std::array<std::int8_t, kRecordPartCount + 1> singleValueRun_{};
};

// The records whose phones lie in the query's range, or every record without a range. Only a
// range over some records reads the file, which `open` then keeps open.
std::optional<TPositionBlock> FindPhoneRange(TDataFile& file, const TQuery& query,
                                             std::optional<TOpenBracket>& open) {
    const int last = file.RecordCount() - 1;
    if (query.RangeFrom == 0) return TPositionBlock{0, last};
    if (last < 0) return std::nullopt;
    open.emplace(file);
    TStoredOrderReader records(file, soRecords);
    return records.FindKeyRange(rpPhone, 0, last, query.RangeFrom, query.RangeTo);
}

bool HasConditionOnAbsentPart(TDataFile& file, const TConditionTexts& texts) {
    for (unsigned given = texts.GivenParts(); given != 0; given &= given - 1)
        if (!file.HasField(static_cast<TRecordPart>(std::countr_zero(given)))) return true;
    return false;
}

}  // namespace

void SearchDataFile(TDataFile& file, const TQuery& query, const IPtr<ISearchResults>& results,
                    const QString& ownerRegionName) {
    // The steps keep this order, which decides what a file that failed to load (no parts, no
    // records, no phone length) answers later: a condition on a part it lacks or a range over its
    // no records finds nothing without opening it; only a search that reads opens it again.
    file.EnsureLoaded();
    TConditionTexts texts(query.Conditions);
    if (texts.IsGiven(rpTown) && SameTextIgnoringCase(ownerRegionName, texts[rpTown])) texts.Clear(rpTown);
    if (HasConditionOnAbsentPart(file, texts)) return;

    std::optional<TOpenBracket> open;
    const auto window = FindPhoneRange(file, query, open);
    if (!window) return;
    const TQueryClass queryClass = ClassifyQuery(file.PhoneLength(), texts);
    TSearchResults* const hits = ResultSetOf(results);
    if (!hits) return;
    const int fileIndex = ListedPosition(file, *hits);
    if (fileIndex < 0) return;
    if (queryClass == qcNone) return hits->AddRange(fileIndex, window->First, window->Last);

    if (!open) open.emplace(file);
    const TCompiledConditions compiled(file, query, texts);
    if (compiled.MatchesNothing()) return;
    TFileSearch search(file, *hits, fileIndex, compiled, queryClass);
    if (queryClass == qcPhone) return search.SearchLevel(0, window->First, window->Last);
    search.SearchIndex();
}

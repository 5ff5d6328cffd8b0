/*
 * Answers lookups of codes, numbers and names from the in-memory tables that ReadFrom takes over
 * from ParseMainData. Code and number lookups binary-search the sorted intervals with
 * CompareInterval; name lookups find a run of name ids first, then the run of pairs whose ids fall
 * inside it. The searches rely on the sort orders of the file, and the walk up the region tree
 * relies on the parser having refused circular parents. Until ReadHeader or ReadFrom has run the
 * tables are empty, so searches find nothing and reads by id raise CorruptFileError.
 */
#include "engine/maindata/qvdata.h"

#include <string_view>

#include "engine/core/errors.h"
#include "engine/datafile/filereader.h"
#include "engine/maindata/maindataformat.h"
#include "engine/platform/textcase.h"
#include "engine/maindata/qvdataparser.h"

std::unique_ptr<TQVData> MainData;
QString DataPath;

TQVData& RequireMainData() {
    if (!MainData) throw TdxError("The main data file is not loaded.");
    return *MainData;
}

namespace {

// Entries 0..count-1 lie, against a key, first below it (compare < 0), then equal, then above.
// Answers the run [first, end) of the equal ones.
template <class Compare>
std::pair<int, int> EqualRun(int count, Compare compare) {
    // Entries below lo satisfy `before` and those from hi on do not, until the two meet at the
    // first entry that fails it. The answer is count when none fails, and 0 for an empty table.
    const auto partitionPoint = [count](auto before) {
        int lo = 0;
        int hi = count;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (before(mid)) lo = mid + 1;
            else hi = mid;
        }
        return lo;
    };
    const int first = partitionPoint([&](int i) { return compare(i) < 0; });
    // Results -1, -1, 0, 0, 1 give first = 2 and end = 4. With no equal entry both are the same
    // position and the run is empty.
    const int end = partitionPoint([&](int i) { return compare(i) <= 0; });
    return {first, end};
}

// The first probe of a plain binary search that compares equal; -1 when none does. Which entry
// of a run that is decides how a code is split into country and area code.
template <class Compare>
int FirstEqualProbe(int count, Compare compare) {
    // In 64 bits lo + hi cannot overflow. An empty table starts with hi = -1, which skips the
    // loop.
    std::int64_t lo = 0;
    std::int64_t hi = count - 1;
    while (lo <= hi) {
        const int mid = static_cast<int>((lo + hi) / 2);
        const int result = compare(mid);
        // With results -1, 0, 0, 0, 1 this answers entry 2, the first one probed, although the run
        // starts at entry 1.
        if (result == 0) return mid;
        if (result < 0) lo = mid + 1;
        else hi = mid - 1;
    }
    return -1;
}

// Code units of the upper-cased name against the prefix, over the prefix's length.
int CompareNamePrefix(const QString& upperName, const QString& upperPrefix) {
    // The name is cut to the prefix's length, so a longer name that begins with the prefix
    // compares equal. A shorter one sorts below it, as AB does against ABC, and an empty prefix
    // equals every name.
    const std::u16string_view name(reinterpret_cast<const char16_t*>(upperName.utf16()),
                                   std::min(upperName.size(), upperPrefix.size()));
    const std::u16string_view prefix(reinterpret_cast<const char16_t*>(upperPrefix.utf16()),
                                     upperPrefix.size());
    const int result = name.compare(prefix);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

// The country code is the first CountryCodeLength characters of the interval's code, the area
// code the rest of it.
void SplitCode(const TQVInterval& interval, QByteArray& countryCode, QByteArray& areaCode) {
    // Code 4930 with a CountryCodeLength of 2 gives 49 and 30. The parser refuses a length beyond
    // the code, so the two parts always join up to the whole code.
    countryCode = interval.Code.left(interval.CountryCodeLength);
    areaCode = interval.Code.mid(interval.CountryCodeLength);
}

}  // namespace

TQVData::TQVData(const QString& fileName) : fileName_(fileName) {}

TQVData::~TQVData() = default;

void TQVData::ReadHeader() {
    ReadFrom(ReadFileWhole(fileName_));
}

// The tables are replaced only after the parser has returned; when it throws, the former ones
// stay.
void TQVData::ReadFrom(const QByteArray& bytes) { tables_ = ParseMainData(bytes, fileName_); }

void TQVData::Acquire() { ++openCount_; }

void TQVData::Release() {
    // A Release without its Acquire leaves the count at 0 instead of turning it negative.
    if (openCount_ > 0) --openCount_;
}

int TQVData::IntervalSize() const {
    return maindataformat::IntervalSize(tables_.CodeLength, tables_.NumberLength);
}

void TQVData::CheckId(const char* table, int id, std::size_t count) const {
    if (id < 0 || static_cast<std::size_t>(id) >= count)
        throw CorruptFileError(QString("%1: %2 %3 lies outside its table of %4 entries")
                                   .arg(fileName_, table)
                                   .arg(id)
                                   .arg(count));
}

void TQVData::ReadInterval(int index, TQVInterval& interval) const {
    CheckId("interval", index, tables_.Intervals.size());
    interval = tables_.Intervals[index];
}

void TQVData::ReadRegion(int id, TQVRegion& region) const {
    CheckId("region", id, tables_.Regions.size());
    region = tables_.Regions[id];
    region.CountryId = -1;
}

void TQVData::TopRegion(int index, TQVRegion& region) const {
    CheckId("top-level entry", index, tables_.TopRegions.size());
    ReadRegion(tables_.TopRegions[index], region);
}

int TQVData::ReadParent(int id) const {
    CheckId("region", id, tables_.Regions.size());
    // A region without a parent answers -1, which is not a valid id: a walk upwards must stop
    // there, or the next CheckId throws.
    return tables_.Regions[id].ParentId;
}

QString TQVData::ReadName(int id) const {
    CheckId("name", id, tables_.Names.size());
    return tables_.Names[id];
}

bool TQVData::FindInterval(const QByteArray& number, TQVInterval& interval) const {
    const auto [first, end] = EqualRun(IntervalCount(), [&](int i) {
        return CompareInterval(tables_.Intervals[i], number);
    });
    // No match and several matches both answer false, and `interval` then keeps its old value.
    if (end - first != 1) return false;
    interval = tables_.Intervals[first];
    return true;
}

bool TQVData::FindIntervals(const QByteArray& number, TQVIntervals& intervals) const {
    const auto [first, end] = EqualRun(IntervalCount(), [&](int i) {
        return CompareInterval(tables_.Intervals[i], number);
    });
    intervals.assign(tables_.Intervals.begin() + first, tables_.Intervals.begin() + end);
    return !intervals.empty();
}

bool TQVData::FindRegionsByCode(const QByteArray& code, TQVRegionsArray& regions) const {
    TQVIntervals intervals;
    FindIntervals(code, intervals);
    regions.resize(intervals.size());
    for (std::size_t i = 0; i < intervals.size(); ++i) ReadRegion(intervals[i].RegionId, regions[i]);
    return !regions.empty();
}

bool TQVData::FindNameRange(const QString& upperPrefix, int& first, int& last) const {
    const auto [begin, end] = EqualRun(NameCount(), [&](int j) {
        return CompareNamePrefix(tables_.UpperNames[j], upperPrefix);
    });
    if (begin == end) return false;
    first = begin;
    // The run excludes its end while `last` is inclusive: a run [5, 8) becomes first = 5, last =
    // 7.
    last = end - 1;
    return true;
}

bool TQVData::FindRegionsByName(const QString& text, TQVRegionsArray& regions) const {
    regions.clear();
    int first = 0;
    int last = 0;
    if (!FindNameRange(WideUpperCase(text), first, last)) return false;
    // Pairs ascend by name id, so those with ids from first to last stand together and the whole
    // range can serve as one search key.
    const auto [begin, end] = EqualRun(PairCount(), [&](int i) {
        const std::int32_t nameId = tables_.Pairs[i].NameId;
        return nameId < first ? -1 : (nameId > last ? 1 : 0);
    });
    regions.resize(end - begin);
    for (int i = begin; i < end; ++i) ReadRegion(tables_.Pairs[i].RegionId, regions[i - begin]);
    return !regions.empty();
}

int TQVData::CommonAncestor(const TQVRegion& a, const TQVRegion& b) const {
    if (a.Id == b.Id) return a.Id;
    // The ancestors of `from`, nearest first; stops early at `target`.
    const auto ancestors = [this](const TQVRegion& from, int target, bool& metTarget) {
        std::vector<int> chain;
        metTarget = false;
        // The walk ends because ParseMainData has refused parents that run in a circle. A chain
        // cut short at the target is never compared, since the caller returns at once when the
        // target was met.
        for (int id = from.ParentId; id != -1; id = ReadParent(id)) {
            if (id == target) {
                metTarget = true;
                break;
            }
            chain.push_back(id);
        }
        return chain;
    };
    bool met = false;
    const std::vector<int> upFromA = ancestors(a, b.Id, met);
    if (met) return b.Id;
    const std::vector<int> upFromB = ancestors(b, a.Id, met);
    if (met) return a.Id;
    int shared = -1;
    // The chains may differ in length but both end at a root, so they are compared from the back.
    // Chains 7, 3, 0 and 9, 3, 0 agree on 0 and 3 and part at 7 and 9, which gives 3; different
    // roots leave -1.
    for (auto ia = upFromA.rbegin(), ib = upFromB.rbegin();
         ia != upFromA.rend() && ib != upFromB.rend() && *ia == *ib; ++ia, ++ib)
        shared = *ia;
    return shared;
}

bool TQVData::FindCodeRegion(const QByteArray& number, TQVRegion& region, QByteArray& countryCode,
                             QByteArray& areaCode) const {
    const auto compare = [&](int i) { return CompareInterval(tables_.Intervals[i], number); };
    countryCode.clear();
    areaCode.clear();
    const int probe = FirstEqualProbe(IntervalCount(), compare);
    if (probe < 0) return false;
    // The codes come from the probed interval alone, while the region is drawn from the whole run.
    // They stay filled even when a false answer follows below.
    SplitCode(tables_.Intervals[probe], countryCode, areaCode);
    const auto [first, end] = EqualRun(IntervalCount(), compare);
    int result = -1;
    for (int i = first; i < end; ++i) {
        const TQVRegion& owner = tables_.Regions[tables_.Intervals[i].RegionId];
        if (RegionHasFlag(owner, rfPassedOver)) continue;
        result = result == -1 ? owner.Id : CommonAncestor(tables_.Regions[result], owner);
        // Without this return the next owner would take -1 for "none found yet" and start afresh,
        // hiding that the earlier owners share no ancestor.
        if (result == -1) return false;
    }
    if (result == -1) return false;
    ReadRegion(result, region);
    return true;
}

void TQVData::SplitPhone(const QByteArray& number, TQVRegion& region, QByteArray& countryCode,
                         QByteArray& areaCode, QByteArray& localNumber) const {
    TQVInterval interval;
    if (!FindInterval(number, interval)) {
        region = TQVRegion();
        countryCode.clear();
        areaCode.clear();
        localNumber = number;
        return;
    }
    ReadRegion(interval.RegionId, region);
    // The whole code is cut off, country and area part together: 49301234 matched by code 4930
    // leaves 1234.
    localNumber = number.mid(interval.Code.size());
    SplitCode(interval, countryCode, areaCode);
}

void TQVData::GetRegionCodes(const TQVRegion& region, QStringList& list) const {
    TQVIntervals intervals;
    // An empty Codes splits into one empty code, so the loop still runs once. Results are appended
    // to what the list holds, and an interval matched by two of the codes is listed twice.
    for (const QByteArray& code : region.Codes.split(',')) {
        FindIntervals(code, intervals);
        for (const TQVInterval& interval : intervals)
            if (interval.RegionId == region.Id) list.append(QString::fromLatin1(interval.RangeFrom));
    }
}

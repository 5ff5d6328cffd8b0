/*
 * Serializes a plan into the bytes of a main data file, all in memory, and writes the result in
 * one go. The names table is built first, because region records and index pairs refer to names by
 * their position in it. Each later table is then appended at the end of the buffer, just after its
 * start has been entered in the header. Counts and lengths are narrowed to the field sizes without
 * a check, so the plan must already keep the limits that ReadMainDataPlan enforces.
 */
#include "tools/builders/maindatawriter.h"

#include <map>
#include <set>
#include <string_view>

#include "engine/core/bytecodec.h"
#include "engine/maindata/maindataformat.h"
#include "engine/platform/filewriter.h"
#include "engine/platform/textcase.h"

using namespace maindataformat;

namespace {

// Gives a view into the string's own data, so the string must outlive it. Comparing such views
// orders texts by the plain numeric value of their UTF-16 units, independent of any locale.
std::u16string_view Units(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// The names table: every distinct text, ordered by its upper-cased code units (ties by the
// text itself, so the order is fixed).
class NamesTable {
public:
    explicit NamesTable(const MainDataPlan& plan) {
        // The set removes repeated texts, so a name used by many regions gets one id.
        std::set<QString> texts;
        for (const PlanRegion& region : plan.Regions)
            for (const PlanName& name : region.Names) texts.insert(name.Text);
        // Each text upper-cased once, not at every comparison.
        std::vector<std::pair<QString, QString>> keyed;
        keyed.reserve(texts.size());
        for (const QString& text : texts) keyed.emplace_back(WideUpperCase(text), text);
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            if (a.first != b.first) return Units(a.first) < Units(b.first);
            return Units(a.second) < Units(b.second);
        });
        for (const auto& [upper, text] : keyed) {
            // The id is the position in the sorted list. For "b", "a" and "A" the order is "A",
            // "a", "b" with ids 0, 1 and 2: the first two tie when upper-cased and are then
            // ordered by the texts themselves.
            ids_[text] = static_cast<std::int32_t>(sorted_.size());
            sorted_.push_back(text);
        }
    }
    const std::vector<QString>& Texts() const { return sorted_; }
    // Throws if the text is not in the table, so ask only for names of the plan that the table was
    // built from.
    std::int32_t Id(const QString& text) const { return ids_.at(text); }

private:
    std::vector<QString> sorted_;
    std::map<QString, std::int32_t> ids_;
};

// The width must be at least the length of the text; ApplyWidths in the plan reader sees to that.
void AppendPadded(QByteArray& out, const QByteArray& text, int width, char padding) {
    out.append(text);
    out.append(width - text.size(), padding);
}

// A table of variable-length records: the count, count + 1 offsets relative to where the
// records start, then the records.
void AppendRecordTable(QByteArray& out, const std::vector<QByteArray>& records) {
    AppendI32(out, static_cast<std::int32_t>(records.size()));
    std::uint32_t offset = 0;
    AppendU32(out, offset);
    // Writes the end of each record, which is also the start of the next. Records of 5 and 3 bytes
    // give the offsets 0, 5 and 8, so a record's length is the difference of two neighbours, the
    // last one included.
    for (const QByteArray& record : records) AppendU32(out, offset += record.size());
    for (const QByteArray& record : records) out.append(record);
}

// The order and size of the fields are the file format. A region with one name, no included-into
// ids and the codes "7495" takes 7 + 2 + 7 + 2 + 4 = 22 bytes.
QByteArray RegionRecord(const PlanRegion& region, const NamesTable& names) {
    QByteArray record;
    AppendU8(record, region.Flags);
    AppendI32(record, region.ParentId);
    AppendU8(record, region.Reserved);
    AppendU8(record, static_cast<std::uint8_t>(region.IncludedIn.size()));
    for (std::int32_t id : region.IncludedIn) AppendI32(record, id);
    AppendU16(record, static_cast<std::uint16_t>(region.Names.size()));
    for (const PlanName& name : region.Names) {
        AppendU8(record, name.Kind);
        AppendU16(record, name.LangId);
        AppendI32(record, names.Id(name.Text));
    }
    AppendU16(record, static_cast<std::uint16_t>(region.Codes.size()));
    record.append(region.Codes);
    return record;
}

QByteArray NameRecord(const QString& text) {
    QByteArray record;
    // The length counts UTF-16 units, not bytes: "Ab" is stored as 2 followed by two 16-bit units.
    AppendU16(record, static_cast<std::uint16_t>(text.size()));
    for (QChar unit : text) AppendU16(record, unit.unicode());
    return record;
}

// Every entry has the same size, the code width plus twice the number width plus 5 bytes. With
// widths 4 and 11 that is 4 + 22 + 5 = 31.
void AppendIntervals(QByteArray& out, const MainDataPlan& plan) {
    for (const PlanInterval& interval : plan.Intervals) {
        AppendPadded(out, interval.Code, plan.CodeWidth, plan.Padding);
        AppendPadded(out, interval.RangeFrom, plan.NumberWidth, plan.Padding);
        AppendPadded(out, interval.RangeTo, plan.NumberWidth, plan.Padding);
        AppendI32(out, interval.RegionId);
        AppendU8(out, interval.CountryCodeLength);
    }
}

// Pairs in name-id order, one per name and region.
void AppendPairs(QByteArray& out, const MainDataPlan& plan, const NamesTable& names) {
    // The set both sorts the pairs and drops repeats, such as a region that carries the same text
    // in two languages. The count is therefore taken from the set, not from the names.
    std::set<std::pair<std::int32_t, std::int32_t>> pairs;
    for (std::size_t id = 0; id < plan.Regions.size(); ++id)
        for (const PlanName& name : plan.Regions[id].Names)
            if (name.Indexed) pairs.emplace(names.Id(name.Text), static_cast<std::int32_t>(id));
    AppendI32(out, static_cast<std::int32_t>(pairs.size()));
    for (const auto& [nameId, regionId] : pairs) {
        AppendI32(out, nameId);
        AppendI32(out, regionId);
    }
}

}  // namespace

QByteArray BuildMainData(const MainDataPlan& plan) {
    const NamesTable names(plan);
    // Reserves the header up to the interval count as zeros; the table offsets are patched in as
    // they become known.
    QByteArray out(kIntervalCountAt, '\0');
    AppendI32(out, static_cast<std::int32_t>(plan.Intervals.size()));
    AppendU8(out, plan.CodeWidth);
    AppendU8(out, plan.NumberWidth);
    AppendIntervals(out, plan);

    // The current size is where the next table will begin, so each patch has to come directly
    // before its table is appended.
    PatchU32(out, kRegionsOffsetAt, out.size());
    std::vector<QByteArray> regions;
    for (const PlanRegion& region : plan.Regions) regions.push_back(RegionRecord(region, names));
    AppendRecordTable(out, regions);

    PatchU32(out, kTopOffsetAt, out.size());
    AppendU16(out, static_cast<std::uint16_t>(plan.TopRegions.size()));
    for (std::int32_t id : plan.TopRegions) AppendI32(out, id);

    PatchU32(out, kNamesOffsetAt, out.size());
    std::vector<QByteArray> nameRecords;
    for (const QString& text : names.Texts()) nameRecords.push_back(NameRecord(text));
    AppendRecordTable(out, nameRecords);

    PatchU32(out, kPairsOffsetAt, out.size());
    AppendPairs(out, plan, names);
    return out;
}

void WriteMainDataFile(const MainDataPlan& plan, const QString& path) {
    WriteFileWhole(path, {BuildMainData(plan)});
}

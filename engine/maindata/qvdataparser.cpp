/*
 * Turns the bytes of a main data file into the tables TQVData searches, throwing at the first
 * inconsistency. The header gives the table offsets, and the region and name counts are read ahead
 * because records hold ids into tables that are decoded later. Each table reader then checks its
 * counts before it sizes a vector and notes the byte extent it covered. Two checks over the whole
 * result close the run: the extents must join up from the header to the end of the file, and no
 * chain of parents may be circular.
 */
#include "engine/maindata/qvdataparser.h"

#include <algorithm>

#include "engine/core/bytecodec.h"
#include "engine/maindata/maindataformat.h"
#include "engine/maindata/qvregion.h"
#include "engine/platform/textcase.h"

using namespace maindataformat;

namespace {

// Padding inside the text stays; only the ends are trimmed. A field of nothing but padding becomes
// empty, as begin then reaches end and the second loop has nothing to do.
QByteArray TrimmedField(QByteArrayView field) {
    // The cast matters where char is signed: a byte such as 0xE4 would be negative there and count
    // as padding.
    const auto padding = [](char c) { return static_cast<std::uint8_t>(c) <= kHighestPadByte; };
    qsizetype begin = 0;
    qsizetype end = field.size();
    while (begin < end && padding(field[begin])) ++begin;
    while (end > begin && padding(field[end - 1])) --end;
    return field.sliced(begin, end - begin).toByteArray();
}

// The offsets are unsigned 32-bit numbers in the file, held in 64 bits so that adding table sizes
// to them cannot wrap.
struct HeaderFields {
    std::int64_t RegionsOffset = 0;
    std::int64_t TopOffset = 0;
    std::int64_t NamesOffset = 0;
    std::int64_t PairsOffset = 0;
    std::int32_t IntervalCount = 0;
};

// Serves a single Parse: the tables and extents gather in its members, and the finished tables are
// moved out at the end.
class MainDataParser {
public:
    MainDataParser(const QByteArray& bytes, const QString& fileName) : source_{bytes, fileName} {}

    TQVData::Tables Parse() {
        ReadHeaderFields();
        // Both counts must be known before ReadIntervals, since ReadId checks region and name ids
        // against them while those tables are still undecoded.
        regionCount_ = ReadTableCount(header_.RegionsOffset, "region table");
        nameCount_ = ReadTableCount(header_.NamesOffset, "names table");
        ReadIntervals();
        ReadTopRegions();
        ReadRegions();
        ReadNames();
        ReadPairs();
        CheckTablesFillTheFile();
        // Runs after ReadRegions, which has made sure that each parent is -1 or a valid index, so
        // the chains can be followed without further range checks.
        CheckParentChains();
        return std::move(tables_);
    }

private:
    std::int64_t FileSize() const { return source_.Bytes.size(); }

    void ReadHeaderFields() {
        ByteCursor header(source_, "header", 0, FileSize());
        if (header.Left() < kHeaderSize)
            header.Fail(QString("the file holds %1 bytes, fewer than the %2 of the header")
                            .arg(FileSize())
                            .arg(kHeaderSize));
        // The fields are read in file order, as each read moves the cursor on: four offsets of 4
        // bytes, a count of 4 and two single bytes make up the 22 of the header.
        header_.RegionsOffset = header.U32();
        header_.TopOffset = header.U32();
        header_.NamesOffset = header.U32();
        header_.PairsOffset = header.U32();
        header_.IntervalCount = header.I32();
        tables_.CodeLength = header.U8();
        tables_.NumberLength = header.U8();
    }

    // The count of a table of variable-length records, once its offset list fits in the file.
    std::int64_t ReadTableCount(std::int64_t offset, const char* table) {
        ByteCursor cursor(source_, table, offset, FileSize());
        const std::int32_t count = cursor.I32();
        if (count < 0) cursor.FailAt(offset, QString("negative count %1").arg(count));
        // Widened before the addition, as count + 1 would overflow 32 bits at the highest count.
        // The check also bounds the count by the file's size before vectors are sized by it.
        cursor.Require(std::int64_t{count} + 1, 4);
        return count;
    }

    // The count + 1 offsets of a table's records, relative to where its records start; the first
    // record begins there, and each ends where the next begins.
    std::vector<std::int64_t> ReadRecordOffsets(ByteCursor& cursor, std::int64_t count) {
        // One offset more than there are records, the last being the end of the last record: 0,
        // 12, 30 describe two records of 12 and 18 bytes. An empty table still holds a single 0.
        cursor.Require(count + 1, 4);
        std::vector<std::int64_t> offsets;
        offsets.reserve(count + 1);
        for (std::int64_t k = 0; k <= count; ++k) {
            // Taken before the read, so that an error names the place of the bad offset and not
            // the one after it.
            const std::int64_t at = cursor.Offset();
            offsets.push_back(cursor.U32());
            // Bytes skipped here would go unnoticed by CheckTablesFillTheFile, which compares
            // whole tables only.
            if (k == 0 && offsets[0] != 0)
                cursor.FailAt(at, QString("the first record begins %1 bytes after the offsets").arg(offsets[0]));
            if (k > 0 && offsets[k] < offsets[k - 1])
                cursor.FailAt(at, QString("offset %1 of record %2 lies before that of record %3")
                                      .arg(offsets[k])
                                      .arg(k)
                                      .arg(k - 1));
        }
        return offsets;
    }

    // An id read from `cursor` that must index a table of `count` entries (or be -1 for none
    // where `noneAllowed`).
    std::int32_t ReadId(ByteCursor& cursor, std::int64_t count, const QString& what,
                        bool noneAllowed) {
        const std::int64_t at = cursor.Offset();
        const std::int32_t id = cursor.I32();
        // In an empty table no id is valid, so only -1 passes, and only where it is allowed.
        if ((noneAllowed && id == -1) || (id >= 0 && id < count)) return id;
        cursor.FailAt(at, QString("%1 %2 lies outside its table of %3 entries").arg(what).arg(id).arg(count));
    }

    void ReadIntervals() {
        ByteCursor table(source_, "interval table", kHeaderSize, FileSize());
        const int size = IntervalSize(tables_.CodeLength, tables_.NumberLength);
        if (header_.IntervalCount < 0) table.Fail(QString("negative interval count %1").arg(header_.IntervalCount));
        // Must come before the resize, so that a damaged count raises an error instead of a huge
        // allocation.
        table.Require(header_.IntervalCount, size);
        tables_.Intervals.resize(header_.IntervalCount);
        // With L1 = 8 and L2 = 10 a record takes 33 bytes, so three of them reach from 22 to 121.
        AddTable("interval table", kHeaderSize, kHeaderSize + std::int64_t{header_.IntervalCount} * size);
        for (std::int32_t i = 0; i < header_.IntervalCount; ++i) {
            TQVInterval& interval = tables_.Intervals[i];
            interval.Index = i;
            interval.Code = TrimmedField(table.Bytes(tables_.CodeLength));
            interval.RangeFrom = TrimmedField(table.Bytes(tables_.NumberLength));
            interval.RangeTo = TrimmedField(table.Bytes(tables_.NumberLength));
            interval.RegionId = ReadId(table, regionCount_, QString("interval %1: region").arg(i), false);
            interval.CountryCodeLength = table.U8();
            // Measured against the trimmed code, not the field's width, because TQVData later
            // splits the trimmed code at this length. The cursor already stands behind the length
            // byte, hence the offset less 1.
            if (interval.CountryCodeLength > interval.Code.size())
                table.FailAt(table.Offset() - 1,
                             QString("interval %1: country-code length %2 exceeds its code \"%3\"")
                                 .arg(i)
                                 .arg(interval.CountryCodeLength)
                                 .arg(QString::fromLatin1(interval.Code)));
        }
    }

    // Hands `read` a cursor over each record of a table of variable-length records; what `read`
    // leaves of a record is damage.
    template <class ReadRecord>
    void ForEachRecord(std::int64_t tableOffset, std::int64_t count, const char* table,
                       const char* record, ReadRecord read) {
        ByteCursor cursor(source_, table, tableOffset, FileSize());
        // Steps over the count, which ReadTableCount has already read and checked.
        cursor.I32();
        const std::vector<std::int64_t> offsets = ReadRecordOffsets(cursor, count);
        // For three records this is 20 bytes past the table's offset: 4 for the count and 16 for
        // four offsets.
        const std::int64_t recordsStart = tableOffset + RecordsStart(count);
        for (std::int64_t k = 0; k < count; ++k) {
            // The cursor ends where the next record begins, so a wrong length inside one record
            // cannot draw bytes from its neighbour.
            ByteCursor recordCursor(source_, QString("%1 %2").arg(record).arg(k),
                                    recordsStart + offsets[k], recordsStart + offsets[k + 1]);
            read(recordCursor, k);
            if (recordCursor.Left() > 0)
                recordCursor.Fail(QString("%1 bytes of the record are left over").arg(recordCursor.Left()));
        }
        AddTable(table, tableOffset, recordsStart + offsets[count]);
    }

    void ReadRegions() {
        tables_.Regions.resize(regionCount_);
        ForEachRecord(header_.RegionsOffset, regionCount_, "region table", "region",
                      [this](ByteCursor& record, std::int64_t k) {
                          ReadRegionRecord(record, tables_.Regions[k]);
                          // The file stores no id in the record; its position in the table is its
                          // id.
                          tables_.Regions[k].Id = static_cast<std::int32_t>(k);
                      });
    }

    // The order of the reads is the layout itself. A region with no included ids, names or codes
    // takes 11 bytes, and each name reference adds 7.
    void ReadRegionRecord(ByteCursor& record, TQVRegion& region) {
        region.Flags = record.U8();
        // A parent may come later in the table than its child, so the id is checked against the
        // count and not against the regions read so far.
        region.ParentId = ReadId(record, regionCount_, "parent", true);
        region.Extra = record.U8();
        const std::uint8_t includedCount = record.U8();
        record.Require(includedCount, 4);
        for (int i = 0; i < includedCount; ++i)
            region.IncludedIn.push_back(ReadId(record, regionCount_, "included-into region", true));
        const std::uint16_t nameCount = record.U16();
        record.Require(nameCount, kNameRefSize);
        region.Names.resize(nameCount);
        for (TQVNameRef& name : region.Names) {
            name.Kind = record.U8();
            name.LangId = record.U16();
            name.NameId = ReadId(record, nameCount_, "name", false);
        }
        const std::uint16_t codesLength = record.U16();
        // Kept as the raw comma-separated text, untrimmed; GetRegionCodes splits it when asked.
        region.Codes = record.Bytes(codesLength).toByteArray();
    }

    void ReadTopRegions() {
        ByteCursor table(source_, "top-level table", header_.TopOffset, FileSize());
        const std::uint16_t count = table.U16();
        table.Require(count, 4);
        for (int i = 0; i < count; ++i)
            tables_.TopRegions.push_back(ReadId(table, regionCount_, "top-level region", false));
        AddTable("top-level table", header_.TopOffset, table.Offset());
        // The table's end follows from its count, and the header states the names offset
        // separately, so the two must agree: a table at 1000 with 5 entries puts the names at
        // 1022.
        if (table.Offset() != header_.NamesOffset)
            table.Fail(QString("the names table must begin here, not at offset 0x%1")
                           .arg(header_.NamesOffset, 0, 16));
    }

    void ReadNames() {
        tables_.Names.resize(nameCount_);
        tables_.UpperNames.resize(nameCount_);
        ForEachRecord(header_.NamesOffset, nameCount_, "names table", "name",
                      [this](ByteCursor& name, std::int64_t j) {
                          // Counts UTF-16 code units, not bytes: a length of 5 makes a record of
                          // 12 bytes.
                          const std::uint16_t length = name.U16();
                          name.Require(length, 2);
                          QString& text = tables_.Names[j];
                          text.resize(length);
                          for (QChar& unit : text) unit = QChar(name.U16());
                          // Upper-cased once here so that a prefix search need not do it at each
                          // probe. FindRegionsByName passes its search text through the same
                          // function, and both must stay alike for names to match.
                          tables_.UpperNames[j] = WideUpperCase(text);
                      });
    }

    void ReadPairs() {
        ByteCursor table(source_, "pair table", header_.PairsOffset, FileSize());
        const std::int32_t count = table.I32();
        table.Require(count, kPairSize);
        tables_.Pairs.resize(count);
        for (std::int32_t i = 0; i < count; ++i) {
            tables_.Pairs[i].NameId = ReadId(table, nameCount_, QString("pair %1: name").arg(i), false);
            tables_.Pairs[i].RegionId = ReadId(table, regionCount_, QString("pair %1: region").arg(i), false);
        }
        // The cursor now stands at the table's end, 4 + 8 * count bytes after its start.
        AddTable("pair table", header_.PairsOffset, table.Offset());
    }

    // The bytes [begin, end) that a table's counts say it holds.
    struct TableExtent {
        const char* name;
        std::int64_t begin;
        std::int64_t end;
    };

    void AddTable(const char* name, std::int64_t begin, std::int64_t end) { extents_.push_back({name, begin, end}); }

    // The header and the tables, in the order they lie, fill the file without a gap or an
    // overlap: a count or an offset that a sound file would not have leaves one.
    void CheckTablesFillTheFile() {
        std::vector<TableExtent> extents = extents_;
        extents.push_back({"header", 0, kHeaderSize});
        // The sort must be stable: with no intervals, the interval table covers 22 to 22 and the
        // region table begins at 22 too. The interval table was added first and so stays ahead;
        // the other way round, the region table's end would not meet the next start and a sound
        // file would be refused.
        std::stable_sort(extents.begin(), extents.end(),
                         [](const TableExtent& a, const TableExtent& b) { return a.begin < b.begin; });
        for (std::size_t i = 0; i < extents.size(); ++i) {
            const TableExtent& table = extents[i];
            // Any difference is refused, a gap as well as an overlap.
            if (i + 1 < extents.size() && table.end != extents[i + 1].begin)
                ThrowCorrupt(source_.FileName, table.name, table.begin,
                             QString("the table ends at 0x%1, but the next one, the %2, begins at 0x%3")
                                 .arg(table.end, 0, 16)
                                 .arg(extents[i + 1].name)
                                 .arg(extents[i + 1].begin, 0, 16));
            if (i + 1 == extents.size() && table.end != FileSize())
                ThrowCorrupt(source_.FileName, table.name, table.begin,
                             QString("the table ends at 0x%1, %2 bytes before the end of the file")
                                 .arg(table.end, 0, 16)
                                 .arg(FileSize() - table.end));
        }
    }

    // Every walk up the tree must end at a top-level region.
    void CheckParentChains() {
        // A circle would keep the walk in TQVData::CommonAncestor from ever reaching -1.
        const int circular = FirstRegionInParentCircle(
            tables_.Regions.size(), [this](int id) { return tables_.Regions[id].ParentId; });
        if (circular != -1)
            ThrowCorrupt(source_.FileName, "region table", header_.RegionsOffset,
                         QString("the parents of region %1 run in a circle").arg(circular));
    }

    ByteSource source_;
    HeaderFields header_;
    // These two counts are set at the start of Parse and serve as the limits for ids in all the
    // tables.
    std::int64_t regionCount_ = 0;
    std::int64_t nameCount_ = 0;
    TQVData::Tables tables_;
    // Filled by AddTable in the order of reading, which may differ from the order in the file.
    std::vector<TableExtent> extents_;
};

}  // namespace

TQVData::Tables ParseMainData(const QByteArray& bytes, const QString& fileName) {
    return MainDataParser(bytes, fileName).Parse();
}

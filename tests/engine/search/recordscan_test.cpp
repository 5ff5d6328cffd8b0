// The scan of every record, split into ranges of records and of positions taken by several
// threads: the same hits in the same order as reading the order one position at a time, for
// record counts around the run and range boundaries; and a damaged file found by any range
// reports the error that a scan by one thread meets first, with the hits before it kept.

#include <gtest/gtest.h>

#include <QFile>

#include "engine/core/errors.h"
#include "engine/datafile/datafilev2.h"
#include "engine/datafile/openbracket.h"
#include "engine/search/filesearch.h"
#include "engine/search/recordscan.h"
#include "engine/search/searchresults.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/tempfolder.h"

namespace {

// Runs of 64 records, up to four ranges of at least one run each.
constexpr TScanSplit kSmallSplit{.Run = 64, .Ranges = 4, .RecordsPerRange = 1};

QString FirstName(int i) {
    return QString("Имя%1").arg((i * 7) % 5);
}
int Building(int i) {
    return (i * 13) % 9;
}

std::vector<TPhoneItem> Entries(int count) {
    std::vector<TPhoneItem> items;
    for (int i = 0; i < count; ++i)
        items.push_back(Item(1000000 + i, QString("Фам%1").arg((i * 37) % 11), FirstName(i), {},
                             "Тверь", "Мира", Building(i)));
    return items;
}

// The scan's condition: an odd stored first name and a building above 3.
bool Passes(TRecordPart part, std::uint32_t value) {
    return part == rpFirstName ? value % 2 == 1 : value > 3;
}

const std::vector<TRecordPart> kParts{rpFirstName, rpBuilding};

std::vector<int> Scan(TDataFile& file, const TScanSplit& split) {
    std::vector<int> hits;
    ScanEveryRecord(
        file, soNameIndex, kParts,
        [](TRecordPart part, std::span<const std::uint32_t> values,
           std::span<std::uint64_t> passed) {
            ClearFailing(values, passed, [&](std::uint32_t value) { return Passes(part, value); });
        },
        [&](std::span<const int> run) { hits.insert(hits.end(), run.begin(), run.end()); }, split);
    return hits;
}

// The hits at the name index's positions before `end`, read one position at a time.
std::vector<int> HitsOneByOne(TDataFile& file, int end) {
    std::vector<int> hits;
    for (int position = 0; position < end; ++position) {
        const int record = file.RecordAt(position, soNameIndex);
        if (Passes(rpFirstName, file.ReadRawValue(record, rpFirstName)) &&
            Passes(rpBuilding, file.ReadRawValue(record, rpBuilding)))
            hits.push_back(record);
    }
    return hits;
}

struct SplitCase {
    const char* name;
    int records;
    TScanSplit split;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class RecordScanSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(RecordScanSplit, FindsTheHitsOfOneByOneReadsInTheirOrder) {
    TempFolder folder;
    const QString path = folder.File("scan.dat");
    WriteDirectory(path, Entries(GetParam().records));
    TDataFileV2 file(path);
    file.EnsureLoaded();
    const TOpenBracket open(file);
    EXPECT_EQ(Scan(file, GetParam().split), HitsOneByOne(file, file.RecordCount()));
}

// With runs of 64 and four ranges: below, at and above one run; at a range's end, where four
// ranges of two runs end (512) and where a ninth run makes the first range longer (513); and a
// count of records the default split gives several ranges.
INSTANTIATE_TEST_SUITE_P(
    Counts, RecordScanSplit,
    testing::Values(SplitCase{"none", 0, kSmallSplit}, SplitCase{"one", 1, kSmallSplit},
                    SplitCase{"oneRunLess1", 63, kSmallSplit}, SplitCase{"oneRun", 64, kSmallSplit},
                    SplitCase{"oneRunAnd1", 65, kSmallSplit},
                    SplitCase{"fourRunsLess1", 255, kSmallSplit},
                    SplitCase{"fourRuns", 256, kSmallSplit},
                    SplitCase{"fourRunsAnd1", 257, kSmallSplit},
                    SplitCase{"rangesOfTwoRunsLess1", 511, kSmallSplit},
                    SplitCase{"rangesOfTwoRuns", 512, kSmallSplit},
                    SplitCase{"rangesOfTwoRunsAnd1", 513, kSmallSplit},
                    SplitCase{"manyRunsPerRange", 5000, kSmallSplit},
                    SplitCase{"defaultSplitOfManyRecords", 60000, TScanSplit{}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each range of positions that holds a damaged index entry fails; the first of them in the order
// is reported, after the hits of the runs of positions before its run.
TEST(RecordScanDamage, TheFirstDamagedEntryInTheOrderIsReportedAfterTheHitsBeforeIt) {
    struct DamageCase {
        std::vector<int> entries;
        int reported;
    };
    for (const DamageCase& c : {DamageCase{{300}, 300}, DamageCase{{70, 450}, 70},
                                DamageCase{{450, 130}, 130}, DamageCase{{511}, 511}}) {
        TempFolder folder;
        const QString path = folder.File("damaged.dat");
        WriteDirectory(path, Entries(512));
        std::uint32_t reportedOffset = 0;
        for (const int entry : c.entries) {
            const std::uint32_t offset = PointIndexEntryNowhere(path, soNameIndex, entry);
            if (entry == c.reported)
                reportedOffset = offset;
        }
        TDataFileV2 file(path);
        file.EnsureLoaded();
        const TOpenBracket open(file);
        std::vector<int> hits;
        try {
            ScanEveryRecord(
                file, soNameIndex, kParts,
                [](TRecordPart, std::span<const std::uint32_t>, std::span<std::uint64_t>) {},
                [&](std::span<const int> run) { hits.insert(hits.end(), run.begin(), run.end()); },
                kSmallSplit);
            ADD_FAILURE() << "scanned past entry " << c.reported;
        } catch (const CorruptFileError& e) {
            const QString at = QString("offset 0x%1: entry %2 names record 65535")
                                   .arg(reportedOffset, 0, 16)
                                   .arg(c.reported);
            EXPECT_TRUE(e.Message().contains(at)) << e.what();
        }
        // Every record passes: the hits are the positions' records before the failing run.
        std::vector<int> before;
        for (int position = 0; position < c.reported / 64 * 64; ++position)
            before.push_back(file.RecordAt(position, soNameIndex));
        EXPECT_EQ(hits, before) << "entry " << c.reported;
    }
}

// Records lost by a file that shrank while open: the range that reaches the new end first reports
// it, wherever the ranges after it fail, and nothing is found.
TEST(RecordScanDamage, RecordsLostWhileOpenAreReportedWhereTheyEnd) {
    TempFolder folder;
    const QString path = folder.File("shrunk.dat");
    WriteDirectory(path, Entries(512));
    TDataFileV2 file(path);
    file.EnsureLoaded();
    const TOpenBracket open(file);
    // The end lies within the fifth run, in the third range.
    const std::int64_t end = datafile::kHeaderSize + std::int64_t{300} * file.RecordSize() + 1;
    ASSERT_TRUE(QFile::resize(path, end));
    try {
        Scan(file, kSmallSplit);
        FAIL() << "scanned";
    } catch (const CorruptFileError& e) {
        EXPECT_TRUE(e.Message().contains(
            QString("records at offset 0x%1: the file ended early").arg(end, 0, 16)))
            << e.what();
    }
}

}  // namespace

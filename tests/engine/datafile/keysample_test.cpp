// The in-memory sample of a stored order: binary searches narrowed by it find the same positions
// as a plain scan, at every level it holds and for every bound, also when the starts it remembers
// answer them; the blocks of keys are found whole wherever they end; in an order whose values
// descend a key's block stays inside its window; and a damaged index at a sampled position raises
// the reader's error whenever a search reads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include <QFile>

#include "engine/core/bytecodec.h"
#include "engine/datafile/datafileformat.h"
#include "engine/datafile/datafilev2.h"
#include "engine/core/errors.h"
#include "engine/datafile/storedorder.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/tempfolder.h"

namespace {

// Enough entries for many sampled positions; few distinct names, towns and streets, so that the
// blocks of equal first key parts span several sampled positions.
std::vector<TPhoneItem> SampledItems() {
    std::vector<TPhoneItem> items;
    for (std::uint32_t i = 0; i < 3000; ++i) {
        const std::uint32_t skew = (i * i) % 3001;
        items.push_back(Item(1000000 + i * 3 - (i % 7 == 0 ? 1 : 0),
                             QString("Фам%1").arg(skew % 9), QString("Имя%1").arg(i % 23), {},
                             QString("Город%1").arg(skew % 4), QString("Улица%1").arg(i % 31),
                             static_cast<std::int32_t>(i % 50)));
    }
    return items;
}

// The first position of first .. last whose value of `part` is at least `bound`, by a scan of
// the values read from the file.
int ScannedLowerBound(TDataFile& file, TStoredOrderReader& reader, TRecordPart part, int first,
                      int last, std::int64_t bound) {
    for (int position = first; position <= last; ++position)
        if (file.ReadRawValue(reader.RecordAt(position), part) >= bound) return position;
    return last + 1;
}

// The first position of first .. last whose values of the key's levels are at least the key's,
// by a scan of the values read from the file.
int ScannedKeyLowerBound(TDataFile& file, TStoredOrderReader& reader, const TKeyValues& key, int first, int last) {
    for (int position = first; position <= last; ++position) {
        std::array<std::int64_t, TKeyValues::kMostParts> values{};
        for (int i = 0; i < key.Count; ++i)
            values[i] = file.ReadRawValue(reader.RecordAt(position), file.KeyPart(reader.Order(), key.Level + i));
        if (!std::lexicographical_compare(values.begin(), values.begin() + key.Count, key.Values.begin(),
                                          key.Values.begin() + key.Count))
            return position;
    }
    return last + 1;
}

// The blocks of positions of first .. last with equal values of `count` levels from `level`, by
// their values, found by a scan of a window where those values ascend.
std::map<std::array<std::int64_t, TKeyValues::kMostParts>, std::pair<int, int>> ScannedKeyBlocks(
    TDataFile& file, TStoredOrderReader& reader, int level, int count, int first, int last) {
    std::map<std::array<std::int64_t, TKeyValues::kMostParts>, std::pair<int, int>> blocks;
    for (int position = first; position <= last; ++position) {
        std::array<std::int64_t, TKeyValues::kMostParts> values{};
        for (int i = 0; i < count; ++i)
            values[i] = file.ReadRawValue(reader.RecordAt(position), file.KeyPart(reader.Order(), level + i));
        auto [block, added] = blocks.try_emplace(values, position, position);
        block->second.second = position;
    }
    return blocks;
}

// FindKeyBlock of each key present in first .. last, and of the keys just below and above it,
// against the blocks a scan finds: a description of the first difference, or nothing.
std::string KeyBlocksDiffer(TDataFile& file, TStoredOrderReader& reader, int level, int count, int first, int last) {
    const auto blocks = ScannedKeyBlocks(file, reader, level, count, first, last);
    for (const auto& present : blocks)
        for (const int shift : {-1, 0, 1}) {
            TKeyValues key{level, count, present.first};
            key.Values[count - 1] += shift;
            const auto found = reader.FindKeyBlock(key, first, last);
            const auto scanned = blocks.find(key.Values);
            const auto expected = scanned == blocks.end() ? std::pair{-1, -1} : scanned->second;
            const auto given = found ? std::pair{found->First, found->Last} : std::pair{-1, -1};
            if (given != expected)
                return QString("window %1..%2, block %3..%4 shifted by %5: found %6..%7, scanned %8..%9")
                    .arg(first).arg(last).arg(present.second.first).arg(present.second.second).arg(shift)
                    .arg(given.first).arg(given.second).arg(expected.first).arg(expected.second)
                    .toStdString();
        }
    return {};
}

// The key of `count` levels from `level` at `position`, its last value moved by `shift`.
TKeyValues KeyAt(TDataFile& file, TStoredOrderReader& reader, int position, int level, int count, int shift) {
    TKeyValues key{level, count};
    for (int i = 0; i < count; ++i)
        key.Values[i] = reader.ValueAt(position, file.KeyPart(reader.Order(), level + i));
    key.Values[count - 1] += shift;
    return key;
}

struct OrderCase {
    const char* name;
    TStoredOrder order;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class KeySampleOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(KeySampleOrder, NarrowedSearchesFindWhatAScanFinds) {
    TempFolder folder;
    const QString path = folder.File("sampled.dat");
    WriteDirectory(path, SampledItems());
    TDataFileV2 file(path);
    file.Open();
    const TStoredOrder order = GetParam().order;
    TStoredOrderReader reader(file, order);
    const int last = file.RecordCount() - 1;
    const TRecordPart first = file.KeyPart(order, 0);
    // Level 0 over the whole order; the bounds step through every value present and beyond.
    for (std::int64_t bound = 0; bound <= reader.ValueAt(last, first) + 1; bound += first == rpPhone ? 7 : 1)
        ASSERT_EQ(reader.LowerBound(first, 0, last, bound), ScannedLowerBound(file, reader, first, 0, last, bound))
            << "bound " << bound;
    // Windows of every size inside the order, bounds around the values at their ends: in the
    // indexes, the starts found above answer them.
    for (const auto& [from, to] : {std::pair{0, 0}, {5, 6}, {17, 80}, {64, 127}, {1000, 2999}, {2999, 2999}})
        for (std::int64_t bound = reader.ValueAt(from, first) - 2; bound <= reader.ValueAt(to, first) + 2; ++bound)
            ASSERT_EQ(reader.LowerBound(first, from, to, bound), ScannedLowerBound(file, reader, first, from, to, bound))
                << "window " << from << ".." << to << " bound " << bound;
    if (order == soRecords) return file.Close();
    // Level 1 inside each block of equal level-0 values.
    const TRecordPart second = file.KeyPart(order, 1);
    for (int start = 0; start <= last;) {
        const int end = reader.LowerBoundNear(first, start, last, std::int64_t{reader.ValueAt(start, first)} + 1) - 1;
        ASSERT_EQ(end + 1, ScannedLowerBound(file, reader, first, start, last, reader.ValueAt(start, first) + 1));
        for (std::int64_t bound = 0; bound <= 40; ++bound)
            ASSERT_EQ(reader.LowerBound(second, start, end, bound),
                      ScannedLowerBound(file, reader, second, start, end, bound))
                << "block " << start << " bound " << bound;
        // Keys of the levels below, as the search looks for them inside such a block.
        for (int position = start; position <= end; position += 7)
            for (const int shift : {-1, 0, 1}) {
                const TKeyValues key = KeyAt(file, reader, position, 1, 2, shift);
                ASSERT_EQ(reader.KeyLowerBound(key, start, end), ScannedKeyLowerBound(file, reader, key, start, end))
                    << "block " << start << " position " << position << " shift " << shift;
            }
        // The blocks of the levels below, found whole: among them blocks that end at a sampled
        // position, just before one, and at the order's end.
        ASSERT_EQ(KeyBlocksDiffer(file, reader, 1, 2, start, end), "");
        start = end + 1;
    }
    // Keys of all sampled levels over the whole order.
    for (int position = 0; position <= last; position += 13)
        for (const int shift : {-1, 0, 1}) {
            const TKeyValues key = KeyAt(file, reader, position, 0, reader.KeyLevels(), shift);
            ASSERT_EQ(reader.KeyLowerBound(key, 0, last), ScannedKeyLowerBound(file, reader, key, 0, last))
                << "position " << position << " shift " << shift;
        }
    EXPECT_EQ(KeyBlocksDiffer(file, reader, 0, reader.KeyLevels(), 0, last), "");
    file.Close();
}

INSTANTIATE_TEST_SUITE_P(Orders, KeySampleOrder,
                         testing::Values(OrderCase{"records", soRecords}, OrderCase{"nameIndex", soNameIndex},
                                         OrderCase{"addressIndex", soAddressIndex}),
                         [](const auto& info) { return std::string(info.param.name); });

// Damages the directory file at `path`: the entries of the index of `order` (two bytes each) in
// reverse, so that its values descend.
void ReverseIndex(const QString& path, TStoredOrder order, int count) {
    QByteArray bytes = ReadWholeFile(path);
    const int section = order == soNameIndex ? datafile::kNameIndexSection : datafile::kAddressIndexSection;
    const std::uint32_t offset = LoadUN(bytes.constData() + datafile::SectionOffsetField(section), 4);
    for (int low = 0, high = count - 1; low < high; ++low, --high) {
        std::swap(bytes[offset + 2 * low], bytes[offset + 2 * high]);
        std::swap(bytes[offset + 2 * low + 1], bytes[offset + 2 * high + 1]);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

TEST(KeySample, KeyBlockInAnOrderWhoseValuesDescendStaysInItsWindowAndStartsAtTheKey) {
    TempFolder folder;
    const QString path = folder.File("descending.dat");
    const std::vector<TPhoneItem> items = SampledItems();
    WriteDirectory(path, items);
    ReverseIndex(path, soAddressIndex, static_cast<int>(items.size()));
    TDataFileV2 file(path);
    file.Open();
    TStoredOrderReader reader(file, soAddressIndex);
    const int last = file.RecordCount() - 1;
    for (const auto& [first, to] : {std::pair{0, last}, {100, 117}, {40, 2000}})
        for (int position = first; position <= to; position += 11)
            for (const int shift : {-1, 0, 1}) {
                const TKeyValues key = KeyAt(file, reader, position, 0, reader.KeyLevels(), shift);
                const auto block = reader.FindKeyBlock(key, first, to);
                if (!block) continue;
                ASSERT_TRUE(first <= block->First && block->First <= block->Last && block->Last <= to)
                    << "window " << first << ".." << to << " position " << position << " shift " << shift;
                ASSERT_EQ(reader.CompareKey(block->First, key), 0);
            }
    file.Close();
}

TEST(KeySample, DamagedIndexAtASampledPositionRaisesTheReadersErrorInEverySearchReachingIt) {
    TempFolder folder;
    const QString path = folder.File("damaged.dat");
    WriteDirectory(path, SampledItems());
    // The entry at the second sampled position names no record.
    PointIndexEntryNowhere(path, soNameIndex, TKeySample::kStep);
    TDataFileV2 file(path);
    // Taking the sample reads nothing; the search that narrows by the damaged position fails.
    TKeySample& sample = file.KeySample(soNameIndex);
    EXPECT_THROW(sample.Narrow(rpLastName, 0, file.RecordCount() - 1, 1), CorruptFileError);
    // A later attempt fails the same way rather than using a value never read.
    EXPECT_THROW(sample.Narrow(rpLastName, 0, file.RecordCount() - 1, 1), CorruptFileError);
}

}  // namespace

// Record numbers read in runs from an index, and stored values read in runs from the records: the
// same as one at a time, and the reader's errors for positions outside the file and for an entry
// that names no record.

#include <gtest/gtest.h>

#include "engine/datafile/datafilev2.h"
#include "engine/core/errors.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/tempfolder.h"

namespace {

std::vector<TPhoneItem> NamedItems() {
    std::vector<TPhoneItem> items;
    for (std::uint32_t i = 0; i < 300; ++i)
        items.push_back(Item(1000000 + i, QString("Фам%1").arg((i * 37) % 11), {}, {},
                             QString("Город%1").arg((i * 53) % 5)));
    return items;
}

TEST(RecordNumbers, RunsEqualSingleReadsInEveryOrder) {
    TempFolder folder;
    const QString path = folder.File("named.dat");
    WriteDirectory(path, NamedItems());
    TDataFileV2 file(path);
    std::vector<int> records;
    for (const TStoredOrder order : {soRecords, soNameIndex, soAddressIndex})
        for (const auto& [first, count] : {std::pair{0, 300}, {17, 1}, {250, 50}, {5, 0}}) {
            file.ReadRecordNumbers(order, first, count, records);
            ASSERT_EQ(records.size(), std::size_t(count));
            for (int i = 0; i < count; ++i) EXPECT_EQ(records[i], file.RecordAt(first + i, order));
        }
    for (const TStoredOrder order : {soRecords, soNameIndex})
        for (const auto& [first, count] : {std::pair{-1, 2}, {299, 2}, {300, 1}})
            EXPECT_THROW(file.ReadRecordNumbers(order, first, count, records), InvalidValueError);
}

TEST(RecordNumbers, ValuesReadInRunsEqualSingleReads) {
    TempFolder folder;
    const QString path = folder.File("named.dat");
    WriteDirectory(path, NamedItems());
    TDataFileV2 file(path);
    std::vector<std::uint32_t> values;
    for (const TRecordPart part : {rpPhone, rpLastName, rpTown, rpStreet})
        for (const auto& [first, count] : {std::pair{0, 300}, {17, 1}, {250, 50}, {5, 0}}) {
            file.ReadRawValues(part, first, count, values);
            ASSERT_EQ(values.size(), std::size_t(count));
            for (int i = 0; i < count; ++i) EXPECT_EQ(values[i], file.ReadRawValue(first + i, part));
        }
    for (const auto& [first, count] : {std::pair{-1, 2}, {299, 2}, {300, 1}})
        EXPECT_THROW(file.ReadRawValues(rpLastName, first, count, values), InvalidValueError);
}

TEST(RecordNumbers, AnEntryNamingNoRecordRaisesTheReadersErrorWithItsOffset) {
    TempFolder folder;
    const QString path = folder.File("damaged.dat");
    WriteDirectory(path, NamedItems());
    const std::uint32_t entryOffset = PointIndexEntryNowhere(path, soAddressIndex, 10);
    TDataFileV2 file(path);
    std::vector<int> records;
    file.ReadRecordNumbers(soAddressIndex, 0, 10, records);
    try {
        file.ReadRecordNumbers(soAddressIndex, 0, 300, records);
        FAIL() << "read";
    } catch (const CorruptFileError& e) {
        const QString offset = "offset 0x" + QString::number(entryOffset, 16);
        EXPECT_TRUE(e.Message().contains(offset + ": entry 10 names record 65535")) << e.what();
    }
}

}  // namespace

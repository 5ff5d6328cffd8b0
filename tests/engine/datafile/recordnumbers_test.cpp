// Record numbers read in runs from an index, and stored values read in runs from the records: the
// same as one at a time (also through a buffer of the caller's), and the reader's errors for
// positions outside the file and for an entry that names no record.

#include <gtest/gtest.h>

#include "engine/datafile/datafilev2.h"
#include "engine/core/errors.h"
#include "engine/datafile/openbracket.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/tempfolder.h"

namespace {

// The multipliers scatter eleven names and five towns over the 300 records, so neighbours differ
// and every name and town recurs many times. For i = 0, 1, 2, 3 the name numbers are 0, 4, 8, 1
// (37, 74 and 111 modulo 11) and the town numbers 0, 3, 1, 4.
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
    file.EnsureLoaded();
    // Through the file's reader, and through a buffer of the caller's on a file held open.
    std::vector<int> records;
    std::vector<char> bytes;
    // Both overloads fill the same `records`, so the checks below hold for either way of reading.
    const auto read = [&](TStoredOrder order, int first, int count, bool ownBuffer) {
        if (ownBuffer)
            file.ReadRecordNumbers(order, first, count, records, bytes);
        else
            file.ReadRecordNumbers(order, first, count, records);
    };
    const TOpenBracket open(file);
    for (const bool ownBuffer : {false, true}) {
        for (const TStoredOrder order : {soRecords, soNameIndex, soAddressIndex})
            for (const auto& [first, count] : {std::pair{0, 300}, {17, 1}, {250, 50}, {5, 0}}) {
                // The runs share one vector on purpose: when {5, 0} is read, `records` still holds
                // the 50 numbers of {250, 50}, so the size check proves that an empty run clears
                // the old content.
                read(order, first, count, ownBuffer);
                ASSERT_EQ(records.size(), std::size_t(count));
                for (int i = 0; i < count; ++i) EXPECT_EQ(records[i], file.RecordAt(first + i, order));
            }
        // The three bad runs start before the first position, start on the last one (299) but
        // reach one beyond it, and start just past the end.
        for (const TStoredOrder order : {soRecords, soNameIndex})
            for (const auto& [first, count] : {std::pair{-1, 2}, {299, 2}, {300, 1}})
                EXPECT_THROW(read(order, first, count, ownBuffer), InvalidValueError);
    }
}

TEST(RecordNumbers, ValuesReadInRunsEqualSingleReads) {
    TempFolder folder;
    const QString path = folder.File("named.dat");
    WriteDirectory(path, NamedItems());
    TDataFileV2 file(path);
    file.EnsureLoaded();
    std::vector<std::uint32_t> values;
    std::vector<char> bytes;
    // Runs are read on a file held open only.
    EXPECT_THROW(file.ReadRawValues(rpLastName, 0, 1, values, bytes), InvalidValueError);
    // Must come after the check above. That call asks for record 0 alone, which exists, so the
    // file not being held open is what makes it throw. From here the bracket lasts to the end of
    // the test.
    const TOpenBracket open(file);
    for (const TRecordPart part : {rpPhone, rpLastName, rpTown, rpStreet})
        for (const auto& [first, count] : {std::pair{0, 300}, {17, 1}, {250, 50}, {5, 0}}) {
            file.ReadRawValues(part, first, count, values, bytes);
            ASSERT_EQ(values.size(), std::size_t(count));
            // `ReadRawValue` takes the position before the part, the other way round from
            // `ReadRawValues`. Position `first + i` belongs to element i, so {250, 50} compares
            // records 250 to 299.
            for (int i = 0; i < count; ++i) EXPECT_EQ(values[i], file.ReadRawValue(first + i, part));
        }
    for (const auto& [first, count] : {std::pair{-1, 2}, {299, 2}, {300, 1}})
        EXPECT_THROW(file.ReadRawValues(rpLastName, first, count, values, bytes), InvalidValueError);
}

TEST(RecordNumbers, AnEntryNamingNoRecordRaisesTheReadersErrorWithItsOffset) {
    TempFolder folder;
    const QString path = folder.File("damaged.dat");
    WriteDirectory(path, NamedItems());
    // The entry is damaged after the directory is written and before the reader is created, so the
    // reader meets the damaged bytes from the start. The returned offset is kept for the message
    // check.
    const std::uint32_t entryOffset = PointIndexEntryNowhere(path, soAddressIndex, 10);
    TDataFileV2 file(path);
    file.EnsureLoaded();
    const TOpenBracket open(file);
    std::vector<int> records;
    std::vector<char> bytes;
    // Positions 0 to 9 stop just short of the damaged entry 10, so this read must succeed. An
    // exception here is outside the `try` and fails the test.
    file.ReadRecordNumbers(soAddressIndex, 0, 10, records);
    for (const bool ownBuffer : {false, true})
        try {
            if (ownBuffer)
                file.ReadRecordNumbers(soAddressIndex, 0, 300, records, bytes);
            else
                file.ReadRecordNumbers(soAddressIndex, 0, 300, records);
            // `FAIL` returns from the test, so if the first way of reading raises nothing, the
            // second is not tried.
            FAIL() << "read" << (ownBuffer ? " through the caller's buffer" : "");
        } catch (const CorruptFileError& e) {
            // The message gives the offset in lower-case hexadecimal without padding, as
            // `QString::number` does: 4096 would be "offset 0x1000".
            const QString offset = "offset 0x" + QString::number(entryOffset, 16);
            EXPECT_TRUE(e.Message().contains(offset + ": entry 10 names record 65535")) << e.what();
        }
}

}  // namespace

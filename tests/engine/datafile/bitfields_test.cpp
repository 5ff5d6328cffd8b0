// Bit-packed fields: lowest bit first, inside a 32-bit window from the byte of the first bit.

#include <gtest/gtest.h>

#include "engine/datafile/bitfields.h"

namespace {

struct FieldCase {
    int bitOffset;
    int width;
    std::uint32_t value;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.bitOffset << "+" << c.width; }

class BitField : public testing::TestWithParam<FieldCase> {};

TEST_P(BitField, ComesBackAndLeavesItsNeighboursAlone) {
    const FieldCase& c = GetParam();
    const int recordSize = BytesForBits(c.bitOffset + c.width + 3);
    std::vector<std::uint8_t> record(recordSize, 0);
    WriteBitField(record.data(), recordSize, c.bitOffset, c.width, c.value);
    EXPECT_EQ(ReadBitField(record.data(), recordSize, c.bitOffset, c.width), c.value);
    if (c.bitOffset > 0) {
        EXPECT_EQ(ReadBitField(record.data(), recordSize, 0, std::min(c.bitOffset, 24)), 0u);
    }
    EXPECT_EQ(ReadBitField(record.data(), recordSize, c.bitOffset + c.width, 3), 0u);
}

// The field read from each of several records that follow one another, each holding its own value.
TEST_P(BitField, ReadsTheFieldOfEveryRecordOfARun) {
    const FieldCase& c = GetParam();
    const int recordSize = BytesForBits(c.bitOffset + c.width + 3);
    const std::vector<std::uint32_t> written{c.value, 0, c.value & 0x5555'5555u, c.value};
    std::vector<std::uint8_t> records(written.size() * recordSize, 0xFF);
    for (std::size_t i = 0; i < written.size(); ++i) {
        // Only the field's bits are cleared before its value goes in: the set bits beside it must
        // not show in the value read.
        std::uint8_t* record = records.data() + i * recordSize;
        for (int bit = c.bitOffset; bit < c.bitOffset + c.width; ++bit)
            record[bit / 8] &= static_cast<std::uint8_t>(~(1u << (bit % 8)));
        WriteBitField(record, recordSize, c.bitOffset, c.width, written[i]);
    }
    std::vector<std::uint32_t> values(written.size());
    ReadBitFields(records.data(), recordSize, c.bitOffset, c.width, values);
    EXPECT_EQ(values, written);
}

INSTANTIATE_TEST_SUITE_P(Cases, BitField,
                         testing::Values(FieldCase{0, 1, 1}, FieldCase{3, 5, 0x1F}, FieldCase{7, 25, 0x1ABCDEF},
                                         FieldCase{7, 25, 0x1FFFFFF}, FieldCase{0, 32, 0xFFFFFFFF},
                                         FieldCase{8, 32, 0x80000001}, FieldCase{13, 11, 0x555}));

TEST(RecordLayout, PlacesFieldsWithoutGapsAndFindsOneOutsideItsWindow) {
    std::array<std::uint8_t, kRecordPartCount> widths{};
    widths[rpPhone] = 7;
    widths[rpLastName] = 25;
    widths[rpFlat] = 3;
    TRecordLayout layout = TRecordLayout::FromWidths(widths);
    EXPECT_EQ(layout.bitOffsets[rpLastName], 7);
    EXPECT_EQ(layout.bitOffsets[rpFlat], 32);
    EXPECT_EQ(layout.bitOffsets[rpTown], 35);
    EXPECT_EQ(layout.recordSize, 5);
    EXPECT_EQ(layout.FirstFieldOutsideWindow(), -1);
    widths[rpLastName] = 26;
    EXPECT_EQ(TRecordLayout::FromWidths(widths).FirstFieldOutsideWindow(), rpLastName);
}

}  // namespace

#include "engine/bitfields.h"

#include "engine/datafileformat.h"

TRecordLayout TRecordLayout::FromWidths(const std::array<std::uint8_t, kRecordPartCount>& widths) {
    TRecordLayout layout;
    layout.widths = widths;
    for (int p = 0; p < kRecordPartCount; ++p) {
        // Widths 5, 0 and 7 give offsets 0, 5 and 5 and 12 bits in all, so 2 bytes.
        layout.bitOffsets[p] = layout.totalBits;
        layout.totalBits += widths[p];
    }
    layout.recordSize = BytesForBits(layout.totalBits);
    return layout;
}

int TRecordLayout::FirstFieldOutsideWindow() const {
    // A 26-bit field starting at bit 7 of its byte would span 33 bits and is reported.
    for (int p = 0; p < kRecordPartCount; ++p)
        if (widths[p] > 0 && bitOffsets[p] % 8 + widths[p] > datafile::kFieldWindowBits) return p;
    return -1;
}

namespace {

// The bytes of a field: from the byte of its first bit to the byte of its last, at most four.
struct FieldBytes {
    int first;
    int count;
};

FieldBytes BytesOfField(int recordSize, int bitOffset, int width) {
    const int first = bitOffset / 8;
    const int last = (bitOffset + width - 1) / 8;
    Q_ASSERT(last < recordSize && last - first < 4);
    (void)recordSize;
    return {first, last - first + 1};
}

}  // namespace

std::uint32_t ReadBitField(const std::uint8_t* record, int recordSize, int bitOffset, int width) {
    if (width == 0) return 0;
    const FieldBytes bytes = BytesOfField(recordSize, bitOffset, width);
    std::uint64_t window = 0;
    for (int i = 0; i < bytes.count; ++i)
        window |= static_cast<std::uint64_t>(record[bytes.first + i]) << (8 * i);
    return static_cast<std::uint32_t>(window >> (bitOffset % 8)) & FieldMask(width);
}

void WriteBitField(std::uint8_t* record, int recordSize, int bitOffset, int width, std::uint32_t value) {
    if (width == 0 || value == 0) return;
    const FieldBytes bytes = BytesOfField(recordSize, bitOffset, width);
    const std::uint64_t shifted = static_cast<std::uint64_t>(value & FieldMask(width)) << (bitOffset % 8);
    for (int i = 0; i < bytes.count; ++i)
        record[bytes.first + i] |= static_cast<std::uint8_t>(shifted >> (8 * i));
}

#include "engine/datafile/bitfields.h"

#include "engine/datafile/datafileformat.h"

TRecordLayout TRecordLayout::FromWidths(const std::array<std::uint8_t, kRecordPartCount>& widths) {
    TRecordLayout layout;
    layout.widths = widths;
    for (int p = 0; p < kRecordPartCount; ++p) {
        layout.bitOffsets[p] = layout.totalBits;
        layout.totalBits += widths[p];
    }
    layout.recordSize = BytesForBits(layout.totalBits);
    return layout;
}

int TRecordLayout::FirstFieldOutsideWindow() const {
    for (int p = 0; p < kRecordPartCount; ++p)
        if (widths[p] > 0 && bitOffsets[p] % 8 + widths[p] > datafile::kFieldWindowBits) return p;
    return -1;
}

void WriteBitField(std::uint8_t* record, int recordSize, int bitOffset, int width, std::uint32_t value) {
    if (width == 0 || value == 0) return;
    const TFieldBytes bytes = BytesOfField(recordSize, bitOffset, width);
    const std::uint64_t shifted = static_cast<std::uint64_t>(value & FieldMask(width)) << (bitOffset % 8);
    for (int i = 0; i < bytes.count; ++i)
        record[bytes.first + i] |= static_cast<std::uint8_t>(shifted >> (8 * i));
}

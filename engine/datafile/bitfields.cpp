#include "engine/datafile/bitfields.h"

#include <algorithm>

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

namespace {

// ReadBitFields of a field over `Bytes` bytes, whose loop the compiler unrolls.
template <int Bytes>
void ReadFieldsOver(const std::uint8_t* field, int recordSize, int shift, std::uint32_t mask,
                    std::span<std::uint32_t> values) {
    for (std::uint32_t& value : values) {
        std::uint64_t window = 0;
        for (int i = 0; i < Bytes; ++i) window |= static_cast<std::uint64_t>(field[i]) << (8 * i);
        value = static_cast<std::uint32_t>(window >> shift) & mask;
        field += recordSize;
    }
}

}  // namespace

void ReadBitFields(const std::uint8_t* records, int recordSize, int bitOffset, int width,
                   std::span<std::uint32_t> values) {
    if (width == 0) return std::fill(values.begin(), values.end(), 0u);
    const TFieldBytes bytes = BytesOfField(recordSize, bitOffset, width);
    const std::uint8_t* field = records + bytes.first;
    const int shift = bitOffset % 8;
    const std::uint32_t mask = FieldMask(width);
    switch (bytes.count) {
        case 1: return ReadFieldsOver<1>(field, recordSize, shift, mask, values);
        case 2: return ReadFieldsOver<2>(field, recordSize, shift, mask, values);
        case 3: return ReadFieldsOver<3>(field, recordSize, shift, mask, values);
        default: return ReadFieldsOver<4>(field, recordSize, shift, mask, values);
    }
}

void WriteBitField(std::uint8_t* record, int recordSize, int bitOffset, int width, std::uint32_t value) {
    if (width == 0 || value == 0) return;
    const TFieldBytes bytes = BytesOfField(recordSize, bitOffset, width);
    const std::uint64_t shifted = static_cast<std::uint64_t>(value & FieldMask(width)) << (bitOffset % 8);
    for (int i = 0; i < bytes.count; ++i)
        record[bytes.first + i] |= static_cast<std::uint8_t>(shifted >> (8 * i));
}

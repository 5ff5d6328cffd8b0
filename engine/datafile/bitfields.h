#pragma once
// The bit-packed record codec of the directory files, shared by reader and writer. A record is a
// run of fields without gaps; bit k is bit (k mod 8) of byte (k div 8), lowest first. A field
// must lie in the 32-bit window starting at the byte of its first bit, so its width plus its
// start bit mod 8 is at most 32. Fields never reach outside the record's bytes.

#include <QByteArray>
#include <array>
#include <cstdint>
#include <span>

#include "engine/records/records.h"

// Widths and bit offsets of the ten parts of a record.
struct TRecordLayout {
    std::array<std::uint8_t, kRecordPartCount> widths{};
    std::array<int, kRecordPartCount> bitOffsets{};
    int totalBits = 0;
    int recordSize = 0;  // BytesForBits(totalBits)

    // The layout of fields of these widths in TRecordPart order.
    static TRecordLayout FromWidths(const std::array<std::uint8_t, kRecordPartCount>& widths);
    // The first part whose field leaves its 32-bit window, or -1 when all fit.
    int FirstFieldOutsideWindow() const;
};

// The largest value a field of `width` bits holds.
inline std::uint32_t FieldMask(int width) {
    return width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u);
}

// The bytes of a field: from the byte of its first bit to the byte of its last, at most four.
struct TFieldBytes {
    int first;
    int count;
};

inline TFieldBytes BytesOfField(int recordSize, int bitOffset, int width) {
    const int first = bitOffset / 8;
    const int last = (bitOffset + width - 1) / 8;
    Q_ASSERT(last < recordSize && last - first < 4);
    (void)recordSize;
    return {first, last - first + 1};
}

// Reads the field of `width` bits at `bitOffset` from a record of `recordSize` bytes at `record`.
// The field must lie inside the record and inside its window (the layout guarantees both).
// Inline: the search decodes a field for every probe.
inline std::uint32_t ReadBitField(const std::uint8_t* record, int recordSize, int bitOffset, int width) {
    if (width == 0) return 0;
    const TFieldBytes bytes = BytesOfField(recordSize, bitOffset, width);
    std::uint64_t window = 0;
    for (int i = 0; i < bytes.count; ++i)
        window |= static_cast<std::uint64_t>(record[bytes.first + i]) << (8 * i);
    return static_cast<std::uint32_t>(window >> (bitOffset % 8)) & FieldMask(width);
}

// ReadBitField of the same field of the records that follow one another from `records`, one
// value per record into `values`.
void ReadBitFields(const std::uint8_t* records, int recordSize, int bitOffset, int width,
                   std::span<std::uint32_t> values);

// ORs `value` (at most FieldMask(width)) into the field of a zeroed record.
void WriteBitField(std::uint8_t* record, int recordSize, int bitOffset, int width, std::uint32_t value);

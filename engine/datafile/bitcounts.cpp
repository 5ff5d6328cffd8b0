// The byte and bit widths that the directory file codecs size their fields with.

#include "engine/records/records.h"

#include <bit>

std::uint8_t BytesForValue(std::uint32_t value) {
    if (value == 0)
        return 0;
    if (value < 0x100)
        return 1;
    if (value < 0x10000)
        return 2;
    if (value < 0x1000000)
        return 3;
    return 4;
}

std::uint8_t BitsForCount(std::uint32_t count, bool singleNeedsNoBits) {
    if (count == 0)
        return 0;
    if (count == 1)
        return singleNeedsNoBits ? 0 : 1;
    return static_cast<std::uint8_t>(std::bit_width(count - 1));
}

int BytesForBits(int bits) {
    return bits < 1 ? 0 : (bits - 1) / 8 + 1;
}

#pragma once
// Byte layout of the main data file, shared by its reader (engine/maindata/qvdata.cpp) and the builder of
// maintainers' tools (tools/builders/maindatawriter.cpp). All numbers are little-endian.
//
//   offset 0   u32 RegionsOffset, u32 TopOffset, u32 NamesOffset, u32 PairsOffset
//   offset 16  i32 IntervalCount, u8 CodeLength (L1), u8 NumberLength (L2)
//   offset 22  IntervalCount interval records of S = L1 + 2*L2 + 5 bytes:
//              code[L1], range start[L2], range end[L2], i32 region id, u8 country-code length
//              (texts padded with blanks or NUL bytes; every byte <= 0x20 is trimmed at both ends)
//   regions    i32 N, u32 off[0..N], records; record k at RegionsOffset + 4*(N+2) + off[k],
//              off[k+1] - off[k] bytes: u8 flags, i32 parent, u8 reserved, u8 n, i32 included[n],
//              u16 m, m name references (u8 kind, u16 language id, i32 name id), u16 len,
//              codes[len]
//   top        u16 T, i32 region ids[T]; the names table follows at once
//   names      at NamesOffset = TopOffset + 2 + 4*T: i32 M, u32 off[0..M], names; name j at
//              NamesOffset + 4*(M+2) + off[j]: u16 length, UTF-16LE code units
//   pairs      at PairsOffset: i32 P, P pairs of i32 name id, i32 region id
//
// The header and the tables fill the file without gaps, the last table running to its end; each
// record is filled exactly by its fields.
//
// Orderings the lookups rely on: intervals ascending and apart (see CompareInterval), names
// ascending by WideUpperCase text compared by code unit, pairs ascending by name id.

#include <cstdint>

namespace maindataformat {

inline constexpr int kHeaderSize = 22;
inline constexpr int kRegionsOffsetAt = 0;
inline constexpr int kTopOffsetAt = 4;
inline constexpr int kNamesOffsetAt = 8;
inline constexpr int kPairsOffsetAt = 12;
inline constexpr int kIntervalCountAt = 16;
inline constexpr int kCodeLengthAt = 20;
inline constexpr int kNumberLengthAt = 21;

// The fixed bytes of an interval record after its three texts: region id, country-code length.
inline constexpr int kIntervalTailSize = 5;
inline constexpr int IntervalSize(int codeLength, int numberLength) {
    return codeLength + 2 * numberLength + kIntervalTailSize;
}

// Size of a name reference in a region record.
inline constexpr int kNameRefSize = 7;
// Size of one name-to-region pair.
inline constexpr int kPairSize = 8;
// The highest trimmed byte of a padded text field.
inline constexpr char kHighestPadByte = 0x20;

// Where the records of a table with `count` entries begin, relative to its offset: the count and
// the count + 1 offsets.
inline constexpr std::int64_t RecordsStart(std::int64_t count) { return 4 * (count + 2); }

}  // namespace maindataformat

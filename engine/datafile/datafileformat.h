#pragma once
// The layout of a directory data file, shared by its writer (TPhoneCreator) and its reader
// (TDataFileV2). All numbers are little-endian and unsigned.
//
//   header          61 bytes at offset 0 (below)
//   records         RecordCount x RecordSize bytes, bit-packed, in phone order
//   sections        each present only when its header offset is above 0, in this order:
//                   the dictionaries of the seven text parts, the name index, the address index
//
// A section's size is the offset of the next present section minus its own; the last one runs to
// the end of the file.
//
// Dictionary section: u32 N; N entry offsets of w = BytesForValue(section size) bytes each,
// measured from the section start; the entries, each a length byte L and L UTF-16LE code units
// (code page 1200) or L bytes in the file's code page; entries strictly ascending under the
// TWideStringList1 comparison; the empty text is never stored.
// Index section: RecordCount record numbers of BytesForValue(RecordCount) bytes each.

#include <array>
#include <cstdint>
#include <span>

#include "engine/records/records.h"

// The ten stored values of a record in TRecordPart order: dictionary positions (0 = empty text,
// v = entry v - 1), building and apartment numbers, and the phone number already decoded.
using TRawRecord = std::array<std::uint32_t, kRecordPartCount>;

namespace datafile {

inline constexpr int kHeaderSize = 61;

// Header fields: offset and size.
inline constexpr int kFormatOffset = 0;
inline constexpr std::uint8_t kFormatNumber = 2;
inline constexpr int kWidthsOffset = 1;  // one byte per part in TRecordPart order
inline constexpr int kSectionOffsetsOffset = 11;  // nine u32, in section order
inline constexpr int kPhoneBaseOffset = 47;  // u32
inline constexpr int kRecordCountOffset = 51;  // u32
inline constexpr int kCodePageOffset = 55;  // u16
inline constexpr int kLangIdOffset = 57;  // u16
inline constexpr int kPhoneLengthOffset = 59;  // u8
// A phone number has 1 to 10 digits: the most a 32-bit number holds.
inline constexpr int kMinPhoneLength = 1;
inline constexpr int kMaxPhoneLength = 10;
inline constexpr int kLayoutOffset = 60;  // u8
// Every layout but 0 means bit-packed records; 1 is the one written. Layout 0 (each part in
// whole bytes) has no settled placement of its parts and is not read.
inline constexpr std::uint8_t kLayoutWholeBytes = 0;
inline constexpr std::uint8_t kLayoutBitPacked = 1;

// A field is read from the 32-bit window that starts at the byte holding its first bit.
inline constexpr int kFieldWindowBits = 32;

// The sections in file order.
inline constexpr int kSectionCount = 9;
inline constexpr int kDictionaryCount = 7;
inline constexpr int kNameIndexSection = 7;
inline constexpr int kAddressIndexSection = 8;
inline constexpr std::array<TRecordPart, kDictionaryCount> kDictionaryParts = {
    rpLastName, rpFirstName, rpMiddleName, rpTown, rpStreet, rpBuildingC, rpFlatC};

inline constexpr int kDictionaryCountSize = 4;  // u32 N at the section start
inline constexpr int kMaxStoredTextLength = 255;  // one length byte

inline constexpr int SectionOffsetField(int section) { return kSectionOffsetsOffset + 4 * section; }

// The dictionary section of a text part, or -1 for the phone, building and apartment.
int DictionarySection(TRecordPart part);

// The parts whose presence brings a name index or an address index.
inline constexpr std::array<TRecordPart, 3> kNameParts = {rpLastName, rpFirstName, rpMiddleName};
inline constexpr std::array<TRecordPart, 6> kAddressParts = {rpStreet, rpBuilding, rpBuildingC,
                                                             rpFlat,   rpTown,     rpFlatC};

// Whether any of `parts` has a width above 0 among the widths of a record (TRecordPart order).
bool HasWidthAmong(const std::array<std::uint8_t, kRecordPartCount>& widths, std::span<const TRecordPart> parts);

// English names of the parts and sections, for messages ("street dictionary").
const char* PartName(TRecordPart part);
const char* SectionName(int section);

}  // namespace datafile

#include "engine/datafile/datafileformat.h"

namespace datafile {

int DictionarySection(TRecordPart part) {
    for (int s = 0; s < kDictionaryCount; ++s)
        if (kDictionaryParts[s] == part) return s;
    return -1;
}

bool HasWidthAmong(const std::array<std::uint8_t, kRecordPartCount>& widths, std::span<const TRecordPart> parts) {
    for (TRecordPart part : parts)
        if (widths[part] > 0) return true;
    return false;
}

const char* PartName(TRecordPart part) {
    static constexpr const char* kNames[kRecordPartCount] = {
        "phone",         "last name", "first name", "middle name", "street",
        "building", "building part", "apartment", "town", "apartment letter"};
    return kNames[part];
}

const char* SectionName(int section) {
    static constexpr const char* kNames[kSectionCount] = {
        "last name dictionary", "first name dictionary", "middle name dictionary",
        "town dictionary",      "street dictionary",     "building part dictionary",
        "apartment letter dictionary", "name index", "address index"};
    return kNames[section];
}

}  // namespace datafile

#pragma once
// The writer's own form of a collected entry: ten numbers, the texts named by their numbers in
// the text pools of their parts, so that an entry costs 40 bytes whatever its texts.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/records/records.h"

// The parts of an entry by TRecordPart: the phone; the building and apartment numbers (signed,
// kept as their bits); for a text part, the number of its text in the part's pool (0: empty).
struct TPhoneEntry {
    std::array<std::uint32_t, kRecordPartCount> parts{};

    std::uint32_t Phone() const { return parts[rpPhone]; }
    std::int32_t SignedNumber(TRecordPart part) const { return static_cast<std::int32_t>(parts[part]); }
};

// Puts the entries in a new order, in place: entry r becomes the entry that was at sourceOf[r].
// `sourceOf` must hold every position once; it is used up.
void ArrangeEntries(std::vector<TPhoneEntry>& entries, std::vector<std::uint32_t>& sourceOf);

/*
 * Splits a phone number into page and slot; an absent page reads as kNone.
 */
#include "engine/writer/phoneslots.h"

// Rounds up in 64 bits, so the sum cannot wrap: 10000 slots take 3 pages.
TPhoneSlots::TPhoneSlots(std::uint32_t slotCount) : pages_((std::uint64_t(slotCount) + kPageSlots - 1) / kPageSlots) {}

std::uint32_t TPhoneSlots::Get(std::uint32_t phone) const {
    const auto& page = pages_[phone / kPageSlots];
    return page ? (*page)[phone % kPageSlots] : kNone;
}

void TPhoneSlots::Set(std::uint32_t phone, std::uint32_t entry) {
    auto& page = pages_[phone / kPageSlots];
    if (!page) {
        page = std::make_unique<Page>();
        // Needed because 0 is a valid entry.
        page->fill(kNone);
    }
    (*page)[phone % kPageSlots] = entry;
}

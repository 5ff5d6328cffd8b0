/*
 * Gives each different text a number and one copy, found through a hash table with linear probing.
 * Prepare computes the hash, and Id searches and enters a new text. The table may grow between the
 * two, since Id works out the place anew from the hash.
 */
#include "engine/records/textpool.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/core/errors.h"

namespace {

constexpr std::size_t kFirstSlots = 1024;

}  // namespace

void TTextPool::Grow() {
    // Sizes run 1024, 2048, 4096 and on; a power of two lets `hash & mask` stand for the
    // remainder.
    std::vector<Slot> old(std::max(kFirstSlots, 2 * slots_.size()));
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.id == 0) continue;
        std::size_t i = slot.hash & mask;
        while (slots_[i].id != 0) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

TTextPool::Lookup TTextPool::Prepare(QStringView text) const {
    const auto hash = static_cast<std::uint32_t>(qHash(text));
    if (!slots_.empty()) __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
    return {text, hash};
}

bool TTextPool::Holds(const Slot& slot, const Lookup& lookup) const {
    return slot.hash == lookup.hash && slot.size == std::size_t(lookup.text.size()) &&
           std::memcmp(slot.units, lookup.text.data(), slot.size * sizeof(QChar)) == 0;
}

std::uint32_t TTextPool::Id(const Lookup& lookup) {
    if (lookup.text.isEmpty()) return 0;
    // At least half the slots stay free, so the probing below always ends.
    if (2 * texts_.size() > slots_.size()) Grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = lookup.hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.id == 0) {
            if (texts_.size() > std::numeric_limits<std::uint32_t>::max())
                throw InvalidValueError("more than 4294967295 different texts");
            const QString& copy = texts_.emplace_back(lookup.text.toString());
            // The slot points at the units of the copy, which keep their address when texts_
            // grows, as moving a QString moves only its pointer.
            slot = {copy.constData(), static_cast<std::uint32_t>(copy.size()), lookup.hash,
                    static_cast<std::uint32_t>(texts_.size() - 1)};
            return slot.id;
        }
        if (Holds(slot, lookup)) return slot.id;
    }
}

#include "engine/records/textpool.h"

#include <algorithm>
#include <limits>

#include "engine/core/errors.h"

namespace {

constexpr std::size_t kFirstSlots = 1024;

}  // namespace

void TTextPool::Grow() {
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

std::uint32_t TTextPool::Id(QStringView text) {
    if (text.isEmpty()) return 0;
    if (2 * texts_.size() > slots_.size()) Grow();
    const auto hash = static_cast<std::uint32_t>(qHash(text));
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.id == 0) {
            if (texts_.size() > std::numeric_limits<std::uint32_t>::max())
                throw InvalidValueError("more than 4294967295 different texts");
            slot = {hash, static_cast<std::uint32_t>(texts_.size())};
            texts_.push_back(text.toString());
            return slot.id;
        }
        if (slot.hash == hash && texts_[slot.id] == text) return slot.id;
    }
}

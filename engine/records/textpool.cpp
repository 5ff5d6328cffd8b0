#include "engine/records/textpool.h"

namespace {

constexpr std::size_t kFirstSlots = 1024;

}  // namespace

void TTextPool::Grow() {
    std::vector<Slot> old(std::max(kFirstSlots, 2 * slots_.size()));
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (Slot& slot : old) {
        if (slot.text.isNull()) continue;
        std::size_t i = slot.hash & mask;
        while (!slots_[i].text.isNull()) i = (i + 1) & mask;
        slots_[i] = std::move(slot);
    }
}

QString TTextPool::Shared(QStringView text) {
    if (text.isEmpty()) return {};
    if (2 * (used_ + 1) > slots_.size()) Grow();
    const std::size_t hash = qHash(text);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.text.isNull()) {
            slot = {hash, text.toString()};
            ++used_;
            return slot.text;
        }
        if (slot.hash == hash && slot.text == text) return slot.text;
    }
}

#pragma once
// The slots of the writer's direct mode: one per possible phone number, each naming the entry
// of that number. Slots are kept in pages made on first use, so memory follows the numbers in
// use rather than the 10^Digits numbers possible.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TPhoneSlots {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    // Slots for the numbers 0 .. slotCount - 1.
    explicit TPhoneSlots(std::uint32_t slotCount);

    // The entry in the slot of `phone` (below the slot count), or kNone.
    std::uint32_t Get(std::uint32_t phone) const;
    void Set(std::uint32_t phone, std::uint32_t entry);

    // Calls f(phone, entry) for every filled slot in number order.
    template <class F>
    void ForEach(F f) const {
        for (std::size_t p = 0; p < pages_.size(); ++p) {
            if (!pages_[p]) continue;
            for (std::uint32_t s = 0; s < kPageSlots; ++s)
                if ((*pages_[p])[s] != kNone) f(static_cast<std::uint32_t>(p * kPageSlots + s), (*pages_[p])[s]);
        }
    }

private:
    static constexpr std::uint32_t kPageSlots = 4096;
    using Page = std::array<std::uint32_t, kPageSlots>;
    std::vector<std::unique_ptr<Page>> pages_;
};

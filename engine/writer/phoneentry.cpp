#include "engine/writer/phoneentry.h"

void ArrangeEntries(std::vector<TPhoneEntry>& entries, std::vector<std::uint32_t>& sourceOf) {
    // Follows each cycle of the permutation once; a position whose entry is in place names itself.
    for (std::uint32_t start = 0; start < sourceOf.size(); ++start) {
        if (sourceOf[start] == start) continue;
        const TPhoneEntry first = entries[start];
        std::uint32_t to = start;
        for (std::uint32_t from = sourceOf[to]; from != start; from = sourceOf[to]) {
            entries[to] = entries[from];
            sourceOf[to] = to;
            to = from;
        }
        entries[to] = first;
        sourceOf[to] = to;
    }
}

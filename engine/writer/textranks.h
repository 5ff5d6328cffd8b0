#pragma once
// The list-mode order of the texts of one part, by their numbers in the part's text pool. A text
// without ASCII digits is one run for CompareNatural, so among such texts the order is the
// locale's collation and then the length: an order that ranks can stand for, which the pool's
// texts get once the sort has compared enough of them. Texts with digits are compared as texts
// always, as the natural order of their runs need not be transitive.

#include <cstdint>
#include <vector>

#include "engine/records/textpool.h"

class TTextRanks {
public:
    explicit TTextRanks(const TTextPool& texts) : texts_(texts) {}

    // Negative, 0 or positive as CompareItemTexts of texts a and b (listorder.h).
    int Compare(std::uint32_t a, std::uint32_t b);

private:
    void Rank();

    const TTextPool& texts_;
    std::vector<std::uint32_t> rankOfText_;  // empty until ranked
    std::uint64_t comparisons_ = 0;
    bool ranked_ = false;  // also when the texts cannot be ranked
};

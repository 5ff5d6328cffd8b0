// The writer's entries put in a new order in place, whatever cycles the order makes.

#include <gtest/gtest.h>

#include "engine/writer/phoneentry.h"

namespace {

struct ArrangeCase {
    const char* name;
    std::vector<std::uint32_t> sourceOf;
};

void PrintTo(const ArrangeCase& c, std::ostream* os) { *os << c.name; }

class ArrangeEntriesOrders : public testing::TestWithParam<ArrangeCase> {};

TEST_P(ArrangeEntriesOrders, PutEachEntryWhereTheOrderNamesIt) {
    const std::vector<std::uint32_t>& sourceOf = GetParam().sourceOf;
    std::vector<TPhoneEntry> entries(sourceOf.size());
    for (std::uint32_t e = 0; e < entries.size(); ++e) {
        entries[e].parts[rpPhone] = 100 + e;
        entries[e].parts[rpFlatC] = e;
    }
    std::vector<std::uint32_t> order = sourceOf;
    ArrangeEntries(entries, order);
    for (std::size_t r = 0; r < entries.size(); ++r) {
        EXPECT_EQ(entries[r].Phone(), 100 + sourceOf[r]) << r;
        EXPECT_EQ(entries[r].parts[rpFlatC], sourceOf[r]) << r;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrangeEntriesOrders,
    testing::Values(ArrangeCase{"none", {}}, ArrangeCase{"identity", {0, 1, 2, 3}},
                    ArrangeCase{"reversed", {4, 3, 2, 1, 0}}, ArrangeCase{"oneLongCycle", {1, 2, 3, 4, 0}},
                    ArrangeCase{"cyclesAndFixedPoints", {2, 0, 1, 3, 6, 7, 4, 5}},
                    ArrangeCase{"swaps", {1, 0, 3, 2}}),
    [](const testing::TestParamInfo<ArrangeCase>& info) { return std::string(info.param.name); });

}  // namespace

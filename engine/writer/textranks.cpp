#include "engine/writer/textranks.h"

#include <algorithm>

#include "engine/writer/listorder.h"

namespace {

constexpr std::uint32_t kNoRank = 0xFFFFFFFF;

// Ranking costs about as much as a comparison for each text and step of its sort.
constexpr std::uint64_t kComparisonsPerText = 16;
constexpr std::uint64_t kFirstComparisons = 1024;

bool HasAsciiDigit(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

int TTextRanks::Compare(std::uint32_t a, std::uint32_t b) {
    if (a == b) return 0;
    if (!ranked_ && ++comparisons_ > kFirstComparisons + kComparisonsPerText * texts_.Count()) Rank();
    if (!rankOfText_.empty() && rankOfText_[a] != kNoRank && rankOfText_[b] != kNoRank)
        return rankOfText_[a] < rankOfText_[b] ? -1 : (rankOfText_[a] > rankOfText_[b] ? 1 : 0);
    return CompareItemTexts(texts_.Text(a), texts_.Text(b));
}

void TTextRanks::Rank() {
    ranked_ = true;
    // Without a collation of the language every comparison fails, and there is no order to rank.
    if (CompareItemTexts(QString(), QString()) != 0) return;
    std::vector<std::uint32_t> ranked;
    for (std::uint32_t t = 0; t < texts_.Count(); ++t)
        if (!HasAsciiDigit(texts_.Text(t))) ranked.push_back(t);
    std::sort(ranked.begin(), ranked.end(), [this](std::uint32_t x, std::uint32_t y) {
        return CompareItemTexts(texts_.Text(x), texts_.Text(y)) < 0;
    });
    rankOfText_.assign(texts_.Count(), kNoRank);
    std::uint32_t rank = 0;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        if (i > 0 && CompareItemTexts(texts_.Text(ranked[i - 1]), texts_.Text(ranked[i])) != 0) ++rank;
        rankOfText_[ranked[i]] = rank;
    }
}

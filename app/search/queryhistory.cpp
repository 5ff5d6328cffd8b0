#include "app/search/queryhistory.h"

#include <QStringList>
#include <algorithm>
#include <limits>
#include <optional>

#include "engine/regions/regioncache.h"
#include "engine/language/resformat.h"
#include "engine/language/resstrings.h"

namespace {

// The number of a phone condition that is a whole number too long for the 32-bit comparison of
// QueryEqual, as international numbers are; none for any other condition.
std::optional<qlonglong> LongPhoneNumber(const TQuery& query) {
    bool isNumber = false;
    const QString phone = GetPartValue(query.Conditions, rpPhone).toString();
    const qlonglong number = phone.toLongLong(&isNumber);
    if (!isNumber || (number >= std::numeric_limits<int>::min() &&
                      number <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return number;
}

}  // namespace

bool QueryItemEqual(const TQueryItem& A, const TQueryItem& B) {
    // QueryEqual takes every phone beyond 32 bits for 0, which would make all international
    // numbers one recent query; those compare by their whole number here.
    return A.RegionIndex == B.RegionIndex && QueryEqual(A.Query, B.Query) &&
           LongPhoneNumber(A.Query) == LongPhoneNumber(B.Query);
}

QString QueryCaption(const TQueryItem& Item) {
    QStringList lines;
    const IPtr<IRegion> region = Item.RegionIndex == RegionCount() ? IPtr<IRegion>()
                                                                   : GetRegion(Item.RegionIndex);
    lines << (region ? ResFormat(64369, {region->GetDisplayName()}) : ResStr(64368));
    for (const QString& line : QueryToText(Item.Query).split(QStringLiteral("\r\n")))
        if (!line.isEmpty())
            lines << line;
    return lines.join(QStringLiteral(", "));
}

void TQueryHistory::Add(const TQueryItem& item) {
    items_.insert(items_.begin(), item);
    items_.erase(std::remove_if(items_.begin() + 1, items_.end(),
                                [&](const TQueryItem& older) { return QueryItemEqual(item, older); }),
                 items_.end());
    if (static_cast<int>(items_.size()) > kMaxItems)
        items_.resize(kMaxItems);
}

void TQueryHistory::MoveToTop(int index) {
    if (index <= 0 || index >= static_cast<int>(items_.size()))
        return;
    std::rotate(items_.begin(), items_.begin() + index, items_.begin() + index + 1);
}

#include "app/queryhistory.h"

#include <QStringList>
#include <algorithm>

#include "engine/regioncache.h"
#include "engine/resformat.h"
#include "engine/resstrings.h"

bool QueryItemEqual(const TQueryItem& A, const TQueryItem& B) {
    return A.RegionIndex == B.RegionIndex && QueryEqual(A.Query, B.Query);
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

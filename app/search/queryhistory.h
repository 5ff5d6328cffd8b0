#pragma once
// The recent queries of the application menu: newest first, at most 20, each with the place it
// ran in.

#include <QString>
#include <vector>

#include "engine/records/records.h"

struct TQueryItem {
    TQuery Query;
    // The RegionCache index it ran in; RegionCount for all directories and international numbers.
    int RegionIndex = -1;
};

// Equal places and equal queries (ranges and records).
bool QueryItemEqual(const TQueryItem& A, const TQueryItem& B);
// "Region: <name>" or "Global Search", then the query's lines, joined by ", ".
QString QueryCaption(const TQueryItem& Item);

class TQueryHistory {
public:
    static constexpr int kMaxItems = 20;

    // Puts the item first and removes older equal ones and those beyond kMaxItems.
    void Add(const TQueryItem& item);
    // Moves item `index` to the top, removing nothing.
    void MoveToTop(int index);
    const std::vector<TQueryItem>& Items() const { return items_; }

private:
    std::vector<TQueryItem> items_;
};

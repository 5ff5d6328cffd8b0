#pragma once
// The query options that tdxtool search and tdxtool export share: a condition per record part,
// a range of numbers and a sort kind.

#include <QString>
#include <cstdint>
#include <optional>

#include "engine/records/records.h"

struct QueryOptions {
    // Starts with no condition.
    QueryOptions();
    TQuery Query;
    std::optional<std::uint8_t> SortKind;
};

// Takes `option` with its `value` into `options` when it is a query option; false otherwise.
// Throws UsageError for a value that is not right.
bool TakeQueryOption(const QString& option, const QString& value, QueryOptions& options);

#pragma once
// Sorts the record numbers of a directory file for its name or address index: by the stored
// values of the parts in a key order, part by part, the smaller value first. The values of each
// record are packed into one wide number (the first key part in the highest bits), so the sort
// compares contiguous keys instead of decoding records again.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/datafile/bitfields.h"
#include "engine/datafile/datafileformat.h"
#include "engine/records/records.h"

// `storedOf(r)` answers the stored values of record r of `count` (the phone as stored, from 1);
// `onRange` is called at every call of the sort on a range, for the progress. Records equal in
// every part come in any order.
std::vector<std::uint32_t> SortIndex(std::uint32_t count, const std::function<TRawRecord(std::uint32_t)>& storedOf,
                                     const TRecordLayout& layout, const TKeyOrder& order,
                                     const std::function<void()>& onRange);

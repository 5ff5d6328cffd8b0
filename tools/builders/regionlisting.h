#pragma once
// The text of RegionCache for maintainers and tests: one line per region, in order, the fields
// separated by tabs: its index, its id, its parent's id and its display name in `langId`, then
// each attached file, in attach order, as the file name without folder, ":" and the id of the
// file's owner region (-1 when it has none).

#include <QString>
#include <cstdint>

QString RegionCacheListing(std::uint16_t langId);

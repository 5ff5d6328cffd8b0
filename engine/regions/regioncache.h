#pragma once
// RegionCache: the regions in use, in discovery order: the regions of the installed directory
// files with their ancestors and the regions they are included into, then any region asked for
// by id later. A position in this list is what the windows call a region index; RegionCount
// stands for all directories.

#include <vector>

#include "engine/core/interfaced.h"
#include "engine/records/iregion.h"
#include "engine/records/records.h"

class ISearchResults;

extern std::vector<IPtr<IRegion>> RegionCache;

int RegionCount();
// Entry `index` of RegionCache; none for an index outside it.
IPtr<IRegion> GetRegion(int index);
// The region of RegionCache with that id, or none.
IPtr<IRegion> FindCachedRegion(int id);

// Rebuilds RegionCache from the "*.dat" files of DataPath: each file whose base name (up to its
// first ".") resolves to a region through MainData's FindCodeRegion joins that region, which owns
// it, and every ancestor and included-into region of it, recursively; a region reached along two
// paths lists the file twice. Other files are passed over. Throws CorruptFileError when the
// regions' inclusions lead back to a region on the way.
void LoadDataFiles();

// Searches every installed file once: each region of RegionCache in order, its own files in
// attach order.
IPtr<ISearchResults> SearchAll(const TQuery& query);

#pragma once
// RegionCache: the regions in use, in discovery order: the regions of the installed directory
// files with their ancestors and the regions they are included into, then any region asked for
// by id later. A position in this list is what the windows call a region index; RegionCount
// stands for all directories.

#include <unordered_map>
#include <vector>

#include "engine/core/interfaced.h"
#include "engine/records/iregion.h"
#include "engine/records/records.h"

class ISearchResults;

// The list behind RegionCache: the regions in order, with an index by id, so that finding a
// region by id takes the same time however long the list is (discovery asks once for every
// ancestor of every file).
class TRegionList {
public:
    using const_iterator = std::vector<IPtr<IRegion>>::const_iterator;

    // Appends the region; a later region of an id already listed is never found by that id.
    void Append(const IPtr<IRegion>& region);
    void Clear();
    int Count() const { return static_cast<int>(regions_.size()); }
    const IPtr<IRegion>& operator[](int index) const { return regions_[index]; }
    // The first region of the list with that id, or none.
    IPtr<IRegion> FindById(int id) const;
    const_iterator begin() const { return regions_.begin(); }
    const_iterator end() const { return regions_.end(); }

private:
    std::vector<IPtr<IRegion>> regions_;
    std::unordered_map<int, int> indexOfId_;
};

extern TRegionList RegionCache;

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

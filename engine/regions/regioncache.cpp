/*
 * Keeps the regions in a list with a map from id to position beside it, and finds regions by
 * either and attached files by name.
 */
#include "engine/regions/regioncache.h"

#include <QFileInfo>

#include "engine/datafile/datafile.h"

TRegionList RegionCache;

void TRegionList::Append(const IPtr<IRegion>& region) {
    // Count() is the new region's position only before the push: with 3 regions listed, it is 3.
    indexOfId_.try_emplace(region->Id(), Count());
    regions_.push_back(region);
}

void TRegionList::Clear() {
    indexOfId_.clear();
    regions_.clear();
}

IPtr<IRegion> TRegionList::FindById(int id) const {
    const auto found = indexOfId_.find(id);
    return found == indexOfId_.end() ? IPtr<IRegion>() : regions_[found->second];
}

int RegionCount() { return RegionCache.Count(); }

IPtr<IRegion> GetRegion(int index) {
    if (index < 0 || index >= RegionCount()) return {};
    return RegionCache[index];
}

IPtr<IRegion> FindCachedRegion(int id) { return RegionCache.FindById(id); }

IPtr<IDataFile> TDataFile::FindLoaded(const QString& name) {
    for (const IPtr<IRegion>& region : RegionCache)
        for (int i = 0; i < region->DataFileCount(); ++i) {
            IPtr<IDataFile> file = region->GetDataFile(i);
            // Compares without the directory, so a `name` that includes a path matches nothing.
            if (QFileInfo(file->FileName()).fileName().compare(name, Qt::CaseInsensitive) == 0) return file;
        }
    return {};
}

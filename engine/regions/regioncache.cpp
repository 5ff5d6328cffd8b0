#include "engine/regions/regioncache.h"

#include <QFileInfo>

#include "engine/datafile/datafile.h"

std::vector<IPtr<IRegion>> RegionCache;

int RegionCount() { return static_cast<int>(RegionCache.size()); }

IPtr<IRegion> GetRegion(int index) {
    if (index < 0 || index >= RegionCount()) return {};
    return RegionCache[index];
}

IPtr<IRegion> FindCachedRegion(int id) {
    for (const IPtr<IRegion>& region : RegionCache)
        if (region->Id() == id) return region;
    return {};
}

IPtr<IDataFile> TDataFile::FindLoaded(const QString& name) {
    for (const IPtr<IRegion>& region : RegionCache)
        for (int i = 0; i < region->DataFileCount(); ++i) {
            IPtr<IDataFile> file = region->GetDataFile(i);
            if (QFileInfo(file->FileName()).fileName().compare(name, Qt::CaseInsensitive) == 0) return file;
        }
    return {};
}

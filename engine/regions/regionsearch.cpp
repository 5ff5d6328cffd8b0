// The searches of a region and of all installed directories.

#include "engine/regions/region.h"
#include "engine/regions/regioncache.h"
#include "engine/search/searchresults.h"

IPtr<ISearchResults> TRegion::Search(const TQuery& query, bool ownFilesOnly) {
    const IPtr<ISearchResults> results(MakeCounted(new TSearchResults));
    for (const IPtr<IDataFile>& file : dataFiles_) {
        if (!ownFilesOnly || Owns(file)) results->AddDataFile(file);
        // A file left out of the list adds no hits.
        file->Search(query, results);
    }
    return results;
}

IPtr<ISearchResults> SearchAll(const TQuery& query) {
    const IPtr<ISearchResults> results(MakeCounted(new TSearchResults));
    for (const IPtr<IRegion>& region : RegionCache)
        for (int i = 0; i < region->DataFileCount(); ++i) {
            const IPtr<IDataFile> file = region->GetDataFile(i);
            if (file->GetOwnerRegion() != region) continue;
            results->AddDataFile(file);
            file->Search(query, results);
        }
    return results;
}

/*
 * Loads the file if needed and passes the query to SearchDataFile, with an empty region name when
 * no region owns it.
 */
#include "engine/datafile.h"
#include "engine/filesearch.h"
#include "engine/iregion.h"

bool TDataFile::Search(const TQuery& query, const IPtr<ISearchResults>& results) {
    EnsureLoaded();
    const IPtr<IRegion> owner = GetOwnerRegion();
    SearchDataFile(*this, query, results, owner ? owner->GetName(LangId()) : QString());
    return false;
}

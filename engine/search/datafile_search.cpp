/*
 * Loads the file, then searches it with its owner region's name, empty without an owner; answers
 * false even after hits.
 */
#include "engine/datafile/datafile.h"
#include "engine/search/filesearch.h"
#include "engine/records/iregion.h"

bool TDataFile::Search(const TQuery& query, const IPtr<ISearchResults>& results) {
    EnsureLoaded();
    const IPtr<IRegion> owner = GetOwnerRegion();
    SearchDataFile(*this, query, results, owner ? owner->GetName(LangId()) : QString());
    return false;
}

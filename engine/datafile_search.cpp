#include "engine/datafile.h"

bool TDataFile::Search(const TQuery& query, const IPtr<ISearchResults>& results) {
    (void)query;
    (void)results;
    return false;
}

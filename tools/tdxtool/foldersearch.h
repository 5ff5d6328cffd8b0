#pragma once
// tdxtool search --folder: the search of one discovered region, or of all directories, of a
// program folder.

#include <QString>

#include "engine/records/records.h"

struct FolderSearch {
    QString Folder;
    // A position in RegionCache, or "all".
    QString Region;
    bool OwnFilesOnly = false;
};

// Prints one line per hit, in hit order: the file name without folder, a tab and the record
// number. Throws UsageError for a region that is neither "all" nor a position in RegionCache.
int RunFolderSearch(const FolderSearch& search, const TQuery& query);

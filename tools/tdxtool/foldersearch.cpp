/*
 * Runs a query over one region or all regions of a program folder and prints the hits.
 * RunFolderSearch opens the folder first, because Search looks up regions that only exist once the
 * folder's files are discovered. The lines are gathered and printed together after the last hit.
 */
#include "tools/tdxtool/foldersearch.h"

#include <QFileInfo>

#include "engine/records/idatafile.h"
#include "engine/records/isearchresults.h"
#include "engine/regions/regioncache.h"
#include "tools/tdxtool/command.h"
#include "tools/tdxtool/installeddirectories.h"

namespace {

IPtr<ISearchResults> Search(const FolderSearch& search, const TQuery& query) {
    if (search.Region == u"all") {
        if (search.OwnFilesOnly) throw UsageError("--own goes with one region, not with all");
        return SearchAll(query);
    }
    bool ok = false;
    const IPtr<IRegion> region = GetRegion(search.Region.toInt(&ok));
    // The ok test is needed besides the null test: toInt gives 0 for text that is no number, which
    // would otherwise search region 0.
    if (!ok || !region)
        throw UsageError(QString("--region wants \"all\" or a region index from 0 to %1, got \"%2\"")
                             .arg(RegionCount() - 1)
                             .arg(search.Region)
                             .toStdString());
    return region->Search(query, search.OwnFilesOnly);
}

}  // namespace

int RunFolderSearch(const FolderSearch& search, const TQuery& query) {
    OpenProgramFolder(search.Folder);
    const IPtr<ISearchResults> results = Search(search, query);
    QString lines;
    for (int i = 0; i < results->Count(); ++i) {
        IPtr<IDataFile> file;
        int record = 0;
        results->GetHit(i, file, record);
        lines += QFileInfo(file->FileName()).fileName() + u'\t' + QString::number(record) + u'\n';
    }
    PrintOut(lines);
    return 0;
}

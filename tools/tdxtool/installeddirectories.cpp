/*
 * Points the program at a folder, then starts its phone data and loads its directories, reporting
 * a failed start as TdxError.
 */
#include "tools/tdxtool/installeddirectories.h"

#include "engine/phonedata/phonedatamodule.h"
#include "engine/platform/programfolder.h"
#include "engine/regions/regioncache.h"

void OpenProgramFolder(const QString& folder) {
    SetProgramFolder(folder);
    try {
        StartPhoneDataModule();
    } catch (const MainDataStartError& e) {
        throw TdxError(e.Message() + QLatin1String(": ") + e.Reason());
    }
    LoadDataFiles();
}

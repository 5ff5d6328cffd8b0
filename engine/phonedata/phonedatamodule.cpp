#include "engine/phonedata/phonedatamodule.h"

#include <memory>

#include "engine/names/fullname.h"
#include "engine/platform/programfolder.h"
#include "engine/maindata/qvdata.h"
#include "engine/records/records.h"
#include "engine/regions/regioncache.h"
#include "engine/language/resformat.h"
#include "engine/language/resstrings.h"

namespace {

constexpr int kFileNotFoundString = 64385;  // "File %starvelingdex.dat not found."
constexpr int kErrorTitleString = 64610;    // "Error"

QString StartFailureMessage() {
    return ResFormat(kFileNotFoundString, {DataPath}) +
           u'\n' + QLatin1String("Program terminated.");
}

}  // namespace

QString MainDataStartError::Title() { return ResStr(kErrorTitleString); }

void StartPhoneDataModule() {
    MainData.reset();
    PartCaptions = BuiltInPartCaptions();
    InitNameWordLists();
    DataPath = ProgramFolder() + QLatin1String("Data/");
    auto data = std::make_unique<TQVData>(DataPath + QLatin1String(kMainDataFileName));
    try {
        data->ReadHeader();
    } catch (const TdxError& e) {
        throw MainDataStartError(StartFailureMessage(), e.Message());
    }
    MainData = std::move(data);
}

void StopPhoneDataModule() {
    RegionCache.Clear();
    MainData.reset();
    BusinessForms.clear();
    PatronymicEndings.clear();
    DataPath.clear();
}

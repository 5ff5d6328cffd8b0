// Discovery of the installed directories: the "*.dat" files of DataPath, each named by the
// dialling code of its region.

#include <QDir>
#include <vector>

#include "engine/datafile/datafile.h"
#include "engine/core/errors.h"
#include "engine/maindata/qvdata.h"
#include "engine/regions/region.h"
#include "engine/regions/regioncache.h"

namespace {

// The parent of the record and every region it is included into.
std::vector<int> RelatedIds(const TQVRegion& record) {
    std::vector<int> ids;
    if (record.ParentId != -1) ids.push_back(record.ParentId);
    for (int id : record.IncludedIn)
        if (id != -1) ids.push_back(id);
    return ids;
}

// Adds the file to the related regions of `start` and to theirs in turn, depth first, each
// region's related regions in the order RelatedIds gives them. The walk keeps its own stack: a
// parent chain may be as long as the region table. The parent chains of a valid main data file
// end at the top, but its inclusions are not checked there, and one that leads back to a region
// on the way would never end.
void AttachToRelatedRegions(const TQVRegion& start, const IPtr<IDataFile>& file) {
    struct Step {
        const TQVRegion* record;
        std::vector<int> related;
        std::size_t next = 0;
    };
    std::vector<bool> onPath(RequireMainData().RegionCount(), false);
    std::vector<Step> path{{&start, RelatedIds(start)}};
    onPath[start.Id] = true;
    while (!path.empty()) {
        Step& step = path.back();
        if (step.next == step.related.size()) {
            onPath[step.record->Id] = false;
            path.pop_back();
            continue;
        }
        const int id = step.related[step.next++];
        if (onPath[id])
            throw CorruptFileError(QString("%1: region table: the inclusions of region %2 lead back to region %3")
                                       .arg(RequireMainData().FileName())
                                       .arg(step.record->Id)
                                       .arg(id));
        TRegion* region = InternalObject<TRegion>(TRegion::GetById(id));
        region->AddDataFile(file);
        onPath[id] = true;
        path.push_back({&region->Data(), RelatedIds(region->Data())});
    }
}

// The region of RegionCache with the record's id, appended when missing.
TRegion* CachedRegionFor(const TQVRegion& record) {
    IPtr<IRegion> region = FindCachedRegion(record.Id);
    if (!region) {
        region = TRegion::Create(record);
        RegionCache.Append(region);
    }
    return InternalObject<TRegion>(region);
}

void InstallDataFile(const QString& fileName, TQVData& mainData) {
    const QByteArray baseName = fileName.left(fileName.indexOf(u'.')).toUtf8();
    TQVRegion record;
    QByteArray countryCode;
    QByteArray areaCode;
    if (!mainData.FindCodeRegion(baseName, record, countryCode, areaCode)) return;
    IPtr<TDataFile> file = TDataFile::CreateDataFile(DataPath + fileName);
    file->SetCountryCode(QString::fromLatin1(countryCode));
    file->SetAreaCode(QString::fromLatin1(areaCode));
    const IPtr<IDataFile> dataFile(file);
    TRegion* region = CachedRegionFor(record);
    region->AddDataFile(dataFile);
    AttachToRelatedRegions(region->Data(), dataFile);
}

}  // namespace

void LoadDataFiles() {
    RegionCache.Clear();
    const TQVDataHold mainData(RequireMainData());
    const QStringList fileNames = QDir(DataPath).entryList(
        {QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QString& fileName : fileNames) InstallDataFile(fileName, *mainData);
}

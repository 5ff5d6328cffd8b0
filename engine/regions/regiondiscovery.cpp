// Discovery of the installed directories: the "*.dat" files of DataPath, each named by the
// dialling code of its region.

#include <QDir>
#include <algorithm>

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

// Adds the file to the related regions of `record` and to theirs in turn. `path` holds the ids
// that led here: the parent chains of a valid main data file end at the top, but its inclusions
// are not checked there, and one that leads back to a region on the way would never end.
void AttachToRelatedRegions(const TQVRegion& record, const IPtr<IDataFile>& file, std::vector<int>& path) {
    for (int id : RelatedIds(record)) {
        if (std::ranges::find(path, id) != path.end())
            throw CorruptFileError(QString("%1: region table: the inclusions of region %2 lead back to region %3")
                                       .arg(RequireMainData().FileName())
                                       .arg(record.Id)
                                       .arg(id));
        TRegion* region = InternalObject<TRegion>(TRegion::GetById(id));
        region->AddDataFile(file);
        path.push_back(id);
        AttachToRelatedRegions(region->Data(), file, path);
        path.pop_back();
    }
}

// The region of RegionCache with the record's id, appended when missing.
TRegion* CachedRegionFor(const TQVRegion& record) {
    IPtr<IRegion> region = FindCachedRegion(record.Id);
    if (!region) {
        region = TRegion::Create(record);
        RegionCache.push_back(region);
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
    std::vector<int> path{record.Id};
    AttachToRelatedRegions(region->Data(), dataFile, path);
}

}  // namespace

void LoadDataFiles() {
    RegionCache.clear();
    const TQVDataHold mainData(RequireMainData());
    const QStringList fileNames = QDir(DataPath).entryList(
        {QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QString& fileName : fileNames) InstallDataFile(fileName, *mainData);
}

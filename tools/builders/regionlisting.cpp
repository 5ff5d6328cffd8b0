/*
 * Walks the region cache by index and joins the fields of each region into one line of text; with
 * no regions the listing is empty.
 */
#include "tools/builders/regionlisting.h"

#include <QFileInfo>
#include <QStringList>

#include "engine/records/idatafile.h"
#include "engine/regions/region.h"
#include "engine/regions/regioncache.h"

namespace {

QString FileEntry(IDataFile& file) {
    const IPtr<IRegion> owner = file.GetOwnerRegion();
    return QFileInfo(file.FileName()).fileName() + u':' + QString::number(owner ? owner->Id() : -1);
}

}  // namespace

QString RegionCacheListing(std::uint16_t langId) {
    QString listing;
    for (int index = 0; index < RegionCount(); ++index) {
        const IPtr<IRegion> region = GetRegion(index);
        QStringList fields{QString::number(index), QString::number(region->Id()), QString::number(region->ParentId()),
                           InternalObject<TRegion>(region)->DisplayNameIn(langId)};
        for (int i = 0; i < region->DataFileCount(); ++i) fields << FileEntry(*region->GetDataFile(i));
        listing += fields.join(u'\t') + u'\n';
    }
    return listing;
}

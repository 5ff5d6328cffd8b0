/*
 * Turns a region's dialling codes into file names, dropping codes already covered by an earlier
 * prefix.
 */
#include "app/import/filenamesuggestions.h"

#include "engine/maindata/qvdata.h"

QStringList SuggestedFileNames(const QStringList& codes) {
    QStringList kept = codes;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QString code = kept[i];
        // Runs from the end so that a removal shifts no entry still to be tested. For 495, 4951,
        // 812, 495 the result is 495.dat and 812.dat.
        for (qsizetype later = kept.size() - 1; later > i; --later)
            if (kept[later].startsWith(code)) kept.removeAt(later);
    }
    for (QString& name : kept) name += u".dat";
    return kept;
}

QStringList RegionFileNames(int regionId) {
    TQVData& data = RequireMainData();
    const TQVDataHold hold(data);
    TQVRegion region;
    data.ReadRegion(regionId, region);
    QStringList codes;
    data.GetRegionCodes(region, codes);
    return SuggestedFileNames(codes);
}

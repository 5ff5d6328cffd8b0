/*
 * Composes dialling codes and looks up a file's owner region.
 */
#include "app/results/recordtexts.h"

#include "engine/regions/region.h"

QString WithDialingCodes(const QString& number, IDataFile& file) {
    QString text = number;
    // The area code goes on first, so the country code ends up leftmost: "+99 (12) 5551234".
    if (!file.AreaCode().isEmpty())
        text = QStringLiteral("(") + file.AreaCode() + QStringLiteral(") ") + text;
    if (!file.CountryCode().isEmpty())
        text = QStringLiteral("+") + file.CountryCode() + QStringLiteral(" ") + text;
    return text;
}

TQVRegion OwnerRegionRecord(IDataFile& file) {
    const auto* region = InternalObject<TRegion>(file.GetOwnerRegion());
    return region == nullptr ? TQVRegion{} : region->Data();
}

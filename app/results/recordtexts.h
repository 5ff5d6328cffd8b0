#pragma once
// Texts of a directory entry that the results grid and the information pane share.

#include <QString>

#include "engine/maindata/qvregion.h"
#include "engine/records/idatafile.h"

// `number` with the file's dialling codes before it: "(area) " when the file has an area code,
// then "+country " when it has a country code.
QString WithDialingCodes(const QString& number, IDataFile& file);

// The record of the file's owner region; one with Id -1 when the owner has gone.
TQVRegion OwnerRegionRecord(IDataFile& file);

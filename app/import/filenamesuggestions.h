#pragma once
// The file names the destination page suggests for the region picked in its code search.

#include <QStringList>

// The dialling codes less every entry that begins with an earlier one (so repeated codes and
// longer codes that extend an earlier one go), each with ".dat" appended, in their order.
QStringList SuggestedFileNames(const QStringList& codes);

// The suggestions for the region `regionId` of the main data file: its dialling codes as the
// region's intervals give them. Throws as the main data file's reader does.
QStringList RegionFileNames(int regionId);

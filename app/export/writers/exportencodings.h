#pragma once
// The encodings an export offers for a result set: the code page of each listed data file, in
// list order, each followed by the rest of its family, and UTF-8 last; every code page once. A
// code page this system cannot convert is not offered.

#include <QString>
#include <vector>

#include "engine/records/isearchresults.h"

struct TExportEncoding {
    QString Description;  // at most 64 characters
    int CodePage;
};

std::vector<TExportEncoding> ExportEncodings(ISearchResults& results);

#pragma once
// The text export: a header line of the ten column names, then one line per record with the
// ten parts in display order, each followed by a TAB; numbers in decimal (0 included), texts as
// they are, nothing quoted.

#include <QString>
#include <memory>

#include "app/export/writers/exportwriter.h"

std::unique_ptr<TExportWriter> CreateTextExport(const QString& fileName, int codePage);

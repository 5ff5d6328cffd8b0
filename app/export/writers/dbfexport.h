#pragma once
// The DBF export: a dBASE III table of ten fields, one record per hit, texts in the export's
// code page cut to their field's width at a whole character. A table holds 8-bit texts, so
// UTF-16 cannot be chosen for it.

#include <QString>
#include <memory>

#include "app/export/writers/exportwriter.h"

std::unique_ptr<TExportWriter> CreateDbfExport(const QString& fileName, int codePage);

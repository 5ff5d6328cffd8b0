#pragma once
// Export of results: the hits of a result set written as tab-separated text, XML or a dBASE
// table, in a chosen code page. It uses the engine and shapelib (for the table), never the
// windows, so that the program and tdxtool share it.
//
// An export reads the hits in their current order and writes each one; every tenth hit it
// reports progress. The file is written whole or not at all: a failure part-way leaves the old
// file, or none, and the data files closed again.

#include <QString>
#include <vector>

#include "engine/core/dataprogress.h"
#include "engine/records/idatafile.h"
#include "engine/records/isearchresults.h"

// The file types of the export dialog, by their position in its filter list.
enum TExportFormat : int { efText = 1, efDbf = 2, efXml = 3 };

// Writes every hit of `results` to `fileName` in `codePage`; reports "Export" with the share
// done (0 to 100) through `progress` after hits 0, 10, 20, ... Throws InvalidValueError for a
// code page that cannot be written in that format, before anything is written, and the
// writers' and the data files' errors as they come.
void ExportResults(ISearchResults& results, TExportFormat format, const QString& fileName,
                   int codePage, const TDataProgressEvent& progress = {});

// Writes every record of `files`, file after file and each file's in record order, as
// ExportResults writes hits, without a result set: the same file as ExportResults gives for the
// result set of a search without conditions over the files.
void ExportRecords(const std::vector<IPtr<IDataFile>>& files, TExportFormat format, const QString& fileName,
                   int codePage, const TDataProgressEvent& progress = {});

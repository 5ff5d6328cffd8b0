#pragma once
// How a dBASE table names its code page: the language-driver byte of its header, which dBASE
// and FoxPro define for the usual DOS and Windows code pages, and the code-page side file
// (".cpg") that shapelib writes and GIS readers look for.

#include <QByteArray>

// The language-driver byte of the code page, 0 when dBASE has none for it.
int DbfLanguageDriver(int codePage);
// The text of the side file: the code page's number, "UTF-8" for UTF-8.
QByteArray DbfCodePageName(int codePage);

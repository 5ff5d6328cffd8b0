#pragma once
// The installed directories of a program folder, as the program finds them at start.

#include <QString>

// Makes `folder` the program folder, starts the phone-data module on its main data file and
// discovers its directory files into RegionCache. Throws TdxError when the main data file cannot
// be read.
void OpenProgramFolder(const QString& folder);

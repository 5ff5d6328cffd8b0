#pragma once
// Reads the rows of a directory as tab-separated UTF-8 text without a header: ten columns per
// row in RowColumns() order; the phone, building and apartment columns hold decimal numbers (an
// empty one is 0).

#include <QString>
#include <functional>

#include "engine/records/records.h"

// Calls `onRow` with each row as a record (numbers as integers, texts as texts) and its line
// number. Throws TdxError naming the file, the line and the fault for a malformed row.
void ReadDirectoryRows(const QString& path, const std::function<void(const TPhoneRecord& row, int line)>& onRow);

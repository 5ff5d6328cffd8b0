#pragma once
// Reads the rows of a directory as tab-separated UTF-8 text without a header: ten columns per
// row in RowColumns() order; the phone, building and apartment columns hold decimal numbers (an
// empty one is 0). The file is read in one pass of large blocks, and a row's texts are views of
// its line, so a row costs no string of its own.

#include <QString>
#include <cstdint>
#include <functional>

#include "engine/writer/phonecreator.h"

// One row: its numbers, and its texts in the order of the writer's dictionaries. The texts view
// the reader's buffer and last until the row's call returns.
struct TDirectoryRow {
    std::uint32_t phone = 0;
    TItemTexts texts;
    std::int32_t building = 0;
    std::int32_t flat = 0;
};

// Calls `onRow` with each row and its line number. Throws TdxError naming the file, the line
// and the fault for a malformed row.
void ReadDirectoryRows(const QString& path, const std::function<void(const TDirectoryRow& row, int line)>& onRow);

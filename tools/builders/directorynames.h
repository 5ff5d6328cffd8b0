#pragma once
// The names tdxtool gives the parts of a directory entry and the sections of a directory file,
// and the column order of its tab-separated rows.

#include <QString>
#include <array>
#include <optional>

#include "engine/records/records.h"

// "phone", "last", "first", "middle", "street", "building", "buildingc", "flat", "town", "flatc",
// in TRecordPart order.
QString ToolPartName(TRecordPart part);
// The part of a name, or none.
std::optional<TRecordPart> ToolPartByName(const QString& name);

// The ten columns of a row: phone, last, first and middle name, town, street, building, building
// part, apartment, apartment letter (the display order of the parts).
inline const std::array<TRecordPart, kRecordPartCount>& RowColumns() { return KeyPartOrder[0]; }

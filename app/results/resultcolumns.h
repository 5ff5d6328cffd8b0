#pragma once
// The 14 columns of a results tab, in their item order: the item number is the column number of
// the data source and of ColumnVisible.

#include <QString>
#include <array>
#include <functional>

#include "app/widgets/gridview.h"
#include "engine/records/records.h"

enum TResultColumn : int {
    colPhone = 0,
    colLastName = 1,
    colFirstName = 2,
    colMiddleName = 3,
    colStreet = 4,
    colBuilding = 5,
    colFlat = 6,
    colFullPhone = 7,
    colAddress = 8,
    colFullName = 9,
    colCity = 10,
    colCountry = 11,
    colTown = 12,
    colFullAddress = 13,
};
inline constexpr int kResultColumnCount = 14;

// The captions of the columns in the language in effect; filled by the results tabs' Localize.
extern std::array<QString, kResultColumnCount> ColumnCaptions;
// Whether each new results tab shows columns 1 to 13 (item 0, the phone, always shows). By
// default the address and the full name.
extern std::array<bool, kResultColumnCount> ColumnVisible;

// The numbered string of a column's caption.
int ColumnCaptionId(int column);
// The column shown at visual position `position`: the phone first, then the others in their
// places.
int ColumnAtPosition(int position);
// What the user may do with a column.
TGridColumnOptions ColumnOptions(int column);

// The four column presets of the status bar, from the fewest columns to all of them.
enum class TColumnPreset { Basic, Standard, Detailed, Complete };
// The columns a preset shows for a result set that `has` the parts it has; the phone column
// keeps `phoneShown`.
std::array<bool, kResultColumnCount> PresetColumns(TColumnPreset preset,
                                                   const std::function<bool(TRecordPart)>& has,
                                                   bool phoneShown);

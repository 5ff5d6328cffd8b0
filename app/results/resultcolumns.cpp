/*
 * Holds the fixed facts about the grid's columns and works out which of them a preset shows. The
 * tables are indexed by column number, apart from the one by visual position, which translates a
 * place on screen into a column number. ColumnCaptions and ColumnVisible are shared by all results
 * tabs.
 */
#include "app/results/resultcolumns.h"

#include <algorithm>

std::array<QString, kResultColumnCount> ColumnCaptions;

// Value initialisation sets every item to false before the two defaults are switched on.
std::array<bool, kResultColumnCount> ColumnVisible = [] {
    std::array<bool, kResultColumnCount> visible{};
    visible[colAddress] = true;
    visible[colFullName] = true;
    return visible;
}();

namespace {

struct ColumnDefinition {
    int captionId;
    TGridColumnOptions options;
};

constexpr TGridColumnOptions kAll{};
constexpr TGridColumnOptions kSortOnly{.Sorting = true, .Grouping = false, .Filtering = false};
constexpr TGridColumnOptions kNone{.Sorting = false, .Grouping = false, .Filtering = false};
constexpr TGridColumnOptions kNoGrouping{.Sorting = true, .Grouping = false, .Filtering = true};

// The column number is the index, so the rows must keep the order of TResultColumn.
constexpr std::array<ColumnDefinition, kResultColumnCount> kColumns{{
    {64602, kSortOnly},    // colPhone
    {64603, kAll},         // colLastName
    {64604, kAll},         // colFirstName
    {64605, kAll},         // colMiddleName
    {64606, kAll},         // colStreet
    {64607, kAll},         // colBuilding
    {64577, kAll},         // colFlat
    {64579, kSortOnly},    // colFullPhone
    {64580, kNone},        // colAddress
    {64581, kSortOnly},    // colFullName
    {64583, kNoGrouping},  // colCity
    {64582, kNoGrouping},  // colCountry
    {64584, kAll},         // colTown
    {64585, kAll},         // colFullAddress
}};

// Left to right: the phone in its own band, then the places 0 to 12 of the other band.
constexpr std::array<int, kResultColumnCount> kColumnsByPosition{
    colPhone,  colFullPhone, colLastName,    colFirstName, colMiddleName, colFullName, colTown,
    colStreet, colBuilding,  colFlat,        colAddress,   colFullAddress, colCountry, colCity};

}  // namespace

// Like the next two functions, throws std::out_of_range for an index outside the table.
int ColumnCaptionId(int column) { return kColumns.at(column).captionId; }

int ColumnAtPosition(int position) { return kColumnsByPosition.at(position); }

TGridColumnOptions ColumnOptions(int column) { return kColumns.at(column).options; }

// Starts with nothing shown. For a set with towns alone, Standard gives the full phone and the
// full address but no full name.
std::array<bool, kResultColumnCount> PresetColumns(TColumnPreset preset,
                                                   const std::function<bool(TRecordPart)>& has,
                                                   bool phoneShown) {
    const auto any = [&](std::initializer_list<TRecordPart> parts) {
        return std::any_of(parts.begin(), parts.end(), has);
    };
    const bool anyName = any({rpLastName, rpFirstName, rpMiddleName});
    const bool anyAddress = any({rpTown, rpStreet, rpBuilding, rpBuildingC, rpFlat, rpFlatC});
    std::array<bool, kResultColumnCount> shown{};
    shown[colPhone] = phoneShown;
    // Detailed and Complete share the single-part columns; this has to run before the switch,
    // where Complete reads them.
    if (preset == TColumnPreset::Detailed || preset == TColumnPreset::Complete) {
        shown[colLastName] = has(rpLastName);
        shown[colFirstName] = has(rpFirstName);
        shown[colMiddleName] = has(rpMiddleName);
        shown[colStreet] = has(rpStreet);
        shown[colTown] = has(rpTown);
        // An addition without a number is enough to show the column.
        shown[colBuilding] = any({rpBuilding, rpBuildingC});
        shown[colFlat] = any({rpFlat, rpFlatC});
        // Both come from the file's owner region, not from the record, so `has` is not asked.
        shown[colCity] = shown[colCountry] = true;
    }
    switch (preset) {
    case TColumnPreset::Basic:
        shown[colAddress] = anyAddress;
        shown[colFullName] = anyName;
        break;
    case TColumnPreset::Standard:
        shown[colFullName] = anyName;
        shown[colFullPhone] = true;
        shown[colFullAddress] = anyAddress;
        break;
    case TColumnPreset::Detailed:
        break;
    case TColumnPreset::Complete:
        // Combined columns follow the single ones just set: a set with nothing but flats shows the
        // flat column and therefore both address columns.
        shown[colAddress] = shown[colStreet] || shown[colTown] || shown[colBuilding] || shown[colFlat];
        shown[colFullName] = shown[colLastName] || shown[colFirstName] || shown[colMiddleName];
        shown[colFullPhone] = true;
        shown[colFullAddress] = shown[colAddress];
        break;
    }
    return shown;
}

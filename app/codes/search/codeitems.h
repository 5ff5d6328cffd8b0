#pragma once
// The rows of a dialling-code search: one item per dialling code of a found region, with the
// texts its grid shows, and the rules by which found regions become items. QtCore only, so that
// tdxtool runs the same search as the code tab.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "engine/maindata/qvregion.h"

// The columns of the code grid, in the order its data source receives them.
enum TCodeColumn : int { colCountry = 0, colRegion = 1, colPath = 2, colCode = 3 };
inline constexpr int kCodeColumnCount = 4;

// One grid row: one dialling code of one region.
struct TCodeItem {
    std::int32_t RegionId = -1;
    // -1 for a top-level region.
    std::int32_t ParentId = -1;
    // The country's name; for a top-level region "!" followed by its group's name.
    QString Group;
    // The code list of the region's country; empty for a top-level region.
    QByteArray Prefix;
    // The path of the region's ancestors below the country.
    QString Path;
    // The place text.
    QString Name;
    // "+", the country code, a blank and the rest; may be empty.
    QByteArray Code;
    // The region's rfPassedOver bit.
    bool Flag2 = false;
    // A top-level region of the "Countries of the World" group, whose missing code shows empty.
    bool CountryOfTheWorld = false;
};

// The text of `item` in `column` as the grid shows it.
QString CodeCellValue(const TCodeItem& item, int column);

// The found codes, in the order they were added until Sort.
class TCodes {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const TCodeItem& GetItem(int Index) const { return items_.at(Index); }
    void Clear() { items_.clear(); }
    bool ContainsRegion(int RegionId) const;

    // Empties the collection, adds every region in order for the search code `C`, then sorts.
    void Fill(const TQVRegionsArray& Regions, const QByteArray& C, std::uint16_t LangId);

    // Adds the items of `R` found for the search code `C` (empty for a name search), unless a
    // region already listed stands for it; names in language `LangId`.
    void AddRegion(TQVRegion R, const QByteArray& C, std::uint16_t LangId);
    // Appends one item per code of `R` related to `C` (every code when `C` is empty).
    void AddRegionCodes(TQVRegion& R, const QByteArray& C, std::uint16_t LangId);
    // Orders the items by region id, then code, and removes the repeats of an item.
    void Sort();

private:
    // Climbs from `R` to the uppermost region below country level whose codes all begin with
    // `C`. False when that is settled already: an item of the parent stands for the code, or
    // `R` has taken the place of its parent's item.
    bool ClimbForCode(TQVRegion& R, const QByteArray& C, std::uint16_t LangId);
    // The last item of region `RegionId`, or -1.
    int LastItemOf(int RegionId) const;
    bool HasItemWithParent(int RegionId) const;

    std::vector<TCodeItem> items_;
};

#pragma once
// The records of the main data file (regions, their name references, the intervals of the
// dialling-code plan) and the operations on a region that read further records through MainData.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Bits of TQVRegion::Flags.
enum TQVRegionFlag : int {
    rfQualifierShown = 0,     // the qualifier is shown together with the name
    rfParentLeftOut = 1,      // the parent is left out of paths after this region
    rfPassedOver = 2,         // passed over when a code or a file name is resolved to a region
    rfCountry = 3,            // the region is a country
    rfNameLeftOut = 4,        // the region's own name is left out of paths
};

// Kinds of a name reference.
enum TQVNameKind : std::uint8_t {
    nkName = 0,
    nkAltName = 1,
    nkQualifier = 2,
};

// One name of a region: its kind, its language (a Windows language id) and its entry of the
// names table.
struct TQVNameRef {
    std::uint8_t Kind = 0;
    std::uint16_t LangId = 0;
    std::int32_t NameId = 0;

    bool operator==(const TQVNameRef&) const = default;
};

struct TQVRegion {
    std::vector<TQVNameRef> Names;
    std::uint8_t Extra = 0;         // the reserved byte of the record, not interpreted
    std::int32_t CountryId = -1;    // cached id of the region's country; -1 while not computed
    std::int32_t Id = -1;           // the region's position in the region table; -1 for none
    QByteArray Codes;               // the region's dialling codes, separated by commas
    std::uint8_t Flags = 0;         // TQVRegionFlag bits
    std::int32_t ParentId = -1;     // -1 for a top-level region
    QString Note;                   // never filled from the file
    std::vector<std::int32_t> IncludedIn;  // further regions this one belongs to; -1 entries mean none
};
using TQVRegionsArray = std::vector<TQVRegion>;

// One record of the dialling-code plan. Texts are 8-bit digit strings, trimmed.
struct TQVInterval {
    std::int32_t Index = -1;        // the record number
    QByteArray Code;                // country code followed by area code
    QByteArray RangeFrom;           // lowest number of the interval, beginning with the code
    QByteArray RangeTo;             // highest number of the interval, beginning with the code
    std::int32_t RegionId = -1;
    std::uint8_t CountryCodeLength = 0;  // leading characters of Code that are the country code
};

// Where the interval lies relative to `number` and all its longer completions: 1 when it lies
// above them, -1 when below, 0 when the number or some number beginning with it falls inside.
// So a dialling code alone matches every interval within the numbers that begin with it.
int CompareInterval(const TQVInterval& interval, const QByteArray& number);

// True when `bit` is set in the region's flags; false for any bit above 7.
bool RegionHasFlag(const TQVRegion& region, int bit);

// The first region, in id order, whose chain of parents runs in a circle; -1 when every chain
// ends at a top-level region. `parentOf` gives the parent id of a region, -1 for none; every
// parent id must lie below `count`. Each region is walked over once, however long the chains.
int FirstRegionInParentCircle(std::size_t count, const std::function<int(int)>& parentOf);

// The id of the region's country: the nearest ancestor with rfCountry, else the topmost
// ancestor; -1 for a region without a parent. Computed once and kept in region.CountryId.
int GetCountryId(TQVRegion& region);

// The name of one kind in one language: exactly that language, else the same primary language
// with the smallest id, else the first name of that kind; empty when the region has none.
QString GetRegionName(const TQVRegion& region, std::uint8_t kind, std::uint16_t langId);

// The path of the region and its ancestors in that language (alternative names off), as the
// address formatter builds it; sets region.CountryId to the topmost ancestor.
QString GetRegionPath(TQVRegion& region, std::uint16_t langId);

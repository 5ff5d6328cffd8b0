#pragma once
// Formatting of addresses, region names, region paths and countries for one language, from
// templates and separators that a language folder's "addressbuilder.xml" may override.
//
// A part template (TownTemplate, ...) is a text in which every "%s" stands for the value; an
// empty template gives the value as it is. The address and full templates are literal text with
// the placeholders %town, %street, %building, %apart and, when a region is given, %address,
// %path, %region and %country, matched without regard to letter case. A placeholder whose value
// is empty is dropped together with the text after it; the text after the last placeholder is
// always kept. A "%" that begins no placeholder available to the call is literal text that
// belongs with the placeholder before it.

#include <QString>
#include <cstdint>

#include "engine/maindata/qvregion.h"
#include "engine/records/records.h"

class TQVData;

class TQVAddressBuilder {
public:
    // The language of the latest request that chose this builder; region names are looked up in
    // this language.
    std::uint16_t RequestedLangId = 0;
    // The builder's own language: 0 for the built-in builder, else the number of its folder.
    std::uint16_t LangId = 0;

    QString TownTemplate;
    QString StreetTemplate;
    QString BuildingTemplate;
    QString ApartmentTemplate;
    QString AddressTemplate = QStringLiteral("%street, %building, %apart, %town");
    QString FullTemplate = QStringLiteral("%address, %path");

    // Between a building or apartment number and its addition: a number, one character, or
    // anything else.
    QString BuildingNumberSeparator = QStringLiteral("/");
    QString BuildingLetterSeparator = QStringLiteral("-");
    QString BuildingTextSeparator = QStringLiteral(" ");
    QString ApartmentNumberSeparator = QStringLiteral("/");
    QString ApartmentLetterSeparator = QStringLiteral("-");
    QString ApartmentTextSeparator = QStringLiteral(" ");

    // Between the elements of a path, and between a region's name and its qualifier.
    QString PathSeparator = QStringLiteral(", ");
    // True: paths read from the topmost region down; false: from the region up.
    bool PathOrderDown = false;

    // The address template expanded without a region.
    QString FormatAddress(const TPhoneRecord& rec) const;
    // The full template expanded with `region` (none when its Id is below 0).
    QString FormatFull(const TPhoneRecord& rec, TQVRegion& region) const;

    // The operations below read further regions and names through MainData, which must exist;
    // its failures pass to the caller. Each one that reaches the topmost ancestor records that
    // ancestor's Id in region.CountryId.

    // The qualifier (flag bit 0) or else the alternative name of the topmost ancestor.
    QString FormatCountry(TQVRegion& region) const;
    // The names of the region and all its ancestors joined with PathSeparator.
    QString FormatRegionPath(TQVRegion& region, bool altNames) const;
    // The names of the region's ancestors below the topmost one; a topmost region records its own
    // Id as CountryId.
    QString FormatParentPath(TQVRegion& region, bool altNames) const;
    // The region's name (alternative name first with altFirst), with its qualifier under flag
    // bit 0.
    QString FormatRegionName(const TQVRegion& region, bool altFirst) const;

private:
    enum class PathKind { WholePath, ParentsOnly };
    struct PathName;

    QString ExpandTemplate(const QString& tmpl, const TPhoneRecord& rec, TQVRegion* region) const;
    QString BuildingValue(const TPhoneRecord& rec) const;
    QString ApartmentValue(const TPhoneRecord& rec) const;

    QString BuildRegionPath(const TQVData& data, const TQVRegion& start, bool useAlt, PathKind kind,
                            TQVRegion& origin) const;
    PathName ChoosePathName(const TQVRegion& r, bool useAlt) const;
    QString WithQualifier(const QString& name, const TQVRegion& r) const;
    QString OwnPathText(const TQVRegion& r, const PathName& name) const;
    QString Name(const TQVRegion& r, std::uint8_t kind) const;
};

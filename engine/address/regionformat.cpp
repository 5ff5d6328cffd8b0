// The region operations of TQVAddressBuilder: region names, paths and countries.

#include "engine/address/addressbuilder.h"

#include "engine/maindata/qvdata.h"

namespace {

bool HasParent(const TQVRegion& region) { return region.ParentId >= 0; }

// The reader refuses a file whose parents run in a circle, so every walk up ends at a top.
TQVRegion ReadParentRegion(const TQVData& data, const TQVRegion& child) {
    TQVRegion parent;
    data.ReadRegion(child.ParentId, parent);
    return parent;
}

}  // namespace

struct TQVAddressBuilder::PathName {
    QString text;
    bool byKind0 = false;  // the kind-0 name was taken
};

QString TQVAddressBuilder::Name(const TQVRegion& r, std::uint8_t kind) const {
    return GetRegionName(r, kind, RequestedLangId);
}

TQVAddressBuilder::PathName TQVAddressBuilder::ChoosePathName(const TQVRegion& r,
                                                              bool useAlt) const {
    if (RegionHasFlag(r, rfNameLeftOut)) return {};
    if (useAlt) {
        const QString alt = Name(r, nkAltName);
        if (!alt.isEmpty()) return {alt, false};
        return {Name(r, nkName), true};
    }
    const QString name = Name(r, nkName);
    if (!name.isEmpty()) return {name, true};
    return {Name(r, nkAltName), false};
}

QString TQVAddressBuilder::WithQualifier(const QString& name, const TQVRegion& r) const {
    const QString qualifier = Name(r, nkQualifier);
    if (name.isEmpty()) return qualifier;
    if (qualifier.isEmpty()) return name;
    return PathOrderDown ? name + PathSeparator + qualifier : qualifier + PathSeparator + name;
}

QString TQVAddressBuilder::JoinPath(const QString& name, const QString& parentText) const {
    if (name.isEmpty()) return parentText;
    if (parentText.isEmpty()) return name;
    return PathOrderDown ? parentText + PathSeparator + name : name + PathSeparator + parentText;
}

// The path text of `r`. The whole path records the topmost ancestor in origin.CountryId; the
// parents-only path leaves the topmost ancestor out and records nothing.
QString TQVAddressBuilder::BuildRegionPath(const TQVData& data, const TQVRegion& r, bool skip,
                                           bool useAlt, PathKind kind,
                                           TQVRegion& origin) const {
    if (!HasParent(r)) {
        if (kind == PathKind::ParentsOnly) return {};
        origin.CountryId = r.Id;
    }
    const PathName name = ChoosePathName(r, useAlt);
    QString parentText;
    if (HasParent(r)) {
        const TQVRegion parent = ReadParentRegion(data, r);
        const bool skipParent = RegionHasFlag(r, rfParentLeftOut) && name.byKind0;
        parentText = BuildRegionPath(data, parent, skipParent, kind == PathKind::WholePath, kind,
                                     origin);
        if (skip) return parentText;
    }
    QString own = name.text;
    if (RegionHasFlag(r, rfQualifierShown) && !RegionHasFlag(r, rfNameLeftOut))
        own = WithQualifier(own, r);
    return JoinPath(own, parentText);
}

QString TQVAddressBuilder::FormatRegionPath(TQVRegion& region, bool altNames) const {
    const TQVDataHold held(RequireMainData());
    return BuildRegionPath(*held, region, false, altNames, PathKind::WholePath, region);
}

QString TQVAddressBuilder::FormatParentPath(TQVRegion& region, bool altNames) const {
    if (!HasParent(region)) {
        region.CountryId = region.Id;
        return {};
    }
    const TQVDataHold held(RequireMainData());
    const TQVRegion parent = ReadParentRegion(*held, region);
    return BuildRegionPath(*held, parent, false, altNames, PathKind::ParentsOnly, region);
}

QString TQVAddressBuilder::FormatRegionName(const TQVRegion& region, bool altFirst) const {
    const TQVDataHold held(RequireMainData());
    const QString first = Name(region, altFirst ? nkAltName : nkName);
    const QString name = first.isEmpty() ? Name(region, altFirst ? nkName : nkAltName) : first;
    return RegionHasFlag(region, rfQualifierShown) ? WithQualifier(name, region) : name;
}

QString TQVAddressBuilder::FormatCountry(TQVRegion& region) const {
    const TQVDataHold held(RequireMainData());
    TQVRegion top = region;
    while (HasParent(top)) top = ReadParentRegion(*held, top);
    region.CountryId = top.Id;
    return Name(top, RegionHasFlag(top, rfQualifierShown) ? nkQualifier : nkAltName);
}

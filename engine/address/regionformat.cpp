// The region operations of TQVAddressBuilder: region names, paths and countries.

#include "engine/address/addressbuilder.h"

#include <QStringList>
#include <algorithm>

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

QString TQVAddressBuilder::OwnPathText(const TQVRegion& r, const PathName& name) const {
    if (RegionHasFlag(r, rfQualifierShown) && !RegionHasFlag(r, rfNameLeftOut))
        return WithQualifier(name.text, r);
    return name.text;
}

// The path text from `start` up to its topmost ancestor, walked in a loop, since a chain of
// parents may be as long as the region table. Each region gives its own text unless the region
// below it leaves its parent out (flag bit 1 on a region named by its kind-0 name); a topmost
// region is never left out. The whole path records the topmost ancestor in origin.CountryId;
// the parents-only path leaves the topmost ancestor out, records nothing, and names every
// region above `start` by its kind-0 name first. The non-empty texts are joined nearest first,
// or topmost first when the path reads down.
QString TQVAddressBuilder::BuildRegionPath(const TQVData& data, const TQVRegion& start, bool useAlt,
                                           PathKind kind, TQVRegion& origin) const {
    QStringList texts;
    TQVRegion r = start;
    bool skip = false;
    while (HasParent(r)) {
        const PathName name = ChoosePathName(r, useAlt);
        if (!skip) texts.append(OwnPathText(r, name));
        skip = RegionHasFlag(r, rfParentLeftOut) && name.byKind0;
        useAlt = kind == PathKind::WholePath;
        r = ReadParentRegion(data, r);
    }
    if (kind == PathKind::WholePath) {
        origin.CountryId = r.Id;
        texts.append(OwnPathText(r, ChoosePathName(r, useAlt)));
    }
    texts.removeIf([](const QString& text) { return text.isEmpty(); });
    if (PathOrderDown) std::reverse(texts.begin(), texts.end());
    return texts.join(PathSeparator);
}

QString TQVAddressBuilder::FormatRegionPath(TQVRegion& region, bool altNames) const {
    const TQVDataHold held(RequireMainData());
    return BuildRegionPath(*held, region, altNames, PathKind::WholePath, region);
}

QString TQVAddressBuilder::FormatParentPath(TQVRegion& region, bool altNames) const {
    if (!HasParent(region)) {
        region.CountryId = region.Id;
        return {};
    }
    const TQVDataHold held(RequireMainData());
    const TQVRegion parent = ReadParentRegion(*held, region);
    return BuildRegionPath(*held, parent, altNames, PathKind::ParentsOnly, region);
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

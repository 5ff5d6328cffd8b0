/*
 * Turns found regions into grid rows and decides which region stands for a code when several
 * related ones are found. Fill passes the regions one by one to AddRegion, which may skip a
 * region, climb to an ancestor or replace rows added earlier, so the outcome depends on the order
 * of the regions. AddRegionCodes then makes a row for each fitting code from texts built once per
 * region by RegionItem. Sort comes last and also removes repeats. The main data must be loaded and
 * the address formatter started beforehand.
 */
#include "app/codes/search/codeitems.h"

#include <algorithm>

#include "engine/address/addressfactory.h"
#include "engine/core/errors.h"
#include "engine/language/resstrings.h"
#include "engine/maindata/qvdata.h"
#include "engine/platform/locales.h"

namespace {

constexpr int kCountriesOfTheWorld = 64616;
constexpr int kGlobalServices = 64617;
constexpr int kNoCode = 64618;  // "n/a"

TQVAddressFactory& RequireAddressFactory() {
    if (!AddressFactory)
        throw TdxError("The address formatter is not started.");
    return *AddressFactory;
}

bool HasParent(const TQVRegion& region) {
    return region.ParentId >= 0;
}

// Undoes the display form so that a stored code can be compared with a search code: "+44 20"
// becomes "4420".
QByteArray DigitsOf(const QByteArray& code) {
    QByteArray digits;
    for (char c : code)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

bool AnyCodeBeginsWith(const QByteArray& codes, const QByteArray& prefix) {
    // One fitting entry of the comma-separated list is enough: "4420,4423" fits the prefix "4423".
    const QList<QByteArray> list = codes.split(',');
    return std::any_of(list.begin(), list.end(),
                       [&](const QByteArray& code) { return code.startsWith(prefix); });
}

// The nearest ancestor of `region` whose code list is not empty; false when none has codes.
bool NearestAncestorWithCodes(const TQVRegion& region, TQVRegion& ancestor) {
    const TQVData& data = RequireMainData();
    // `ancestor` is both result and loop variable: each pass overwrites it with the next region
    // up, so after a false return it does not hold a usable answer.
    for (int id = region.ParentId; id >= 0; id = ancestor.ParentId) {
        data.ReadRegion(id, ancestor);
        if (!ancestor.Codes.isEmpty())
            return true;
    }
    return false;
}

// "+CC rest" when the code begins with a non-empty country code CC, "+code" otherwise, and
// nothing for no code.
QByteArray DisplayCode(const QByteArray& code, const QByteArray& countryCodes) {
    // With the country code "44", "4420" becomes "+44 20"; with an empty one it becomes "+4420".
    if (!countryCodes.isEmpty() && code.startsWith(countryCodes))
        return '+' + countryCodes + ' ' + code.mid(countryCodes.size());
    return code.isEmpty() ? QByteArray() : '+' + code;
}

QString JoinNames(const QString& first, const QString& second) {
    return first + QStringLiteral(", ") + second;
}

// The place text of a region below the top level.
QString PlaceName(const TQVRegion& region, std::uint16_t langId) {
    const QString alt = GetRegionName(region, nkAltName, langId);
    // A region with this flag reads "alternative name, qualifier"; others read "name, alternative
    // name". An empty part takes its comma with it, and an alternative name equal to the name is
    // not repeated.
    if (RegionHasFlag(region, rfQualifierShown)) {
        const QString qualifier = GetRegionName(region, nkQualifier, langId);
        if (qualifier.isEmpty())
            return alt;
        return alt.isEmpty() ? qualifier : JoinNames(alt, qualifier);
    }
    const QString name = GetRegionName(region, nkName, langId);
    if (name.isEmpty())
        return alt;
    return alt.isEmpty() || alt == name ? name : JoinNames(name, alt);
}

// The texts every item of `region` shares; the code is left to the caller.
TCodeItem RegionItem(TQVRegion& region, std::uint16_t langId, QByteArray& countryCodes) {
    TQVAddressFactory& formatter = RequireAddressFactory();
    TCodeItem item;
    item.RegionId = region.Id;
    const QString path = formatter.FormatParentPath(langId, region, true);
    // Formatting the country records the topmost ancestor as the region's country.
    const QString country = formatter.FormatCountry(langId, region);
    const bool qualified = RegionHasFlag(region, rfQualifierShown);
    // A top-level region has no country above it: ParentId, Prefix and Path keep their defaults,
    // its own code list serves as the country code, and the flag chooses between the two top-level
    // groups.
    if (!HasParent(region)) {
        countryCodes = region.Codes;
        item.Group = u'!' + ResStr(qualified ? kGlobalServices : kCountriesOfTheWorld);
        item.Name = GetRegionName(region, qualified ? nkQualifier : nkAltName, langId);
        item.CountryOfTheWorld = !qualified;
        return item;
    }
    TQVRegion countryRegion;
    RequireMainData().ReadRegion(GetCountryId(region), countryRegion);
    countryCodes = countryRegion.Codes;
    item.ParentId = region.ParentId;
    item.Group = country;
    item.Prefix = countryCodes;
    item.Path = path;
    item.Name = PlaceName(region, langId);
    item.Flag2 = RegionHasFlag(region, rfPassedOver);
    return item;
}

int CompareCodes(const QByteArray& a, const QByteArray& b) {
    // When the collator gives no order (-2), the bytes decide, so the sort still gets a consistent
    // answer.
    const int order = CollatorCompare(QString::fromLatin1(a), QString::fromLatin1(b), 0, false);
    if (order != -2)
        return order;
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

QString CodeCellValue(const TCodeItem& item, int column) {
    switch (column) {
        case colCountry:
            // A group "France" with the prefix "33" reads "France: +33"; top-level regions have no
            // prefix and show the group alone.
            return item.Prefix.isEmpty()
                       ? item.Group
                       : item.Group + QStringLiteral(": +") + QString::fromLatin1(item.Prefix);
        case colRegion:
            return item.Name;
        case colPath:
            return item.Path;
        case colCode:
            if (!item.Code.isEmpty())
                return QString::fromLatin1(item.Code);
            return item.CountryOfTheWorld ? QString() : ResStr(kNoCode);
    }
    return {};
}

bool TCodes::ContainsRegion(int RegionId) const {
    return LastItemOf(RegionId) >= 0;
}

int TCodes::LastItemOf(int RegionId) const {
    for (int i = Count() - 1; i >= 0; --i)
        if (items_[i].RegionId == RegionId)
            return i;
    return -1;
}

bool TCodes::HasItemWithParent(int RegionId) const {
    return std::any_of(items_.begin(), items_.end(),
                       [&](const TCodeItem& item) { return item.ParentId == RegionId; });
}

void TCodes::Fill(const TQVRegionsArray& Regions, const QByteArray& C, std::uint16_t LangId) {
    Clear();
    for (const TQVRegion& region : Regions)
        AddRegion(region, C, LangId);
    Sort();
}

void TCodes::AddRegion(TQVRegion R, const QByteArray& C, std::uint16_t LangId) {
    // Regions passed over when codes are resolved stand in only while nothing else is found.
    if (RegionHasFlag(R, rfPassedOver)) {
        // One ordinary item is enough to keep a passed-over region out.
        if (std::any_of(items_.begin(), items_.end(),
                        [](const TCodeItem& item) { return !item.Flag2; }))
            return;
    } else {
        std::erase_if(items_, [](const TCodeItem& item) { return item.Flag2; });
    }
    if (ContainsRegion(R.Id))
        return;
    if (!C.isEmpty()) {
        // The climb may replace R by an ancestor, so the test after it and the items added at the
        // end concern the region reached, not the one passed in. A name search has an empty C and
        // skips both steps.
        if (!ClimbForCode(R, C, LangId))
            return;
        // A region below already stands for the code.
        if (HasItemWithParent(R.Id))
            return;
    }
    AddRegionCodes(R, C, LangId);
}

bool TCodes::ClimbForCode(TQVRegion& R, const QByteArray& C, std::uint16_t LangId) {
    // For C "4420", a region whose parent has the code "4420" gives way to that parent; if the
    // next ancestor with codes has just "44", the climb stops there. It goes no further than a
    // region flagged as a country or one without a parent.
    while (HasParent(R) && !RegionHasFlag(R, rfCountry)) {
        const int parentItem = LastItemOf(R.ParentId);
        if (parentItem >= 0) {
            // If the parent's last item is "+44 20" and C is "442", the parent already covers the
            // code and R adds nothing. If that item is only "+44" and C is "4420", it is less
            // exact than the search, so it is removed and R's codes are added instead.
            if (DigitsOf(items_[parentItem].Code).startsWith(C))
                return false;
            items_.erase(items_.begin() + parentItem);
            AddRegionCodes(R, C, LangId);
            return false;
        }
        // Without an ancestor that has codes the region itself stands for the code.
        TQVRegion ancestor;
        if (!NearestAncestorWithCodes(R, ancestor) || !AnyCodeBeginsWith(ancestor.Codes, C))
            return true;
        // The next pass looks for an item of this ancestor's parent, so ancestors without codes
        // are stepped over without being checked for items.
        R = ancestor;
    }
    return true;
}

void TCodes::AddRegionCodes(TQVRegion& R, const QByteArray& C, std::uint16_t LangId) {
    QByteArray countryCodes;
    const TCodeItem shared = RegionItem(R, LangId, countryCodes);
    // An empty code list is one empty code.
    for (const QByteArray& code : R.Codes.split(',')) {
        // A code fits when either one begins the other: for C "4420" both "44201" and "44" stay,
        // while "33" is left out. An empty code begins every search code and so stays too.
        if (!C.isEmpty() && !code.startsWith(C) && !C.startsWith(code))
            continue;
        TCodeItem item = shared;
        item.Code = DisplayCode(code, countryCodes);
        items_.push_back(std::move(item));
    }
}

void TCodes::Sort() {
    // The sort is stable, so rows that compare as equal keep the order in which they were added.
    std::stable_sort(items_.begin(), items_.end(), [](const TCodeItem& a, const TCodeItem& b) {
        if (a.RegionId != b.RegionId)
            return a.RegionId < b.RegionId;
        return CompareCodes(a.Code, b.Code) < 0;
    });
    // std::unique only drops neighbours, which is why the sort comes first. Repeats can arise when
    // a climb steps over a parent without codes and lands on a region that is already listed.
    const auto repeat =
        std::unique(items_.begin(), items_.end(), [](const TCodeItem& a, const TCodeItem& b) {
            return a.RegionId == b.RegionId && a.Code == b.Code;
        });
    items_.erase(repeat, items_.end());
}

#include "engine/maindata/qvregion.h"

#include <algorithm>

#include "engine/address/addressfactory.h"
#include "engine/core/errors.h"
#include "engine/language/languagechoice.h"
#include "engine/maindata/qvdata.h"

namespace {

// The two texts compared byte by byte as if each were padded on the right with its fill byte to
// `width` characters.
int ComparePadded(const QByteArray& a, char fillA, const QByteArray& b, char fillB, qsizetype width) {
    for (qsizetype i = 0; i < width; ++i) {
        const auto ca = static_cast<std::uint8_t>(i < a.size() ? a[i] : fillA);
        const auto cb = static_cast<std::uint8_t>(i < b.size() ? b[i] : fillB);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return 0;
}

}  // namespace

int CompareInterval(const TQVInterval& interval, const QByteArray& number) {
    const qsizetype width =
        std::max({number.size(), interval.RangeFrom.size(), interval.RangeTo.size()});
    if (ComparePadded(number, '9', interval.RangeFrom, '0', width) < 0) return 1;
    if (ComparePadded(number, '0', interval.RangeTo, '9', width) > 0) return -1;
    return 0;
}

bool RegionHasFlag(const TQVRegion& region, int bit) {
    return bit >= 0 && bit <= 7 && (region.Flags >> bit) & 1;
}

int FirstRegionInParentCircle(std::size_t count, const std::function<int(int)>& parentOf) {
    enum Mark : std::uint8_t { kUnvisited, kOnWalk, kEndsAtTop };
    std::vector<Mark> marks(count, kUnvisited);
    for (std::size_t start = 0; start < count; ++start) {
        std::vector<int> walk;
        for (int id = static_cast<int>(start); id != -1 && marks[id] != kEndsAtTop; id = parentOf(id)) {
            if (marks[id] == kOnWalk) return static_cast<int>(start);
            marks[id] = kOnWalk;
            walk.push_back(id);
        }
        for (int id : walk) marks[id] = kEndsAtTop;
    }
    return -1;
}

int GetCountryId(TQVRegion& region) {
    if (region.CountryId != -1) return region.CountryId;
    const TQVData& data = RequireMainData();
    TQVRegion ancestor;
    for (int id = region.ParentId; id != -1; id = ancestor.ParentId) {
        data.ReadRegion(id, ancestor);
        region.CountryId = id;
        if (RegionHasFlag(ancestor, rfCountry)) break;
    }
    return region.CountryId;
}

QString GetRegionName(const TQVRegion& region, std::uint8_t kind, std::uint16_t langId) {
    const TQVNameRef* chosen = ChooseByLanguage(
        region.Names, langId, [](const TQVNameRef& name) { return name.LangId; },
        [kind](const TQVNameRef& name) { return name.Kind == kind; });
    return chosen ? RequireMainData().ReadName(chosen->NameId) : QString();
}

QString GetRegionPath(TQVRegion& region, std::uint16_t langId) {
    if (!AddressFactory) throw TdxError("The address formatter is not started.");
    return AddressFactory->FormatRegionPath(langId, region, false);
}

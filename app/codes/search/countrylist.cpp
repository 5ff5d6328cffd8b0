/*
 * Collects the top-level regions' names under a hold on the main data, sorts them by text and then
 * puts the all-countries entry in front.
 */
#include "app/codes/search/countrylist.h"

#include <algorithm>

#include "app/codes/search/codequery.h"
#include "engine/language/resstrings.h"
#include "engine/maindata/qvdata.h"
#include "engine/platform/locales.h"

namespace {

constexpr int kAllCountriesText = 64398;  // "All countries and global services"

bool TextBefore(const TCountryEntry& a, const TCountryEntry& b) {
    const int order = CollatorCompare(a.Text, b.Text, 0, false);
    // A result of -2 is not taken as an order; the texts are then compared by QString, ignoring
    // case.
    return order == -2 ? a.Text.compare(b.Text, Qt::CaseInsensitive) < 0 : order < 0;
}

}  // namespace

std::vector<TCountryEntry> CountryList(std::uint16_t LangId) {
    std::vector<TCountryEntry> countries;
    {
        const TQVDataHold held(RequireMainData());
        const TQVData& data = *held;
        for (int i = 0; i < data.TopCount(); ++i) {
            TQVRegion region;
            data.TopRegion(i, region);
            const auto kind = RegionHasFlag(region, rfQualifierShown) ? nkQualifier : nkAltName;
            countries.push_back({GetRegionName(region, kind, LangId), region.Id});
        }
    }
    // Equal texts keep their main-data order. The all-countries entry goes in afterwards, so
    // sorting cannot move it.
    std::stable_sort(countries.begin(), countries.end(), TextBefore);
    countries.insert(countries.begin(), {ResStr(kAllCountriesText), kAllCountries});
    return countries;
}

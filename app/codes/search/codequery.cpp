/*
 * Decides whether typed text is a code or a name and fetches the matching regions from the main
 * data. Codes are searched with the country's code put in front; names are searched everywhere and
 * filtered by country afterwards.
 */
#include "app/codes/search/codequery.h"

#include <algorithm>

#include "engine/maindata/qvdata.h"

bool ReadsAsNonZeroNumber(const QString& text) {
    qsizetype start = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    if (start == text.size())
        return false;
    for (qsizetype i = start; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    bool fits = false;
    // The digits alone do not settle it: "000" gives zero and "2147483648" does not fit, so both
    // are searched as names.
    const int value = text.toInt(&fits, 10);
    return fits && value != 0;
}

bool FindCodeRegions(const QString& Text, int CountryId, TQVRegionsArray& Regions,
                     QByteArray& SearchCode) {
    const TQVData& data = RequireMainData();
    TQVRegion country;
    bool hasCountry = CountryId >= 0;
    if (hasCountry)
        data.ReadRegion(CountryId, country);
    QString text = Text;
    // This comes before the number test below so that the country's code is not put in front of an
    // international number: "+4420" is searched as "4420" whichever country is chosen.
    if (text.startsWith(u'+') && ReadsAsNonZeroNumber(text.mid(1))) {
        hasCountry = false;
        text.remove(0, 1);
    }
    if (text.isEmpty())
        return false;
    if (ReadsAsNonZeroNumber(text)) {
        // With a country whose code is "44", the text "20" is searched as "4420".
        SearchCode = (hasCountry ? country.Codes : QByteArray()) + text.toLatin1();
        return data.FindRegionsByCode(SearchCode, Regions);
    }
    SearchCode.clear();
    if (!data.FindRegionsByName(text, Regions))
        return false;
    // The name search knows nothing of the country, so this can empty the list; hence the final
    // test.
    if (hasCountry)
        std::erase_if(Regions,
                      [&](TQVRegion& region) { return GetCountryId(region) != country.Id; });
    return !Regions.empty();
}

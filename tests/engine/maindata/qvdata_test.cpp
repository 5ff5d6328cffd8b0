// Look-ups of the main data file reader over a small plan of three countries.

#include "engine/maindata/qvdata.h"

#include <gtest/gtest.h>

#include "engine/address/addressfactory.h"
#include "engine/core/errors.h"
#include "tests/support/maindatafixture.h"

namespace {

// Commonwealth (0, a country itself) holds Russia (1); Kazakhstan (8, no country bit) and
// Belarus (12) are the other top-level trees. Russia and Kazakhstan share the country code 7.
const char kWorldPlan[] = R"(
region 0 bits=3
name 0 1033 "Commonwealth"
region 1 parent=0 bits=3 codes=7
name 0 1033 "Russia"
name 1 1033 "Russian Federation"
name 0 1049 "Россия"
region 2 parent=1 bits=0 codes=7495,7499
name 0 2057 "Moscow Metropolitan"
name 0 1033 "Moscow"
name 0 1049 "Москва"
name 2 1033 "city"
name 2 1049 "город"
region 3 parent=2 bits=1 included=5,-1 codes=7495 reserved=9
name 0 1033 "Central"
name 0 1049 "Центральный"
region 4 parent=2 codes=
name 0 1033 "Outer"
region 5 parent=1 bits=4,5,6,7 codes=7812
name 0 1033 "Saint Petersburg"
region 6 parent=1 bits=2 codes=7814
name 0 1033 "Paging services"
region 7 parent=1 bits=2 codes=7814
name 0 1033 "Satellite services"
region 8 codes=7
name 0 1033 "Kazakhstan"
name 0 1049 "Казахстан"
region 9 parent=8 codes=7727
name 0 1033 "Almaty"
region 10 parent=9
name 0 1033 "Central"
region 11 parent=8 bits=2 codes=7812
name 0 1033 "Roaming"
region 12 bits=3 codes=375
name 0 1033 "Belarus"
region 13 parent=12 codes=37517
name 0 1033 "Minsk"
interval 37517 37517 37517 13 3
interval 7495 74950000000 74954999999 3 1
interval 7495 74955000000 74959999999 4 1
interval 7499 7499 7499 2 1
interval 7727 7727 7727 9 1
interval 7812 78120000000 78124999999 5 1
interval 7812 78125000000 78129999999 11 1
interval 7814 78140000000 78144999999 6 1
interval 7814 78145000000 78149999999 7 1
)";

class MainDataLookup : public ::testing::Test {
protected:
    ScopedMainData world_{kWorldPlan};
    TQVData& data_ = *MainData;

    TQVRegion Region(int id) const {
        TQVRegion region;
        data_.ReadRegion(id, region);
        return region;
    }
};

// Test names from the number of each case.
template <class Case>
std::string NumberName(const ::testing::TestParamInfo<Case>& info) {
    return std::to_string(info.index) + "_" + info.param.number;
}

std::vector<int> Ids(const TQVRegionsArray& regions) {
    std::vector<int> ids;
    for (const TQVRegion& region : regions) ids.push_back(region.Id);
    return ids;
}

struct CodeRegionCase {
    const char* number;
    int region;  // -1: no region
    const char* countryCode;
    const char* areaCode;
};

void PrintTo(const CodeRegionCase& c, std::ostream* os) {
    *os << c.number << " -> ";
    if (c.region == -1) *os << "no region";
    else *os << "region " << c.region << ", country code " << c.countryCode << ", area code " << c.areaCode;
}

class FindCodeRegionTest : public MainDataLookup, public ::testing::WithParamInterface<CodeRegionCase> {};

TEST_P(FindCodeRegionTest, ResolvesTheRegionThatOwnsAllMatchingIntervals) {
    const CodeRegionCase& c = GetParam();
    TQVRegion region;
    QByteArray countryCode;
    QByteArray areaCode;
    const bool found = data_.FindCodeRegion(c.number, region, countryCode, areaCode);
    ASSERT_EQ(found, c.region != -1);
    if (!found) return;
    EXPECT_EQ(region.Id, c.region);
    EXPECT_EQ(countryCode, c.countryCode);
    EXPECT_EQ(areaCode, c.areaCode);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, FindCodeRegionTest,
    ::testing::Values(
        CodeRegionCase{"74951", 3, "7", "495"},          // one interval
        CodeRegionCase{"7495", 2, "7", "495"},           // two districts: their common ancestor
        CodeRegionCase{"7499", 2, "7", "499"},           // an interval given as its code alone
        CodeRegionCase{"7812", 5, "7", "812"},           // the region with bit 2 is passed over
        CodeRegionCase{"7814", -1, "", ""},              // every region carries bit 2
        CodeRegionCase{"7", -1, "", ""},                 // Russia and Kazakhstan: two trees
        CodeRegionCase{"375", 13, "375", "17"},          // the code split by the interval found
        CodeRegionCase{"tarvelingdex", -1, "", ""},      // letters sort after every digit
        CodeRegionCase{"8", -1, "", ""}),
    NumberName<CodeRegionCase>);

struct SplitCase {
    const char* number;
    int region;
    const char* countryCode;
    const char* areaCode;
    const char* localNumber;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.number << " -> region " << c.region << ", country code \"" << c.countryCode << "\", area code \""
        << c.areaCode << "\", local number " << c.localNumber;
}

class SplitPhoneTest : public MainDataLookup, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitPhoneTest, SplitsByTheOneMatchingInterval) {
    const SplitCase& c = GetParam();
    TQVRegion region;
    QByteArray countryCode, areaCode, localNumber;
    data_.SplitPhone(c.number, region, countryCode, areaCode, localNumber);
    EXPECT_EQ(region.Id, c.region);
    EXPECT_EQ(countryCode, c.countryCode);
    EXPECT_EQ(areaCode, c.areaCode);
    EXPECT_EQ(localNumber, c.localNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, SplitPhoneTest,
    ::testing::Values(SplitCase{"74951234567", 3, "7", "495", "1234567"},
                      SplitCase{"74991234567", 2, "7", "499", "1234567"},
                      SplitCase{"375171234567", 13, "375", "17", "1234567"},
                      SplitCase{"7", -1, "", "", "7"},        // a country code alone: many intervals
                      SplitCase{"749", -1, "", "", "749"},
                      SplitCase{"99", -1, "", "", "99"}),
    NumberName<SplitCase>);

TEST_F(MainDataLookup, IntervalsMatchingANumberAreTheWholeRunInFileOrder) {
    const std::vector<std::pair<const char*, std::vector<int>>> cases = {
        {"7", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"749", {1, 2, 3}},
        {"74955", {2}},
        {"", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"76", {}},
        {"tarvelingdex", {}},
    };
    for (const auto& [number, expected] : cases) {
        TQVData::TQVIntervals intervals;
        EXPECT_EQ(data_.FindIntervals(number, intervals), !expected.empty()) << number;
        std::vector<int> indexes;
        for (const TQVInterval& interval : intervals) indexes.push_back(interval.Index);
        EXPECT_EQ(indexes, expected) << number;
        TQVInterval single;
        EXPECT_EQ(data_.FindInterval(number, single), expected.size() == 1) << number;
    }
    TQVRegionsArray regions;
    ASSERT_TRUE(data_.FindRegionsByCode("7812", regions));
    EXPECT_EQ(Ids(regions), (std::vector<int>{5, 11}));
}

TEST_F(MainDataLookup, IntervalRecordsKeepTheirTrimmedTexts) {
    TQVInterval interval;
    data_.ReadInterval(0, interval);
    EXPECT_EQ(interval.Index, 0);
    EXPECT_EQ(interval.Code, "37517");
    EXPECT_EQ(interval.RangeFrom, "37517");
    EXPECT_EQ(interval.RangeTo, "37517");
    EXPECT_EQ(interval.RegionId, 13);
    EXPECT_EQ(interval.CountryCodeLength, 3);
    EXPECT_EQ(data_.IntervalCount(), 9);
    EXPECT_EQ(data_.IntervalSize(), 5 + 2 * 11 + 5);
}

TEST_F(MainDataLookup, NamesFindRegionsIgnoringCaseOnePerPair) {
    const std::vector<std::pair<QString, std::vector<int>>> cases = {
        {"mosc", {2, 2}},            // "Moscow" and "Moscow Metropolitan"
        {"MOSCOW M", {2}},
        {"москва", {2}},
        {"РОС", {1}},
        {"russia", {1, 1}},          // "Russia" and "Russian Federation"
        {"central", {3, 10}},        // one name shared by two regions
        {"Центр", {3}},
        {"city", {}},                // qualifiers are not indexed
        {"Moscowx", {}},
    };
    for (const auto& [text, expected] : cases) {
        TQVRegionsArray regions;
        EXPECT_EQ(data_.FindRegionsByName(text, regions), !expected.empty()) << text.toStdString();
        EXPECT_EQ(Ids(regions), expected) << text.toStdString();
    }
    int first = -1, last = -1;
    ASSERT_TRUE(data_.FindNameRange("MOSCOW", first, last));
    EXPECT_EQ(data_.ReadName(first), "Moscow");
    EXPECT_EQ(data_.ReadName(last), "Moscow Metropolitan");
}

TEST_F(MainDataLookup, RegionRecordsCarryEveryField) {
    const TQVRegion central = Region(3);
    EXPECT_EQ(central.Id, 3);
    EXPECT_EQ(central.ParentId, 2);
    EXPECT_EQ(central.CountryId, -1);
    EXPECT_EQ(central.Extra, 9);
    EXPECT_EQ(central.Codes, "7495");
    EXPECT_EQ(central.IncludedIn, (std::vector<std::int32_t>{5, -1}));
    ASSERT_EQ(central.Names.size(), 2u);
    EXPECT_EQ(data_.ReadName(central.Names[1].NameId), "Центральный");
    EXPECT_EQ(central.Names[1].LangId, 1049);
    EXPECT_EQ(data_.ReadParent(3), 2);

    const TQVRegion petersburg = Region(5);
    for (int bit = 0; bit <= 8; ++bit) EXPECT_EQ(RegionHasFlag(petersburg, bit), bit >= 4 && bit <= 7) << bit;
    EXPECT_FALSE(RegionHasFlag(petersburg, -1));
    EXPECT_TRUE(RegionHasFlag(Region(2), rfQualifierShown));
    EXPECT_TRUE(RegionHasFlag(Region(3), rfParentLeftOut));
    EXPECT_TRUE(RegionHasFlag(Region(6), rfPassedOver));
    EXPECT_TRUE(RegionHasFlag(Region(1), rfCountry));
}

TEST_F(MainDataLookup, TopLevelTableListsTheRegionsWithoutParent) {
    EXPECT_EQ(data_.TopRegions(), (std::vector<std::int32_t>{0, 8, 12}));
    TQVRegion region;
    data_.TopRegion(1, region);
    EXPECT_EQ(region.Id, 8);
    EXPECT_EQ(GetRegionName(region, nkName, 1033), "Kazakhstan");
}

TEST_F(MainDataLookup, CommonAncestorIsTheNearestSharedRegion) {
    const std::vector<std::tuple<int, int, int>> cases = {
        {3, 4, 2},    // siblings
        {3, 5, 1},    // cousins
        {3, 1, 1},    // B above A
        {0, 4, 0},    // A above B
        {7, 7, 7},
        {3, 10, -1},  // two trees
        {8, 12, -1},  // two top-level regions
    };
    for (const auto& [a, b, expected] : cases)
        EXPECT_EQ(data_.CommonAncestor(Region(a), Region(b)), expected) << a << " " << b;
}

TEST_F(MainDataLookup, CountryIsTheNearestCountryAboveElseTheTopmostRegion) {
    const std::vector<std::pair<int, int>> cases = {
        {3, 1},     // Russia, although Commonwealth above it is a country too
        {1, 0},
        {0, -1},    // a top-level region, whatever its own flags
        {12, -1},
        {10, 8},    // no country bit in the tree: the topmost region
        {13, 12},
    };
    for (const auto& [id, country] : cases) {
        TQVRegion region = Region(id);
        EXPECT_EQ(GetCountryId(region), country) << id;
        EXPECT_EQ(region.CountryId, country) << id;
    }
    TQVRegion cached = Region(3);
    cached.CountryId = 12;
    EXPECT_EQ(GetCountryId(cached), 12);
}

TEST_F(MainDataLookup, RegionNameFallsBackWithinThePrimaryLanguageThenToTheFirst) {
    const TQVRegion moscow = Region(2);
    const std::vector<std::tuple<std::uint8_t, std::uint16_t, QString>> cases = {
        {nkName, 1033, "Moscow"},
        {nkName, 2057, "Moscow Metropolitan"},
        {nkName, 3081, "Moscow"},               // English (Australia): the smallest English id
        {nkName, 1049, "Москва"},
        {nkName, 1031, "Moscow Metropolitan"},  // no German: the first name
        {nkQualifier, 1049, "город"},
        {nkQualifier, 1031, "city"},
        {nkAltName, 1033, ""},                  // no alternative name at all
    };
    for (const auto& [kind, lang, expected] : cases)
        EXPECT_EQ(GetRegionName(moscow, kind, lang), expected) << int(kind) << " " << lang;
}

TEST_F(MainDataLookup, RegionPathUsesTheNamesNotTheAlternativeNames) {
    StartAddressFormatting();
    TQVRegion russia = Region(1);
    EXPECT_EQ(GetRegionPath(russia, 1033), "Russia, Commonwealth");
    EXPECT_EQ(russia.CountryId, 0);
    TQVRegion minsk = Region(13);
    EXPECT_EQ(GetRegionPath(minsk, 1049), "Minsk, Belarus");  // no Russian names: the first ones
    StopAddressFormatting();
}

TEST_F(MainDataLookup, RegionCodesAreTheRangeStartsOfItsOwnIntervals) {
    const std::vector<std::pair<int, QStringList>> cases = {
        {2, {"7499"}},              // 7495 belongs to its districts
        {3, {"74950000000"}},
        {4, {"74955000000"}},       // an empty code list: all its own intervals
        {1, {}},
    };
    for (const auto& [id, expected] : cases) {
        QStringList codes{"kept"};
        data_.GetRegionCodes(Region(id), codes);
        EXPECT_EQ(codes, QStringList{"kept"} + expected) << id;
    }
}

TEST_F(MainDataLookup, IdsOutsideTheirTablesAreRefused) {
    TQVRegion region;
    TQVInterval interval;
    EXPECT_THROW(data_.ReadRegion(14, region), CorruptFileError);
    EXPECT_THROW(data_.ReadRegion(-1, region), CorruptFileError);
    EXPECT_THROW(data_.ReadInterval(9, interval), CorruptFileError);
    EXPECT_THROW(data_.TopRegion(3, region), CorruptFileError);
    EXPECT_THROW(data_.ReadParent(99), CorruptFileError);
    try {
        data_.ReadName(1000);
        FAIL();
    } catch (const CorruptFileError& e) {
        EXPECT_TRUE(e.Message().contains("tarvelingdex.dat")) << e.what();
        EXPECT_TRUE(e.Message().contains("name 1000")) << e.what();
    }
}

}  // namespace

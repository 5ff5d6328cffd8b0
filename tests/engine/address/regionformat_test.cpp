#include <gtest/gtest.h>

#include "engine/address/addressbuilder.h"
#include "engine/address/addressfactory.h"
#include "engine/core/errors.h"
#include "engine/maindata/qvdata.h"
#include "tests/support/tempfolder.h"
#include "tools/builders/maindatawriter.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Two trees and two single regions. Flag bits: 0 qualifier shown, 1 parent left out, 3 country,
// 4 name left out.
constexpr char kPlan[] = R"(
region 0 bits=3
name 0 1033 "Kingdom of Ruritania"
name 1 1033 "Ruritania"
name 1 1049 "Руритания"
region 1 parent=0 bits=0
name 0 1033 "North"
name 2 1033 "district"
name 0 1049 "Север"
name 2 1049 "район"
region 2 parent=1
name 0 1033 "Strelsau"
name 1 1033 "Old Strelsau"
region 3 parent=2 bits=0,4
name 0 1033 "Hidden"
name 2 1033 "hidden quarter"
region 4 parent=3
name 0 1033 "Zenda"
region 5 parent=2 bits=1
name 0 1033 "Suburb"
region 6 parent=1 bits=1
name 1 1033 "Alt Only"
region 7 parent=0 bits=1
name 0 1033 "Capital"
region 8 bits=0
name 0 1033 "Borduria"
name 2 1033 "Republic"
region 9 parent=8
name 0 1033 "Szohod"
region 10
name 0 1033 "Nowhere"
region 11 bits=0
name 2 1033 "Free State"
)";

class RegionFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString file = program_.Folder().File(u"Data/tarvelingdex.dat"_s);
        WriteMainDataFile(ReadMainDataPlan(QString::fromUtf8(kPlan), u"plan"_s), file);
        MainData = std::make_unique<TQVData>(file);
        MainData->ReadHeader();
    }
    void TearDown() override { MainData.reset(); }

    static TQVRegion Region(int id) {
        TQVRegion region;
        MainData->ReadRegion(id, region);
        return region;
    }

    IsolatedProgram program_;
};

enum class Operation { RegionPath, ParentPath, RegionName, Country };

struct RegionCase {
    const char* what;
    Operation operation;
    int regionId;
    bool alt;  // AltNames or AltFirst
    std::uint16_t langId;
    bool orderDown;
    const char* expected;
    int expectedCountryId;  // what the operation leaves in the region record
};

std::ostream& operator<<(std::ostream& out, const RegionCase& c) { return out << c.what; }

class RegionFormatCases : public RegionFormatTest,
                          public ::testing::WithParamInterface<RegionCase> {};

QString Perform(const TQVAddressBuilder& builder, Operation operation, TQVRegion& region, bool alt) {
    switch (operation) {
        case Operation::RegionPath: return builder.FormatRegionPath(region, alt);
        case Operation::ParentPath: return builder.FormatParentPath(region, alt);
        case Operation::RegionName: return builder.FormatRegionName(region, alt);
        case Operation::Country: return builder.FormatCountry(region);
    }
    return {};
}

TEST_P(RegionFormatCases, Format) {
    const RegionCase& c = GetParam();
    TQVAddressBuilder builder;
    builder.RequestedLangId = c.langId;
    builder.PathOrderDown = c.orderDown;
    TQVRegion region = Region(c.regionId);
    EXPECT_EQ(Perform(builder, c.operation, region, c.alt), QString::fromUtf8(c.expected));
    EXPECT_EQ(region.CountryId, c.expectedCountryId);
}

constexpr bool kUp = false;
constexpr bool kDown = true;

INSTANTIATE_TEST_SUITE_P(
    RegionPaths, RegionFormatCases,
    ::testing::Values(
        RegionCase{"ancestors_by_alternative_name", Operation::RegionPath, 2, false, 1033, kUp,
                   "Strelsau, district, North, Ruritania", 0},
        RegionCase{"own_alternative_name", Operation::RegionPath, 2, true, 1033, kUp,
                   "Old Strelsau, district, North, Ruritania", 0},
        RegionCase{"downwards_with_the_name_before_its_qualifier", Operation::RegionPath, 2,
                   false, 1033, kDown, "Ruritania, North, district, Strelsau", 0},
        RegionCase{"topmost_by_its_own_name", Operation::RegionPath, 0, false, 1033, kUp,
                   "Kingdom of Ruritania", 0},
        RegionCase{"bit_4_leaves_out_name_and_qualifier", Operation::RegionPath, 4, false, 1033,
                   kUp, "Zenda, Old Strelsau, district, North, Ruritania", 0},
        RegionCase{"bit_1_leaves_out_the_parent", Operation::RegionPath, 5, false, 1033, kUp,
                   "Suburb, district, North, Ruritania", 0},
        RegionCase{"bit_1_keeps_a_topmost_parent", Operation::RegionPath, 7, false, 1033, kUp,
                   "Capital, Ruritania", 0},
        // Named by its alternative name, so bit 1 does not apply.
        RegionCase{"bit_1_needs_the_kind_0_name", Operation::RegionPath, 6, false, 1033, kUp,
                   "Alt Only, district, North, Ruritania", 0},
        RegionCase{"bit_0_with_an_empty_name_gives_the_qualifier", Operation::RegionPath, 11,
                   false, 1033, kUp, "Free State", 11},
        RegionCase{"names_in_the_requested_language", Operation::RegionPath, 2, false, 1049, kUp,
                   "Strelsau, район, Север, Руритания", 0},
        RegionCase{"names_of_the_same_primary_language", Operation::RegionPath, 1, false, 2057,
                   kUp, "district, North, Ruritania", 0}));

INSTANTIATE_TEST_SUITE_P(
    ParentPaths, RegionFormatCases,
    ::testing::Values(
        RegionCase{"topmost_region_records_itself", Operation::ParentPath, 0, false, 1033, kUp,
                   "", 0},
        RegionCase{"region_directly_below_the_top", Operation::ParentPath, 1, true, 1033, kUp, "",
                   -1},
        RegionCase{"below_the_top_only", Operation::ParentPath, 4, false, 1033, kUp,
                   "Strelsau, district, North", -1},
        // The parent by its alternative name, the further ancestors by their kind-0 names.
        RegionCase{"alternative_name_of_the_parent_only", Operation::ParentPath, 5, true, 1033,
                   kUp, "Old Strelsau, district, North", -1},
        RegionCase{"downwards", Operation::ParentPath, 5, false, 1033, kDown,
                   "North, district, Strelsau", -1}));

INSTANTIATE_TEST_SUITE_P(
    NamesAndCountries, RegionFormatCases,
    ::testing::Values(
        RegionCase{"name_with_qualifier", Operation::RegionName, 1, false, 1033, kUp,
                   "district, North", -1},
        RegionCase{"name_with_qualifier_downwards", Operation::RegionName, 1, false, 1049, kDown,
                   "Север, район", -1},
        RegionCase{"alternative_name_first", Operation::RegionName, 2, true, 1033, kUp,
                   "Old Strelsau", -1},
        RegionCase{"kind_0_name_first", Operation::RegionName, 2, false, 1033, kUp, "Strelsau",
                   -1},
        RegionCase{"alternative_name_when_kind_0_is_empty", Operation::RegionName, 6, false, 1033,
                   kUp, "Alt Only", -1},
        RegionCase{"kind_0_name_when_the_alternative_is_empty", Operation::RegionName, 4, true,
                   1033, kUp, "Zenda", -1},
        RegionCase{"bit_4_plays_no_part_in_the_name", Operation::RegionName, 3, false, 1033, kUp,
                   "hidden quarter, Hidden", -1},
        RegionCase{"country_by_alternative_name", Operation::Country, 4, false, 1033, kUp,
                   "Ruritania", 0},
        RegionCase{"country_in_the_requested_language", Operation::Country, 0, false, 1049, kUp,
                   "Руритания", 0},
        RegionCase{"country_by_qualifier_under_bit_0", Operation::Country, 9, false, 1033, kUp,
                   "Republic", 8},
        RegionCase{"country_without_alternative_name", Operation::Country, 10, false, 1033, kUp,
                   "", 10}));

TEST_F(RegionFormatTest, FullAddressTakesAlternativeNamesWhenTheEntryHasATown) {
    TQVAddressBuilder builder;
    builder.RequestedLangId = 1033;
    builder.FullTemplate = u"%address | %path | %region | %country"_s;
    TPhoneRecord rec;
    ClearRecord(rec);
    SetPartText(rec, rpStreet, u"Main"_s);
    TQVRegion region = Region(2);
    EXPECT_EQ(builder.FormatFull(rec, region),
              u"Main | Strelsau, district, North, Ruritania | Strelsau | Ruritania"_s);
    EXPECT_EQ(region.CountryId, 0);

    SetPartText(rec, rpTown, u"Strelsau"_s);
    EXPECT_EQ(builder.FormatFull(rec, region),
              u"Main, Strelsau | Old Strelsau, district, North, Ruritania | Old Strelsau | Ruritania"_s);
}

TEST_F(RegionFormatTest, DefaultFullTemplateDropsAnEmptyPath) {
    TQVAddressBuilder builder;
    TPhoneRecord rec;
    ClearRecord(rec);
    SetPartText(rec, rpStreet, u"Main"_s);
    TQVRegion region = Region(2);
    EXPECT_EQ(builder.FormatFull(rec, region), u"Main, Strelsau, district, North, Ruritania"_s);
    TQVRegion unnamed = Region(3);
    unnamed.Flags = 1u << 4;
    unnamed.ParentId = -1;
    EXPECT_EQ(builder.FormatFull(rec, unnamed), u"Main"_s);
}

TEST_F(RegionFormatTest, FactoryLooksNamesUpInTheRequestedLanguage) {
    TQVAddressFactory factory;
    TQVRegion region = Region(2);
    EXPECT_EQ(factory.FormatRegionPath(1049, region, false), u"Strelsau, район, Север, Руритания"_s);
    EXPECT_EQ(factory.FormatCountry(1033, region), u"Ruritania"_s);
    EXPECT_EQ(factory.Items(0).RequestedLangId, 1033);
}

}  // namespace

/*
 * Checks how an address builder turns a phone record into text. The parameterized tests set one
 * template on a fresh builder, format a record and compare the whole string. They cover the
 * expansion of placeholders, the separators between the parts, the joining of a number with its
 * suffix, and the templates wrapped around single parts. The records come from Entry, and the
 * constants made with it are shared by several tests.
 */
#include "engine/address/addressbuilder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "tests/support/caseprinting.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Clears the record before setting parts, so a part that is not listed keeps its cleared value and
// the cases can name only what matters to them.
TPhoneRecord Entry(std::initializer_list<std::pair<TRecordPart, QVariant>> parts) {
    TPhoneRecord rec;
    ClearRecord(rec);
    for (const auto& [part, value] : parts) SetPartValue(rec, part, value);
    return rec;
}

// Fills every part the default template prints, with a digit as building suffix and a letter as
// flat suffix, so one result shows two kinds of separator: 12/3 and 45-B.
const TPhoneRecord kFullEntry = Entry({{rpStreet, u"Main"_s},
                                       {rpBuilding, 12},
                                       {rpBuildingC, u"3"_s},
                                       {rpFlat, 45},
                                       {rpFlatC, u"B"_s},
                                       {rpTown, u"Springfield"_s}});

struct TemplateCase {
    QString addressTemplate;
    TPhoneRecord rec;
    QString expected;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// TemplateCase. It makes a failing case readable.
void PrintTo(const TemplateCase& c, std::ostream* os) {
    *os << QuotedText(c.addressTemplate) << " with " << RecordText(c.rec) << " gives " << QuotedText(c.expected);
}

class AddressTemplates : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(AddressTemplates, ExpandWithoutARegion) {
    TQVAddressBuilder builder;
    builder.AddressTemplate = GetParam().addressTemplate;
    EXPECT_EQ(builder.FormatAddress(GetParam().rec), GetParam().expected)
        << GetParam().addressTemplate.toStdString();
}

const TPhoneRecord kStreetOnly = Entry({{rpStreet, u"Main"_s}});
const TPhoneRecord kStreetAndTown = Entry({{rpStreet, u"Main"_s}, {rpTown, u"Springfield"_s}});
// Read from a new builder rather than written out, so the cases below run on the template the
// builder really starts with.
const QString kDefaultTemplate = TQVAddressBuilder().AddressTemplate;

// Text between two placeholders acts as a separator and appears only between two printed values.
// With "<%town|%street>" and no town, the "|" goes but "<" and ">" stay. In "%apartment" the name
// %apart matches first, so 45-B is followed by the leftover "ment".
INSTANTIATE_TEST_SUITE_P(
    Segments, AddressTemplates,
    ::testing::Values(
        TemplateCase{kDefaultTemplate, kFullEntry, u"Main, 12/3, 45-B, Springfield"_s},
        // No separator is left at the end, none doubled in the middle.
        TemplateCase{kDefaultTemplate,
                     Entry({{rpStreet, u"Main"_s}, {rpBuilding, 12}, {rpFlat, 45}}),
                     u"Main, 12, 45"_s},
        TemplateCase{kDefaultTemplate, kStreetAndTown, u"Main, Springfield"_s},
        TemplateCase{kDefaultTemplate, Entry({{rpTown, u"Springfield"_s}}), u"Springfield"_s},
        TemplateCase{kDefaultTemplate, Entry({}), QString()},
        // The tail follows whether its value is shown or not; the prefix always begins.
        TemplateCase{u"%street, %building."_s, kStreetOnly, u"Main."_s},
        TemplateCase{u"Addr: %street"_s, Entry({}), u"Addr: "_s},
        TemplateCase{u"<%town|%street>"_s, Entry({}), u"<>"_s},
        TemplateCase{u"<%town|%street>"_s, Entry({{rpTown, u"Springfield"_s}}),
                     u"<Springfield>"_s},
        TemplateCase{u"No address"_s, kFullEntry, u"No address"_s},
        // Placeholders in any letter case; the first name that matches is taken.
        TemplateCase{u"%STREET, %Town"_s, kStreetAndTown, u"Main, Springfield"_s},
        TemplateCase{u"%apartment"_s, kFullEntry, u"45-Bment"_s}));

// A percent sign that starts no known name is plain text and follows the rules of the text around
// it. In "%street, %path" it belongs to the tail and stays. In "%town, %path, %street" it lies
// between two placeholders, so with no town the whole ", %path, " is dropped and only "Main" is
// left.
INSTANTIATE_TEST_SUITE_P(
    PercentAsText, AddressTemplates,
    ::testing::Values(
        // Region placeholders are not available to an address.
        TemplateCase{u"%street, %path"_s, kStreetOnly, u"Main, %path"_s},
        TemplateCase{u"%street, %path, %town"_s, kStreetAndTown, u"Main, %path, Springfield"_s},
        TemplateCase{u"%town, %path, %street"_s, kStreetOnly, u"Main"_s},
        TemplateCase{u"100% %street"_s, kStreetOnly, u"100% Main"_s},
        TemplateCase{u"%street 50%"_s, kStreetOnly, u"Main 50%"_s},
        TemplateCase{u"%%street%"_s, kStreetOnly, u"%Main%"_s},
        TemplateCase{u"%"_s, kStreetOnly, u"%"_s}));

// The suffix decides the separator: "3" and "-3" take the number separator, "B" and "+" the letter
// separator, and "bldg 2" the text separator, a space by default. A number of 0 counts as absent,
// so 0 with "B" gives just "B" with no separator before it.
INSTANTIATE_TEST_SUITE_P(
    BuildingAndApartment, AddressTemplates,
    ::testing::Values(
        TemplateCase{u"%building"_s, Entry({{rpBuilding, 12}, {rpBuildingC, u"3"_s}}),
                     u"12/3"_s},
        TemplateCase{u"%building"_s, Entry({{rpBuilding, 12}, {rpBuildingC, u"-3"_s}}),
                     u"12/-3"_s},
        TemplateCase{u"%building"_s, Entry({{rpBuilding, 12}, {rpBuildingC, u"B"_s}}),
                     u"12-B"_s},
        TemplateCase{u"%building"_s, Entry({{rpBuilding, 12}, {rpBuildingC, u"+"_s}}),
                     u"12-+"_s},
        TemplateCase{u"%building"_s, Entry({{rpBuilding, 12}, {rpBuildingC, u"bldg 2"_s}}),
                     u"12 bldg 2"_s},
        TemplateCase{u"%building"_s, Entry({{rpBuilding, 0}, {rpBuildingC, u"B"_s}}), u"B"_s},
        TemplateCase{u"%building"_s, Entry({{rpBuilding, 12}}), u"12"_s},
        TemplateCase{u"%apart"_s, Entry({{rpFlat, 7}, {rpFlatC, u"12"_s}}), u"7/12"_s},
        TemplateCase{u"%apart"_s, Entry({{rpFlat, 0}, {rpFlatC, u"a"_s}}), u"a"_s},
        TemplateCase{u"%apart"_s, Entry({{rpFlat, 7}, {rpFlatC, u"room 2"_s}}), u"7 room 2"_s}));

// Three suffix kinds with changed separators: 1 and "2" join with "#", 3 and "x y" with "_", and
// "|" comes from the template. The second half changes the number separator on the same builder
// and shows that a letter suffix still uses its own, empty one: "1b".
TEST(AddressBuilder, SeparatorsOfBuildingAndApartmentAreTheirOwn) {
    TQVAddressBuilder builder;
    builder.AddressTemplate = u"%building|%apart"_s;
    builder.BuildingNumberSeparator = u"#"_s;
    builder.BuildingLetterSeparator = QString();
    builder.ApartmentTextSeparator = u"_"_s;
    const TPhoneRecord rec = Entry(
        {{rpBuilding, 1}, {rpBuildingC, u"2"_s}, {rpFlat, 3}, {rpFlatC, u"x y"_s}});
    EXPECT_EQ(builder.FormatAddress(rec), u"1#2|3_x y"_s);
    builder.BuildingNumberSeparator = u"/"_s;
    EXPECT_EQ(builder.FormatAddress(Entry({{rpBuilding, 1}, {rpBuildingC, u"b"_s}})), u"1b"_s);
}

struct PartTemplateCase {
    QString streetTemplate;
    QString street;
    QString expected;
};

void PrintTo(const PartTemplateCase& c, std::ostream* os) {
    *os << QuotedText(c.streetTemplate) << " with " << QuotedText(c.street) << " gives " << QuotedText(c.expected);
}

class StreetTemplates : public ::testing::TestWithParam<PartTemplateCase> {};

TEST_P(StreetTemplates, PutTheValueInPlaceOfEachPercentS) {
    TQVAddressBuilder builder;
    // With the address reduced to the street alone, the result depends on StreetTemplate and
    // nothing else.
    builder.AddressTemplate = u"%street"_s;
    builder.StreetTemplate = GetParam().streetTemplate;
    EXPECT_EQ(builder.FormatAddress(Entry({{rpStreet, GetParam().street}})), GetParam().expected);
}

// An empty value gives empty text, so the fixed " St." does not appear alone. An empty template
// means no wrapping and passes the value through.
INSTANTIATE_TEST_SUITE_P(
    Values, StreetTemplates,
    ::testing::Values(PartTemplateCase{u"%s St."_s, u"Main"_s, u"Main St."_s},
                      PartTemplateCase{u"%s St."_s, QString(), QString()},
                      PartTemplateCase{u"ул. %s (%s)"_s, u"Ленина"_s, u"ул. Ленина (Ленина)"_s},
                      // Inserted once; the "%s" of the value is kept.
                      PartTemplateCase{u"%s St."_s, u"A%sB"_s, u"A%sB St."_s},
                      // Letter case counts in "%s"; a template without it replaces the value.
                      PartTemplateCase{u"%S St."_s, u"Main"_s, u"%S St."_s},
                      PartTemplateCase{u"Street"_s, u"Main"_s, u"Street"_s},
                      PartTemplateCase{QString(), u"Main"_s, u"Main"_s}));

// Uses the default address template. A town template without "%s" prints "City" in place of
// Springfield. For the street-only record the other three parts are empty, so their templates add
// neither text nor separators.
TEST(AddressBuilder, PartTemplatesOfTownBuildingAndApartment) {
    TQVAddressBuilder builder;
    builder.TownTemplate = u"City"_s;
    builder.BuildingTemplate = u"bld. %s"_s;
    builder.ApartmentTemplate = u"apt. %s"_s;
    EXPECT_EQ(builder.FormatAddress(kFullEntry), u"Main, bld. 12/3, apt. 45-B, City"_s);
    EXPECT_EQ(builder.FormatAddress(kStreetOnly), u"Main"_s);
}

TEST(AddressBuilder, FullAddressWithoutARegionKeepsTheRegionPlaceholdersAsText) {
    TQVAddressBuilder builder;
    builder.FullTemplate = u"%street: %address; %region"_s;
    TQVRegion none;
    // An Id of -1 is how this test passes no region. %street still expands, while %address and
    // %region stay as written.
    none.Id = -1;
    EXPECT_EQ(builder.FormatFull(kStreetOnly, none), u"Main: %address; %region"_s);
}

}  // namespace

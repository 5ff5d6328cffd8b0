/*
 * Checks how an XML file changes the settings of an address builder. Each well-formed case is
 * applied to a default builder and compared, field by field, with another default builder that the
 * case's own function has changed. Fields a file does not mention are therefore checked as well.
 * Malformed files must raise an error that names the file and a line, and an absent file must
 * raise an access error.
 */
#include "engine/address/addressbuilderfile.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/errors.h"
#include "tests/support/tempfolder.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Every field of a builder, for comparing two of them in one assertion.
QStringList Fields(const TQVAddressBuilder& b) {
    // A field added to the builder has to be added here too, or the comparisons will not notice
    // it. QString equality treats null and empty as the same, so the cases can expect QString()
    // for an empty attribute.
    return {b.TownTemplate,
            b.StreetTemplate,
            b.BuildingTemplate,
            b.ApartmentTemplate,
            b.AddressTemplate,
            b.FullTemplate,
            b.BuildingNumberSeparator,
            b.BuildingLetterSeparator,
            b.BuildingTextSeparator,
            b.ApartmentNumberSeparator,
            b.ApartmentLetterSeparator,
            b.ApartmentTextSeparator,
            b.PathSeparator,
            b.PathOrderDown ? u"down"_s : u"up"_s,
            QString::number(b.LangId),
            QString::number(b.RequestedLangId)};
}

// Writes `xml` as a builder file and applies it to `builder`.
void ApplyText(const QByteArray& xml, TQVAddressBuilder& builder) {
    TempFolder folder;
    // The file name matters: the tests of damaged files look for it in the error message.
    folder.WriteFile(u"addressbuilder.xml"_s, xml);
    ApplyAddressBuilderFile(folder.File(u"addressbuilder.xml"_s), builder);
}

// The function receives a default builder and makes just the changes the file should cause. An
// empty function means the file must change nothing.
struct FileCase {
    const char* name;
    QByteArray xml;
    std::function<void(TQVAddressBuilder&)> expectedChanges;
};

// GoogleTest prints parameters through this operator, so a failure shows the case name instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const FileCase& c) { return out << c.name; }

class AddressBuilderFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(AddressBuilderFiles, OverrideOnlyWhatTheyName) {
    TQVAddressBuilder read;
    ApplyText(GetParam().xml, read);
    TQVAddressBuilder expected;
    GetParam().expectedChanges(expected);
    EXPECT_EQ(Fields(read), Fields(expected));
}

// Some cases end at the defaults for a reason. In order_other_than_down_reads_up the first path
// sets down, then "Down" with a capital does not match and sets up again, which is the default. In
// the last case the bytes F3 EB are "ул" in windows-1251 and are not valid UTF-8, so the text
// comes out right only if the declared encoding is used.
INSTANTIATE_TEST_SUITE_P(
    Elements, AddressBuilderFiles,
    ::testing::Values(
        FileCase{"every_field",
                 R"(<?xml version="1.0" encoding="UTF-8"?>
<builder>
  <town template="г. %s"/>
  <street template="ул. %s"/>
  <address template="%town, %street, %building"/>
  <full template="%path, %address"/>
  <building template="д. %s"><separator number="|" letter="" text=" к. "/></building>
  <apartment template="кв. %s"><separator number="\" letter="~" text="+"/></apartment>
  <path order="down" separator=" / "/>
</builder>)",
                 [](TQVAddressBuilder& b) {
                     b.TownTemplate = u"г. %s"_s;
                     b.StreetTemplate = u"ул. %s"_s;
                     b.AddressTemplate = u"%town, %street, %building"_s;
                     b.FullTemplate = u"%path, %address"_s;
                     b.BuildingTemplate = u"д. %s"_s;
                     b.BuildingNumberSeparator = u"|"_s;
                     b.BuildingLetterSeparator = QString();
                     b.BuildingTextSeparator = u" к. "_s;
                     b.ApartmentTemplate = u"кв. %s"_s;
                     // The XML above is a raw string, where one backslash is one character; here
                     // it has to be escaped.
                     b.ApartmentNumberSeparator = u"\\"_s;
                     b.ApartmentLetterSeparator = u"~"_s;
                     b.ApartmentTextSeparator = u"+"_s;
                     b.PathOrderDown = true;
                     b.PathSeparator = u" / "_s;
                 }},
        FileCase{"path_without_order_reads_down", R"(<a><path separator=" > "/></a>)",
                 [](TQVAddressBuilder& b) {
                     // A path element without an order attribute means down, although a builder
                     // with no path element at all keeps up.
                     b.PathOrderDown = true;
                     b.PathSeparator = u" > "_s;
                 }},
        FileCase{"order_other_than_down_reads_up",
                 R"(<a><path order="down"/><path order="Down"/></a>)", [](TQVAddressBuilder&) {}},
        FileCase{"no_path_element_reads_up", R"(<a><street template="%s"/></a>)",
                 [](TQVAddressBuilder& b) { b.StreetTemplate = u"%s"_s; }},
        FileCase{"later_elements_and_separators_override_earlier_ones",
                 R"(<a>
  <building><separator number="1" letter="2"/><separator number="3"/></building>
  <building template="t"><separator text="4"/></building>
  <town template="x"/><town/><town template="y"/>
</a>)",
                 [](TQVAddressBuilder& b) {
                     // The first separator sets number 1 and letter 2, and the second replaces
                     // only the number with 3. The second building element adds its template and
                     // text 4 without resetting the others. An attribute that is absent therefore
                     // leaves the earlier value alone.
                     b.BuildingNumberSeparator = u"3"_s;
                     b.BuildingLetterSeparator = u"2"_s;
                     b.BuildingTextSeparator = u"4"_s;
                     b.BuildingTemplate = u"t"_s;
                     b.TownTemplate = u"y"_s;
                 }},
        FileCase{"empty_values_are_taken", R"(<a><address template=""/><path separator="" order="up"/></a>)",
                 [](TQVAddressBuilder& b) {
                     // An attribute that is present but empty replaces the default, unlike one
                     // that is left out.
                     b.AddressTemplate = QString();
                     b.PathSeparator = QString();
                 }},
        FileCase{"names_match_exactly_and_other_nodes_are_ignored",
                 R"(<!-- a comment --><a>text<Town template="x"/><streets template="x"/>
  <street Template="x" other="y"><town template="nested"/></street>
  <building><sub><separator number="nested"/></sub></building>
  <apartment><Separator number="x"/></apartment>
  <?pi data?><![CDATA[<town template="x"/>]]>
</a>)",
                 [](TQVAddressBuilder&) {}},
        FileCase{"encoding_of_the_declaration",
                 QByteArray("<?xml version=\"1.0\" encoding=\"windows-1251\"?>"
                            "<a><street template=\"\xF3\xEB. %s\"/></a>"),
                 [](TQVAddressBuilder& b) { b.StreetTemplate = u"ул. %s"_s; }}));

struct DamagedCase {
    const char* name;
    QByteArray xml;
};

std::ostream& operator<<(std::ostream& out, const DamagedCase& c) { return out << c.name; }

class DamagedAddressBuilderFiles : public ::testing::TestWithParam<DamagedCase> {};

// The builder's state after a failure is not checked, only the error. The message must contain the
// file name followed by a line; the number itself is not compared. An exception of another type
// passes the catch and fails the test.
TEST_P(DamagedAddressBuilderFiles, AreRefusedWithThePlaceOfTheFault) {
    TQVAddressBuilder builder;
    try {
        ApplyText(GetParam().xml, builder);
        FAIL() << "accepted";
    } catch (const CorruptFileError& error) {
        EXPECT_TRUE(error.Message().contains(u"addressbuilder.xml: line "_s)) << error.what();
    }
}

// The second root comes after a complete first one, so reading has to continue to the end of the
// document to refuse it. Empty input is refused too, since XML requires a root element.
INSTANTIATE_TEST_SUITE_P(
    Syntax, DamagedAddressBuilderFiles,
    ::testing::Values(DamagedCase{"empty", ""}, DamagedCase{"no_root", "<?xml version=\"1.0\"?>"},
                      DamagedCase{"unclosed_root", "<a><street template=\"x\"/>"},
                      DamagedCase{"unquoted_attribute", "<a><street template=x/></a>"},
                      DamagedCase{"mismatched_tags", "<a><building></apartment></a>"},
                      DamagedCase{"second_root_after_the_first", "<a/><b/>"},
                      DamagedCase{"undefined_entity", "<a><town template=\"&nope;\"/></a>"}));

TEST(AddressBuilderFile, MissingFileIsAnAccessError) {
    TempFolder folder;
    // Nothing is written to the folder, so there is no file to open.
    TQVAddressBuilder builder;
    EXPECT_THROW(ApplyAddressBuilderFile(folder.Path() + u"addressbuilder.xml"_s, builder),
                 FileAccessError);
}

}  // namespace

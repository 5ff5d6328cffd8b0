/*
 * Checks how the address factory gathers builders from numbered language folders and picks one for
 * a requested language. Each test sets up an isolated program folder and writes the language
 * folders before creating the factory, which reads them as it is constructed. Tagged address
 * templates show in the formatted text which builder was used. The last test covers the global
 * factory and its start and stop functions.
 */
#include "engine/address/addressfactory.h"

#include <gtest/gtest.h>

#include "tests/support/tempfolder.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A builder file whose address template names its folder, so a test can tell the builders apart.
QByteArray TaggedFile(const QString& tag) {
    // arg replaces only %1, because %street has no digit after its percent sign. The tag 2057
    // gives the template "2057 %street".
    return u"<builder><address template=\"%1 %street\"/></builder>"_s.arg(tag).toUtf8();
}

void AddLanguageFolder(const TempFolder& program, const QString& folder, const QByteArray& xml) {
    program.WriteFile(folder + u"/addressbuilder.xml"_s, xml);
}

struct ChoiceCase {
    // The chosen number 0 stands for the built-in builder, which has no folder.
    std::uint16_t request;
    std::uint16_t chosenLangId;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << "request " << c.request << " takes ";
    if (c.chosenLangId == 0) *os << "the built-in builder";
    else *os << "folder " << c.chosenLangId;
}

class BuilderChoice : public ::testing::TestWithParam<ChoiceCase> {
protected:
    void SetUp() override {
        const TempFolder& folder = program_.Folder();
        // 2057 is written before 1033, so the order of writing does not match the smallest number
        // expected for English.
        AddLanguageFolder(folder, u"2057"_s, TaggedFile(u"2057"_s));
        AddLanguageFolder(folder, u"1033"_s, TaggedFile(u"1033"_s));
        AddLanguageFolder(folder, u"1040"_s, TaggedFile(u"1040"_s));
        // None of these gives a builder.
        AddLanguageFolder(folder, u"abc"_s, TaggedFile(u"abc"_s));
        AddLanguageFolder(folder, u"0"_s, TaggedFile(u"0"_s));
        AddLanguageFolder(folder, u"-5"_s, TaggedFile(u"-5"_s));
        // The address element is never closed, so this file is malformed. The factory must leave
        // it out without failing as a whole.
        AddLanguageFolder(folder, u"1036"_s, "<builder><address template=\"1036\"></builder>");
        folder.WriteFile(u"1031/tarvelingdex.mui"_s, "not a builder file");
        folder.WriteFile(u"1049"_s, "a file, not a folder");
    }

    IsolatedProgram program_;
};

TEST_P(BuilderChoice, TakesTheExactLanguageThenTheSmallestOfItsPrimaryLanguage) {
    TQVAddressFactory factory;
    // The built-in builder plus 2057, 1033 and 1040.
    ASSERT_EQ(factory.Count(), 4);
    TQVAddressBuilder& builder = factory.GetBuilder(GetParam().request);
    EXPECT_EQ(builder.LangId, GetParam().chosenLangId);
    // The builder keeps its own LangId and also records the request: 3081 returns the builder with
    // LangId 1033 and RequestedLangId 3081.
    EXPECT_EQ(builder.RequestedLangId, GetParam().request);
    const QString expectedTag =
        builder.LangId == 0 ? u"Main"_s : QString::number(builder.LangId) + u" Main"_s;
    TPhoneRecord rec;
    ClearRecord(rec);
    SetPartText(rec, rpStreet, u"Main"_s);
    EXPECT_EQ(factory.FormatAddress(GetParam().request, rec), expectedTag);
}

// The primary language is the low ten bits of the number. 3081, 4105, 1033 and 2057 all give 9,
// and 2064 and 1040 give 16. 1024 gives 0, which matches no folder.
INSTANTIATE_TEST_SUITE_P(
    Requests, BuilderChoice,
    ::testing::Values(ChoiceCase{1033, 1033}, ChoiceCase{2057, 2057},
                      // English (Australia) and (Canada): the smallest English folder.
                      ChoiceCase{3081, 1033}, ChoiceCase{4105, 1033},
                      // Italian (Switzerland): the Italian folder.
                      ChoiceCase{2064, 1040},
                      // No folder of the language, or only a damaged one.
                      ChoiceCase{1049, 0}, ChoiceCase{1036, 0}, ChoiceCase{1031, 0},
                      ChoiceCase{0, 0}, ChoiceCase{1024, 0}));

TEST(AddressFactory, WithoutLanguageFoldersEveryRequestGetsTheBuiltInBuilder) {
    IsolatedProgram program;
    TQVAddressFactory factory;
    ASSERT_EQ(factory.Count(), 1);
    for (std::uint16_t request : {0, 1033, 1049, 3081}) {
        TQVAddressBuilder& builder = factory.GetBuilder(request);
        // Every request returns the same object, and each one overwrites RequestedLangId, so it is
        // checked before the next request.
        EXPECT_EQ(&builder, &factory.Items(0));
        EXPECT_EQ(builder.RequestedLangId, request);
    }
}

TEST(AddressFactory, FolderNumberGivesTheBuilderItsLanguageAndTheRestStaysDefault) {
    IsolatedProgram program;
    // The bare path element is the only setting in the file, so only the path order may differ
    // from the built-in builder.
    AddLanguageFolder(program.Folder(), u"1049"_s, "<b><path/></b>");
    TQVAddressFactory factory;
    ASSERT_EQ(factory.Count(), 2);
    const TQVAddressBuilder& builtIn = factory.Items(0);
    const TQVAddressBuilder& russian = factory.Items(1);
    EXPECT_EQ(builtIn.LangId, 0);
    EXPECT_FALSE(builtIn.PathOrderDown);
    EXPECT_EQ(russian.LangId, 1049);
    EXPECT_TRUE(russian.PathOrderDown);
    EXPECT_EQ(russian.AddressTemplate, builtIn.AddressTemplate);
    EXPECT_EQ(russian.PathSeparator, builtIn.PathSeparator);
}

TEST(AddressFactory, ModuleStartReadsTheFoldersAndStopFreesTheFactory) {
    IsolatedProgram program;
    // The folder has to exist before the start function runs, or the count would be 1.
    AddLanguageFolder(program.Folder(), u"1049"_s, "<b/>");
    StartAddressFormatting();
    ASSERT_TRUE(AddressFactory);
    EXPECT_EQ(AddressFactory->Count(), 2);
    StopAddressFormatting();
    EXPECT_FALSE(AddressFactory);
}

}  // namespace

#include "engine/names/fullname.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/caseprinting.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct NameCase {
    const char* text;
    const char* last;
    const char* first;
    const char* middle;
};

// Also the case's name in the test list, so it stays on one line.
std::ostream& operator<<(std::ostream& out, const NameCase& c) { return out << QuotedText(QString::fromUtf8(c.text)); }

class FullNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitNameWordLists();
        NameFormats = kAllNameFormats;
        ProperCaseNames = true;
    }

    static void ExpectParsed(void (*parse)(TPhoneRecord&, const QString&), const NameCase& c) {
        TPhoneRecord rec;
        ClearRecord(rec);
        parse(rec, QString::fromUtf8(c.text));
        EXPECT_EQ(GetPartText(rec, rpLastName), QString::fromUtf8(c.last)) << c;
        EXPECT_EQ(GetPartText(rec, rpFirstName), QString::fromUtf8(c.first)) << c;
        EXPECT_EQ(GetPartText(rec, rpMiddleName), QString::fromUtf8(c.middle)) << c;
    }
};

class ParseFullNameCases : public FullNameTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ParseFullNameCases, SplitsWithDefaultSettings) { ExpectParsed(ParseFullName, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Layouts, ParseFullNameCases,
    ::testing::Values(
        // The initials layouts, in the order they are tried.
        NameCase{"Петров ИН", "Петров", "И", "Н"}, NameCase{"Петров И Н", "Петров", "И", "Н"},
        NameCase{"Петров И.Н.", "Петров", "И", "Н"}, NameCase{"Петров И. Н.", "Петров", "И", "Н"},
        NameCase{"Петров И. Н", "Петров", "И", "Н"}, NameCase{"Петров И.Н", "Петров", "И", "Н"},
        // Also ends like "Петров И." with surname "Петров И"; the two-initials layout comes first.
        NameCase{"Петров И Н.", "Петров", "И", "Н"}, NameCase{"Петров И", "Петров", "И", ""},
        NameCase{"Петров И.", "Петров", "И", ""},
        NameCase{"Петрова-Водкина А.", "Петрова-Водкина", "А", ""},
        NameCase{"Ван дер Берг Я.", "Ван Дер Берг", "Я", ""},
        // Small letters: capital initials, surname in proper case.
        NameCase{"петров и.н.", "Петров", "И", "Н"},
        // An initial must be a letter, and a surname must be left before it.
        NameCase{"Дом 1.2.", "Дом 1.2.", "", ""}, NameCase{" И.Н.", "И.Н.", "", ""}));

INSTANTIATE_TEST_SUITE_P(
    ThreeWords, ParseFullNameCases,
    ::testing::Values(NameCase{"Петров Иван Николаевич", "Петров", "Иван", "Николаевич"},
                      NameCase{"иванова мария петровна", "Иванова", "Мария", "Петровна"},
                      // Every word after the second blank belongs to the patronymic.
                      NameCase{"Алиев Рашид Мамед оглы", "Алиев", "Рашид", "Мамед Оглы"},
                      // The ending alone decides, not the number of words.
                      NameCase{"Кузьмич", "Кузьмич", "", ""},
                      NameCase{"Рога и копыта", "Рога и копыта", "", ""}));

INSTANTIATE_TEST_SUITE_P(
    Organisations, ParseFullNameCases,
    ::testing::Values(
        // A legal-form word: kept exactly as cleaned, no proper case, no quote normalisation.
        NameCase{"ИП Петров И.Н.", "ИП Петров И.Н.", "", ""},
        NameCase{"пбоюл «Ромашка»", "пбоюл «Ромашка»", "", ""},
        // Letters of a legal-form word opening a longer word are no legal form.
        NameCase{"ИПАТОВ И.Н.", "Ипатов", "И", "Н"},
        // Anything else: quotes normalised, letter case kept.
        NameCase{"ООО «Ромашка»", "ООО \"Ромашка\"", "", ""},
        NameCase{"ИП", "ИП", "", ""}));

INSTANTIATE_TEST_SUITE_P(
    CleanUp, ParseFullNameCases,
    ::testing::Values(NameCase{"  Петров \t\r\n И.\tН.  ", "Петров", "И", "Н"},
                      NameCase{"Петров\x01Иван\x1fНиколаевич", "Петров", "Иван", "Николаевич"},
                      NameCase{"ИП\t\tПетров", "ИП Петров", "", ""}, NameCase{"", "", "", ""},
                      NameCase{" \t\r\n", "", "", ""}));

class ParseFullNameAllCases : public FullNameTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ParseFullNameAllCases, AlwaysGivesAPerson) {
    NameFormats = 0;
    ExpectParsed(ParseFullNameAll, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseFullNameAllCases,
    ::testing::Values(NameCase{"Петров И.Н.", "Петров", "И", "Н"},
                      NameCase{"Петров И Н.", "Петров", "И", "Н"},
                      NameCase{"рога и копыта", "Рога", "И", "Копыта"},
                      NameCase{"Алиев Рашид Мамед оглы", "Алиев", "Рашид", "Мамед Оглы"},
                      NameCase{"ИП Петров", "Ип", "Петров", ""}, NameCase{"Петров", "Петров", "", ""},
                      NameCase{"  Петров \t Иван ", "Петров", "Иван", ""}, NameCase{"", "", "", ""}));

TEST_F(FullNameTest, AClearedLayoutBitLeavesTheTextToTheLaterRules) {
    NameFormats = kAllNameFormats & ~(1u << 2);
    ExpectParsed(ParseFullName, {"Петров И.Н.", "Петров И.Н.", "", ""});
    ExpectParsed(ParseFullName, {"Петров И. Н.", "Петров", "И", "Н"});
    ExpectParsed(ParseFullNameAll, {"Петров И.Н.", "Петров", "И", "Н"});

    NameFormats = kAllNameFormats & ~1u;
    ExpectParsed(ParseFullName, {"Петров Иван Николаевич", "Петров Иван Николаевич", "", ""});

    // Without bit 7 the same text falls to the one-initial layout behind it.
    NameFormats = kAllNameFormats & ~(1u << 7);
    ExpectParsed(ParseFullName, {"Петров И Н.", "Петров И", "Н", ""});
}

TEST_F(FullNameTest, ProperCaseOffKeepsTheLetterCaseOfNamesButNotOfInitials) {
    ProperCaseNames = false;
    ExpectParsed(ParseFullName, {"петров и.н.", "петров", "И", "Н"});
    ExpectParsed(ParseFullName, {"петров иван николаевич", "петров", "иван", "николаевич"});
}

TEST_F(FullNameTest, EmptyWordListLines) {
    // An empty legal-form line never matches; one padded with blanks is trimmed first.
    BusinessForms = {QString(), u"  ООО "_s};
    ExpectParsed(ParseFullName, {"Петров И.Н.", "Петров", "И", "Н"});
    ExpectParsed(ParseFullName, {"ооо Ромашка", "ооо Ромашка", "", ""});
    // An empty patronymic ending matches every text.
    PatronymicEndings.append(QString());
    ExpectParsed(ParseFullName, {"рога и копыта", "Рога", "И", "Копыта"});
}

TEST_F(FullNameTest, LeavesThePartsOtherThanTheNameAlone) {
    TPhoneRecord rec;
    ClearRecord(rec);
    SetPartText(rec, rpStreet, u"Lenina"_s);
    SetPartText(rec, rpMiddleName, u"Old"_s);
    ParseFullName(rec, u"Петров И."_s);
    EXPECT_EQ(GetPartText(rec, rpStreet), u"Lenina"_s);
    EXPECT_EQ(GetPartText(rec, rpMiddleName), QString());
}

}  // namespace

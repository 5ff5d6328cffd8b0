/*
 * Checks the helpers that fill, compare and print phone records and queries, along with the text
 * and bit-count functions beneath them. Most tests walk through a table of inputs and expected
 * results, and Entry builds the records for those that need whole ones. Records hold variant
 * parts, so several tests tell a part that was never set from one that holds 0 or an empty text.
 * The comparison tests look at signs, since the size of a result carries no meaning.
 */
#include "engine/records/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Reduces any result to -1, 0 or 1, so a comparison may return any number of the right sign.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

// googletest can print a std::string readably in a failure message, which it can't be relied on to
// do for a QString.
std::string Show(const QString& text) {
    return text.toStdString();
}

// Clears the record first, so town, street and the additions stay unset, while phone, building and
// flat hold a number even when it is 0. Such a record doesn't count as empty.
TPhoneRecord Entry(int phone, const QString& last, const QString& first = {},
                   const QString& middle = {}) {
    TPhoneRecord rec;
    ClearRecord(rec);
    SetPartInt(rec, rpPhone, phone);
    SetPartText(rec, rpLastName, last);
    SetPartText(rec, rpFirstName, first);
    SetPartText(rec, rpMiddleName, middle);
    SetPartInt(rec, rpBuilding, 0);
    SetPartInt(rec, rpFlat, 0);
    return rec;
}

// A quote between letters or digits becomes an apostrophe and any other one a double quote: the
// mark in "O'Brien" stays, while the one after "магазин" stands before a space and turns into a
// double quote. In proper case a hyphen starts a new word, but an apostrophe or a digit doesn't,
// hence "Иванов-Петров" beside "Д'артаньян" and "Ivan2nd". The remaining letters are made small,
// so "ООО" becomes "Ооо".
TEST(NormalizeText, QuotesAndProperCase) {
    const struct {
        const char16_t* text;
        bool properCase;
        const char16_t* expected;
    } cases[] = {
        {u"\u2018Ромашка\u2019", false, u"\"Ромашка\""},
        {u"O'Brien", false, u"O'Brien"},
        {u"магазин' ", false, u"магазин\" "},
        {u"«Заря» и <Луч>", false, u"\"Заря\" и \"Луч\""},
        {u"a`b\u201Ec", false, u"a'b'c"},
        {u"д`Артаньян", true, u"Д'артаньян"},
        {u"иванов-петров", true, u"Иванов-Петров"},
        {u"3-я улица", true, u"3-Я Улица"},
        {u"ivan2nd", true, u"Ivan2nd"},
        {u"ООО \u00ABРОМАШКА\u00BB", true, u"Ооо \"Ромашка\""},
        {u"ΆΛΦΑ βήτα ǆemal", true, u"Άλφα Βήτα Ǆemal"},
        {u"ḁḂ ḃ٣ḃ", true, u"Ḁḃ Ḃ٣ḃ"},
        {u"ḃ'ḃ x`٣", false, u"ḃ'ḃ x'٣"},
        {u"", true, u""},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(NormalizeText(text, c.properCase), QString::fromUtf16(c.expected))
            << Show(text) << " proper case " << c.properCase;
    }
}

// "10" follows "9" because whole runs of digits are compared by value. 12 and 012 have the same
// value, yet the texts are not equal: the one without the leading zero comes first.
TEST(CompareNatural, DigitRunsCompareAsNumbers) {
    const struct {
        const char16_t* a;
        const char16_t* b;
        bool caseSensitive;
        int sign;
    } cases[] = {
        {u"10", u"9", false, 1},
        {u"abc", u"ABC", false, 0},
        {u"abc", u"ABC", true, -1},
        {u"a", u"a1", false, -1},
        {u"12a", u"012a", false, -1},
        {u"x99999999999", u"x0", false, 1},  // an eleven-digit run counts as 0
        {u"Ленина 9", u"ленина 10", false, -1},
        {u"b1", u"a2", false, 1},
        {u"", u"", false, 0},
        {u"", u"a", false, -1},
    };
    for (const auto& c : cases) {
        const QString a = QString::fromUtf16(c.a);
        const QString b = QString::fromUtf16(c.b);
        EXPECT_EQ(Sign(CompareNatural(a, b, 1033, c.caseSensitive)), c.sign)
            << Show(a) << " / " << Show(b);
        // The swapped call must give the opposite sign. Without this symmetry, a sort by this
        // comparison would have no defined order.
        EXPECT_EQ(Sign(CompareNatural(b, a, 1033, c.caseSensitive)), -c.sign)
            << Show(b) << " / " << Show(a);
    }
}

// Code units compare as unsigned numbers, with no regard to language: "a" (0x61) follows "B"
// (0x42), "Я" (0x42F) precedes "а" (0x430), and 0xFFFF is the largest unit and not a negative
// number.
TEST(CompareOrdinal, ComparesCodeUnitsAndPrefixesAreLess) {
    const struct {
        QString a;
        QString b;
        int sign;
    } cases[] = {
        {"", "", 0},
        {"", "A", -1},
        {"AB", "ABC", -1},
        {"a", "B", 1},
        {"Я", "а", -1},
        {"abc", "abc", 0},
        {QStringLiteral(u"\uFFFF"), QStringLiteral(u"\u0001"), 1},
        {QStringLiteral("A") + QChar(0), "A", 1},  // a unit 0 inside a text still makes it longer
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sign(CompareOrdinal(c.a, c.b)), c.sign) << Show(c.a) << " / " << Show(c.b);
        EXPECT_EQ(Sign(CompareOrdinal(c.b, c.a)), -c.sign) << Show(c.b) << " / " << Show(c.a);
    }
}

// The leading digits give the number, and the separators between them and the addition are
// dropped, so "12/3" gives 12 and "3". The minus in "-5" counts as a separator too, leaving the
// number 0 and the addition "5". A run of digits too large for an int gives 0, and its digits
// don't move into the addition.
TEST(SetBuildingText, SplitsNumberAndAddition) {
    const struct {
        const char16_t* text;
        int number;
        const char16_t* addition;
    } cases[] = {
        {u"12а", 12, u"а"},
        {u"12/3", 12, u"3"},
        {u"12 корп. 2", 12, u"корп. 2"},
        {u"корп. 2", 0, u"корп. 2"},
        {u"", 0, u""},
        {u"-5", 0, u"5"},
        {u"007", 7, u""},
        {u"99999999999 стр. 1", 0, u"стр. 1"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        // The record is not cleared or filled beforehand, so both parts read below were set by
        // this one call, an empty addition included.
        TPhoneRecord building;
        SetBuildingText(building, text);
        // Comparing variants checks the stored type as well: the number has to be held as an int
        // and the addition as a text. The flat is read through the converting getters instead.
        EXPECT_EQ(GetPartValue(building, rpBuilding), QVariant(c.number)) << Show(text);
        EXPECT_EQ(GetPartValue(building, rpBuildingC), QVariant(QString::fromUtf16(c.addition)))
            << Show(text);
        TPhoneRecord flat;
        SetFlatText(flat, text);
        EXPECT_EQ(GetPartInt(flat, rpFlat), c.number) << Show(text);
        EXPECT_EQ(GetPartText(flat, rpFlatC), QString::fromUtf16(c.addition)) << Show(text);
    }
}

// The cases stand on both sides of each byte boundary: 255 still fits in one byte and 256 needs
// two. The value 0 needs no byte at all.
TEST(BitCounts, BytesForValue) {
    const std::pair<std::uint32_t, int> cases[] = {{0, 0},        {1, 1},        {255, 1},
                                                   {256, 2},      {65535, 2},    {65536, 3},
                                                   {16777215, 3}, {16777216, 4}, {0xFFFFFFFF, 4}};
    for (const auto& [value, bytes] : cases)
        EXPECT_EQ(BytesForValue(value), bytes) << value;
}

// The result is the width needed to number that many items from 0: 256 items end at 255 and take 8
// bits, 257 take 9. The flag matters for a count of 1, where a single item needs either no bits or
// one.
TEST(BitCounts, BitsForCount) {
    const struct {
        std::uint32_t count;
        bool singleNeedsNoBits;
        int bits;
    } cases[] = {{0, false, 0},   {0, true, 0},    {1, true, 0},           {1, false, 1},
                 {2, false, 1},   {3, false, 2},   {4, true, 2},           {5, false, 3},
                 {256, false, 8}, {257, false, 9}, {0xFFFFFFFF, false, 32}};
    for (const auto& c : cases)
        EXPECT_EQ(BitsForCount(c.count, c.singleNeedsNoBits), c.bits) << c.count;
}

// Rounds up to whole bytes, so 9 bits take 2. A negative count gives 0, like no bits at all.
TEST(BitCounts, BytesForBits) {
    const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {1, 1}, {8, 1}, {9, 2}, {32, 4}};
    for (const auto& [bits, bytes] : cases)
        EXPECT_EQ(BytesForBits(bits), bytes) << bits;
}

// A phone of 0 reads as an empty text, whether stored as a number or as "0", while a street of 0
// reads as "0". Text made of digits keeps its leading zeros as a text and loses them as a number.
// A building of "12а" or a flat of 5000000000, which doesn't fit in an int, reads as 0 and as an
// empty text.
TEST(RecordAccess, NumberPartsReadAsIntegersAndTexts) {
    const struct {
        TRecordPart part;
        QVariant value;
        int asInt;
        const char* asText;
    } cases[] = {
        {rpPhone, QVariant(0), 0, ""},
        {rpPhone, QVariant(QStringLiteral("0")), 0, ""},
        {rpPhone, QVariant(QStringLiteral("0012")), 12, "0012"},
        {rpPhone, QVariant(), 0, ""},
        {rpStreet, QVariant(0), 0, "0"},
        {rpBuilding, QVariant(QStringLiteral("12а")), 0, ""},
        {rpFlat, QVariant(qlonglong(5000000000)), 0, ""},
        {rpFlat, QVariant(qulonglong(42)), 42, "42"},
        {rpTown, QVariant(true), 0, "true"},
    };
    for (const auto& c : cases) {
        TPhoneRecord rec;
        SetPartValue(rec, c.part, c.value);
        EXPECT_EQ(GetPartInt(rec, c.part), c.asInt) << c.value.toString().toStdString();
        EXPECT_EQ(GetPartText(rec, c.part), c.asText) << c.value.toString().toStdString();
    }
    EXPECT_EQ(VarToIntDef(QVariant(QStringLiteral("x1")), -7), -7);
    // The smallest int is a valid value and must not be replaced by the default. It is written as
    // a subtraction because 2147483648 by itself doesn't fit in an int.
    EXPECT_EQ(VarToIntDef(QVariant(-2147483647 - 1), -7), -2147483647 - 1);
}

TEST(RecordAccess, EmptinessAndOrganizations) {
    TPhoneRecord rec;
    ClearRecord(rec);
    EXPECT_TRUE(IsRecordEmpty(rec));
    // A stored 0 is still a value: a record is empty when its parts are unset, not when they are
    // zero.
    SetPartInt(rec, rpPhone, 0);
    EXPECT_FALSE(IsRecordEmpty(rec));

    TPhoneRecord person = Entry(1, "Иванов", "Иван", "Иванович");
    SetOrganization(person, QStringLiteral("ООО Ромашка"));
    EXPECT_EQ(GetFullName(person), "ООО Ромашка");
    // The given names are overwritten with an empty text and not unset, so nothing of the person
    // is left beside the organization's name.
    EXPECT_EQ(GetPartValue(person, rpFirstName), QVariant(QString()));
}

// A given name of a single letter is taken for an initial and gets a dot, while "Ив" with its two
// letters doesn't. Missing parts leave no extra space behind.
TEST(GetFullName, JoinsGivenNamesAndMarksInitials) {
    const struct {
        const char16_t* last;
        const char16_t* first;
        const char16_t* middle;
        const char16_t* expected;
    } cases[] = {
        {u"Иванов", u"И", u"П", u"Иванов И. П."},
        {u"", u"Иван", u"", u"Иван"},
        {u"ООО Ромашка", u"", u"", u"ООО Ромашка"},
        {u"Петров", u"", u"Н", u"Петров Н."},
        {u"Петров", u"Ив", u"Николаевич", u"Петров Ив Николаевич"},
        {u"", u"", u"", u""},
    };
    for (const auto& c : cases) {
        const TPhoneRecord rec = Entry(1, QString::fromUtf16(c.last), QString::fromUtf16(c.first),
                                       QString::fromUtf16(c.middle));
        EXPECT_EQ(GetFullName(rec), QString::fromUtf16(c.expected));
    }
}

TEST(RecordToText, PrintsGivenPartsInDisplayOrder) {
    TPhoneRecord rec = Entry(223344, "Иванов", "Иван");
    SetPartText(rec, rpTown, QStringLiteral("Бийск"));
    SetPartText(rec, rpStreet, QStringLiteral("Ленина"));
    // Stores two parts, the number 12 and the addition "а", which is why the expected text has two
    // lines labelled Building.
    SetBuildingText(rec, QStringLiteral("12а"));
    SetFlatText(rec, QStringLiteral("5б"));
    EXPECT_EQ(RecordToText(rec),
              "Phone: 223344\r\nLast Name: Иванов\r\nFirst Name: Иван\r\nTown: Бийск\r\n"
              "Street: Ленина\r\nBuilding: 12\r\nBuilding: а\r\nApartment: 5\r\n");

    TPhoneRecord cleared;
    ClearRecord(cleared);
    EXPECT_EQ(RecordToText(cleared), QString());
    // An entry without a phone still prints the stored 0: the phone line shows the part as held.
    EXPECT_EQ(RecordToText(Entry(0, "")), "Phone: 0\r\n");
}

TEST(QueryToText, RangeLineOnlyWhenTheRangeStarts) {
    TPhoneRecord conditions;
    ClearRecord(conditions);
    SetPartText(conditions, rpLastName, QStringLiteral("Иванов"));
    TQuery query;
    InitQuery(conditions, query);
    query.RangeFrom = 220000;
    query.RangeTo = 229999;
    EXPECT_EQ(QueryToText(query),
              QString::fromUtf16(u"Range: 220000 \u2014 229999\r\nLast Name: Иванов\r\n"));
    // The end of the range is still 229999 here; a start of 0 alone is enough to drop the line.
    query.RangeFrom = 0;
    EXPECT_EQ(QueryToText(query), "Last Name: Иванов\r\n");
}

TEST(QueryEqual, RangesAndRecordsIgnoringCase) {
    TQuery base;
    InitQuery(Entry(0, "Иванов"), base);
    const struct {
        const char* change;
        // A plain function pointer is enough, since the lambdas capture nothing and get the query
        // to change as an argument.
        void (*apply)(TQuery&);
        bool equal;
    } cases[] = {
        {"nothing", [](TQuery&) {}, true},
        {"case of the last name",
         [](TQuery& q) { SetPartText(q.Conditions, rpLastName, QStringLiteral("ИВАНОВ")); }, true},
        {"range end", [](TQuery& q) { q.RangeTo = 5; }, false},
        {"range start", [](TQuery& q) { q.RangeFrom = 5; }, false},
        {"first name",
         [](TQuery& q) { SetPartText(q.Conditions, rpFirstName, QStringLiteral("Иван")); }, false},
    };
    for (const auto& c : cases) {
        // Every case starts from a new copy, so the changes don't add up from one case to the
        // next.
        TQuery changed = base;
        c.apply(changed);
        EXPECT_EQ(QueryEqual(base, changed), c.equal) << c.change;
    }
    // Takes the record back out of the query and compares it with the conditions the query holds.
    TPhoneRecord back;
    GetQueryRecord(base, back);
    EXPECT_TRUE(RecordsEqual(back, base.Conditions));
}

// The two extreme phone numbers catch a comparison by subtraction, which would overflow on them.
// Building 9 precedes 10 as a number, and "корп. 2" precedes "корп. 10" naturally. The building's
// addition is weighed before the flat, so "10" with flat "1а" comes before "10а" with flat "1".
// Case doesn't separate "Иванов" from "иванов", so the first names Анна and Борис decide.
TEST(CompareRecords, SortsInDisplayKeyOrder) {
    // Takes the record by value, so base stays without an address and can be used again for each
    // entry.
    auto withAddress = [](TPhoneRecord rec, const char* building, const char* flat) {
        SetPartText(rec, rpStreet, QStringLiteral("Ленина"));
        SetBuildingText(rec, QString::fromUtf8(building));
        SetFlatText(rec, QString::fromUtf8(flat));
        return rec;
    };
    const TPhoneRecord base = Entry(100, "Иванов");
    // Expected order: phone first, then the names, then the address with numbers compared as
    // numbers and parts naturally.
    const std::vector<TPhoneRecord> expected = {
        Entry(-2147483647 - 1, "Я"),
        Entry(99, "Я"),
        withAddress(base, "9", "2"),
        withAddress(base, "10", "1"),
        withAddress(base, "10", "1а"),
        withAddress(base, "10а", "1"),
        withAddress(base, "10 корп. 2", "1"),
        withAddress(base, "10 корп. 10", "1"),
        withAddress(Entry(100, "Иванов", "Анна"), "1", ""),
        withAddress(Entry(100, "иванов", "Борис"), "1", ""),
        Entry(2147483647, "А"),
    };
    // Starts from the reverse of the expected order. As the sort is stable, records that wrongly
    // compare as equal would keep this reversed order.
    std::vector<TPhoneRecord> sorted(expected.rbegin(), expected.rend());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return CompareRecords(a, b) < 0; });
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Show(RecordToText(sorted[i])), Show(RecordToText(expected[i]))) << i;
}

// The ending may be the whole text, so "ич" itself matches, while "ч" is too short for it. An
// ending may also be a separate word, as in "Мамед оглы".
TEST(HasPatronymicEnding, MatchesTheEndIgnoringCase) {
    // The list is a global that other code can change, so the test sets it before relying on it.
    PatronymicEndings = DefaultPatronymicEndings();  // whatever an earlier test left behind
    const struct {
        const char16_t* text;
        bool has;
    } cases[] = {{u"Николаевич", true}, {u"НИКОЛАЕВНА", true}, {u"Ильинична", true},
                 {u"Мамед оглы", true}, {u"ич", true},         {u"ч", false},
                 {u"Петров", false},    {u"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(HasPatronymicEnding(QString::fromUtf16(c.text)), c.has)
            << Show(QString::fromUtf16(c.text));
    }
    const QStringList defaults = PatronymicEndings;
    // Every text ends with the empty text, so one empty entry makes even "Петров" match. The saved
    // list is put back afterwards, because the global outlives this test.
    PatronymicEndings << QString();
    EXPECT_TRUE(HasPatronymicEnding(QStringLiteral("Петров")));
    PatronymicEndings = defaults;
}

}  // namespace

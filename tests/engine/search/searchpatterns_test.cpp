// The small rules of the search: text patterns, typed phone digits, value sets and the choice of
// the stored order.

#include <gtest/gtest.h>

#include "engine/search/bitsex.h"
#include "engine/search/phonepattern.h"
#include "engine/search/queryclass.h"
#include "engine/records/wildcard.h"

namespace {

// Both strings are UTF-16 literals, turned into QString by the test, so the Cyrillic cases compare
// whole letters. `matches` is the answer for the whole text: "Иван" does not match "Иванов"
// although it begins it.
struct WildcardCase {
    const char16_t* text;
    const char16_t* mask;
    bool caseSensitive;
    bool matches;
};

TEST(MatchWildcard, FitsTheWholeTextToTheWholeMask) {
    // `*` also takes nothing ("Иван" fits "Иван*"), while `?` needs exactly one character ("Ли"
    // fits two of them, not three). A star must be able to give up its first fit: in "abcabd" with
    // "*ab?" the first "ab" leaves "abd" over, so the match starts again at the second "ab". The
    // long row of a's has no c at its end; a matcher that tried every split between the stars
    // would go through a huge number before it answered false.
    const WildcardCase cases[] = {
        {u"Иванов", u"иванов", false, true},
        {u"Иванов", u"иванов", true, false},
        {u"Иванов", u"Иван", false, false},
        {u"Иванов", u"Иван*", false, true},
        {u"Иван", u"Иван*", false, true},
        {u"Ковалёв", u"*ов", false, false},
        {u"Петров", u"*ОВ", false, true},
        {u"Овсов", u"*ов", false, true},
        {u"", u"*", false, true},
        {u"", u"?", false, false},
        {u"Ли", u"??", false, true},
        {u"Ли", u"???", false, false},
        {u"abcabd", u"*ab?", false, true},
        {u"abcabd", u"a*c*d", false, true},
        {u"abcabe", u"a*c*d", false, false},
        {u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", u"*a*a*a*a*a*a*c", false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchWildcard(QString::fromUtf16(c.text), QString::fromUtf16(c.mask),
                                c.caseSensitive),
                  c.matches)
            << QString::fromUtf16(c.text).toStdString() << " / "
            << QString::fromUtf16(c.mask).toStdString();
}

// The prefix stops at the earlier of the two wildcards: "Ив?н*" is cut at `?`, not at `*`. A mask
// that opens with a wildcard has an empty prefix, and one without wildcards is its own prefix.
TEST(MatchWildcard, PrefixIsTheTextBeforeTheFirstWildcard) {
    EXPECT_EQ(WildcardPrefix("Ив?н*"), "Ив");
    EXPECT_EQ(WildcardPrefix("*ов"), "");
    EXPECT_EQ(WildcardPrefix("Иван"), "Иван");
    EXPECT_TRUE(HasWildcards("a?"));
    EXPECT_FALSE(HasWildcards("abc"));
}

// The second argument is the pattern, and the two are not interchangeable. A pattern shorter than
// the number is a prefix, so "12" fits and the empty pattern fits everything, but digits beyond
// the end of the number fail: "12345" cannot satisfy "123456".
TEST(MatchPhoneDigits, ComparesDigitsWherebothHaveDigits) {
    EXPECT_TRUE(MatchPhoneDigits("123456", "123456"));
    EXPECT_TRUE(MatchPhoneDigits("123456", "12"));
    EXPECT_TRUE(MatchPhoneDigits("123456", "1?3"));
    EXPECT_FALSE(MatchPhoneDigits("123456", "13"));
    EXPECT_FALSE(MatchPhoneDigits("12345", "123456"));
    EXPECT_TRUE(MatchPhoneDigits("12345", ""));
}

struct PhonePatternCase {
    const char16_t* typed;
    int phoneLength;
    const char* pattern;
};

TEST(PhonePattern, IsCutToTheNumberLengthWithoutTrailingWildcards) {
    // A character that is not a digit becomes `?`, the text is cut to the number length, and only
    // then do trailing wildcards go. For "12345x7" and length 6 this gives "12345?7", "12345?" and
    // finally "12345". Trimming before the cut would leave the `?` at the end.
    const PhonePatternCase cases[] = {
        {u"12345?", 6, "12345"}, {u"12?456", 6, "12?456"}, {u"1234567", 6, "123456"},
        {u"12345x7", 6, "12345"}, {u"??", 6, ""},          {u"1а3", 6, "1?3"},
        {u"", 6, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TPhonePattern(QString::fromUtf16(c.typed), c.phoneLength).Text(), c.pattern)
            << QString::fromUtf16(c.typed).toStdString();
}

TEST(PhonePattern, MatchesNumbersWrittenWithLeadingZeros) {
    const TPhonePattern leadingZero("0123", 7);
    EXPECT_TRUE(leadingZero.Matches(123456));
    EXPECT_FALSE(leadingZero.Matches(1234567));
    const TPhonePattern wildcard("12?456", 6);
    EXPECT_TRUE(wildcard.Matches(129456));
    EXPECT_FALSE(wildcard.Matches(123457));
    const TPhonePattern any("??", 6);
    EXPECT_TRUE(any.Matches(5));
    EXPECT_FALSE(any.Matches(0)) << "no number never matches a phone condition";
    EXPECT_FALSE(any.Matches(1000000)) << "a number longer than the file's numbers";
}

TEST(PhonePattern, BoundsOfLeadingDigitsNeverOverflow) {
    // The bounds come from the arguments, so the pattern itself can be empty. Leading 12 as two of
    // six digits leaves four free ones: 12 * 10000 = 120000 up to 129999.
    const TPhonePattern pattern("", 6);
    const TPhoneBounds bounds = pattern.LeadingDigitsBounds(12, 2);
    EXPECT_EQ(bounds.From, 120000);
    EXPECT_EQ(bounds.To, 129999);
    // In a file of 12-digit numbers, a leading 9 lies beyond every number 32 bits can hold.
    const TPhoneBounds beyond = TPhonePattern("", 12).LeadingDigitsBounds(9, 1);
    EXPECT_GT(beyond.From, beyond.To);
    // A leading 0 of twelve digits would allow numbers up to 99999999999, so the upper bound is
    // cut to the largest 32-bit value.
    const TPhoneBounds zero = TPhonePattern("", 12).LeadingDigitsBounds(0, 1);
    EXPECT_EQ(zero.From, 0);
    EXPECT_EQ(zero.To, std::int64_t{4294967295});
    // The trailing `?` is trimmed before the count, so "1?3?" has one wildcard left. In the next
    // pattern both wildcards stand between digits and stay, and the argument narrows the count to
    // one of them.
    EXPECT_EQ(TPhonePattern("1?3?", 6).WildcardCount(), 1);
    EXPECT_EQ(TPhonePattern("1??3", 6).WildcardCount(2), 1);
}

// Setting bit 70 makes the size 71, the highest index plus one, and the bits passed over on the
// way read false. Asking for a bit beyond the size is allowed and needs no check by the caller.
TEST(BitsEx, AnswersFalseBeyondItsSizeAndGrowsWhenSet) {
    TBitsEx bits;
    EXPECT_FALSE(bits.GetBit(1000));
    bits.SetBit(70, true);
    EXPECT_EQ(bits.Size(), 71u);
    EXPECT_TRUE(bits.GetBit(70));
    EXPECT_FALSE(bits.GetBit(69));
}

TEST(ListBits, HoldsRangesAndBitsOfTheSameValues) {
    // Few ranges are tested directly; from the ninth range on, the values are bits too.
    for (const std::uint32_t rangeCount : {2u, 9u, 12u}) {
        TListBits values;
        // Range r holds 10r+2 to 10r+4, so gaps of seven values keep neighbours from joining and
        // the number of ranges stays as added. The loop below runs ten values past the last block
        // to cover numbers above every range.
        for (std::uint32_t r = 0; r < rangeCount; ++r) values.AddRange(10 * r + 2, 10 * r + 4);
        ASSERT_EQ(values.Ranges().size(), rangeCount);
        for (std::uint32_t v = 0; v < 10 * rangeCount + 10; ++v)
            EXPECT_EQ(values.Contains(v), v < 10 * rangeCount && v % 10 >= 2 && v % 10 <= 4)
                << rangeCount << " ranges, value " << v;
        EXPECT_EQ(values.Bits().GetBit(3), rangeCount > TListBits::kRangesWithoutBits) << rangeCount;
        // This is the middle value of the last range: 13 for 2 ranges, 83 for 9. Together with bit
        // 3 of the first range it shows that passing the threshold also puts the ranges added
        // earlier into the bits.
        EXPECT_EQ(values.Bits().GetBit(10 * rangeCount - 7), rangeCount > TListBits::kRangesWithoutBits) << rangeCount;
    }
}

// One bit for each value up to 2000000000 would take about 250 MB. The values next to the two
// ranges, 6 and 1999999999, check that the ranges answer exactly.
TEST(ListBits, LargeNumbersAreAnsweredFromTheRangesWithoutAHugeBitSet) {
    TListBits values;
    values.AddRange(5, 5);
    values.AddRange(2000000000, 2000000000);
    EXPECT_LT(values.Bits().Size(), std::size_t{TListBits::kBitsLimit});
    EXPECT_TRUE(values.Contains(5));
    EXPECT_TRUE(values.Contains(2000000000));
    EXPECT_FALSE(values.Contains(6));
    EXPECT_FALSE(values.Contains(1999999999));
}

struct ClassCase {
    std::vector<std::pair<TRecordPart, const char16_t*>> conditions;
    TQueryClass expected;
};

TEST(ClassifyQuery, PicksTheStoredOrderByTheConditionsGiven) {
    // A last name wins over the phone "12" but not over "1234" or "12?456", which fix more digits.
    // A first name is weaker: it loses to the phone "1" and to a town. Last and middle names win
    // over a street or a building, and a building or flat letter alone is enough for the address
    // order.
    const ClassCase cases[] = {
        {{}, qcNone},
        {{{rpPhone, u"123"}}, qcPhone},
        {{{rpPhone, u"12"}, {rpLastName, u"Иванов"}}, qcNames},
        {{{rpPhone, u"1234"}, {rpLastName, u"Иванов"}}, qcPhone},
        {{{rpPhone, u"12?456"}, {rpLastName, u"Иванов"}}, qcPhone},
        {{{rpTown, u"Тверь"}, {rpFirstName, u"Иван"}}, qcAddress},
        {{{rpStreet, u"Ленина"}, {rpLastName, u"Иванов"}}, qcNames},
        {{{rpPhone, u"1"}, {rpFirstName, u"Иван"}}, qcPhone},
        {{{rpMiddleName, u"Петрович"}, {rpBuilding, u"12"}}, qcNames},
        {{{rpBuilding, u"12а"}}, qcAddress},
        {{{rpFlatC, u"б"}}, qcAddress},
    };
    for (const auto& c : cases) {
        TPhoneRecord conditions;
        // Clearing comes before the parts are set, so that a part the case does not list counts as
        // not given.
        ClearRecord(conditions);
        for (const auto& [part, text] : c.conditions)
            SetPartText(conditions, part, QString::fromUtf16(text));
        EXPECT_EQ(ClassifyQuery(6, conditions), c.expected) << RecordToText(conditions).toStdString();
    }
}

// An integer 0 means no condition and has empty text, but the typed text "0" is a condition. The
// way a part was set therefore decides, not only its value.
TEST(ClassifyQuery, NumbersHeldAsIntegersCountAsGivenUnlessZero) {
    TPhoneRecord conditions;
    ClearRecord(conditions);
    SetPartInt(conditions, rpBuilding, 0);
    EXPECT_EQ(ConditionText(conditions, rpBuilding), "");
    EXPECT_EQ(ClassifyQuery(6, conditions), qcNone);
    SetPartInt(conditions, rpBuilding, 12);
    EXPECT_EQ(ClassifyQuery(6, conditions), qcAddress);
    SetPartText(conditions, rpBuilding, "0");
    EXPECT_TRUE(IsConditionGiven(conditions, rpBuilding)) << "typed text is taken as it is";
}

}  // namespace

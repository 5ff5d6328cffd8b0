// Text conditions against a sorted dictionary: the stored values they select, as ranges.

#include <gtest/gtest.h>

#include <QStringList>

#include "engine/platform/textcase.h"
#include "engine/records/wildcard.h"
#include "engine/search/dictionarymatch.h"
#include "tests/support/casedictionaries.h"

namespace {

// Stored values 1 .. 8 for the entries in dictionary order.
TWideStringList1 Surnames() {
    TWideStringList1 dictionary;
    // Sorting is switched on before the texts are added, so each goes to its place: "Ли", added
    // last, lands between "Лебедева" and "Овсов" as value 6.
    dictionary.SetSorted(true);
    for (const char16_t* text : {u"Иван", u"Иванов", u"Иванова", u"Кузнецов", u"Лебедева",
                                 u"Овсов", u"Петров", u"Ли"})
        dictionary.Add(QString::fromUtf16(text));
    return dictionary;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> RangesOf(const TListBits& bits) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    // Both ends of a range belong to it, so a single value has From equal to To. Pairs are used
    // because gtest can compare and print them.
    for (const TValueRange& range : bits.Ranges()) ranges.emplace_back(range.From, range.To);
    return ranges;
}

struct DictionaryCase {
    const char16_t* condition;
    // The entries expected, in dictionary order, since the found ones are gathered by rising value
    // and compared place by place. An empty list also means that MatchDictionary must answer
    // false.
    std::vector<const char16_t*> matches;
};

TEST(MatchDictionary, SelectsTheEntriesThatFitTheCondition) {
    const TWideStringList1 dictionary = Surnames();
    // A condition without wildcards must equal the whole entry, ignoring case: "иван" leaves
    // "Иванов" out. With them the pattern must cover the whole entry too, so "*ов" doesn't select
    // "Иванова".
    const DictionaryCase cases[] = {
        {u"иван", {u"Иван"}},
        {u"ИВАНОВ", {u"Иванов"}},
        {u"Иван*", {u"Иван", u"Иванов", u"Иванова"}},
        {u"*ов", {u"Иванов", u"Кузнецов", u"Овсов", u"Петров"}},
        {u"*ОВА", {u"Иванова"}},
        {u"И*ов", {u"Иванов"}},
        {u"ов*ов", {u"Овсов"}},
        // The prefix and the tail may not share the entry's units.
        {u"Ли*и", {}},
        {u"л?", {u"Ли"}},
        {u"*", {u"Иван", u"Иванов", u"Иванова", u"Кузнецов", u"Лебедева", u"Ли", u"Овсов",
                u"Петров"}},
        {u"Сидоров", {}},
        {u"Сид*", {}},
    };
    for (const auto& c : cases) {
        const QString condition = QString::fromUtf16(c.condition);
        TListBits bits;
        EXPECT_EQ(MatchDictionary(&dictionary, condition, bits), !c.matches.empty())
            << condition.toStdString();
        std::vector<QString> found;
        // Value v stands for entry v - 1, so the last value is the count itself: with eight
        // entries, 8 is "Петров".
        for (std::uint32_t v = 0; v <= static_cast<std::uint32_t>(dictionary.Count()); ++v)
            if (bits.Contains(v)) found.push_back(dictionary.Strings(static_cast<int>(v) - 1));
        std::vector<QString> expected;
        for (const char16_t* text : c.matches) expected.push_back(QString::fromUtf16(text));
        EXPECT_EQ(found, expected) << condition.toStdString();
    }
}

TEST(MatchDictionary, ConsecutiveMatchesFormOneRangeAndGapsStartAnother) {
    const TWideStringList1 dictionary = Surnames();
    TListBits bits;
    ASSERT_TRUE(MatchDictionary(&dictionary, "*ов", bits));
    // Иванов (2), Кузнецов (4), Овсов (7) and Петров (8).
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected{{2, 2}, {4, 4}, {7, 8}};
    // Value 3, "Иванова", ends in another letter and splits 2 from 4, while 7 and 8 are neighbours
    // and come back as one range.
    EXPECT_EQ(RangesOf(bits), expected);
}

// A dictionary long enough that a walk over all of it is split into several tasks: each pattern
// selects the ranges a test of every entry's formed key gives, joined across the tasks' borders.
TEST(MatchDictionary, LongWalksSelectWhatATestOfEveryEntrySelects) {
    TWideStringList1 dictionary;
    dictionary.SetSorted(true);
    // The number is padded to five digits, so the order of texts is the order of numbers and entry
    // i holds number i: "Фам00000ов", "Фам00001ова", "Фам00002ин" and so on.
    for (int i = 0; i < 50000; ++i)
        dictionary.Add(QString("Фам%1%2").arg(i, 5, 10, QChar(u'0')).arg(i % 3 == 0 ? "ов" : i % 3 == 1 ? "ова" : "ин"));
    // The patterns give very different shapes: "*" one range over all entries, "Фам1*" the single
    // range 10001 to 20000, "*ов" every third value as a range of its own, and "Фам*х" nothing.
    for (const QString condition : {"*", "*ов", "*ОВ?", "*0*ин", "Фам1*", "фам2*ов", "*9ов", "Фам*х"}) {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> expected;
        for (int entry = 0; entry < dictionary.Count(); ++entry) {
            // Keys are already upper-cased, so the condition is upper-cased as well and the two
            // are compared exactly.
            if (!MatchWildcard(dictionary.Key(entry), WideUpperCase(condition), true)) continue;
            const auto value = static_cast<std::uint32_t>(entry) + 1;
            // A value right after the last range extends it and any other starts a new one. A
            // range cut at a task's border would therefore differ from the expected list.
            if (!expected.empty() && expected.back().second + 1 == value)
                expected.back().second = value;
            else
                expected.emplace_back(value, value);
        }
        // The bits are made anew for each condition, so no selection carries over from the one
        // before.
        TListBits bits;
        EXPECT_EQ(MatchDictionary(&dictionary, condition, bits), !expected.empty()) << condition.toStdString();
        EXPECT_EQ(RangesOf(bits), expected) << condition.toStdString();
    }
}

TEST(MatchDictionary, EmptyConditionMatchesEveryValueTheEmptyOneToo) {
    const TWideStringList1 dictionary = Surnames();
    TListBits bits;
    ASSERT_TRUE(MatchDictionary(&dictionary, "", bits));
    // Value 0 stands for the empty text and has no entry. The empty condition takes it in, whereas
    // "*" starts at value 1.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected{{0, 8}};
    EXPECT_EQ(RangesOf(bits), expected);
}

TEST(MatchDictionary, WithoutDictionaryOnlyTheEmptyConditionMatches) {
    TListBits bits;
    EXPECT_TRUE(MatchDictionary(nullptr, "", bits));
    EXPECT_FALSE(MatchDictionary(nullptr, "Иванов", bits));
    // The same bits went through both calls, so this also shows that a condition matching nothing
    // leaves no values behind.
    EXPECT_TRUE(bits.IsEmpty());
    const TWideStringList1 empty;
    // Even "*" needs an entry to select, so an empty dictionary answers false for it.
    EXPECT_FALSE(MatchDictionary(&empty, "*", bits));
    EXPECT_FALSE(MatchDictionary(&empty, "Иванов", bits));
}

// Conditions drawn from the texts of dictionaries whose upper case is easy to get wrong select
// exactly the entries they fit by the entries' formed keys: an equal key for a plain text, the
// pattern's fit for a text with * or ?.
class MatchDictionaryCases : public testing::TestWithParam<CaseDictionary> {};

TEST_P(MatchDictionaryCases, SelectTheEntriesWhoseFormedKeysFit) {
    const TWideStringList1 dictionary = LoadedDictionary(GetParam());
    // These hold letters whose case is irregular, such as "ß", which upper-cases to "SS", and "Σ",
    // which has two lower-case forms.
    QStringList conditions = {"*", "?", "*?*", "ß*", "*Σ", "I*", "İ*", "Ё*", "*S*E"};
    for (int e = 0; e < dictionary.Count(); ++e) {
        const QString text = dictionary.Strings(e);
        // An empty text would add the empty condition, which selects every value, while the
        // comparison below would expect only entries with an empty key.
        if (text.isEmpty()) continue;
        // "Иван" gives "И*", "*н", "И*ан", "?ван", "Иван*" and "*ва*" besides its two cases. A
        // text of one unit, "a", gives "a*a", which it doesn't fit itself, as the two ends may not
        // overlap.
        conditions << text.toLower() << text.toUpper() << text.left(1) + "*" << "*" + text.right(1)
                   << text.left(1) + "*" + text.right(2) << "?" + text.mid(1) << text + "*" << "*" + text.mid(1, 2) + "*";
    }
    for (const QString& condition : conditions) {
        TListBits bits;
        const bool matched = MatchDictionary(&dictionary, condition, bits);
        std::vector<QString> found, fitting;
        for (int e = 0; e < dictionary.Count(); ++e) {
            const QString text = dictionary.Strings(e);
            if (bits.Contains(static_cast<std::uint32_t>(e) + 1)) found.push_back(text);
            // The expected entries come from testing each text alone, without the dictionary's
            // order. Here the raw text and condition are passed, and MatchWildcard is told to
            // ignore case.
            if (HasWildcards(condition) ? MatchWildcard(text, condition, false)
                                        : WideUpperCase(text) == WideUpperCase(condition))
                fitting.push_back(text);
        }
        EXPECT_EQ(found, fitting) << condition.toStdString();
        EXPECT_EQ(matched, !fitting.empty()) << condition.toStdString();
    }
}

// The dictionary's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Dictionaries, MatchDictionaryCases, testing::ValuesIn(CaseDictionaries()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

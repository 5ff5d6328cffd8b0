// The dictionary order: UTF-16 code units of the upper-cased texts, whatever the locale.

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "engine/core/errors.h"
#include "engine/platform/codepages.h"
#include "engine/records/records.h"
#include "engine/records/widestringlist.h"
#include "tests/support/casedictionaries.h"

namespace {

QStringList Texts(const TWideStringList1& list) {
    QStringList texts;
    for (int i = 0; i < list.Count(); ++i) texts << list.Strings(i);
    return texts;
}

TWideStringList1 SortedList(bool caseSensitive, const QStringList& texts) {
    TWideStringList1 list;
    list.SetCaseSensitive(caseSensitive);
    list.SetSorted(true);
    for (const QString& text : texts) list.Add(text);
    return list;
}

TEST(WideStringList, OrdersByCodeUnitsOfTheUpperCasedTexts) {
    // Upper-cased, "a" is "A" (0x41) before "_" (0x5F); "ё" is "Ё" (0x401) before "А" (0x410).
    const QStringList texts = {"_", "b", "a", "ж", "ё", "А", "ab", "𝔸", "Я"};
    EXPECT_EQ(Texts(SortedList(false, texts)), (QStringList{"a", "ab", "b", "_", "ё", "А", "ж", "Я", "𝔸"}));
    EXPECT_EQ(Texts(SortedList(true, texts)), (QStringList{"_", "a", "ab", "b", "А", "Я", "ж", "ё", "𝔸"}));
}

TEST(WideStringList, FindsIgnoringCaseAndAnswersTheInsertionPoint) {
    const TWideStringList1 list = SortedList(false, {"Иванов", "Петров", "Сидоров"});
    int index = -1;
    EXPECT_TRUE(list.Find("ПЕТРОВ", index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(list.Find("Козлов", index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(list.Find("Яковлев", index));
    EXPECT_EQ(index, 3);
}

TEST(WideStringList, DuplicatesAreIgnoredRefusedOrAccepted) {
    TWideStringList1 list = SortedList(false, {"Иванов"});
    EXPECT_EQ(list.Add("ИВАНОВ"), 0);
    EXPECT_EQ(Texts(list), QStringList{"Иванов"});
    list.Duplicates = dupError;
    EXPECT_THROW(list.Add("иванов"), InvalidValueError);
    list.Duplicates = dupAccept;
    list.Add("иванов");
    EXPECT_EQ(list.Count(), 2);
}

TEST(WideStringList, KnowsWhereAnUnsortedListLeavesTheOrder) {
    TWideStringList1 list;
    for (const char* text : {"a", "B", "b", "c"}) list.Add(text);
    EXPECT_EQ(list.FirstOutOfOrder(), 2);  // "b" equals "B" ignoring case
    list.SetSorted(true);
    EXPECT_EQ(Texts(list), (QStringList{"a", "B", "b", "c"}));
}

// Whether Find answers for every text (those of `also` among them) what a plain binary search
// over all keys answers, also as the list's first look-up, and whether the list's keys are the
// texts' keys.
void ExpectFindsAsAPlainBinarySearch(const TWideStringList1& list, const std::string& context,
                                     const QStringList& also = {}) {
    std::vector<QString> keys;
    for (int i = 0; i < list.Count(); ++i) keys.push_back(list.KeyOf(list.Strings(i)));
    QStringList wanted = QStringList{QString(), QString(5, QChar(0xFFFF))} + also;
    for (const QString& key : keys) wanted << key << key + "А" << key.left(key.size() - 1) << key.toLower();
    for (const QString& text : wanted) {
        const QString key = list.KeyOf(text);
        const auto place = std::lower_bound(keys.begin(), keys.end(), key,
            [](const QString& a, const QString& b) { return CompareOrdinal(a, b) < 0; });
        int index = -1;
        const bool found = list.Find(text, index);
        EXPECT_EQ(index, place - keys.begin()) << context << " " << text.toStdString();
        EXPECT_EQ(found, place != keys.end() && *place == key) << context << " " << text.toStdString();
    }
    for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.Key(i), keys[i]) << context << " key " << i;
}

// Lists of many entries sharing long beginnings (and equal entries), sorted once filled, kept
// sorted while filled or filled in order and then called sorted (as a dictionary is loaded, its
// keys formed by the first look-up), find every text, at every size around the lookup's sampling.
TEST(WideStringList, FindsWhereAPlainBinarySearchDoesInListsOfAnySize) {
    const QStringList units = {"а", "Б", "ё", "z", "あ", QString(QChar(0x9000)), "𝔸", QString(QChar(0xFFFF))};
    QStringList texts;
    for (const QString& a : units)
        for (const QString& b : units)
            for (const QString& c : {QString(), QString("Ж"), QString("ЖЖЖ"), QString("ЖЖЖa")})
                texts << "ПЕТ" + a + b + c << a + b + c;
    enum TFilling { fSortedOnceFilled, fKeptSorted, fInOrder };
    for (const TFilling filling : {fSortedOnceFilled, fKeptSorted, fInOrder}) {
        for (const qsizetype size : {1, 7, 8, 9, 16, 17, 33, 160, 161, static_cast<int>(texts.size())}) {
            TWideStringList1 list;
            list.Duplicates = dupAccept;
            list.SetSorted(filling == fKeptSorted);
            if (filling == fInOrder) {
                for (const QString& text : Texts(SortedList(false, texts.mid(0, size)))) list.Add(text);
                ASSERT_EQ(list.FirstOutOfOrder(), -1) << size;
            } else {
                for (qsizetype i = 0; i < size; ++i) list.Add(texts[i]);
                list.Add(texts[size / 2]);
            }
            list.SetSorted(true);
            const char* names[] = {"sorted once filled, ", "kept sorted, ", "filled in order, "};
            ExpectFindsAsAPlainBinarySearch(list, names[filling] + std::to_string(size));
        }
    }
}

// An unsorted list's keys, formed when one is first read, follow the texts appended later, and
// its order is judged by the same keys before they are formed and after.
TEST(WideStringList, KeysFollowTheTextsAppendedAfterTheFirstKeyWasRead) {
    TWideStringList1 list;
    for (const char* text : {"ёж", "Ель", "ЁЖИК"}) list.Add(text);
    EXPECT_EQ(list.FirstOutOfOrder(), 2);  // "ЁЖИК" (U+0401) sorts before "ЕЛЬ" (U+0415)
    EXPECT_EQ(list.Key(0), QString("ЁЖ"));
    for (const char* text : {"ель", "z"}) list.Add(text);
    EXPECT_EQ(list.FirstOutOfOrder(), 2);
    const QStringList keys = {"ЁЖ", "ЕЛЬ", "ЁЖИК", "ЕЛЬ", "Z"};
    for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.Key(i), keys[i]) << i;
}

// A list whose texts are kept as bytes of an 8-bit code page reads them back, finds them as a
// plain binary search does, judges their order by their keys, and keeps them when a text is added
// or the list sorted.
TEST(WideStringList, TextsKeptAsBytesOfACodePageReadAndFindAsTexts) {
    const QString& units = SingleByteUnits(1251);
    ASSERT_EQ(units.size(), 256);
    const QStringList texts = {"ab", "Ёлкин", "Ёлкина", "ЖУК", "жуков", "Щ", "ЯКОВЛЕВ"};
    const auto bytesList = [&](const QStringList& of) {
        TWideStringList1 list;
        list.SetByteUnits(units);
        for (const QString& text : of) list.AddBytes(EncodeText(text, 1251));
        return list;
    };
    TWideStringList1 list = bytesList(texts);
    EXPECT_EQ(Texts(list), texts);
    EXPECT_EQ(list.FirstOutOfOrder(), -1);
    EXPECT_EQ(bytesList({"жук", "ЖУК"}).FirstOutOfOrder(), 1);
    list.SetSorted(true);
    ExpectFindsAsAPlainBinarySearch(list, "as bytes");
    list.Add("Иванов");
    EXPECT_EQ(Texts(list), (QStringList{"ab", "Ёлкин", "Ёлкина", "ЖУК", "жуков", "Иванов", "Щ", "ЯКОВЛЕВ"}));
    ExpectFindsAsAPlainBinarySearch(list, "as bytes, one added");
    TWideStringList1 unsorted = bytesList({"Щ", "ab"});
    unsorted.SetSorted(true);
    EXPECT_EQ(Texts(unsorted), (QStringList{"ab", "Щ"}));
}

// However their texts upper-case, the dictionaries find every text and the texts in their other
// cases (full upper-casing may change a text's length) as a binary search over the formed keys
// does, and keep every text through their code page.
class WideStringListCases : public testing::TestWithParam<CaseDictionary> {};

TEST_P(WideStringListCases, FindAsABinarySearchOverTheFormedKeys) {
    const TWideStringList1 list = LoadedDictionary(GetParam());
    QStringList texts = Texts(list), expected;
    for (const char16_t* text : GetParam().texts) expected << QString::fromUtf16(text);
    std::sort(texts.begin(), texts.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(texts, expected);
    QStringList also;
    for (const QString& text : texts) also << text << text.toUpper() << text.toLower();
    ExpectFindsAsAPlainBinarySearch(list, GetParam().name, also);
}

INSTANTIATE_TEST_SUITE_P(Dictionaries, WideStringListCases, testing::ValuesIn(CaseDictionaries()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Holds one fixed table of dictionaries and turns an entry of it into a sorted list ready for
 * look-ups. The table is built on first use and lives until the program ends, so callers may keep
 * references into it. Loading sorts the texts, adds them as units or as encoded bytes, checks the
 * order and only then marks the list sorted.
 */
#include "tests/support/casedictionaries.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "engine/platform/codepages.h"
#include "engine/platform/textcase.h"
#include "engine/records/records.h"

const std::vector<CaseDictionary>& CaseDictionaries() {
    static const std::vector<CaseDictionary> dictionaries{
        {"Units", kCodePageUtf16,
         {u"", u"-", u"1-я", u"10", u"2", u"straße", u"STRASSE", u"ς", u"οδός", u"ı", u"İstanbul", u"istanbul",
          u"ёж", u"Ель", u"ежи", u"Иван", u"Иванов", u"µ", u"ÿ", u"𝔸"}},
        {"Cyrillic1251", 1251, {u"", u"-", u"1-я", u"ёлка", u"Ёлочка", u"Ель", u"Иван", u"Иванов", u"ЯКОВЛЕВ"}},
        {"Western1252", 1252, {u"", u"straße", u"STRASSE", u"µ", u"ÿ", u"Zoë", u"Zo"}},
        {"Greek1253", 1253, {u"ς", u"οδός", u"ΟΔΟΙ", u"άλφα"}},
        {"Turkish1254", 1254, {u"ı", u"İzmir", u"izmir", u"ıspanak", u"şeker"}},
    };
    return dictionaries;
}

TWideStringList1 LoadedDictionary(const CaseDictionary& dictionary) {
    QStringList texts;
    for (const char16_t* text : dictionary.texts) texts << QString::fromUtf16(text);
    // The order is that of the capitals, not of the texts as written: ё (U+0451) lies after Е
    // (U+0415), but its capital Ё (U+0401) lies before it, so "ёж" comes ahead of "Ель".
    std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        return CompareOrdinal(WideUpperCase(a), WideUpperCase(b)) < 0;
    });
    TWideStringList1 list;
    const bool asUnits = dictionary.codePage == kCodePageUtf16;
    if (!asUnits) list.SetByteUnits(SingleByteUnits(dictionary.codePage));
    for (const QString& text : texts) {
        if (asUnits)
            list.Add(text);
        else
            list.AddBytes(EncodeText(text, dictionary.codePage));
    }
    // As the reader does, which refuses a dictionary out of order.
    EXPECT_EQ(list.FirstOutOfOrder(), -1) << dictionary.name;
    // EXPECT_EQ records a failure without leaving the function, so a list out of order is still
    // marked sorted and returned.
    list.SetSorted(true);
    return list;
}

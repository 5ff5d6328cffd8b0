/*
 * Checks the mapping between numeric language ids and locale names, and text comparison by the
 * rules of a language. Both parts rest on the same ids: an id without a locale name also cannot
 * compare, which is reported by a value of its own.
 */
#include "engine/platform/locales.h"

#include <gtest/gtest.h>

namespace {

TEST(Locales, LanguageIdsMapToLocaleNamesAndBack) {
    const struct {
        std::uint16_t langId;
        const char* locale;
    } cases[] = {{1049, "ru_RU"}, {1033, "en_US"}, {1058, "uk_UA"}, {2052, "zh_CN"}};
    for (const auto& c : cases) {
        EXPECT_EQ(LocaleNameForLangId(c.langId), c.locale);
        EXPECT_EQ(LangIdForLocaleName(c.locale), c.langId);
    }
    // The encoding after the dot plays no part in the lookup. A name that stands for no language
    // gives 0, and 0 in turn gives an empty name.
    EXPECT_EQ(LangIdForLocaleName("ru_RU.UTF-8"), 1049);
    EXPECT_EQ(LangIdForLocaleName("C"), 0);
    EXPECT_EQ(LangIdForLocaleName(""), 0);
    EXPECT_EQ(LocaleNameForLangId(0), QString());
}

// Case only breaks ties: the same word in small letters and capitals is equal when case is
// ignored, and otherwise the small letters come first. A text that is the beginning of another
// sorts before it.
TEST(Locales, CyrillicComparesInRussianIgnoringCase) {
    const struct {
        const char16_t* a;
        const char16_t* b;
        bool caseSensitive;
        int expected;
    } cases[] = {
        {u"иванов", u"ИВАНОВ", false, 0},
        {u"иванов", u"ИВАНОВ", true, -1},
        {u"ёлка", u"Ежи", false, 1},  // ё sorts after е, not after я
        {u"Яковлев", u"андреев", false, 1},
        {u"Петров", u"Петрова", false, -1},
        {u"", u"а", false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.a).toStdString() + " / " +
                     QString::fromUtf16(c.b).toStdString());
        EXPECT_EQ(CollatorCompare(QString::fromUtf16(c.a), QString::fromUtf16(c.b), 1049,
                                  c.caseSensitive),
                  c.expected);
    }
}

// The invariant language maps to ICU's POSIX locale, whose own order would tell capitals from
// small letters; it compares in the root order instead.
TEST(Locales, InvariantLanguageIgnoresCase) {
    EXPECT_EQ(CollatorCompare(u"Street", u"STREET", 127, false), 0);
    EXPECT_EQ(CollatorCompare(u"Street", u"STREET", 127, true), -1);
}

TEST(Locales, UnknownLanguageIdsCannotCompare) {
    for (const std::uint16_t langId : {0x00FF, 0x03FF, 0xFFFF}) {
        EXPECT_EQ(LocaleNameForLangId(langId), QString()) << langId;
        // -2 lies outside the ordinary results -1, 0 and 1, so a caller can't mistake the failure
        // for an order.
        EXPECT_EQ(CollatorCompare(u"a", u"b", langId, false), -2) << langId;
    }
}

}  // namespace

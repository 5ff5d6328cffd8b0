/*
 * Lists ICU's locales by Windows language id and derives ANSI code pages from such ids. An id
 * holds the primary language in its low ten bits and the country variant above them, so a code
 * page is sought first for the whole id and then for the language alone. The system's and the
 * user's defaults come from slots of SystemLanguageCandidates, with fixed values for when a slot
 * is empty.
 */
#include "engine/platform/localeinfo.h"

#include <unicode/uloc.h>

#include <set>

#include "engine/platform/locales.h"
#include "engine/platform/systemlanguages.h"

namespace {

// Ids below this carry no country bits, and 0x400 itself has a zero language part, so a listed
// locale must lie above it.
constexpr std::uint16_t kFirstCountryLangId = 0x400;
constexpr std::uint16_t kPrimaryLanguageMask = 0x3FF;
constexpr int kFallbackAnsiCodePage = 1252;
constexpr std::uint16_t kFallbackLangId = 1033;

struct AnsiCodePage {
    std::uint16_t id;
    int codePage;
};

// Locales whose script differs from the rest of their language: Cyrillic Serbian, Bosnian,
// Azeri and Uzbek, traditional Mongolian, Latin Inuktitut and the Chinese of Taiwan, Hong Kong
// and Macao against that of China and Singapore.
constexpr AnsiCodePage kLocaleCodePages[] = {
    {0x0C1A, 1251}, {0x1C1A, 1251}, {0x201A, 1251}, {0x281A, 1251}, {0x301A, 1251},
    {0x082C, 1251}, {0x0843, 1251}, {0x0850, 0},    {0x085D, 1252}, {0x0404, 950},
    {0x0C04, 950},  {0x1404, 950},  {0x0804, 936},  {0x1004, 936},
};

// By primary language; 0 for the languages that Windows writes in Unicode only.
constexpr AnsiCodePage kLanguageCodePages[] = {
    {0x01, 1256}, {0x02, 1251}, {0x03, 1252}, {0x04, 936},  {0x05, 1250}, {0x06, 1252},
    {0x07, 1252}, {0x08, 1253}, {0x09, 1252}, {0x0A, 1252}, {0x0B, 1252}, {0x0C, 1252},
    {0x0D, 1255}, {0x0E, 1250}, {0x0F, 1252}, {0x10, 1252}, {0x11, 932},  {0x12, 949},
    {0x13, 1252}, {0x14, 1252}, {0x15, 1250}, {0x16, 1252}, {0x17, 1252}, {0x18, 1250},
    {0x19, 1251}, {0x1A, 1250}, {0x1B, 1250}, {0x1C, 1250}, {0x1D, 1252}, {0x1E, 874},
    {0x1F, 1254}, {0x20, 1256}, {0x21, 1252}, {0x22, 1251}, {0x23, 1251}, {0x24, 1250},
    {0x25, 1257}, {0x26, 1257}, {0x27, 1257}, {0x28, 1251}, {0x29, 1256}, {0x2A, 1258},
    {0x2B, 0},    {0x2C, 1254}, {0x2D, 1252}, {0x2E, 1252}, {0x2F, 1251}, {0x32, 1252},
    {0x34, 1252}, {0x35, 1252}, {0x36, 1252}, {0x37, 0},    {0x38, 1252}, {0x39, 0},
    {0x3A, 0},    {0x3B, 1252}, {0x3C, 1252}, {0x3E, 1252}, {0x3F, 1251}, {0x40, 1251},
    {0x41, 1252}, {0x42, 1250}, {0x43, 1254}, {0x44, 1251}, {0x45, 0},    {0x46, 0},
    {0x47, 0},    {0x48, 0},    {0x49, 0},    {0x4A, 0},    {0x4B, 0},    {0x4C, 0},
    {0x4D, 0},    {0x4E, 0},    {0x4F, 0},    {0x50, 1251}, {0x51, 0},    {0x52, 1252},
    {0x53, 0},    {0x54, 0},    {0x56, 1252}, {0x57, 0},    {0x5A, 0},    {0x5B, 0},
    {0x5D, 0},    {0x5E, 0},    {0x61, 0},    {0x62, 1252}, {0x63, 0},    {0x64, 1252},
    {0x65, 0},    {0x68, 1252}, {0x6A, 1252}, {0x6B, 1252}, {0x6C, 1252}, {0x6D, 1251},
    {0x6E, 1252}, {0x6F, 1252}, {0x70, 1252}, {0x78, 0},    {0x7A, 1252}, {0x7C, 1252},
    {0x7E, 1252}, {0x80, 1256}, {0x81, 0},    {0x82, 1252}, {0x83, 1252}, {0x84, 1252},
    {0x85, 1251}, {0x86, 1252}, {0x87, 1252}, {0x88, 1252}, {0x8C, 1256}, {0x91, 1252},
};

template <std::size_t N>
std::optional<int> Find(const AnsiCodePage (&table)[N], std::uint16_t id) {
    // An empty result means the id is not in the table; a found 0 is an answer of its own, and
    // callers must keep the two apart.
    for (const AnsiCodePage& entry : table)
        if (entry.id == id) return entry.codePage;
    return std::nullopt;
}

}  // namespace

std::vector<TListedLocale> ListedLocales() {
    std::vector<TListedLocale> locales;
    std::set<std::uint16_t> listed;
    const int32_t count = uloc_countAvailable();
    for (int32_t i = 0; i < count; ++i) {
        // The cast keeps the low 16 bits of the LCID, which are the language id, and drops the
        // sort order above them.
        const auto langId = static_cast<std::uint16_t>(uloc_getLCID(uloc_getAvailable(i)));
        // ICU gives 0 for a locale without an LCID, which the range test drops together with plain
        // languages such as 0x09. Where several locales share an id, the first one is taken.
        if (langId <= kFirstCountryLangId || !listed.insert(langId).second) continue;
        const QString name = LanguageNameForLangId(langId);
        if (!name.isEmpty()) locales.push_back({langId, name});
    }
    return locales;
}

std::optional<int> DefaultAnsiCodePage(std::uint16_t langId) {
    if (LocaleNameForLangId(langId).isEmpty()) return std::nullopt;
    // The whole id must be tried first: 0x0C1A gives 1251 here, but its low ten bits, 0x1A, would
    // give 1250. For 0x0850 the stored 0 also ends the search, since an optional that holds 0
    // still tests true.
    if (const std::optional<int> codePage = Find(kLocaleCodePages, langId)) return codePage;
    return Find(kLanguageCodePages, langId & kPrimaryLanguageMask);
}

int SystemAnsiCodePage() {
    const std::optional<std::uint16_t> locale = SystemLanguageCandidates()[lcSystemLocale];
    const std::optional<int> codePage = locale ? DefaultAnsiCodePage(*locale) : std::nullopt;
    // A missing locale, an unknown id and a Unicode-only locale (0) all end at 1252, so the result
    // is never 0.
    return codePage && *codePage != 0 ? *codePage : kFallbackAnsiCodePage;
}

std::uint16_t UserDefaultLangId() {
    return SystemLanguageCandidates()[lcUserLocale].value_or(kFallbackLangId);
}

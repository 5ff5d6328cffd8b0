#pragma once
// What the platform tells of locales besides their names, as the import's language and code-page
// choices need it: the locales it lists with their Windows language ids, the default ANSI code
// page of a locale, the system's ANSI code page and the user's default locale.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct TListedLocale {
    std::uint16_t LangId;
    QString Name;  // the English name of the locale, "Russian (Russia)"
};

// Every locale ICU knows whose language id is above 0x400 (a language with a country), each id
// once, in ICU's order.
std::vector<TListedLocale> ListedLocales();

// The Windows ANSI code page of a locale: 1251 for Russian, 1252 for Western European languages,
// 0 for a language that has none (Hindi, Georgian, Armenian, ...); nothing for an id that names
// no known locale.
std::optional<int> DefaultAnsiCodePage(std::uint16_t langId);

// The ANSI code page of the system's locale; 1252 when the system names none.
int SystemAnsiCodePage();

// The user's locale; 1033 when the environment names none.
std::uint16_t UserDefaultLangId();

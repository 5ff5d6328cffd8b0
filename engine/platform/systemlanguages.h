#pragma once
// The user's and the system's languages, as the language choice asks for them: the interface
// language, the locale and the language of the user, then the same three of the system. Here
// they come from the POSIX locale variables: the user's from the process environment, the
// system's from the system-wide locale file.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The six candidates in the order the language choice tries them; a candidate this platform
// cannot answer is missing.
enum LanguageCandidate {
    lcUserUILanguage,
    lcUserLocale,
    lcUserLanguage,
    lcSystemUILanguage,
    lcSystemLocale,
    lcSystemLanguage,
};
using LanguageCandidates = std::array<std::optional<std::uint16_t>, 6>;

// The locale variables of one environment; an unset variable is empty.
struct LocaleVariables {
    QString language;    // LANGUAGE: a colon-separated list of interface languages
    QString lcAll;       // LC_ALL
    QString lcMessages;  // LC_MESSAGES
    QString lcNumeric;   // LC_NUMERIC
    QString lang;        // LANG
};

// The Windows language id of a POSIX locale name ("ru_RU.UTF-8", "de"); nothing for "C",
// "POSIX", an empty or an unknown name. A bare language stands for its most likely country.
std::optional<std::uint16_t> LangIdOfLocale(const QString& localeName);

// The candidates of the user's and the system's locale variables. The interface language is the
// first usable entry of LANGUAGE, else the messages locale (LC_ALL, LC_MESSAGES, LANG); the
// locale is the formats locale (LC_ALL, LC_NUMERIC, LANG: what QLocale::system() reads); the
// language is LANG.
LanguageCandidates CandidatesOf(const LocaleVariables& user, const LocaleVariables& system);

// The locale variables set in a locale file of KEY=value lines ("/etc/default/locale").
LocaleVariables ReadLocaleFile(const QString& path);

// The candidates of this process and system, or the ones a test put in their place.
LanguageCandidates SystemLanguageCandidates();

// Makes SystemLanguageCandidates() answer `candidates` from now on; nothing returns to the
// platform's answers. Tests use this so that no result depends on the machine's locale.
void OverrideLanguageCandidates(std::optional<LanguageCandidates> candidates);

#pragma once
// Locales by Windows language id (LCID): mapping to ICU locales and comparison of texts in them.

#include <QString>
#include <QStringView>
#include <cstdint>

// The ICU locale name of a Windows language id ("ru_RU" for 1049), or an empty text when the id
// is unknown.
QString LocaleNameForLangId(std::uint16_t langId);
// The Windows language id of an ICU or POSIX locale name ("ru_RU", "ru_RU.UTF-8"), or 0.
std::uint16_t LangIdForLocaleName(const QString& name);

// The English name of the language of a Windows language id ("English (United States)" for
// 1033) and its three-letter abbreviation (the ISO 639-2 code in capitals, "ENG"); both empty
// when the id is unknown.
QString LanguageNameForLangId(std::uint16_t langId);
QString LanguageAbbreviationForLangId(std::uint16_t langId);
// The English name of the language alone ("Russian" for 1049, "English" for 2057); empty when the
// id is unknown.
QString EnglishLanguageName(std::uint16_t langId);

// Compares two texts in the locale of `langId` (0: the user's default locale), ignoring letter
// case unless `caseSensitive`. Answers -1, 0 or 1, or -2 when no collator can be opened.
int CollatorCompare(QStringView a, QStringView b, std::uint16_t langId, bool caseSensitive);

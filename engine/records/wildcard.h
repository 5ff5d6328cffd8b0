#pragma once
// Text patterns of the search conditions: "*" stands for any run of characters (none included),
// "?" for exactly one character, every other character for itself.

#include <QString>

// Whether the whole of `text` fits the whole of `mask`. Letter case is ignored (both texts are
// upper-cased unit by unit) unless `caseSensitive`.
bool MatchWildcard(QStringView text, QStringView mask, bool caseSensitive);

inline constexpr QChar kAnyRun = u'*';
inline constexpr QChar kAnyOne = u'?';

// Whether the unit is "*" or "?".
inline bool IsWildcard(QChar c) { return c == kAnyRun || c == kAnyOne; }

// Whether the text holds "*" or "?".
bool HasWildcards(const QString& text);

// The part of `mask` before its first "*" or "?" (the whole mask when it has none).
QString WildcardPrefix(const QString& mask);

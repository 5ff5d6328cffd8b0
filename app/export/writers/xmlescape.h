#pragma once
// Attribute values of the XML export. The file must read back as the same values, so besides
// the four characters with entities, TAB, LF and CR become character references (a parser would
// turn them into blanks), and what XML 1.0 cannot carry at all (other control characters, lone
// surrogates, U+FFFE and U+FFFF) is left out. Apostrophes pass unchanged: values are in double
// quotes.

#include <QString>

QString XmlEscape(const QString& text);

#pragma once
// Upper-casing independent of locale: each UTF-16 code unit by its simple mapping, so the length
// of a text never changes.

#include <QString>

#include <cstddef>

QString WideUpperCase(const QString& text);
QChar WideUpperChar(QChar c);
// The `count` units from `units` upper-cased into `upper`, as WideUpperChar does each.
void WideUpperUnits(const char16_t* units, std::size_t count, char16_t* upper);

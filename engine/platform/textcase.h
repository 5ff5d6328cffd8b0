#pragma once
// Upper-casing independent of locale: each UTF-16 code unit by its simple mapping, so the length
// of a text never changes.

#include <QString>

QString WideUpperCase(const QString& text);
QChar WideUpperChar(QChar c);

/*
 * Converts unit by unit, so "ß" stays instead of becoming "SS".
 */
#include "engine/platform/textcase.h"

QChar WideUpperChar(QChar c) { return c.toUpper(); }

QString WideUpperCase(const QString& text) {
    QString result = text;
    for (QChar& c : result) c = c.toUpper();
    return result;
}

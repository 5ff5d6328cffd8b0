/*
 * Upper-cases UTF-16 one unit at a time, from a table for units below kTabledUnits and through
 * QChar for the rest.
 */
#include "engine/platform/textcase.h"

#include <array>

const char16_t* TWideUpper::MakeTable() {
    static const std::array<char16_t, kTabledUnits> table = [] {
        std::array<char16_t, kTabledUnits> made{};
        for (char16_t unit = 0; unit < kTabledUnits; ++unit) made[unit] = QChar(unit).toUpper().unicode();
        return made;
    }();
    return table.data();
}

char16_t TWideUpper::Untabled(char16_t unit) { return QChar(unit).toUpper().unicode(); }

QChar WideUpperChar(QChar c) { return QChar(TWideUpper()(c.unicode())); }

QString WideUpperCase(const QString& text) {
    // The copy gives the result its length; data() then detaches it, so the source text stays
    // unchanged.
    QString result = text;
    WideUpperUnits(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()),
                   reinterpret_cast<char16_t*>(result.data()));
    return result;
}

void WideUpperUnits(const char16_t* units, std::size_t count, char16_t* upper) {
    const TWideUpper upperOf;
    // Each unit is read before its slot is written, so `upper` may be the same buffer as `units`.
    for (std::size_t i = 0; i < count; ++i) upper[i] = upperOf(units[i]);
}

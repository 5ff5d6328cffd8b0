#include "engine/platform/textcase.h"

#include <array>

namespace {

// The units below this one, the letters of the Latin, Greek and Cyrillic scripts among them, are
// upper-cased from a table made once from QChar.
constexpr char16_t kTabledUnits = 0x800;

const std::array<char16_t, kTabledUnits>& UpperUnits() {
    static const std::array<char16_t, kTabledUnits> table = [] {
        std::array<char16_t, kTabledUnits> made{};
        for (char16_t unit = 0; unit < kTabledUnits; ++unit) made[unit] = QChar(unit).toUpper().unicode();
        return made;
    }();
    return table;
}

}  // namespace

QChar WideUpperChar(QChar c) {
    return c.unicode() < kTabledUnits ? QChar(UpperUnits()[c.unicode()]) : c.toUpper();
}

QString WideUpperCase(const QString& text) {
    QString result = text;
    WideUpperUnits(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()),
                   reinterpret_cast<char16_t*>(result.data()));
    return result;
}

void WideUpperUnits(const char16_t* units, std::size_t count, char16_t* upper) {
    const std::array<char16_t, kTabledUnits>& table = UpperUnits();
    for (std::size_t i = 0; i < count; ++i)
        upper[i] = units[i] < kTabledUnits ? table[units[i]] : QChar(units[i]).toUpper().unicode();
}

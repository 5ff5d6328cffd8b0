#pragma once
// Upper-casing independent of locale: each UTF-16 code unit by its simple mapping, so the length
// of a text never changes.

#include <QString>

#include <cstddef>

QString WideUpperCase(const QString& text);
QChar WideUpperChar(QChar c);
// The `count` units from `units` upper-cased into `upper`, as WideUpperChar does each.
void WideUpperUnits(const char16_t* units, std::size_t count, char16_t* upper);

// Upper-cases as WideUpperChar, for loops over many units: the table of the common units is
// fetched once, when the object is made.
class TWideUpper {
public:
    TWideUpper() : table_(Table()) {}
    char16_t operator()(char16_t unit) const { return unit < kTabledUnits ? table_[unit] : Untabled(unit); }

private:
    // The units below this one, the letters of the Latin, Greek and Cyrillic scripts among them,
    // are upper-cased from a table made once from QChar.
    static constexpr char16_t kTabledUnits = 0x800;
    static const char16_t* Table() {
        static const char16_t* const table = MakeTable();
        return table;
    }
    static const char16_t* MakeTable();
    static char16_t Untabled(char16_t unit);
    const char16_t* table_;
};

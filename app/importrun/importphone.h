#pragma once
// The number a row's phone field gives. An integer value gives itself; a text gives its whole
// number (blanks around it, a sign before it), read at any length; anything else, and a text that
// is no whole number (hyphens between digit groups included), gives 0, an entry without number.
// A negative number within 32 bits counts as its two's complement, which has ten digits. A number
// above 4294967295, or below -2147483648, has no 32-bit value: none is answered, and the row is
// skipped like any other number longer than the directory's.

#include <QStringView>
#include <QVariant>
#include <cstdint>
#include <optional>

std::optional<std::uint32_t> ImportPhoneNumber(const QVariant& value);
// The same for a text value.
std::optional<std::uint32_t> ImportPhoneNumber(QStringView value);

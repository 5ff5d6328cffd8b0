#pragma once
// The phone mask of update corrections. A mask is a text of digits and other characters (the
// windows use '#'): a digit replaces the phone's digit at its position, any other character
// keeps it. A mask longer than the number first puts its extra leading characters in front of
// the number, so "7##" turns 45 into 745; positions past the end of a shorter mask stay.

#include <QString>
#include <cstdint>

// `phone` (not 0) through `mask`. Throws InvalidValueError naming the mask, the phone and the
// result when the result is not a decimal number within 0 .. 2147483647 (a kept non-digit in
// front of the number, more than ten digits, a value too large).
std::int32_t ApplyPhoneMask(std::uint32_t phone, const QString& mask);

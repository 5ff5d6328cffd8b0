#pragma once
// The key filters of the correction wizard's edits. Each tells whether a typed character passes;
// control characters (codes 1 to 31) pass every filter.

#include <QChar>

// The new phone: digits, and "#" (a digit kept as it is) only when records are updated.
bool PhoneMaskKeyAllowed(QChar key, bool updateKind);
// Names: blanks, letters and ' * - ?; no digits.
bool NameKeyAllowed(QChar key);
// Building and apartment numbers: digits, but no 0 at the start of the text.
bool NumberKeyAllowed(QChar key, int caretPosition);
// The phone condition: digits, "+", "-" and "?".
bool PhoneConditionKeyAllowed(QChar key);

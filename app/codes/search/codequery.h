#pragma once
// What a dialling-code search looks for: a code (digits, with the chosen country's code list put
// before them) or the beginning of a place name (within the chosen country). QtCore only.

#include <QByteArray>
#include <QString>

#include "engine/maindata/qvregion.h"

// No country chosen.
inline constexpr int kAllCountries = -1;

// Reads `Text` as the code edit gives it, within the top-level region `CountryId` (kAllCountries
// or any negative id for none), and finds its regions in MainData:
// - "+" followed by a non-zero number is an international code: the country is dropped and the
//   "+" removed; any other text beginning with "+" stays as it is;
// - a non-zero number (decimal, an optional sign, within 32 bits) is a code: `SearchCode` is the
//   country's code list followed by the text, and the regions are those of its intervals;
// - anything else is a name: the regions whose names begin with it, only those of the country
//   when one is chosen, and `SearchCode` is empty.
// False when the text is empty or nothing is found; `Regions` and `SearchCode` are then
// meaningless.
bool FindCodeRegions(const QString& Text, int CountryId, TQVRegionsArray& Regions,
                     QByteArray& SearchCode);

// Whether `text` reads as a whole number other than zero that fits in 32 bits.
bool ReadsAsNonZeroNumber(const QString& text);

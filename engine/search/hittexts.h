#pragma once
// Comparison of the texts of hits that come from different data files: their dictionaries are
// ordered separately, so such texts are compared in the user-interface language instead.

#include <QString>
#include <cstdint>

// The language in which hits of different files are compared: the interface language in effect.
std::uint16_t HitTextLanguage();

// -1, 0 or 1: the locale comparison of the two texts in HitTextLanguage, letter case ignored.
// Where no comparison can be made in that language, the upper-cased texts are compared by code
// units, so the order stays a consistent one.
int CompareHitTexts(const QString& a, const QString& b);

/*
 * Compares by the collator of the interface language, and by upper-cased code units when the
 * collator returns -2.
 */
#include "engine/search/hittexts.h"

#include "engine/platform/locales.h"
#include "engine/platform/textcase.h"
#include "engine/records/records.h"
#include "engine/language/uilanguage.h"

std::uint16_t HitTextLanguage() { return static_cast<std::uint16_t>(GetCurrentLanguage()); }

int CompareHitTexts(const QString& a, const QString& b) {
    const int result = CollatorCompare(a, b, HitTextLanguage(), false);
    if (result != -2) return result;
    const int ordinal = CompareOrdinal(WideUpperCase(a), WideUpperCase(b));
    // Reduces a difference of any size to -1, 0 or 1.
    return (ordinal > 0) - (ordinal < 0);
}

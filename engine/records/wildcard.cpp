#include "engine/records/wildcard.h"

#include <algorithm>

#include "engine/platform/textcase.h"

namespace {

// Greedy matching that remembers the latest "*" and lets it swallow one more character whenever
// the rest fails; linear for masks with one star, never exponential.
bool MatchUnits(QStringView text, QStringView mask) {
    qsizetype t = 0, m = 0;
    qsizetype starMask = -1, starText = 0;
    while (t < text.size()) {
        if (m < mask.size() && mask[m] == kAnyRun) {
            starMask = m++;
            starText = t;
        } else if (m < mask.size() && (mask[m] == kAnyOne || mask[m] == text[t])) {
            ++m;
            ++t;
        } else if (starMask >= 0) {
            m = starMask + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == kAnyRun) ++m;
    return m == mask.size();
}

}  // namespace

bool MatchWildcard(QStringView text, QStringView mask, bool caseSensitive) {
    if (caseSensitive) return MatchUnits(text, mask);
    return MatchUnits(WideUpperCase(text.toString()), WideUpperCase(mask.toString()));
}

bool HasWildcards(const QString& text) { return std::any_of(text.begin(), text.end(), IsWildcard); }

QString WildcardPrefix(const QString& mask) {
    for (qsizetype i = 0; i < mask.size(); ++i)
        if (mask[i] == kAnyRun || mask[i] == kAnyOne) return mask.left(i);
    return mask;
}

// Text orders: in a locale, natural (digit runs as numbers) and by UTF-16 code units.

#include "engine/platform/locales.h"
#include "engine/records/records.h"

namespace {

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The run that starts at `pos` and holds characters for which IsAsciiDigit equals `digits`;
// `pos` moves past it.
QStringView TakeRun(QStringView text, qsizetype& pos, bool digits) {
    const qsizetype start = pos;
    while (pos < text.size() && IsAsciiDigit(text[pos]) == digits)
        ++pos;
    return text.mid(start, pos - start);
}

// An empty run, or one beyond 32 bits, counts as 0.
int RunNumber(QStringView digits) {
    bool fits = false;
    const int number = digits.toInt(&fits);
    return fits ? number : 0;
}

int Sign(qsizetype value) {
    return (value > 0) - (value < 0);
}

}  // namespace

int LocaleCompare(QStringView a, QStringView b, std::uint16_t locale, bool caseSensitive) {
    return CollatorCompare(a, b, locale, caseSensitive);
}

int CompareNatural(const QString& a, const QString& b, std::uint16_t locale, bool caseSensitive) {
    qsizetype posA = 0;
    qsizetype posB = 0;
    do {
        const QStringView textA = TakeRun(a, posA, false);
        const QStringView textB = TakeRun(b, posB, false);
        const int byText = LocaleCompare(textA, textB, locale, caseSensitive);
        if (byText != 0)
            return byText;
        // Both numbers lie in 0 .. 2^31 - 1, so the difference cannot overflow.
        const int byNumber = RunNumber(TakeRun(a, posA, true)) - RunNumber(TakeRun(b, posB, true));
        if (byNumber != 0)
            return byNumber;
    } while (posA < a.size() && posB < b.size());
    return Sign(a.size() - b.size());
}

int CompareOrdinal(QStringView a, QStringView b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return a[i].unicode() - b[i].unicode();
    }
    // A prefix is the lesser: the shorter text's end counts as unit 0 against the next unit.
    if (a.size() > common)
        return a[common].unicode() == 0 ? 1 : a[common].unicode();
    if (b.size() > common)
        return b[common].unicode() == 0 ? -1 : -b[common].unicode();
    return 0;
}

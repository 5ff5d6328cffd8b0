// Quote normalisation and proper case of names and addresses.

#include "engine/platform/textcase.h"
#include "engine/records/records.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr char16_t kApostrophe = u'\'';
constexpr char16_t kDoubleQuote = u'"';

bool IsQuote(QChar c) {
    switch (c.unicode()) {
        case u'"':
        case u'\'':
        case u'<':
        case u'>':
        case u'`':
        case u'\u00AB':
        case u'\u00BB':
            return true;
        default:
            return c.unicode() >= u'\u2018' && c.unicode() <= u'\u201E';
    }
}

// What a unit is to the normalisation.
enum class TUnitKind : std::uint8_t { Other, Quote, Letter, Digit };

TUnitKind KindOf(QChar c) {
    if (IsQuote(c))
        return TUnitKind::Quote;
    return c.isLetter() ? TUnitKind::Letter : c.isDigit() ? TUnitKind::Digit : TUnitKind::Other;
}

// The kinds and lower cases of the units below U+0800 (Latin, Greek, Cyrillic and their
// neighbours), taken once from QChar: names and addresses ask for them unit by unit. Other units
// are asked of QChar each time; upper cases come from WideUpperChar's own table.
class TUnitFacts {
public:
    static const TUnitFacts& Get() {
        static const TUnitFacts facts;
        return facts;
    }

    TUnitKind Kind(QChar c) const { return Covers(c) ? kinds_[c.unicode()] : KindOf(c); }
    bool IsLetterOrDigit(QChar c) const {
        const TUnitKind kind = Kind(c);
        return kind == TUnitKind::Letter || kind == TUnitKind::Digit;
    }
    QChar Upper(QChar c) const { return WideUpperChar(c); }
    QChar Lower(QChar c) const { return Covers(c) ? QChar(lower_[c.unicode()]) : c.toLower(); }

private:
    static constexpr char16_t kCovered = 0x800;

    TUnitFacts() {
        for (char16_t unit = 0; unit < kCovered; ++unit) {
            const QChar c(unit);
            kinds_[unit] = KindOf(c);
            lower_[unit] = c.toLower().unicode();
        }
    }
    static bool Covers(QChar c) { return c.unicode() < kCovered; }

    std::array<TUnitKind, kCovered> kinds_{};
    std::array<char16_t, kCovered> lower_{};
};

// A quote inside a word ("д`Артаньян", "O'Brien") is an apostrophe; any other is a double quote.
QChar NormalizedQuote(const TUnitFacts& facts, QStringView text, qsizetype i) {
    const bool insideWord = i > 0 && i + 1 < text.size() && facts.IsLetterOrDigit(text[i - 1]) &&
                            facts.IsLetterOrDigit(text[i + 1]);
    return insideWord ? QChar(kApostrophe) : QChar(kDoubleQuote);
}

// A letter continues its word after a letter, a digit or an apostrophe, and starts one otherwise.
QChar ProperCaseLetter(const TUnitFacts& facts, QStringView result, qsizetype i) {
    if (i == 0)
        return facts.Upper(result[i]);
    const QChar before = result[i - 1];
    const bool continuesWord = facts.IsLetterOrDigit(before) || before == kApostrophe;
    return continuesWord ? facts.Lower(result[i]) : facts.Upper(result[i]);
}

}  // namespace

QString NormalizeText(const QString& text, bool properCase) {
    if (text.isEmpty())
        return text;
    QString result;
    NormalizeTextInto(text, properCase, result);
    return result;
}

void NormalizeTextInto(QStringView text, bool properCase, QString& result) {
    if (text.isEmpty()) {
        result.truncate(0);
        return;
    }
    result.resize(text.size());
    QChar* units = result.data();
    std::copy(text.begin(), text.end(), units);
    const TUnitFacts& facts = TUnitFacts::Get();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const TUnitKind kind = facts.Kind(text[i]);
        if (kind == TUnitKind::Quote)
            units[i] = NormalizedQuote(facts, text, i);
        else if (properCase && kind == TUnitKind::Letter)
            units[i] = ProperCaseLetter(facts, QStringView(units, i + 1), i);
    }
}

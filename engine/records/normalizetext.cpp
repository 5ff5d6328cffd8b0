// Quote normalisation and proper case of names and addresses.

#include "engine/records/records.h"

#include <algorithm>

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

bool IsLetterOrDigit(QChar c) {
    return c.isLetter() || c.isDigit();
}

// A quote inside a word ("д`Артаньян", "O'Brien") is an apostrophe; any other is a double quote.
QChar NormalizedQuote(QStringView text, qsizetype i) {
    const bool insideWord = i > 0 && i + 1 < text.size() && IsLetterOrDigit(text[i - 1]) &&
                            IsLetterOrDigit(text[i + 1]);
    return insideWord ? QChar(kApostrophe) : QChar(kDoubleQuote);
}

// A letter continues its word after a letter, a digit or an apostrophe, and starts one otherwise.
QChar ProperCaseLetter(QStringView result, qsizetype i) {
    if (i == 0)
        return result[i].toUpper();
    const QChar before = result[i - 1];
    const bool continuesWord = IsLetterOrDigit(before) || before == kApostrophe;
    return continuesWord ? result[i].toLower() : result[i].toUpper();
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
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsQuote(text[i]))
            units[i] = NormalizedQuote(text, i);
        else if (properCase && text[i].isLetter())
            units[i] = ProperCaseLetter(QStringView(units, i + 1), i);
    }
}

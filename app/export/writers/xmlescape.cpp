/*
 * Walks the text one UTF-16 unit at a time and adds each unit's reference, the unit itself or
 * nothing.
 */
#include "app/export/writers/xmlescape.h"

namespace {

// The replacement of one code unit, or nullptr when it passes unchanged. `dropped` is set for
// a unit XML cannot carry.
const char16_t* Replacement(QStringView text, qsizetype i, bool& dropped) {
    const char16_t unit = text[i].unicode();
    dropped = false;
    switch (unit) {
        case u'"': return u"&quot;";
        case u'&': return u"&amp;";
        case u'<': return u"&lt;";
        case u'>': return u"&gt;";
        case u'\t': return u"&#9;";
        case u'\n': return u"&#10;";
        case u'\r': return u"&#13;";
        default: break;
    }
    // TAB, LF and CR have returned above, so this takes the other control characters.
    if (unit < 0x20 || unit == 0xFFFE || unit == 0xFFFF) dropped = true;
    // Each half of a pair looks for the other: D83D DE00 passes whole, while D83D before 'a' or at
    // the end is dropped.
    if (QChar::isHighSurrogate(unit))
        dropped = i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
    if (QChar::isLowSurrogate(unit)) dropped = i == 0 || !text[i - 1].isHighSurrogate();
    return nullptr;
}

}  // namespace

QString XmlEscape(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool dropped = false;
        if (const char16_t* replacement = Replacement(text, i, dropped))
            escaped += QStringView(replacement);
        else if (!dropped)
            escaped += text[i];
    }
    return escaped;
}

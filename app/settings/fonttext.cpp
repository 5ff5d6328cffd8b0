/*
 * Converts fonts to and from the settings text, with kStyles as the one table for both directions,
 * so a letter added there is both written and read.
 */
#include "app/settings/fonttext.h"

#include <QFontDatabase>
#include <optional>

namespace {

struct TFontStyle {
    QChar letter;
    bool bold;
    bool italic;
};

constexpr TFontStyle kStyles[] = {
    {u'b', true, false}, {u'z', true, true}, {u'i', false, true}, {u'r', false, false}};

std::optional<TFontStyle> StyleOfLetter(QChar letter) {
    for (const TFontStyle& style : kStyles)
        if (style.letter == letter) return style;
    return std::nullopt;
}

}  // namespace

QFont IconTitleFont() { return QFontDatabase::systemFont(QFontDatabase::GeneralFont); }

// Arial bold at 11.6 points becomes "Arial,b,12". A font sized in pixels has a point size of -1,
// and its text reads back as the icon-title font.
QString FontToString(const QFont& Font) {
    QString text = Font.family();
    if (!Font.underline() && !Font.strikeOut()) {
        for (const TFontStyle& style : kStyles)
            if (style.bold == Font.bold() && style.italic == Font.italic())
                text += u',' + QString(style.letter);
    }
    return text + u',' + QString::number(qRound(Font.pointSizeF()));
}

// In "Tahoma,r,8" the first comma is at 6, the letter at 7 and the size starts at 9. "Arial,12"
// fails because "1" is no style letter, and "Arial,b" because nothing is left to read as a number.
void FontFromString(QFont& Font, const QString& Text) {
    const qsizetype comma = Text.indexOf(u',');
    const std::optional<TFontStyle> style =
        comma < 0 || comma + 1 >= Text.size() ? std::nullopt : StyleOfLetter(Text.at(comma + 1));
    // The letter and the comma after it come before the size.
    bool isNumber = false;
    const int size = Text.mid(comma + 3).toInt(&isNumber);
    if (!style || !isNumber || size <= 0) {
        Font = IconTitleFont();
        return;
    }
    QFont read(Text.left(comma));
    read.setPointSize(size);
    read.setBold(style->bold);
    read.setItalic(style->italic);
    Font = read;
}

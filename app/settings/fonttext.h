#pragma once
// The font text of the settings: the font's name, a comma, one style letter ("b" bold, "i"
// italic, "z" bold and italic, "r" regular), a comma and the size in whole points, as in
// "Tahoma,r,8". The colour is not stored.

#include <QFont>
#include <QString>

// The system's font of window and icon titles, which a font takes when its text cannot be read.
QFont IconTitleFont();

// The font text of `Font`. A font that is also underlined or struck out gets no style letter
// ("Arial,12"), and such a text reads back as the icon-title font.
QString FontToString(const QFont& Font);

// Sets `Font` from a font text; a text without a comma, with another style letter or with a
// size that is no positive whole number gives the icon-title font.
void FontFromString(QFont& Font, const QString& Text);

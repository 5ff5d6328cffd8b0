#pragma once
// The fonts of the information pane: its three text styles (full name, address, phone) follow
// one base font.

#include <QFont>

class QTextBrowser;
struct TRVStyle;

// Copies the font's name, size and style into text style `TextStyle` of `Style`.
void FontToTextStyle(TRVStyle& Style, int TextStyle, const QFont& Font);
// The font of text style `TextStyle`: its name, size and style.
QFont TextStyleToFont(const TRVStyle& Style, int TextStyle);

// Gives the three styles the font: the full name 2 points larger, bold and green, the address
// regular, the phone bold; then lays out the pane's text again in them.
void ApplyInfoFont(TRVStyle& Style, QTextBrowser& Pane, const QFont& Font);

#pragma once
// The font commands of the settings menu: the fonts of the results (and of the code search),
// of the information pane and of the corrections lists, each chosen in the font dialog starting
// from the font in use; Cancel changes nothing.

#include <QObject>

class QFont;
class TfrmMain;

class TFontCommands : public QObject {
    Q_OBJECT
public:
    explicit TFontCommands(TfrmMain& window);

private:
    // The font dialog over a copy of `font`; true, with `font` the chosen one, on OK.
    bool ChooseFont(QFont& font);
    // Every results tab takes the new font; the code tabs keep theirs until opened again.
    void bbFontResultClick();
    void bbFontInfoClick();
    // Every corrections tab takes the new font.
    void bbFontCorrectionsClick();

    TfrmMain& window_;
};

#pragma once
// The language menu of the settings: "Default Language", the built-in English and a button for
// every language folder beside the program whose language file loads, named "bbLang" and the
// language id, captioned with the language's English name and showing the file's flag. The menu
// hides when no language file is found. A click switches the language of the whole program.

#include <QObject>

class QAction;
class QActionGroup;
class TfrmMain;

class TLanguageMenu : public QObject {
    Q_OBJECT
public:
    // BuildLanguageMenu: the buttons of the language files; the configured language is down.
    explicit TLanguageMenu(TfrmMain& window);

    // Loads language `LangId` (0 automatic, 1033 English, else a language id), gives every
    // window, the country list and the plug-ins the new language and stores `UILanguage`.
    void SwitchLanguage(int LangId);

private:
    void BuildLanguageMenu();
    // Appends the button of the language file of folder `langId`; nothing when it cannot be read.
    void AddLanguageButton(int langId);
    QAction* NewButton(const QString& name, int tag);
    void LanguageClick(QAction* button);
    void bbDefaultLanguageClick();

    TfrmMain& window_;
    QActionGroup* group_;
};

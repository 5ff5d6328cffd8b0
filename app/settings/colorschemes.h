#pragma once
// The colour schemes of the settings menu: six check buttons of one group, Office 2007 (which
// follows the colour Office 2007 is set to, and shows only where Office 2007's settings are),
// Blue, Silver, Black, Green and Pink. A press gives the ribbon the scheme's name and the
// window its look.

#include <QObject>
#include <optional>

class QAction;
class TfrmMain;

// The numbers of the schemes in the setting `Theme`.
enum : int { kThemeOffice2007 = 0, kThemeBlue = 1, kThemeSilver = 2, kThemeBlack = 3,
             kThemeGreen = 4, kThemePink = 5 };

// Whether the settings of Office 2007 ("\Software\Microsoft\Office\12.0\Common") are there.
bool IsOffice2007Installed();

class TColorSchemes : public QObject {
    Q_OBJECT
public:
    // Groups and binds the buttons; the Office 2007 button hides when Office 2007 is not there.
    explicit TColorSchemes(TfrmMain& window);

    // Presses the button of scheme `Theme`: 1 to 5 their colours, any other the Office 2007
    // button when it shows and Blue when not. Applies nothing.
    void PressTheme(int Theme);
    // The scheme to store: 0 when the Office 2007 button shows and is down, else that of the
    // first down button of Blue, Silver, Black, Green and Pink; nothing when none is down.
    std::optional<int> ThemeToStore() const;
    // The handler of every colour button: applies the scheme of the down button, Office 2007's
    // own colour for the Office 2007 button (blue when it cannot be read).
    void bbColorBlackClick();
    // 2 silver, 3 black, 4 green, 5 pink, any other number blue.
    void ApplyColorScheme(int Number);

private:
    QAction* Button(int Theme) const;

    TfrmMain& window_;
};

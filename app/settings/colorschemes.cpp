/*
 * Lets the checked button stand for the chosen scheme, with no separate field for it. PressTheme
 * sets that button from a stored number, ThemeToStore reads the number back, and bbColorBlackClick
 * turns the button into a call of ApplyColorScheme, which changes the look. All of them reach the
 * buttons through Button by scheme number.
 */
#include "app/settings/colorschemes.h"

#include <QActionGroup>

#include "app/frame/mainform.h"
#include "app/frame/mainlayout.h"
#include "app/settings/fonttext.h"
#include "app/settings/schemelook.h"
#include "app/widgets/command.h"
#include "app/widgets/ribbon.h"
#include "engine/platform/settingskey.h"

namespace {

constexpr char kOffice2007Key[] = "\\Software\\Microsoft\\Office\\12.0\\Common";

// The buttons by scheme number.
constexpr const char* kButtons[] = {"bbColorOffice2007", "bbColorBlue",  "bbColorSilver",
                                    "bbColorBlack",      "bbColorGreen", "bbColorPink"};

// Office 2007's own number 0 and numbers out of range also end at blue.
const char* SchemeName(int Number) {
    switch (Number) {
        case kThemeSilver: return "Office2007Silver";
        case kThemeBlack: return "Office2007Black";
        case kThemeGreen: return "Office2007Green";
        case kThemePink: return "Office2007Pink";
        default: return "Office2007Blue";
    }
}

}  // namespace

bool IsOffice2007Installed() { return SettingsKey(QLatin1String(kOffice2007Key)).Exists(); }

TColorSchemes::TColorSchemes(TfrmMain& window) : QObject(&window), window_(window) {
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (int theme = kThemeOffice2007; theme <= kThemePink; ++theme) {
        QAction* button = Button(theme);
        group->addAction(button);
        BindCommand(button, this, &TColorSchemes::bbColorBlackClick);
        SetCommandEnabled(button, true);
    }
    // This button is checked even where it is then hidden. ThemeToStore answers nothing in that
    // state, until one of the colour buttons is pressed.
    Button(kThemeOffice2007)->setChecked(true);
    Button(kThemeOffice2007)->setVisible(IsOffice2007Installed());
    // The design scheme until the settings give another.
    ApplyColorScheme(kThemeBlue);
}

// `Theme` must be 0 to 5, as it indexes kButtons unchecked. Callers use the result without a null
// test, so the window must own all six named actions before this object is constructed.
QAction* TColorSchemes::Button(int Theme) const {
    return window_.findChild<QAction*>(QLatin1String(kButtons[Theme]));
}

// PressTheme(4) checks green; PressTheme(9) checks the Office 2007 button, or blue where that one
// is hidden.
void TColorSchemes::PressTheme(int Theme) {
    if (Theme >= kThemeBlue && Theme <= kThemePink)
        Button(Theme)->setChecked(true);
    else
        Button(Button(kThemeOffice2007)->isVisible() ? kThemeOffice2007 : kThemeBlue)->setChecked(true);
}

std::optional<int> TColorSchemes::ThemeToStore() const {
    QAction* office = Button(kThemeOffice2007);
    if (office->isVisible() && office->isChecked()) return kThemeOffice2007;
    for (int theme = kThemeBlue; theme <= kThemePink; ++theme)
        if (Button(theme)->isChecked()) return theme;
    return std::nullopt;
}

// The group is exclusive, so the order of the numbers does not matter here. When none of the five
// colours is down, Office's setting decides; its numbers agree with the kTheme values and pass on
// unconverted, so a stored 3 gives black.
void TColorSchemes::bbColorBlackClick() {
    for (int theme : {kThemeBlack, kThemeSilver, kThemeBlue, kThemeGreen, kThemePink}) {
        if (Button(theme)->isChecked()) {
            ApplyColorScheme(theme);
            return;
        }
    }
    // Office writes 1 blue, 2 silver, 3 black.
    ApplyColorScheme(SettingsKey(QLatin1String(kOffice2007Key))
                         .ReadInteger(QStringLiteral("Theme"))
                         .value_or(kThemeBlue));
}

// The two docks get the icon-title font again with each scheme, so another font set on them lasts
// only until the next change.
void TColorSchemes::ApplyColorScheme(int Number) {
    const QString name = QLatin1String(SchemeName(Number));
    window_.barRibbon->SetColorSchemeName(name);
    ApplySchemeLook(window_, name);
    SetColumnsImages(window_);
    window_.dockInfo->setFont(IconTitleFont());
    window_.dockCorrections->setFont(IconTitleFont());
}

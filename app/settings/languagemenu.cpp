/*
 * Builds the language buttons from the numbered folders beside the program and routes clicks on
 * them to SwitchLanguage. Each button carries its language id as action data, which LanguageClick
 * reads back. The exclusive group keeps one button down and also serves as the count of languages
 * found.
 */
#include "app/settings/languagemenu.h"

#include <QActionGroup>
#include <QDir>
#include <QMenu>
#include <QPixmap>

#include "app/frame/mainform.h"
#include "app/plugins/pluginmenus.h"
#include "app/settings/localizable.h"
#include "app/widgets/command.h"
#include "engine/core/errors.h"
#include "engine/language/uilanguage.h"
#include "engine/platform/languagebundle.h"
#include "engine/platform/locales.h"
#include "engine/platform/programfolder.h"
#include "engine/platform/settingskey.h"

namespace {

// "Default Language" and "English".
constexpr qsizetype kFixedButtons = 2;

}  // namespace

TLanguageMenu::TLanguageMenu(TfrmMain& window)
    : QObject(&window), window_(window), group_(new QActionGroup(this)) {
    group_->setExclusive(true);
    BindCommand(window.bbDefaultLanguage, this, &TLanguageMenu::bbDefaultLanguageClick);
    BindCommand(window.bbLang1033, this, [this] { LanguageClick(window_.bbLang1033); });
    window.bbLang1033->setData(kEnglishLanguage);
    for (QAction* button : {window.bbDefaultLanguage, window.bbLang1033}) {
        group_->addAction(button);
        SetCommandEnabled(button, true);
    }
    // Checked before the menu is built, so it stays down unless the configured language has a
    // button; checking that one releases this one.
    window.bbDefaultLanguage->setChecked(true);
    BuildLanguageMenu();
}

// The folder name itself is the language id: "1031" is tried, while a name with letters or a
// number below 1 is passed over. The two fixed buttons must already be in the group, because a
// count of just two means that no language file loaded and hides the menu.
void TLanguageMenu::BuildLanguageMenu() {
    const QFileInfoList entries =
        QDir(ProgramFolder()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        bool isNumber = false;
        const int langId = entry.fileName().toInt(&isNumber);
        if (isNumber && langId > 0) AddLanguageButton(langId);
    }
    if (ConfiguredLanguage() == kEnglishLanguage) window_.bbLang1033->setChecked(true);
    if (group_->actions().size() == kFixedButtons) window_.bbLanguage->setVisible(false);
}

// The file is loaded before the button is made, so a file that throws leaves nothing behind in the
// menu or the group. It is needed here only for its flag and is released on return.
void TLanguageMenu::AddLanguageButton(int langId) {
    std::unique_ptr<LanguageBundle> file;
    try {
        file = std::make_unique<LanguageBundle>(LanguageFilePath(langId));
    } catch (const TdxError&) {
        return;
    }
    QAction* button = NewButton(QStringLiteral("bbLang%1").arg(langId), langId);
    button->setText(EnglishLanguageName(static_cast<std::uint16_t>(langId)));
    button->setChecked(langId == ConfiguredLanguage());
    QPixmap flag;
    // A flag that is not a readable PNG just leaves the button without an icon.
    if (flag.loadFromData(file->Flag(), "PNG")) button->setIcon(flag);
}

// The window owns the button, and the group and the menu only refer to it. `tag` must be the
// language id, as a click passes it to SwitchLanguage.
QAction* TLanguageMenu::NewButton(const QString& name, int tag) {
    auto* button = new QAction(&window_);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setData(tag);
    group_->addAction(button);
    window_.bbLanguage->menu()->addAction(button);
    BindCommand(button, this, [this, button] { LanguageClick(button); });
    SetCommandEnabled(button, true);
    return button;
}

void TLanguageMenu::LanguageClick(QAction* button) { SwitchLanguage(button->data().toInt()); }

void TLanguageMenu::bbDefaultLanguageClick() { SwitchLanguage(kAutomaticLanguage); }

// The language is loaded first, since the forms and the country list take their texts from it.
// Painting is off meanwhile, so the window does not show a mix of two languages, and update() then
// repaints it once. Plug-ins get the number as passed, which is kAutomaticLanguage for the default
// button.
void TLanguageMenu::SwitchLanguage(int LangId) {
    window_.setUpdatesEnabled(false);
    SetLanguage(LangId);
    LocalizeForms();
    window_.FillCountryList();
    window_.setUpdatesEnabled(true);
    window_.update();
    if (window_.PluginMenus) window_.PluginMenus->LanguageChanged(LangId);
    // The switch has happened; a failure to store it is no reason to say so.
    SettingsKey key{QLatin1String(kTarvelingdexKey)};
    key.Write(QStringLiteral("UILanguage"), LangId);
    key.Flush();
}

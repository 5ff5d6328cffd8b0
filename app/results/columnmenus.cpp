#include "app/results/columnmenus.h"

#include <QApplication>
#include <QMenu>
#include <algorithm>

#include "app/frame/mainform.h"
#include "app/results/resultcolumns.h"
#include "app/results/resultsform.h"
#include "app/results/resultstabs.h"
#include "app/widgets/command.h"
#include "app/widgets/menustayopen.h"
#include "engine/records/isearchresults.h"

namespace {

constexpr const char* kButtonNames[kResultColumnCount] = {
    "bbShowPhone",   "bbShowLastName",    "bbShowFirstName", "bbShowMiddleName", "bbShowStreet",
    "bbShowBuilding", "bbShowFlat",       "bbShowFullPhone", "bbShowAddress",    "bbShowFullName",
    "bbShowCity",    "bbShowCountry",     "bbShowTown",      "bbShowFullAddress"};

struct PresetButton {
    const char* name;
    TColumnPreset preset;
};
constexpr PresetButton kPresets[] = {{"bbColumnsMin", TColumnPreset::Basic},
                                     {"bbColumnsFull", TColumnPreset::Standard},
                                     {"bbColumnsDetails", TColumnPreset::Detailed},
                                     {"bbColumnsAll", TColumnPreset::Complete}};

}  // namespace

TColumnMenus::TColumnMenus(TfrmMain& window, TResultsTabs& tabs)
    : QObject(&window), window_(window), tabs_(tabs), defaultSetMenu_(window.bbColumns->menu()) {
    for (int tag = 0; tag < kResultColumnCount; ++tag) {
        QAction* button = window.findChild<QAction*>(QLatin1String(kButtonNames[tag]));
        buttons_.push_back(button);
        // The phone column always shows.
        if (tag == colPhone)
            button->setChecked(true);
        else
            BindCommand(button, this, [this, tag] { bbShowLastNameClick(tag); });
        SetCommandEnabled(button, tag != colPhone);
    }
    for (const PresetButton& preset : kPresets) {
        QAction* button = window.findChild<QAction*>(QLatin1String(preset.name));
        BindCommand(button, this, [this, preset = preset.preset] { ApplyPreset(preset); });
        SetCommandEnabled(button, true);
    }
    SetCommandEnabled(window.bbColumns2, true);
    connect(defaultSetMenu_, &QMenu::aboutToShow, this, &TColumnMenus::bbColumnsPopup);
    for (QMenu* menu : {window.bbColumns2->menu(), window.pmColumns})
        connect(menu, &QMenu::aboutToShow, this, &TColumnMenus::pmColumnsPopup);
    const auto isColumnButton = [this](QAction* action) {
        return std::find(buttons_.begin(), buttons_.end(), action) != buttons_.end();
    };
    for (QMenu* menu : {defaultSetMenu_, window.bbColumns2->menu(), window.pmColumns})
        new TMenuStayOpen(menu, isColumnButton);
}

void TColumnMenus::ApplyPreset(TColumnPreset preset) {
    TfrmResults* tab = tabs_.GetActiveResults();
    if (tab == nullptr) return;
    ISearchResults* results = tab->Results();
    const auto shown = PresetColumns(
        preset, [results](TRecordPart part) { return results->HasField(part); }, tab->ColumnShown(colPhone));
    for (int column = 0; column < kResultColumnCount; ++column) tab->ShowColumn(column, shown[column]);
}

void TColumnMenus::bbColumnsPopup() {
    for (int tag = 1; tag < kResultColumnCount; ++tag) buttons_[tag]->setChecked(ColumnVisible[tag]);
}

void TColumnMenus::pmColumnsPopup() {
    TfrmResults* tab = tabs_.GetActiveResults();
    if (tab == nullptr) return;
    ISearchResults& results = *tab->Results();
    const auto enable = [&](int column, std::initializer_list<TRecordPart> parts) {
        buttons_[column]->setEnabled(
            std::any_of(parts.begin(), parts.end(), [&](TRecordPart part) { return results.HasField(part); }));
    };
    enable(colLastName, {rpLastName});
    enable(colFirstName, {rpFirstName});
    enable(colMiddleName, {rpMiddleName});
    enable(colStreet, {rpStreet});
    enable(colTown, {rpTown});
    enable(colBuilding, {rpBuilding, rpBuildingC});
    enable(colFlat, {rpFlat, rpFlatC});
    const auto enabled = [this](int column) { return buttons_[column]->isEnabled(); };
    // The town does not count for the address.
    buttons_[colAddress]->setEnabled(enabled(colStreet) || enabled(colBuilding) || enabled(colFlat));
    buttons_[colFullName]->setEnabled(enabled(colLastName) || enabled(colFirstName) || enabled(colMiddleName));
    for (int tag = 1; tag < kResultColumnCount; ++tag) buttons_[tag]->setChecked(tab->ColumnShown(tag));
}

void TColumnMenus::bbShowLastNameClick(int tag) {
    const bool checked = buttons_[tag]->isChecked();
    QWidget* menu = QApplication::activePopupWidget();
    if (menu == defaultSetMenu_) {
        ColumnVisible[tag] = checked;
    } else if (menu == window_.bbColumns2->menu() || menu == window_.pmColumns) {
        if (TfrmResults* tab = tabs_.GetActiveResults()) tab->ShowColumn(tag, checked);
    }
}

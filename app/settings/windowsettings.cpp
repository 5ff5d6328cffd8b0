/*
 * Carries the main window's fonts, colour scheme, last city, place, docks and column choice from
 * one run to the next through two settings keys. LoadSettings applies the main key first and the
 * layout key after it, and SaveSettings fills both from the state the window has at that moment. A
 * font that is not stored falls back to a default, while a gap in the layout ends only the layout
 * step, through an exception type private to this code. The column choice is held outside the
 * window, in the shared ColumnVisible array that both directions use.
 */
#include "app/settings/windowsettings.h"

#include <QFileInfo>

#include "app/frame/mainform.h"
#include "app/results/recordinfo.h"
#include "app/results/resultcolumns.h"
#include "app/settings/colorschemes.h"
#include "app/settings/fonttext.h"
#include "app/settings/infofont.h"
#include "engine/core/errors.h"
#include "engine/platform/settingskey.h"
#include "engine/regions/region.h"
#include "engine/regions/regioncache.h"
#include "engine/version/fileinfo.h"

namespace {

const QString kFontResults = QStringLiteral("FontResults");
const QString kFontInfo = QStringLiteral("FontInfo");
const QString kFontCorrections = QStringLiteral("FontCorrections");
const QString kTheme = QStringLiteral("Theme");
const QString kLastCity = QStringLiteral("LastCity");
const QString kVersion = QStringLiteral("Version");
const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");
const QString kMaximized = QStringLiteral("Maximized");
const QString kDocking = QStringLiteral("Docking");
const QString kVisibleColumns = QStringLiteral("VisibleColumns");

// A layout value that is missing or unreadable: the rest of the layout step is not applied.
struct TLayoutStepEnds {};

// Throws instead of returning a default, so LoadLayout can read value after value and stop at the
// first gap.
int LayoutInteger(const SettingsKey& key, const QString& name) {
    const std::optional<int> value = key.ReadInteger(name);
    if (!value) throw TLayoutStepEnds{};
    return *value;
}

// Only an absent value takes `absent`; a text that is there goes to FontFromString, whatever it
// holds.
void ReadFont(const SettingsKey& key, const QString& name, QFont& font, const QFont& absent) {
    const std::optional<QString> text = key.ReadText(name);
    if (text)
        FontFromString(font, *text);
    else
        font = absent;
}

void LoadLayout(TfrmMain& window, const SettingsKey& layout) {
    try {
        // Each value is applied as soon as it is read, the other coordinate being taken from the
        // window as it stands. With Left at 40 and Top missing, the window has already moved to x
        // = 40, while its y, size, state and docks stay as they were.
        window.move(LayoutInteger(layout, kLeft), window.y());
        window.move(window.x(), LayoutInteger(layout, kTop));
        window.resize(LayoutInteger(layout, kWidth), window.height());
        window.resize(window.width(), LayoutInteger(layout, kHeight));
        // The HasValue test keeps a missing Maximized from ending the step, so the docks are still
        // restored; a value that is there but unreadable throws before they are reached.
        if (layout.HasValue(kMaximized) && LayoutInteger(layout, kMaximized) != 0)
            window.setWindowState(window.windowState() | Qt::WindowMaximized);
        const QVariant docking = layout.Read(kDocking);
        if (docking.typeId() == QMetaType::QByteArray) window.restoreState(docking.toByteArray());
    } catch (const TLayoutStepEnds&) {
    }
}

void LoadVisibleColumns(const SettingsKey& key) {
    const std::optional<QString> text = key.ReadText(kVisibleColumns);
    if (!text) return;
    // Column 1 is character 0 of the text; column 0 is not stored. Columns past the end of a short
    // text keep their setting: "10" shows column 1, hides column 2 and leaves the others alone.
    for (int column = 1; column < kResultColumnCount && column <= text->size(); ++column)
        ColumnVisible[column] = text->at(column - 1) == u'1';
}

// Must start at the same column as LoadVisibleColumns, or the stored choices would shift to other
// columns.
QString VisibleColumnsText() {
    QString text;
    for (int column = 1; column < kResultColumnCount; ++column)
        text += ColumnVisible[column] ? u'1' : u'0';
    return text;
}

// The file name of the first file the current directory owns; empty without one.
QString LastCityOf(const TfrmMain& window) {
    if (window.FCurrentRegion < 0 || window.FCurrentRegion >= RegionCount()) return {};
    const IPtr<IRegion> region = GetRegion(window.FCurrentRegion);
    auto* own = InternalObject<TRegion>(region);
    // A null `own` skips the loop and gives the empty text.
    for (int index = 0; own && index < region->DataFileCount(); ++index) {
        const IPtr<IDataFile> file = region->GetDataFile(index);
        if (own->Owns(file)) return QFileInfo(file->FileName()).fileName();
    }
    return {};
}

}  // namespace

void LoadSettings(TfrmMain& window) {
    const SettingsKey root{QLatin1String(kTarvelingdexKey)};
    if (!root.Exists()) return;
    ReadFont(root, kFontResults, window.FResultsFont, IconTitleFont());
    // The fallback is read from RVStyle before ApplyInfoFont below is handed that same style.
    ReadFont(root, kFontInfo, window.FInfoFont, TextStyleToFont(window.RVStyle, TRVStyle::kAddress));
    ApplyInfoFont(window.RVStyle, *window.rvInfo, window.FInfoFont);
    window.ColorSchemes->PressTheme(root.ReadInteger(kTheme).value_or(kThemeOffice2007));
    window.ColorSchemes->bbColorBlackClick();
    ReadFont(root, kFontCorrections, window.FCorrectionsFont, IconTitleFont());
    if (const std::optional<QString> lastCity = root.ReadText(kLastCity)) window.FLastCity = *lastCity;
    const SettingsKey layout{QLatin1String(kLayoutKey)};
    if (layout.Exists()) LoadLayout(window, layout);
    LoadVisibleColumns(layout.Exists() ? layout : root);
}

void SaveSettings(TfrmMain& window) {
    SettingsKey layout{QLatin1String(kLayoutKey)};
    layout.Write(kDocking, window.saveState());
    SettingsKey root{QLatin1String(kTarvelingdexKey)};
    // A program file without its version block stores no version; the rest is stored.
    try {
        root.Write(kVersion, GetProgramVersion());
    } catch (const TdxError&) {
    }
    root.Write(kFontResults, FontToString(window.FResultsFont));
    root.Write(kFontInfo, FontToString(window.FInfoFont));
    root.Write(kFontCorrections, FontToString(window.FCorrectionsFont));
    // Without a theme to store, nothing is written here and the value already under the key stays.
    if (const std::optional<int> theme = window.ColorSchemes->ThemeToStore()) root.Write(kTheme, *theme);
    root.Write(kLastCity, LastCityOf(window));
    root.Flush();
    layout.Write(kLeft, window.x());
    layout.Write(kTop, window.y());
    layout.Write(kWidth, window.width());
    layout.Write(kHeight, window.height());
    layout.Write(kMaximized, window.isMaximized() ? 1 : 0);
    layout.Write(kVisibleColumns, VisibleColumnsText());
    layout.Flush();
}

/*
 * Runs the main window for the settings tests the way a user would, over a temporary program
 * folder that outlives the single window. The constructor fills the folder and starts the address
 * formatting; Start() and Exit() then create and free windows over the same settings, so a test
 * can compare two runs. The other methods act on the current window through keys and clicks, so
 * they need a Start() before them.
 */
#include "tests/app/settings/settingswindow.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "app/search/directorytree.h"
#include "engine/address/addressfactory.h"
#include "engine/corrections/corrector.h"
#include "tests/app/searchwindow.h"
#include "tests/app/windowtest.h"

// `columns_` copies the global flags before a test can change them, and the destructor puts them
// back. `beforeStart` comes last, so it finds the folder already filled.
SettingsWindow::SettingsWindow(const std::function<void(const TempFolder&)>& beforeStart)
    : data_(kSearchPlan), columns_(ColumnVisible) {
    WriteMinskAndBrest(data_.Program().Folder());
    StartAddressFormatting();
    if (beforeStart) beforeStart(data_.Program().Folder());
}

SettingsWindow::~SettingsWindow() {
    // As at the program's end: the window goes first, then the correctors it left.
    window_.reset();
    FreeListedCorrectors();
    StopAddressFormatting();
    ColumnVisible = columns_;
}

TfrmMain& SettingsWindow::Start() {
    window_ = std::make_unique<TfrmMain>();
    window_->show();
    ProcessEvents();
    return *window_;
}

void SettingsWindow::Exit() {
    window_->close();
    window_.reset();
}

QString SettingsWindow::SettingsFile() const {
    return data_.Program().SettingsFolder().File(QStringLiteral("Tarvelingdex/Tarvelingdex.conf"));
}

void SettingsWindow::WriteSettingsFile(const QByteArray& text) const {
    data_.Program().SettingsFolder().WriteFile(QStringLiteral("Tarvelingdex/Tarvelingdex.conf"), text);
}

void SettingsWindow::ChooseDirectory(int regionId) {
    // The tree is addressed by the region's index in the list, not by its id, hence the
    // conversion.
    window_->DirectoryTree->FocusRecord(SearchWindow::IndexOfRegion(regionId));
    QTest::keyClick(window_->tlRegions, Qt::Key_Return);
}

void SettingsWindow::ClickInMenu(QMenu* menu, QAction* entry) {
    // The menu has to be open before the click, because the entry's position is taken from its
    // layout.
    menu->popup(QPoint(0, 0));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    // Menus that stay open for their check buttons close as the user's next click would.
    menu->close();
}

QFont SettingsWindow::ChooseFont(QAction* command, int pointSize, bool bold, bool italic) {
    QFont chosen;
    // Set up before the menu click, which does not return until the dialog is answered. By the
    // time ClickInMenu() is back, the lambda has filled `chosen`.
    WhenModal([&](QWidget* modal) {
        auto* dialog = static_cast<QFontDialog*>(modal);
        QFont font(QFontDatabase::families().value(0), pointSize);
        font.setBold(bold);
        font.setItalic(italic);
        dialog->setCurrentFont(font);
        // Read back from the dialog, which may settle on a font other than the one requested.
        chosen = dialog->currentFont();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    ClickInMenu(window_->bbFonts->menu(), command);
    return chosen;
}

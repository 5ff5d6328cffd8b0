#pragma once
// A main window over the search tests' program folder (Minsk and Brest with their directories)
// that is closed and started again over the same settings, as a user quits the program and
// starts it anew. The column flags that new results tabs show are restored for later tests.

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "app/frame/mainform.h"
#include "app/results/resultcolumns.h"
#include "tests/support/maindatafixture.h"

class QAction;

class SettingsWindow {
public:
    // `beforeStart` adds to the program folder before the first start.
    explicit SettingsWindow(const std::function<void(const TempFolder&)>& beforeStart = {});
    ~SettingsWindow();

    // Starts the program: a new main window, shown, with its posted work done.
    TfrmMain& Start();
    // Closes the window as its close button does, then frees it.
    void Exit();
    TfrmMain& Window() { return *window_; }

    // The settings file of "\Software\Tarvelingdex", as a user would edit it.
    QString SettingsFile() const;
    void WriteSettingsFile(const QByteArray& text) const;

    // Chooses the region with that id in the directory tree, as Enter on its row does.
    void ChooseDirectory(int regionId);
    // Opens `menu` and clicks `entry` in it.
    static void ClickInMenu(QMenu* menu, QAction* entry);
    // Clicks `command` in the fonts menu, which opens the font dialog, and chooses a font of the dialog's in the
    // size and style given, answering OK; answers the font chosen.
    QFont ChooseFont(QAction* command, int pointSize, bool bold, bool italic);

private:
    ScopedMainData data_;
    std::array<bool, kResultColumnCount> columns_;
    std::unique_ptr<TfrmMain> window_;
};

#pragma once
// TColumnMenus: the result columns the user shows: the default set of new tabs from the
// settings menu's "Columns", the active tab's columns from the results menu's "Columns" and
// from the column headers' menu, and the four presets of the status bar on the active tab.

#include <QObject>
#include <vector>

class QAction;
class QMenu;
class TfrmMain;
class TResultsTabs;
enum class TColumnPreset;

class TColumnMenus : public QObject {
    Q_OBJECT
public:
    TColumnMenus(TfrmMain& window, TResultsTabs& tabs);

private:
    void ApplyPreset(TColumnPreset preset);
    // Opening the settings menu's "Columns": the default set's check marks.
    void bbColumnsPopup();
    // Opening a menu of the active tab: the buttons its result set allows, its check marks.
    void pmColumnsPopup();
    // A column button was clicked (its check state has toggled) in the menu that is open.
    void bbShowLastNameClick(int tag);

    TfrmMain& window_;
    TResultsTabs& tabs_;
    QMenu* defaultSetMenu_;
    // The column buttons by tag, the column they stand for. (The columns' names stay out of
    // this header: the code tab's columns share some of them.)
    std::vector<QAction*> buttons_;
};

#pragma once
// A main window over a program folder built for the results tests, on the regions of the search
// tests: Belarus with the directories of Minsk (names and addresses, 7-digit numbers), Brest
// (numbers only) and Zhodino (the town is the only part), and what a user does around the
// results tabs.

#include <QPoint>
#include <QString>
#include <memory>

#include "app/frame/mainform.h"
#include "tests/app/searchwindow.h"
#include "tests/support/maindatafixture.h"

class QAction;
class QMenu;
class TfrmResults;

class ResultsWindow {
public:
    static constexpr int kMinsk = 1, kBrest = 2, kZhodino = 3;

    ResultsWindow();
    ~ResultsWindow();

    TfrmMain& Window() { return *window_; }
    // Chooses the directory of region `id` in the tree, types `phone` and presses Find: a tab of
    // all its entries (with that phone).
    TfrmResults& SearchAll(int id, const QString& phone = {});
    TfrmResults* Active();
    // Clicks the command's button in the status bar's column toolbar.
    void ClickColumnsButton(QAction* action);
    // Right-clicks the active tab's column headers; the columns menu opens.
    void RightClickHeader();
    // Clicks `action` in the open `menu`.
    static void ClickInMenu(QMenu* menu, QAction* action);
    // Right-clicks the tab bar at `position` (in the bar's coordinates).
    void RightClickTabBar(const QPoint& position);
    // Moves the mouse over the tab bar to `position`.
    void HoverTabBar(const QPoint& position);
    QPoint TabCentre(int index);
    // The information pane's paragraphs.
    QStringList InfoLines();

private:
    ScopedMainData data_{kSearchPlan};
    std::unique_ptr<TfrmMain> window_;
};

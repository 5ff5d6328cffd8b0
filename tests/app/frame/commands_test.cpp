// What the bars and menus offer enabled runs something: a command whose work is not built yet
// stays disabled.

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/frame/mainform.h"
#include "app/widgets/command.h"
#include "app/widgets/ribbon.h"
#include "app/widgets/statusbar.h"
#include "engine/regions/regioncache.h"
#include "tests/app/searchwindow.h"
#include "tests/app/windowtest.h"

namespace {

// The actions of the ribbon (its groups, quick access bar and application menu), of the
// window's menus and of the status bar.
QSet<QAction*> OfferedActions(TfrmMain& window) {
    QSet<QAction*> actions;
    for (QWidget* bar : std::initializer_list<QWidget*>{window.barRibbon, window.barStatus}) {
        for (const QToolButton* button : bar->findChildren<QToolButton*>())
            if (button->defaultAction()) actions.insert(button->defaultAction());
        for (const QToolBar* toolbar : bar->findChildren<QToolBar*>())
            for (QAction* action : toolbar->actions()) actions.insert(action);
    }
    for (const QMenu* menu : window.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        for (QAction* action : menu->actions()) actions.insert(action);
    return actions;
}

// The names of the offered actions that are enabled with nothing behind them.
std::string EnabledWithoutCommand(TfrmMain& window) {
    QStringList names;
    for (const QAction* action : OfferedActions(window))
        if (action->isEnabled() && !action->isSeparator() && !HasCommand(action))
            names << action->objectName();
    names.sort();
    return names.join(u' ').toStdString();
}

TEST(CommandsTest, EveryEnabledCommandRunsSomethingAfterASearch) {
    SearchWindow search;
    TfrmMain& window = search.Window();
    EXPECT_EQ(EnabledWithoutCommand(window), "") << "at start";

    search.ChooseByClick(SearchWindow::IndexOfRegion(SearchWindow::kMinsk));
    search.Type("bbeditStreet", "Lenina");
    search.ClickInRibbon(window.bbFind);
    ASSERT_EQ(window.pcResults->count(), 1);
    EXPECT_EQ(EnabledWithoutCommand(window), "") << "with one row selected";
}

}  // namespace

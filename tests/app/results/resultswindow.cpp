#include "tests/app/results/resultswindow.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeView>

#include "app/results/resultsform.h"
#include "app/results/resultstabs.h"
#include "app/search/directorytree.h"
#include "app/search/queryfields.h"
#include "engine/address/addressfactory.h"
#include "engine/regions/regioncache.h"
#include "tests/app/windowtest.h"
#include "tests/support/directoryfixture.h"

ResultsWindow::ResultsWindow() {
    const TempFolder& folder = data_.Program().Folder();
    CreatorOptions seven;
    seven.digits = 7;
    WriteDirectory(folder.File("Data/37517.dat"),
                   {Item(123456, "Ivanov", "Ivan", "Petrovich", "Minsk", "Lenina", 12, "A", 5),
                    Item(2345678, "Petrov", "Petr", "", "Minsk", "Mira", 2),
                    Item(3456789, "Adamov", "Adam", "", "Minsk", "Lenina", 3),
                    Item(4567890, "Borisov", "", "", "Minsk", "Mira", 7)},
                   seven);
    CreatorOptions six;
    six.digits = 6;
    WriteDirectory(folder.File("Data/375162.dat"), {Item(123456), Item(234567)}, six);
    WriteDirectory(folder.File("Data/375159.dat"), {Item(345678, "", "", "", "Zhodino")}, six);
    StartAddressFormatting();
    window_ = std::make_unique<TfrmMain>();
    window_->resize(1000, 700);
    window_->show();
    ProcessEvents();
}

ResultsWindow::~ResultsWindow() {
    window_.reset();
    StopAddressFormatting();
}

TfrmResults& ResultsWindow::SearchAll(int id, const QString& phone) {
    int index = -1;
    for (int i = 0; i < RegionCount(); ++i)
        if (GetRegion(i)->Id() == id) index = i;
    window_->DirectoryTree->FocusRecord(index);
    QTest::keyClick(window_->tlRegions, Qt::Key_Return);
    QLineEdit* edit = QueryEdit(*window_, "bbeditPhone");
    edit->clear();
    QTest::keyClicks(edit, phone);
    window_->bbFind->trigger();
    ProcessEvents();
    return *Active();
}

TfrmResults* ResultsWindow::Active() { return window_->ResultsTabs->GetActiveResults(); }

void ResultsWindow::ClickColumnsButton(QAction* action) {
    QWidget* button = window_->barColumns->widgetForAction(action);
    QTest::mouseClick(button, Qt::LeftButton);
}

void ResultsWindow::RightClickHeader() {
    QWidget* header = Active()->tvResults->horizontalHeader()->viewport();
    const QPoint at(header->width() / 2, header->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, header->mapToGlobal(at));
    QCoreApplication::sendEvent(header, &event);
}

void ResultsWindow::ClickInMenu(QMenu* menu, QAction* action) {
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

void ResultsWindow::RightClickTabBar(const QPoint& position) {
    QTabBar* bar = window_->pcResults->tabBar();
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, bar->mapToGlobal(position));
    QCoreApplication::sendEvent(bar, &event);
}

void ResultsWindow::HoverTabBar(const QPoint& position) {
    QTabBar* bar = window_->pcResults->tabBar();
    QMouseEvent event(QEvent::MouseMove, position, bar->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &event);
}

QPoint ResultsWindow::TabCentre(int index) { return window_->pcResults->tabBar()->tabRect(index).center(); }

QStringList ResultsWindow::InfoLines() {
    QStringList lines;
    for (QTextBlock block = window_->rvInfo->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

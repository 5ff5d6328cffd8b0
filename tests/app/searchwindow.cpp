/*
 * Builds the program folder and main window for the search tests and works that window with
 * simulated keys and clicks. The directory files and address formatting are set up before the
 * window is created, and the window goes first on the way down. Methods that choose a directory
 * take a region cache index, as IndexOfRegion returns it, and reach the row through DirectoryTree.
 */
#include "tests/app/searchwindow.h"

#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

#include "app/search/directorytree.h"
#include "app/search/queryfields.h"
#include "app/search/regionsdatasource.h"
#include "app/widgets/messageballoon.h"
#include "app/widgets/ribbon.h"
#include "engine/address/addressfactory.h"
#include "engine/regions/regioncache.h"
#include "tests/support/directoryfixture.h"

void WriteMinskAndBrest(const TempFolder& folder) {
    CreatorOptions seven;
    // Must match the length of the numbers written: seven digits for Minsk, six for Brest.
    seven.digits = 7;
    WriteDirectory(folder.File("Data/37517.dat"),
                   {Item(1234567, "Ivanov", "Ivan", "", "Minsk", "Lenina", 1),
                    Item(2345678, "Petrov", "Petr", "", "Minsk", "Mira", 2),
                    Item(3456789, "Ivanova", "Anna", "", "Minsk", "Lenina", 3)},
                   seven);
    CreatorOptions six;
    six.digits = 6;
    WriteDirectory(folder.File("Data/375162.dat"), {Item(123456), Item(234567)}, six);
}

SearchWindow::SearchWindow(const std::function<void(const TempFolder&)>& beforeWindow) {
    const TempFolder& folder = data_.Program().Folder();
    WriteMinskAndBrest(folder);
    CreatorOptions six;
    six.digits = 6;
    WriteDirectory(folder.File("Data/375159.dat"), {Item(345678, "Sidorov")}, six);
    StartAddressFormatting();
    // The default argument is an empty std::function, and calling that would throw.
    if (beforeWindow) beforeWindow(folder);
    window_ = std::make_unique<TfrmMain>();
}

SearchWindow::~SearchWindow() {
    // The window would otherwise be destroyed only after this body, when address formatting has
    // already stopped. data_ is declared first and so outlives both.
    window_.reset();
    StopAddressFormatting();
}

int SearchWindow::IndexOfRegion(int id) {
    for (int i = 0; i < RegionCount(); ++i)
        if (GetRegion(i)->Id() == id) return i;
    return -1;
}

void SearchWindow::ChooseByEnter(int record) {
    window_->DirectoryTree->FocusRecord(record);
    QTest::keyClick(window_->tlRegions, Qt::Key_Return);
}

void SearchWindow::ChooseByClick(int record) {
    window_->DirectoryTree->bbRegions->click();
    QTreeView* tree = window_->tlRegions;
    const QModelIndex index = window_->DirectoryTree->DataSource->IndexOfRecord(record);
    // The row has to be scrolled into view first, because visualRect gives its place in the
    // viewport and the click is sent to that point.
    tree->scrollTo(index);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
}

void SearchWindow::ChooseByTyping(const QString& name) {
    window_->DirectoryTree->bbRegions->click();
    QTest::keyClicks(window_->tlRegions, name);
    QTest::keyClick(window_->tlRegions, Qt::Key_Return);
}

void SearchWindow::Type(const char* edit, const QString& text) {
    QTest::keyClicks(QueryEdit(*window_, edit), text);
}

// The leading "::" picks the free function; without it the name would find this method, which
// takes one argument.
void SearchWindow::ClickInRibbon(QAction* command) { ::ClickInRibbon(*window_, command); }

void ClickInRibbon(TfrmMain& window, QAction* command) {
    for (QToolButton* button : window.barRibbon->findChildren<QToolButton*>()) {
        // A command may have other tool buttons elsewhere, so only one that sits directly in a
        // ribbon group counts.
        if (button->defaultAction() == command &&
            qobject_cast<TRibbonGroup*>(button->parentWidget())) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no ribbon button for " << command->objectName().toStdString();
}

void SearchWindow::ClickRecentQuery(int row) {
    QTest::mouseClick(window_->barRibbon->ApplicationButton(), Qt::LeftButton);
    QListWidget* pane = window_->pmApp->ExtraPane();
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {},
                      pane->visualItemRect(pane->item(row)).center());
}

namespace {

QString BalloonLabel(const TfrmMain& window, const char* label) {
    QDialog* balloon = window.Assistant->Balloon();
    // Gives an empty text when there is no balloon or it is not showing, which the tests read as
    // "no message".
    return balloon && window.Assistant->IsShowing()
               ? balloon->findChild<QLabel*>(QLatin1String(label))->text()
               : QString();
}

}  // namespace

QString SearchWindow::BalloonTitle() const { return BalloonLabel(*window_, "title"); }

QString SearchWindow::BalloonText() const { return BalloonLabel(*window_, "text"); }

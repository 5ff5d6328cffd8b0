/*
 * Sets up a program folder with directory files, shows the main window over it and drives the
 * corrections commands through simulated mouse and key events. The wizard and its questions are
 * modal, so a click that opens one returns only after it closes; whatever has to act on it is
 * armed before that click. RunWizard wraps this pattern, and the page helpers run inside its
 * callback. Outcomes are read from the window (menu entries, tabs, balloon) or from SaveData
 * through the engine.
 */
#include "tests/app/corrections/correctionswindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

#include "app/corrections/correctorform.h"
#include "app/corrections/corrwizardform.h"
#include "app/search/directorytree.h"
#include "app/search/queryfields.h"
#include "app/widgets/messageballoon.h"
#include "engine/address/addressfactory.h"
#include "engine/corrections/corrector.h"
#include "engine/regions/regioncache.h"
#include "tests/app/searchwindow.h"
#include "tests/app/windowtest.h"
#include "tests/support/directoryfixture.h"

// The files are written before the window is constructed, so it starts with the complete set.
// `data_` is declared before `window_`, so the folder exists here and also outlives the window.
CorrectionsWindow::CorrectionsWindow() {
    const TempFolder& folder = data_.Program().Folder();
    CreatorOptions eight;
    eight.digits = 8;
    WriteDirectory(folder.File("Data/37517.8.dat"), {Item(81234567, "Novikov")}, eight);
    WriteMinskAndBrest(folder);
    CreatorOptions five;
    five.digits = 5;
    WriteDirectory(folder.File("Data/375159.dat"), {Item(12345, "Sidorov"), Item(23456, "Orlov")}, five);
    StartAddressFormatting();
    window_ = std::make_unique<TfrmMain>();
    window_->show();
}

CorrectionsWindow::~CorrectionsWindow() {
    // As at the program's end: the window goes first, then the correctors it left.
    window_.reset();
    // `Correctors` is global, and tests count its entries from zero, so one left here would spoil
    // the next test.
    FreeListedCorrectors();
    StopAddressFormatting();
}

QString CorrectionsWindow::ProgramFile(const QString& relative) const {
    return data_.Program().Folder().Path() + relative;
}

// The callback is armed first because the ribbon click blocks while the wizard is open. That
// blocking also keeps the captured references valid.
void CorrectionsWindow::RunWizard(const std::function<void(TfrmWizard&)>& drive) {
    bool driven = false;
    WhenModal([&](QWidget* modal) {
        auto* wizard = qobject_cast<TfrmWizard*>(modal);
        // A failed ASSERT leaves only this lambda; `driven` then stays false, and the check after
        // the click fails as well.
        ASSERT_NE(wizard, nullptr);
        driven = true;
        drive(*wizard);
        // A wizard that `drive` left open would keep the ribbon click from returning.
        if (wizard->isVisible()) wizard->reject();
    });
    ClickInRibbon(*window_, window_->bbWizard);
    EXPECT_TRUE(driven);
}

void CorrectionsWindow::FocusNode(TfrmWizard& wizard, const QString& text) {
    // Column 1 holds the node text. The search is recursive because file nodes are children of
    // region nodes, and exact so that "37517.dat" does not also find "37517.8.dat".
    const QList<QTreeWidgetItem*> nodes = wizard.tlDataFiles->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 1);
    ASSERT_EQ(nodes.size(), 1) << text.toStdString();
    QTreeWidget* tree = wizard.tlDataFiles;
    // The item needs an expanded parent and a place inside the viewport, or its rectangle would
    // give no point to click.
    tree->expandAll();
    tree->scrollToItem(nodes[0]);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(nodes[0]).center());
}

void CorrectionsWindow::ClickNext(TfrmWizard& wizard) {
    QAbstractButton* next = wizard.button(QWizard::NextButton);
    ASSERT_TRUE(next->isVisible() && next->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
}

void CorrectionsWindow::ClickFinish(TfrmWizard& wizard) {
    QAbstractButton* finish = wizard.button(QWizard::FinishButton);
    ASSERT_TRUE(finish->isVisible() && finish->isEnabled());
    QTest::mouseClick(finish, Qt::LeftButton);
}

void CorrectionsWindow::DeleteByWizard(const QString& node, const QString& phoneCondition) {
    RunWizard([&](TfrmWizard& wizard) {
        FocusNode(wizard, node);
        QTest::mouseClick(wizard.rbtnDelete, Qt::LeftButton, {}, QPoint(8, wizard.rbtnDelete->height() / 2));
        ClickNext(wizard);
        QTest::keyClicks(wizard.rowPhone, phoneCondition);
        ClickFinish(wizard);
    });
}

// Takes one page more than a deletion: the node and kind, then the condition, then the new values.
void CorrectionsWindow::UpdatePhonesByWizard(const QString& node, const QString& phoneCondition,
                                             const QString& mask) {
    RunWizard([&](TfrmWizard& wizard) {
        FocusNode(wizard, node);
        QTest::mouseClick(wizard.rbtnEdit, Qt::LeftButton, {}, QPoint(8, wizard.rbtnEdit->height() / 2));
        ClickNext(wizard);
        QTest::keyClicks(wizard.rowPhone, phoneCondition);
        ClickNext(wizard);
        // Ticked before typing, since a disabled edit would drop the keys.
        QTest::mouseClick(wizard.chkPhone, Qt::LeftButton);
        QTest::keyClicks(wizard.editPhoneNew, mask);
        // Armed before Finish, whose click does not return while the question is open. Use this
        // helper only with a mask longer than the file's numbers; otherwise the watch stays on and
        // may answer a later balloon.
        AnswerBalloon(mrYes);
        ClickFinish(wizard);
    });
}

void CorrectionsWindow::ClickQuickAccess(QAction* command) {
    QTest::mouseClick(window_->barQuick->widgetForAction(command), Qt::LeftButton);
}

void CorrectionsWindow::ClickMenuEntry(QMenu* menu, QAction* entry) {
    // popup() returns at once, unlike exec(), so the click can follow; the menu must be shown for
    // the entry's geometry to be of use.
    menu->popup(QPoint(0, 0));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

// A hidden entry counts as none, so a null result does not prove that the action is gone from the
// menu.
QAction* CorrectionsWindow::SaveListEntry(const QString& fileName) const {
    for (QAction* entry : window_->bbSave->menu()->actions())
        if (entry->text() == fileName && entry->isVisible()) return entry;
    return nullptr;
}

TfrmCorrector* CorrectionsWindow::CorrectorList(int index) const {
    // An index out of range gives a null page, and so a null result.
    QWidget* page = window_->pcCorrections->widget(index);
    return page ? page->findChild<TfrmCorrector*>() : nullptr;
}

namespace {

// `label` is the object name of a label in the balloon. The result is empty when no balloon is
// showing, which lets a test check that no message came.
QString BalloonLabel(const TfrmMain& window, const char* label) {
    QDialog* balloon = window.Assistant->Balloon();
    return balloon && window.Assistant->IsShowing() ? balloon->findChild<QLabel*>(QLatin1String(label))->text()
                                                    : QString();
}

}  // namespace

QString CorrectionsWindow::BalloonTitle() const { return BalloonLabel(*window_, "title"); }

QString CorrectionsWindow::BalloonText() const { return BalloonLabel(*window_, "text"); }

// Returns at once, so a non-null `text` must stay valid until the button is pressed.
void CorrectionsWindow::AnswerBalloon(int result, QString* text) {
    // The balloon shows over the wizard, which is modal too: the first modal window with such
    // a button is the balloon.
    auto* timer = new QTimer;
    timer->setInterval(10);
    // A balloon that never comes stops the watch after a while, so no later test is answered.
    auto ticks = std::make_shared<int>(0);
    // The lambda can't change its own copies, so the tick count lives behind a shared pointer.
    // With 10 ms ticks the limit of 500 is about five seconds.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, result, ticks, text] {
        QWidget* modal = QApplication::activeModalWidget();
        QAbstractButton* button = modal ? ButtonWithResult(modal, result) : nullptr;
        if (++*ticks > 500) {
            timer->stop();
            timer->deleteLater();
        } else if (button != nullptr && button->isVisible()) {
            // The timer stops before the click, as the click may run events in which another tick
            // would press again. The text is read first, while the balloon is still there.
            timer->stop();
            timer->deleteLater();
            if (text != nullptr) *text = modal->findChild<QLabel*>(QStringLiteral("text"))->text();
            button->click();
        }
    });
    timer->start();
}

void CorrectionsWindow::Search(const QString& region, const char* edit, const QString& text) {
    // The region's index also serves as the tree's record number. An unknown name adds a failure
    // instead of searching in whatever region was chosen before.
    for (int i = 0; i < RegionCount(); ++i) {
        if (GetRegion(i)->GetDisplayName() != region) continue;
        window_->DirectoryTree->FocusRecord(i);
        QTest::keyClick(window_->tlRegions, Qt::Key_Return);
        QTest::keyClicks(QueryEdit(*window_, edit), text);
        ClickInRibbon(*window_, window_->bbFind);
        return;
    }
    ADD_FAILURE() << "no region " << region.toStdString();
}

std::vector<TPhoneItem> CorrectionsWindow::SavedItems(const QString& fileName) const {
    // Opens the file anew from disk, so the result does not depend on what the window holds in
    // memory.
    const IPtr<TDataFile> file = TDataFile::CreateDataFile(ProgramFile("SaveData/" + fileName));
    return ReadItems(*file);
}

bool CorrectionsWindow::Saved(const QString& fileName) const {
    return QFile::exists(ProgramFile("SaveData/" + fileName));
}

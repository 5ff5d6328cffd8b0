// The record commands on a results tab: their enabling, adding, editing and deleting entries,
// editing and deleting all entries found, and the Delete key; each save read back from SaveData.

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "app/corrections/correctorform.h"
#include "app/corrections/corrwizardform.h"
#include "app/results/resultsform.h"
#include "app/results/resultstabs.h"
#include "app/widgets/gridview.h"
#include "engine/corrections/corrector.h"
#include "tests/app/corrections/correctionswindow.h"
#include "tests/app/searchwindow.h"
#include "tests/app/windowtest.h"

namespace {

// The tests search to open a results tab, give a command, then check the shared Correctors list
// for what was queued. Where the outcome on disk matters, SaveAll comes before SavedItems, since
// the corrections reach the files by that save.
class RecordCommandsTest : public ::testing::Test {
protected:
    // Runs `drive` on the wizard that `command` opens.
    void RunCommandWizard(QAction* command, const std::function<void(TfrmWizard&)>& drive) {
        // An ASSERT inside the lambda leaves only the lambda, so this flag tells the test whether
        // the wizard was really reached. The handler is registered before the click because the
        // modal wizard has to be driven while the click is still being handled.
        bool driven = false;
        WhenModal([&](QWidget* modal) {
            auto* wizard = qobject_cast<TfrmWizard*>(modal);
            ASSERT_NE(wizard, nullptr);
            driven = true;
            // The wizard opens straight on the values page, and with Next hidden it is the only
            // step.
            EXPECT_EQ(wizard->currentPage(), wizard->wpValues);
            EXPECT_FALSE(wizard->button(QWizard::NextButton)->isVisible());
            drive(*wizard);
            // If `drive` left the wizard open, for example after a failed ASSERT, it is closed
            // here so that the modal dialog cannot hold up the test.
            if (wizard->isVisible()) wizard->reject();
        });
        ClickInRibbon(window_, command);
        EXPECT_TRUE(driven);
    }
    // Works through key events because QLineEdit emits textEdited for typed input but not for
    // setText.
    static void Retype(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    void SaveAll() { corrections_.ClickQuickAccess(window_.bbSaveAll); }
    TfrmResults* ActiveTab() { return window_.ResultsTabs->GetActiveResults(); }

    // Members are initialised in the order declared: window_ is bound to the window of
    // corrections_, and commands_ copies action pointers out of window_. Reordering them would
    // read members not yet set.
    CorrectionsWindow corrections_;
    TfrmMain& window_ = corrections_.Window();
    const std::array<QAction*, 5> commands_{window_.bbAddRecord, window_.bbEditRecord, window_.bbDeleteRecord,
                                            window_.bbEditAllRecords, window_.bbDeleteAllRecords};
};

TEST_F(RecordCommandsTest, TheCommandsComeWithAResultsTab) {
    for (QAction* command : commands_) EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    corrections_.Search("Minsk", "bbeditLastName", "Petrov");
    ASSERT_NE(ActiveTab(), nullptr);
    for (QAction* command : commands_) EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
}

TEST_F(RecordCommandsTest, AnAddedEntryGoesToTheFileOfTheFirstHit) {
    corrections_.Search("Minsk", "bbeditLastName", "Petrov");
    RunCommandWizard(window_.bbAddRecord, [](TfrmWizard& wizard) {
        // With the box hidden, the new values can be typed straight into the edits; no field has
        // to be ticked first.
        EXPECT_TRUE(wizard.chkLastName->isHidden());
        QTest::keyClicks(wizard.editPhoneNew, "7654321");
        QTest::keyClicks(wizard.editLastNameNew, "Novak");
        CorrectionsWindow::ClickFinish(wizard);
    });
    ASSERT_EQ(Correctors.size(), 1u);
    EXPECT_EQ(window_.pcCorrections->tabText(0).toStdString(), "37517.dat");
    SaveAll();
    const std::vector<TPhoneItem> saved = corrections_.SavedItems("37517.dat");
    // The file starts with three entries, so an added one makes four and stands last.
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved.back().Phone, 7654321u);
    EXPECT_EQ(saved.back().LastName.toStdString(), "Novak");
}

TEST_F(RecordCommandsTest, EditingAnEntryShowsItsValuesAndChangesOnlyIt) {
    corrections_.Search("Minsk", "bbeditLastName", "Petrov");
    RunCommandWizard(window_.bbEditRecord, [](TfrmWizard& wizard) {
        EXPECT_EQ(wizard.editPhoneNew->text().toStdString(), "2345678");
        EXPECT_EQ(wizard.editLastNameNew->text().toStdString(), "Petrov");
        EXPECT_EQ(wizard.editStreetNew->text().toStdString(), "Mira");
        // For a single entry the box is already ticked and the edit enabled, unlike when editing
        // all entries, where the test has to tick the box itself.
        EXPECT_TRUE(wizard.chkLastName->isChecked());
        EXPECT_TRUE(wizard.editLastNameNew->isEnabled());
        Retype(wizard.editLastNameNew, "Petrova");
        CorrectionsWindow::ClickFinish(wizard);
    });
    ASSERT_EQ(Correctors.size(), 1u);
    QAbstractItemModel* rows = corrections_.CorrectorList(0)->tvCorrections->model();
    EXPECT_EQ(rows->index(0, 0).data().toString().toStdString(), "Update");
    // The correction finds its entry by position, counted from zero: Petrov is the second entry of
    // the file, hence record 1, and is read back as saved[1].
    EXPECT_EQ(rows->index(0, 1).data().toString().toStdString(), "record 1");
    SaveAll();
    const std::vector<TPhoneItem> saved = corrections_.SavedItems("37517.dat");
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].LastName.toStdString(), "Ivanov");
    EXPECT_EQ(saved[1].Phone, 2345678u);
    EXPECT_EQ(saved[1].LastName.toStdString(), "Petrova");
    EXPECT_EQ(saved[1].Street.toStdString(), "Mira");
    EXPECT_EQ(saved[1].Building, 2);
    EXPECT_EQ(saved[2].LastName.toStdString(), "Ivanova");
}

TEST_F(RecordCommandsTest, DeletingSelectedRowsOfTwoFilesAsksFirstAndShowsTheLastRowsFileLast) {
    corrections_.Search("Minsk", "bbeditPhone", "1");
    TfrmResults* tab = ActiveTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->Results()->Count(), 3);  // 1234567, and 12345 of the file Minsk lists twice
    ClickInRibbon(window_, window_.bbSelectAll);
    QString question;
    // The answer is set up before the click that raises the question. Answering No must leave
    // Correctors empty, so the later count of two comes from the second click alone.
    CorrectionsWindow::AnswerBalloon(mrNo, &question);
    ClickInRibbon(window_, window_.bbDeleteRecord);
    EXPECT_EQ(question.toStdString(), "Do you really want to delete selected records?");
    EXPECT_TRUE(Correctors.empty());

    CorrectionsWindow::AnswerBalloon(mrYes);
    ClickInRibbon(window_, window_.bbDeleteRecord);
    // Three selected rows give two correctors, because the two rows for 12345 belong to the same
    // file.
    ASSERT_EQ(Correctors.size(), 2u);
    EXPECT_EQ(window_.pcCorrections->count(), 2);
    IPtr<IDataFile> lastFile;
    int lastRecord = 0;
    // GetHit turns a row of the results into its file and record. Only the file matters here: its
    // page must be the current one after the command.
    tab->Results()->GetHit(tab->gridResults->SelectedRecords().back(), lastFile, lastRecord);
    EXPECT_EQ(window_.pcCorrections->tabText(window_.pcCorrections->currentIndex()),
              QFileInfo(lastFile->FileName()).fileName());
    SaveAll();
    // The three entries of this file lose only 1234567, leaving two.
    EXPECT_EQ(corrections_.SavedItems("37517.dat").size(), 2u);
    EXPECT_EQ(corrections_.SavedItems("375159.dat").size(), 1u);
}

TEST_F(RecordCommandsTest, EditingAllEntriesCorrectsEveryFileTheSearchListedEvenWithoutHits) {
    corrections_.Search("Belarus", "bbeditLastName", "Ivanov");
    TfrmResults* tab = ActiveTab();
    ASSERT_NE(tab, nullptr);
    const int listed = tab->Results()->DataFileCount();
    ASSERT_EQ(listed, 5);
    RunCommandWizard(window_.bbEditAllRecords, [](TfrmWizard& wizard) {
        EXPECT_FALSE(wizard.chkLastName->isChecked());
        EXPECT_FALSE(wizard.chkPhone->isEnabled());
        // Ticking the box is what puts the last name into the correction; it starts unticked
        // because the entries found share no single set of old values to show.
        QTest::mouseClick(wizard.chkLastName, Qt::LeftButton);
        Retype(wizard.editLastNameNew, "Ivanoff");
        CorrectionsWindow::ClickFinish(wizard);
    });
    // The corrections are summed over the correctors, since one corrector can hold several. The
    // sum must equal the number of files listed, five, and not the number of hits.
    int corrections = 0;
    for (const TCorrector* corrector : Correctors) {
        corrections += corrector->Count();
        for (int i = 0; i < corrector->Count(); ++i) {
            EXPECT_EQ(corrector->GetItem(i).GetKind(), ckUpdate);
            // The condition comes from the search query, not from a record number, so the same
            // correction can apply to any listed file.
            EXPECT_EQ(corrector->GetItem(i).GetConditionText().toStdString(), "last name Ivanov");
        }
    }
    EXPECT_EQ(corrections, listed);
    SaveAll();
    const std::vector<TPhoneItem> minsk = corrections_.SavedItems("37517.dat");
    ASSERT_EQ(minsk.size(), 3u);
    // Ivanov at index 0 is changed while Ivanova at index 2 stays, which shows that the condition
    // compares the whole name and not its beginning.
    EXPECT_EQ(minsk[0].LastName.toStdString(), "Ivanoff");
    EXPECT_EQ(minsk[2].LastName.toStdString(), "Ivanova");
    EXPECT_EQ(corrections_.SavedItems("375162.dat").size(), 2u);
}

TEST_F(RecordCommandsTest, DeletingAllEntriesAsksFirstAndCorrectsEveryListedFileByTheQuery) {
    corrections_.Search("Minsk", "bbeditLastName", "Ivanov");
    CorrectionsWindow::AnswerBalloon(mrNo);
    ClickInRibbon(window_, window_.bbDeleteAllRecords);
    EXPECT_TRUE(Correctors.empty());
    QString question;
    CorrectionsWindow::AnswerBalloon(mrYes, &question);
    ClickInRibbon(window_, window_.bbDeleteAllRecords);
    EXPECT_EQ(question.toStdString(), "Do you really want to delete all records in the window?");
    int corrections = 0;
    for (const TCorrector* corrector : Correctors) corrections += corrector->Count();
    // As with editing, there is one deletion by condition for each file listed.
    EXPECT_EQ(corrections, ActiveTab()->Results()->DataFileCount());
    SaveAll();
    const std::vector<TPhoneItem> minsk = corrections_.SavedItems("37517.dat");
    // Of Ivanov, Petrov and Ivanova the first goes, so Petrov moves from index 1 to 0 and two
    // entries remain.
    ASSERT_EQ(minsk.size(), 2u);
    EXPECT_EQ(minsk[0].LastName.toStdString(), "Petrov");
}

TEST_F(RecordCommandsTest, TheDeleteKeyOverTheResultsDeletesTheSelectedEntry) {
    corrections_.Search("Minsk", "bbeditLastName", "Petrov");
    QTableView* grid = ActiveTab()->tvResults;
    // A widget has keyboard focus only in the active window, so this precedes the click and the
    // key press.
    QApplication::setActiveWindow(&window_);
    // Mouse events of a table go to its viewport, and visualRect gives the cell in viewport
    // coordinates.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
    QString question;
    CorrectionsWindow::AnswerBalloon(mrYes, &question);
    QTest::keyClick(grid, Qt::Key_Delete);
    // One selected row gives the singular "record"; several give "records".
    EXPECT_EQ(question.toStdString(), "Do you really want to delete selected record?");
    ASSERT_EQ(Correctors.size(), 1u);
    // Row 0 of the grid is record 1 of the file: the condition uses the place in the file, not in
    // the results.
    EXPECT_EQ(Correctors[0]->GetItem(0).GetConditionText().toStdString(), "record 1");
}

}  // namespace

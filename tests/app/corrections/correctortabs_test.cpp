// The corrections tabs: a tab and a save-list entry per corrector, deleting corrections, saving
// one corrector or all of them into SaveData (read back with the engine), the extra-digits
// dialog, and what a failed save leaves.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/corrections/correctorform.h"
#include "app/corrections/correctortabs.h"
#include "app/corrections/newdigitsform.h"
#include "engine/corrections/corrector.h"
#include "tests/app/corrections/correctionswindow.h"
#include "tests/app/windowtest.h"
#include "tests/support/directoryfixture.h"

namespace {

// Keeps the order of the file, so comparing with a `Phone` list checks the order of the saved
// records too.
std::vector<std::uint32_t> Phones(const std::vector<TPhoneItem>& items) {
    std::vector<std::uint32_t> phones;
    for (const TPhoneItem& item : items) phones.push_back(item.Phone);
    return phones;
}

// Drops the folder, which differs from run to run because the program folder is temporary.
std::string NameOf(const TCorrector* corrector) {
    return QFileInfo(corrector->DataFile->FileName()).fileName().toStdString();
}

using Phone = std::vector<std::uint32_t>;

// A click on the round mark of a choice, which a click in the middle of a wide one would miss.
void ClickChoice(QRadioButton* choice) { QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2)); }

class CorrectorTabsTest : public ::testing::Test {
protected:
    // A missing entry ends only this helper, not the calling test, which goes on to its own
    // checks.
    void SaveFromList(const QString& fileName) {
        QAction* entry = corrections_.SaveListEntry(fileName);
        ASSERT_NE(entry, nullptr) << fileName.toStdString();
        CorrectionsWindow::ClickMenuEntry(window_.bbSave->menu(), entry);
    }
    // Runs `answer` on the extra-digits dialog once it shows.
    static void WhenNewDigitsAsked(std::function<void(TfrmNewDigits&)> answer) {
        // `answer` is copied because this function returns before the dialog shows. What the
        // answer itself captures by reference must live until the save has run.
        WhenModal([answer](QWidget* modal) {
            auto* dialog = qobject_cast<TfrmNewDigits*>(modal);
            ASSERT_NE(dialog, nullptr);
            answer(*dialog);
            // Closes a dialog the answer left open, or the save waiting for it would never go on.
            if (dialog->isVisible()) dialog->reject();
        });
    }

    CorrectionsWindow corrections_;
    // Must stay below `corrections_`: members are initialized in order of declaration, and this
    // reference is taken from it.
    TfrmMain& window_ = corrections_.Window();
};

// Minsk lists four files here, 375159.dat being two of them, yet only three correctors result: the
// second listing adds another correction to the corrector that exists already. That is why its
// count is 2 and that of 37517.dat is 1.
TEST_F(CorrectorTabsTest, DeletingOnARegionNodeCorrectsEveryFileOfItsDirectoriesAndATwiceListedFileTwice) {
    corrections_.DeleteByWizard("Minsk", "1");
    // Minsk lists its files in the order of discovery, Borovlyany's twice.
    ASSERT_EQ(Correctors.size(), 3u);
    EXPECT_EQ(NameOf(Correctors[0]), "375159.dat");
    EXPECT_EQ(Correctors[0]->Count(), 2);
    // This file gets a corrector although its one number, 81234567, does not begin with 1. The
    // correction holds the condition "phone 1", not a list of the records found.
    EXPECT_EQ(NameOf(Correctors[1]), "37517.8.dat");
    EXPECT_EQ(NameOf(Correctors[2]), "37517.dat");
    EXPECT_EQ(Correctors[2]->Count(), 1);
    ASSERT_EQ(window_.pcCorrections->count(), 3);
    // The tab of the corrector made last is the current one.
    EXPECT_EQ(window_.pcCorrections->tabText(window_.pcCorrections->currentIndex()).toStdString(), "37517.dat");
    for (const char* name : {"37517.dat", "37517.8.dat", "375159.dat"})
        EXPECT_NE(corrections_.SaveListEntry(name), nullptr) << name;
    EXPECT_TRUE(window_.bbSave->isEnabled());
    EXPECT_TRUE(window_.bbSaveAll->isEnabled());
    // Tab 2 belongs to 37517.dat, as tabs follow the order of `Correctors`. The columns are the
    // kind, the condition and the new data, which a deletion leaves empty.
    QAbstractItemModel* rows = corrections_.CorrectorList(2)->tvCorrections->model();
    ASSERT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(rows->index(0, 0).data().toString().toStdString(), "Delete");
    EXPECT_EQ(rows->index(0, 1).data().toString().toStdString(), "phone 1");
    EXPECT_EQ(rows->index(0, 2).data().toString().toStdString(), "");
}

TEST_F(CorrectorTabsTest, DeletingTheLastCorrectionByTheDeleteKeyRemovesItsTabAndEntry) {
    corrections_.DeleteByWizard("37517.dat", "1");
    ASSERT_EQ(window_.pcCorrections->count(), 1);
    QTableView* list = corrections_.CorrectorList(0)->tvCorrections;
    // Keyboard focus and window shortcuts depend on the active window, so it is activated before
    // the click and the key.
    QApplication::setActiveWindow(&window_);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 1)).center());
    EXPECT_TRUE(window_.bbDeleteCorrection->isEnabled());
    QTest::keyClick(list, Qt::Key_Delete);
    // Lets work that the key left queued finish before the checks.
    ProcessEvents();
    EXPECT_TRUE(Correctors.empty());
    EXPECT_EQ(window_.pcCorrections->count(), 0);
    EXPECT_EQ(corrections_.SaveListEntry("37517.dat"), nullptr);
    EXPECT_FALSE(window_.bbSave->isEnabled());
    EXPECT_FALSE(window_.bbSaveAll->isEnabled());
    EXPECT_FALSE(window_.bbDeleteCorrection->isEnabled());
}

TEST_F(CorrectorTabsTest, SavingFromTheListWritesTheCorrectedFileAndNamesIt) {
    corrections_.DeleteByWizard("37517.dat", "1");
    SaveFromList("37517.dat");
    // The file in Data holds 1234567, 2345678 and 3456789; the condition "1" takes out the first.
    EXPECT_EQ(Phones(corrections_.SavedItems("37517.dat")), (Phone{2345678, 3456789}));
    // The source is read again to show that a save goes to SaveData and leaves Data with its three
    // records.
    const IPtr<TDataFile> source = TDataFile::CreateDataFile(corrections_.ProgramFile("Data/37517.dat"));
    EXPECT_EQ(ReadItems(*source).size(), 3u);
    EXPECT_EQ(corrections_.BalloonTitle().toStdString(), "Information");
    EXPECT_EQ(corrections_.BalloonText().toStdString(), "File 37517.dat successfully saved in SaveData folder.");
    // The balloon is checked right after the save, but the corrector and its tab only after
    // pending events have run.
    ProcessEvents();
    EXPECT_TRUE(Correctors.empty());
    EXPECT_EQ(window_.pcCorrections->count(), 0);
    EXPECT_FALSE(window_.barProgress->isVisible());
}

TEST_F(CorrectorTabsTest, SaveAllSavesEveryCorrectorAndShowsOneMessage) {
    corrections_.DeleteByWizard("37517.dat", "1");
    corrections_.DeleteByWizard("375162.dat", "2");
    ASSERT_EQ(Correctors.size(), 2u);
    corrections_.ClickQuickAccess(window_.bbSaveAll);
    EXPECT_EQ(Phones(corrections_.SavedItems("37517.dat")), (Phone{2345678, 3456789}));
    // The condition matches from the first digit: "2" removes 234567 but keeps 123456, which has a
    // 2 further on.
    EXPECT_EQ(Phones(corrections_.SavedItems("375162.dat")), (Phone{123456}));
    // One text for both files stands in place of the message that names a single file.
    EXPECT_EQ(corrections_.BalloonText().toStdString(), "All files successfully saved in SaveData folder.");
    ProcessEvents();
    EXPECT_TRUE(Correctors.empty());
    EXPECT_EQ(window_.pcCorrections->count(), 0);
    EXPECT_FALSE(window_.bbSaveAll->isEnabled());
}

TEST_F(CorrectorTabsTest, AnEmptyCorrectorChosenInTheSaveListIsFreedWithoutAMessage) {
    corrections_.DeleteByWizard("37517.dat", "1");
    ASSERT_EQ(Correctors.size(), 1u);
    // No command leaves a listed corrector without corrections; the engine does it here.
    Correctors[0]->Delete(0);
    SaveFromList("37517.dat");
    ProcessEvents();
    EXPECT_TRUE(Correctors.empty());
    EXPECT_EQ(window_.pcCorrections->count(), 0);
    // Empty text here means that no balloon is showing. The missing file below shows that nothing
    // was written either.
    EXPECT_EQ(corrections_.BalloonText().toStdString(), "");
    EXPECT_FALSE(corrections_.Saved("37517.dat"));
}

// The mask has nine characters for seven-digit numbers, so the wizard asks about the longer mask
// and the helper answers Yes. The correction is thus accepted there and fails only when it is
// applied during the save.
TEST_F(CorrectorTabsTest, AFailedSaveKeepsTheCorrectorItsTabAndEntryAndShowsTheError) {
    // A kept mask character in front of the number leaves no number.
    corrections_.UpdatePhonesByWizard("37517.dat", "1", "##1234567");
    ASSERT_EQ(Correctors.size(), 1u);
    SaveFromList("37517.dat");
    ProcessEvents();
    ASSERT_EQ(Correctors.size(), 1u);
    // The correction itself survives too, so the user can still delete it or try the save again.
    EXPECT_EQ(Correctors[0]->Count(), 1);
    EXPECT_EQ(window_.pcCorrections->count(), 1);
    EXPECT_NE(corrections_.SaveListEntry("37517.dat"), nullptr);
    EXPECT_EQ(corrections_.BalloonTitle().toStdString(), "Error");
    // Only the presence of a text is checked; its wording may change without breaking this test.
    EXPECT_FALSE(corrections_.BalloonText().isEmpty());
    EXPECT_FALSE(corrections_.Saved("37517.dat"));
    EXPECT_FALSE(window_.barProgress->isVisible());
    // Saving disables these commands, so a failure has to enable them again just as a success
    // does.
    EXPECT_TRUE(window_.bbSave->isEnabled());
    EXPECT_TRUE(window_.bbSaveAll->isEnabled());
    EXPECT_TRUE(window_.bbWizard->isEnabled());
}

// The states are collected while the save runs and compared after it. The callback refers to local
// variables, which is fine as long as it fires before the test ends.
TEST_F(CorrectorTabsTest, WhileACorrectorSavesNothingCanChangeOrSaveItAgain) {
    corrections_.DeleteByWizard("37517.dat", "1");
    std::vector<std::pair<QString, bool>> during;
    // Runs at the first progress report of the save, which lets pending events run.
    QTimer::singleShot(0, &window_, [&] {
        for (QAction* command : {window_.bbSave, window_.bbSaveAll, window_.bbDeleteCorrection, window_.bbKeyDel,
                                 window_.bbWizard, corrections_.SaveListEntry("37517.dat")})
            during.emplace_back(command->objectName() + command->text(), command->isEnabled());
    });
    SaveFromList("37517.dat");
    // Had the callback not run, the loop below would check nothing and pass.
    ASSERT_FALSE(during.empty());
    for (const auto& [name, enabled] : during) EXPECT_FALSE(enabled) << name.toStdString();
    // Nothing is left to save by now, but the wizard must be available again.
    EXPECT_TRUE(window_.bbWizard->isEnabled());
}

TEST_F(CorrectorTabsTest, ALongerMaskAsksForAFileNamedAfterTheCorrectedOne) {
    // Seven characters for a six-digit file: each # keeps a digit of the old number, so 123456
    // becomes 9123456 and no longer fits into 375162.dat.
    corrections_.UpdatePhonesByWizard("375162.dat", "1", "9######");
    bool asked = false;
    WhenNewDigitsAsked([&](TfrmNewDigits& dialog) {
        asked = true;
        // No file of Brest has seven digits, so there is none to offer. 37517.dat does have seven,
        // but it belongs to Minsk.
        EXPECT_TRUE(dialog.rbtnExisting->isHidden());
        EXPECT_TRUE(dialog.cboxExisting->isHidden());
        EXPECT_TRUE(dialog.rbtnNew->isChecked());
        EXPECT_TRUE(dialog.editNew->isEnabled());
        // The proposed name is that of the corrected file with the new digit count put before the
        // extension.
        EXPECT_EQ(dialog.editNew->text().toStdString(), "375162.7.dat");
        EXPECT_TRUE(dialog.lblMessage->text().contains("consisting of 7 digits"));
        QTest::mouseClick(dialog.btnContinue, Qt::LeftButton);
    });
    SaveFromList("375162.dat");
    EXPECT_TRUE(asked);
    EXPECT_EQ(Phones(corrections_.SavedItems("375162.7.dat")), (Phone{9123456}));
    // The changed record moves: it is gone from the six-digit file, where only 234567 remains.
    EXPECT_EQ(Phones(corrections_.SavedItems("375162.dat")), (Phone{234567}));
}

TEST_F(CorrectorTabsTest, AnExistingFileOfTheDigitCountIsOfferedFirstAndMergedInto) {
    // Eight characters for seven-digit numbers: 1234567 becomes 91234567, which suits 37517.8.dat.
    corrections_.UpdatePhonesByWizard("37517.dat", "1", "9#######");
    WhenNewDigitsAsked([&](TfrmNewDigits& dialog) {
        EXPECT_TRUE(dialog.rbtnExisting->isChecked());
        EXPECT_EQ(dialog.cboxExisting->currentText().toStdString(), "37517.8.dat");
        EXPECT_TRUE(dialog.cboxExisting->isEnabled());
        EXPECT_FALSE(dialog.editNew->isEnabled());
        // The choices are tried in turn to show that each enables only its own field and that
        // skipping enables neither. The existing file is chosen again at the end, because the
        // checks after the save expect the merge.
        ClickChoice(dialog.rbtnNew);
        EXPECT_TRUE(dialog.editNew->isEnabled());
        EXPECT_FALSE(dialog.cboxExisting->isEnabled());
        ClickChoice(dialog.rbtnSkip);
        EXPECT_FALSE(dialog.editNew->isEnabled());
        EXPECT_FALSE(dialog.cboxExisting->isEnabled());
        ClickChoice(dialog.rbtnExisting);
        QTest::mouseClick(dialog.btnContinue, Qt::LeftButton);
    });
    SaveFromList("37517.dat");
    // The saved copy holds the file's own 81234567 beside the number that was merged in.
    EXPECT_EQ(Phones(corrections_.SavedItems("37517.8.dat")), (Phone{81234567, 91234567}));
    EXPECT_EQ(Phones(corrections_.SavedItems("37517.dat")), (Phone{2345678, 3456789}));
}

TEST_F(CorrectorTabsTest, SkipAndAbortLeaveTheNumbersOutAndTheSaveGoesOn) {
    // Both ways run in one window. The second round can repeat the first because a save leaves the
    // file in Data as it was and frees the corrector, so "1" finds 123456 again.
    for (const char* way : {"skip", "abort"}) {
        corrections_.UpdatePhonesByWizard("375162.dat", "1", "9######");
        WhenNewDigitsAsked([&](TfrmNewDigits& dialog) {
            if (QByteArray(way) == "skip") {
                ClickChoice(dialog.rbtnSkip);
                QTest::mouseClick(dialog.btnContinue, Qt::LeftButton);
            } else {
                QTest::mouseClick(dialog.btnAbort, Qt::LeftButton);
            }
        });
        SaveFromList("375162.dat");
        ProcessEvents();
        EXPECT_FALSE(corrections_.Saved("375162.7.dat")) << way;
        // 123456 is missing here as well as from any seven-digit file: leaving the new number out
        // does not bring the old one back.
        EXPECT_EQ(Phones(corrections_.SavedItems("375162.dat")), (Phone{234567})) << way;
        EXPECT_TRUE(Correctors.empty()) << way;
    }
}

TEST_F(CorrectorTabsTest, ANameWithAFolderIsRefusedAndTheDialogStaysForAnother) {
    corrections_.UpdatePhonesByWizard("375162.dat", "1", "9######");
    bool stayed = false;
    QString refusal;
    WhenNewDigitsAsked([&](TfrmNewDigits& dialog) {
        dialog.editNew->clear();
        QTest::keyClicks(dialog.editNew, "../375162.7.dat");
        // The refusal is a modal balloon over a modal dialog, so its answer is armed before
        // Continue is clicked. Its text is read before the button is pressed, since BalloonText()
        // is empty once the balloon is gone.
        WhenModal([&](QWidget* balloon) {
            refusal = corrections_.BalloonText();
            ButtonWithResult(balloon, mrOk)->click();
        });
        QTest::mouseClick(dialog.btnContinue, Qt::LeftButton);
        // Taken right after the refused name, before the second Continue closes the dialog.
        stayed = dialog.isVisible();
        dialog.editNew->clear();
        QTest::keyClicks(dialog.editNew, "375162.7.dat");
        QTest::mouseClick(dialog.btnContinue, Qt::LeftButton);
    });
    SaveFromList("375162.dat");
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(refusal.contains("without a folder")) << refusal.toStdString();
    // Seen from SaveData, "../" leads to the program folder itself, so that is where a wrongly
    // accepted name would have put the file.
    EXPECT_FALSE(QFileInfo::exists(corrections_.ProgramFile("375162.7.dat")));
    EXPECT_EQ(Phones(corrections_.SavedItems("375162.7.dat")), (Phone{9123456}));
}

}  // namespace

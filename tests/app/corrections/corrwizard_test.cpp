// The correction wizard: its tree and page rules, the condition rows and the preview, the values
// page, its key filters and the check of the new phone, and the corrections it makes.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/corrections/corrwizardform.h"
#include "app/corrections/wizarddatasource.h"
#include "engine/corrections/corrector.h"
#include "tests/app/corrections/correctionswindow.h"
#include "tests/app/searchwindow.h"
#include "tests/app/windowtest.h"

namespace {

void ClickChoice(QRadioButton* choice) { QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2)); }

// A hidden button counts as disabled, so the answer is also false on a page that doesn't show
// Next.
bool NextEnabled(TfrmWizard& wizard) {
    QAbstractButton* next = wizard.button(QWizard::NextButton);
    return next->isVisible() && next->isEnabled();
}

int PreviewRows(TfrmWizard& wizard) { return wizard.gridResults->Table()->model()->rowCount(); }

class CorrWizardTest : public ::testing::Test {
protected:
    // Page 1 with that node and kind, then Next.
    static void Choose(TfrmWizard& wizard, const QString& node, QRadioButton* TfrmWizard::*kind) {
        // The node is chosen before the kind, and Next then leads to the condition page for
        // editing and deleting, but straight to the values page for adding.
        CorrectionsWindow::FocusNode(wizard, node);
        // `kind` is a pointer to member, so a caller can pick the button with a plain conditional
        // and have it looked up on the wizard that is shown.
        ClickChoice(wizard.*kind);
        CorrectionsWindow::ClickNext(wizard);
    }

    CorrectionsWindow corrections_;
};

// Builds its own window because the fixture's folder has directory files from the start. Without
// RunWizard it must arm the modal callback and close the wizard by itself.
TEST(CorrWizardEmptyTest, WithoutDirectoriesTheTreeIsEmptyAndNextStaysDisabled) {
    ScopedMainData data(kOneCountryPlan);
    // Declared after `data`, so the window is destroyed while its program folder still exists.
    TfrmMain window;
    bool checked = false;
    WhenModal([&](QWidget* modal) {
        auto& wizard = *qobject_cast<TfrmWizard*>(modal);
        EXPECT_EQ(wizard.tlDataFiles->topLevelItemCount(), 0);
        for (QRadioButton* kind : {wizard.rbtnEdit, wizard.rbtnDelete, wizard.rbtnAdd}) {
            ClickChoice(kind);
            EXPECT_FALSE(NextEnabled(wizard));
        }
        checked = true;
        wizard.reject();
    });
    ClickInRibbon(window, window.bbWizard);
    // Without this check the test would pass even if no wizard had opened, because its
    // expectations sit in the callback.
    EXPECT_TRUE(checked);
    EXPECT_TRUE(Correctors.empty());
}

TEST_F(CorrWizardTest, TheTreeListsRegionsWithTheFilesTheyOwnSortedByName) {
    corrections_.RunWizard([](TfrmWizard& wizard) {
        QStringList regions;
        for (int i = 0; i < wizard.tlDataFiles->topLevelItemCount(); ++i) {
            QTreeWidgetItem* region = wizard.tlDataFiles->topLevelItem(i);
            QStringList files;
            for (int j = 0; j < region->childCount(); ++j) files << region->child(j)->text(1);
            regions << region->text(1) + ": " + files.join(", ");
        }
        EXPECT_EQ(regions.join(" | ").toStdString(),
                  "Borovlyany: 375159.dat | Brest: 375162.dat | Minsk: 37517.8.dat, 37517.dat");
    });
}

TEST_F(CorrWizardTest, AddRecordsNeedsAFileNodeAndSkipsTheConditionPage) {
    corrections_.RunWizard([](TfrmWizard& wizard) {
        // No node or kind has been chosen yet, so the wizard can't go on.
        EXPECT_FALSE(NextEnabled(wizard));
        CorrectionsWindow::FocusNode(wizard, "Minsk");
        ClickChoice(wizard.rbtnAdd);
        // A region may stand for several files, while a new record needs one to go into.
        EXPECT_FALSE(NextEnabled(wizard));
        CorrectionsWindow::FocusNode(wizard, "37517.dat");
        EXPECT_TRUE(NextEnabled(wizard));
        CorrectionsWindow::ClickNext(wizard);
        EXPECT_EQ(wizard.currentPage(), wizard.wpValues);
        // The check boxes say which parts an update changes. Adding has no use for them, so they
        // are hidden and the edits are enabled from the start.
        EXPECT_TRUE(wizard.chkLastName->isHidden());
        EXPECT_TRUE(wizard.editLastNameNew->isEnabled());
    });
}

TEST_F(CorrWizardTest, ConditionRowsShowThePartsOfTheFilesAndThePreviewStaysForTheSameNode) {
    corrections_.RunWizard([](TfrmWizard& wizard) {
        Choose(wizard, "37517.dat", &TfrmWizard::rbtnEdit);
        EXPECT_TRUE(wizard.rowLastName->isVisibleTo(&wizard));
        QTest::keyClicks(wizard.rowPhone, "1");
        QTest::keyClicks(wizard.rowLastName, "Ivanov");
        QTest::mouseClick(wizard.btnSearch, Qt::LeftButton);
        // Both conditions must hold; together they find the one record, 1234567 Ivanov.
        EXPECT_EQ(PreviewRows(wizard), 1);

        // Going back and on again without a change of node must lose neither the preview nor the
        // typed conditions.
        wizard.GoBack();
        CorrectionsWindow::ClickNext(wizard);
        EXPECT_EQ(PreviewRows(wizard), 1);
        EXPECT_EQ(wizard.rowLastName->text().toStdString(), "Ivanov");

        // Another node drops the preview; a row of a part its file lacks hides and empties.
        wizard.GoBack();
        // This file has numbers only, so it has no last names to search by.
        CorrectionsWindow::FocusNode(wizard, "375162.dat");
        CorrectionsWindow::ClickNext(wizard);
        EXPECT_EQ(PreviewRows(wizard), 0);
        EXPECT_FALSE(wizard.rowLastName->isVisibleTo(&wizard));
        // The row is emptied as well as hidden, so that a condition the user can't see doesn't
        // take part in the search.
        EXPECT_EQ(wizard.rowLastName->text().toStdString(), "");
        EXPECT_TRUE(wizard.rowPhone->isVisibleTo(&wizard));
        // The phone row suits this file too and keeps its text from the node before.
        EXPECT_EQ(wizard.rowPhone->text().toStdString(), "1");

        QTest::mouseClick(wizard.btnClear, Qt::LeftButton);
        EXPECT_EQ(wizard.rowPhone->text().toStdString(), "");
    });
}

TEST_F(CorrWizardTest, AFileTheRegionListsTwiceIsPreviewedTwice) {
    corrections_.RunWizard([](TfrmWizard& wizard) {
        // Minsk lists 375159.dat twice, so its record 12345 is shown twice, followed by 1234567
        // from 37517.dat. 81234567 from 37517.8.dat does not begin with 1 and is not found.
        Choose(wizard, "Minsk", &TfrmWizard::rbtnEdit);
        QTest::keyClicks(wizard.rowPhone, "1");
        QTest::mouseClick(wizard.btnSearch, Qt::LeftButton);
        QAbstractItemModel* rows = wizard.gridResults->Table()->model();
        QStringList shown;
        for (int row = 0; row < rows->rowCount(); ++row)
            shown << rows->index(row, 0).data().toString() + " " + rows->index(row, 2).data().toString();
        EXPECT_EQ(shown.join(", ").toStdString(), "12345 Sidorov, 12345 Sidorov, 1234567 Ivanov Ivan");
    });
}

// Needs no window, as the name is composed from the record alone. An empty part is left out
// together with its space: "Ivanov", "" and "P" give "Ivanov P.", with one space between them.
TEST(CorrWizardFullNameTest, OneLetterNamesGetAFullStop) {
    const std::pair<std::array<const char*, 3>, const char*> cases[] = {
        {{"Ivanov", "Ivan", "Petrovich"}, "Ivanov Ivan Petrovich"},
        {{"Ivanov", "I", "P"}, "Ivanov I. P."},
        {{"", "I", ""}, "I."},
        {{"Ivanov", "", "P"}, "Ivanov P."},
    };
    for (const auto& [parts, expected] : cases) {
        TPhoneRecord rec;
        SetPartText(rec, rpLastName, parts[0]);
        SetPartText(rec, rpFirstName, parts[1]);
        SetPartText(rec, rpMiddleName, parts[2]);
        EXPECT_EQ(CorrWizard::PreviewFullName(rec).toStdString(), expected);
    }
}

// The files of Minsk have five, seven and eight digits, so no single mask would fit them all. Only
// the phone is barred; other parts, such as the last name, can still be updated for the whole
// region.
TEST_F(CorrWizardTest, FilesOfDifferentNumberLengthsNeverChangeThePhone) {
    corrections_.RunWizard([](TfrmWizard& wizard) {
        Choose(wizard, "Minsk", &TfrmWizard::rbtnEdit);
        CorrectionsWindow::ClickNext(wizard);
        EXPECT_FALSE(wizard.chkPhone->isEnabled());
        EXPECT_FALSE(wizard.chkPhone->isChecked());
        EXPECT_FALSE(wizard.editPhoneNew->isEnabled());
        EXPECT_TRUE(wizard.chkLastName->isVisibleTo(&wizard));
        QTest::mouseClick(wizard.chkLastName, Qt::LeftButton);
        EXPECT_TRUE(wizard.editLastNameNew->isEnabled());
    });
}

// Typing into an edit of the values page, in the update or the add kind.
struct KeyCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must differ from
    // the other cases.
    const char* name;
    // True takes the path of an update, over the condition page; false adds a record.
    bool update;
    // A pointer to a member of the generated form class, so the table can name an edit before any
    // wizard exists.
    QLineEdit* Ui::TfrmWizard::*edit;
    const char* typed;
    // The text expected in the edit after typing, not a message or an error.
    const char* kept;
};

// googletest finds this overload by the argument's type and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class CorrWizardKeyTest : public CorrWizardTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CorrWizardKeyTest, TheEditKeepsOnlyWhatItsFilterLets) {
    const KeyCase& c = GetParam();
    corrections_.RunWizard([&](TfrmWizard& wizard) {
        Choose(wizard, "37517.dat", c.update ? &TfrmWizard::rbtnEdit : &TfrmWizard::rbtnAdd);
        // Adding is already on the values page at this point; updating still has the condition
        // page to pass.
        if (c.update) CorrectionsWindow::ClickNext(wizard);
        QLineEdit* edit = wizard.*c.edit;
        // A check box and its edit share the same "tag" property. When updating, the box has to be
        // ticked so that the edit takes keys; when adding, the boxes are hidden and the loop
        // clicks nothing.
        for (QCheckBox* check : wizard.wpValues->findChildren<QCheckBox*>())
            if (check->property("tag") == edit->property("tag") && !check->isHidden()) QTest::mouseClick(check, Qt::LeftButton);
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->text().toStdString(), c.kept);
    });
}

// A refused key is dropped and typing goes on. "1#2a" keeps its # only in a mask, and of "0 102"
// the first zero and the space go while the zero inside 102 stays.
INSTANTIATE_TEST_SUITE_P(
    Filters, CorrWizardKeyTest,
    ::testing::Values(KeyCase{"MaskTakesHashWhenUpdating", true, &Ui::TfrmWizard::editPhoneNew, "1#2a", "1#2"},
                      KeyCase{"NewPhoneTakesNoHashWhenAdding", false, &Ui::TfrmWizard::editPhoneNew, "1#2a", "12"},
                      KeyCase{"NamesTakeNoDigits", false, &Ui::TfrmWizard::editLastNameNew, "Iv4n-o'v", "Ivn-o'v"},
                      KeyCase{"BuildingsDoNotStartWithZero", false, &Ui::TfrmWizard::editBuildingNew, "0 102", "102"},
                      KeyCase{"ApartmentsTakeDigitsOnly", false, &Ui::TfrmWizard::editFlatNew, "1a0", "10"}),
    [](const auto& info) { return std::string(info.param.name); });

// The new phone at Finish, in a seven-digit file.
struct PhoneCase {
    const char* name;
    bool update;
    const char* typed;
    int answer;  // to the question about a longer mask; mrNone when none comes
    // Whether the click on Finish closes the wizard; a refused phone keeps it open.
    bool finished;
    // The phone edit's text after Finish, which shows whether the wizard completed the mask or
    // left it as typed.
    const char* text;
};

void PrintTo(const PhoneCase& c, std::ostream* os) { *os << c.name; }

class CorrWizardPhoneTest : public CorrWizardTest, public ::testing::WithParamInterface<PhoneCase> {};

TEST_P(CorrWizardPhoneTest, FinishChecksTheNewPhone) {
    const PhoneCase& c = GetParam();
    bool finished = false;
    corrections_.RunWizard([&](TfrmWizard& wizard) {
        Choose(wizard, "37517.dat", c.update ? &TfrmWizard::rbtnEdit : &TfrmWizard::rbtnAdd);
        if (c.update) {
            CorrectionsWindow::ClickNext(wizard);
            QTest::mouseClick(wizard.chkPhone, Qt::LeftButton);
        }
        QTest::keyClicks(wizard.editPhoneNew, c.typed);
        // Armed only where a question is expected; otherwise the watch would go on after Finish
        // and could press a button in another balloon.
        if (c.answer != mrNone) CorrectionsWindow::AnswerBalloon(c.answer);
        CorrectionsWindow::ClickFinish(wizard);
        // Must be read inside the callback: RunWizard rejects a wizard that is still open, after
        // which it would look finished in every case.
        finished = !wizard.isVisible();
        EXPECT_EQ(wizard.editPhoneNew->text().toStdString(), c.text);
        if (!finished) {
            // The same message follows a No to the longer mask, so it is what shows in the end in
            // every refused case. The focus returns to the phone for another try.
            EXPECT_EQ(corrections_.BalloonText().toStdString(), "Phone number must consist of 7 digits.");
            EXPECT_EQ(wizard.focusWidget(), wizard.editPhoneNew);
        }
    });
    EXPECT_EQ(finished, c.finished);
    // An empty mask finishes too and still leaves one corrector, so this counts accepted wizards,
    // not changed numbers.
    EXPECT_EQ(Correctors.size(), c.finished ? 1u : 0u);
}

// The file has seven digits, so "9" is filled up to "9######", while "99#######" has nine
// characters and raises the question. Length is counted in typed characters: "0654321" passes
// although its value has only six digits. An added number gets no filling up, so "765" is refused.
INSTANTIATE_TEST_SUITE_P(
    Lengths, CorrWizardPhoneTest,
    ::testing::Values(PhoneCase{"ShorterMaskIsCompletedWithHashes", true, "9", mrNone, true, "9######"},
                      PhoneCase{"LongerMaskAcceptedByYes", true, "99#######", mrYes, true, "99#######"},
                      PhoneCase{"LongerMaskRefusedByNo", true, "99#######", mrNo, false, "99#######"},
                      PhoneCase{"EmptyMaskChangesNothing", true, "", mrNone, true, ""},
                      PhoneCase{"AddedPhoneOfTheFilesLength", false, "7654321", mrNone, true, "7654321"},
                      PhoneCase{"AddedPhoneShorterIsRefused", false, "765", mrNone, false, "765"},
                      PhoneCase{"AddedPhoneWithALeadingZeroOfTheFilesLength", false, "0654321", mrNone, true, "0654321"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CorrWizardTest, AnAddedRecordIsSavedIntoTheCorrectedFile) {
    corrections_.RunWizard([](TfrmWizard& wizard) {
        Choose(wizard, "37517.dat", &TfrmWizard::rbtnAdd);
        QTest::keyClicks(wizard.editPhoneNew, "7654321");
        QTest::keyClicks(wizard.editLastNameNew, "Novak");
        QTest::keyClicks(wizard.editBuildingNew, "12");
        CorrectionsWindow::ClickFinish(wizard);
    });
    ASSERT_EQ(Correctors.size(), 1u);
    // Each filled part gives one piece of the text, joined by carriage returns; parts left empty
    // don't appear.
    EXPECT_EQ(Correctors[0]->GetItem(0).GetNewDataText().toStdString(), "phone 7654321\rlast name Novak\rbuilding 12");
    CorrectionsWindow::ClickMenuEntry(corrections_.Window().bbSave->menu(), corrections_.SaveListEntry("37517.dat"));
    const std::vector<TPhoneItem> saved = corrections_.SavedItems("37517.dat");
    // The three records of the source plus the new one. 7654321 is also the highest number of the
    // four, so it stands last in a sorted file as well as in one it was appended to.
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved.back().Phone, 7654321u);
    EXPECT_EQ(saved.back().LastName.toStdString(), "Novak");
    EXPECT_EQ(saved.back().Building, 12);
}

// Cancels on the condition page, after the node and kind were accepted, to show that passing a
// page creates nothing yet.
TEST_F(CorrWizardTest, CancelMakesNoCorrection) {
    corrections_.RunWizard([](TfrmWizard& wizard) {
        Choose(wizard, "37517.dat", &TfrmWizard::rbtnDelete);
        QTest::mouseClick(wizard.button(QWizard::CancelButton), Qt::LeftButton);
    });
    EXPECT_TRUE(Correctors.empty());
}

}  // namespace

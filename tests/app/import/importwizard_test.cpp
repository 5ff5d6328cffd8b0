// The import wizard's pages as a user meets them: the source page and when Next is enabled, the
// text settings and their separators, the preview, the field assignment with its messages, the
// name rules, the destination with its suggested names, language and code page, the page of an
// existing file, and the order of the pages forward and back.

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QDir>
#include <QFile>
#include <QTest>

#include "app/codes/codesform.h"
#include "app/import/accessconnection.h"
#include "app/import/filenamesuggestions.h"
#include "engine/language/resformat.h"
#include "engine/language/resstrings.h"
#include "engine/names/fullname.h"
#include "engine/platform/locales.h"
#include "tests/app/import/importwizard.h"
#include "tests/app/windowtest.h"
#include "tests/support/directoryfixture.h"

namespace {

// Runs the import wizard in its window and checks what its widgets show after clicks and typing.
// OpenNamedTextFile brings the wizard to the field page, and GoToDestination goes on from there to
// the destination page, so most tests start with one of the two and check only the step they are
// about. The parameterized tests list their cases in tables; those of the Access connection string
// and of the suggested file names call the function directly and need no wizard. Name formats and
// name word lists are globals of the program and not part of the fixture, so the test that changes
// them has to put them back.
QString Target(TImportTarget target) { return ImportTargetCaption(target); }

// The preview's cells, row by row, each row's cells joined by "|"; the first line the captions.
QStringList PreviewLines(const TfrmImport& wizard) {
    // The model is read and not the painted table, so the lines hold the cells whole whatever the
    // column widths are. A bar inside a cell looks just like the joint between two cells, which
    // matters when reading the expected lines of the separator tests.
    const QAbstractItemModel* model = wizard.tlPreview->model();
    QStringList lines, captions;
    for (int column = 0; column < model->columnCount(); ++column)
        captions.append(model->headerData(column, Qt::Horizontal).toString());
    // The captions take the first place even when there are no rows, so a caller that wants only
    // data drops one line, as Separators does with mid(1).
    lines.append(captions.join(u'|'));
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) cells.append(model->index(row, column).data().toString());
        lines.append(cells.join(u'|'));
    }
    return lines;
}

// googletest builds a new fixture object for each test, so window, wizard and program folder start
// fresh each time. The parameterized tests FieldMessages and Separators derive from it to use the
// same helpers.
class ImportWizardTest : public testing::Test {
protected:
    // A text source of three fields named in its first line, on the field page.
    void OpenNamedTextFile() {
        // The order of the columns fixes the row numbers that the tests pass to AssignTarget: 0 is
        // phone, 1 is city, 2 is person. No separator is chosen on the way, so the helper relies
        // on tab being preset.
        const QString path = w.WriteFile("source.txt", "phone\tcity\tperson\n1234567\tMinsk\tIvanov Ivan\n");
        w.ChooseTextFile(path);
        w.ClickNext();
        // The box is on the text settings page, hence after the first Next. It turns "phone",
        // "city" and "person" into field names;
        // TheNameRulesPageNamesTheFieldOfFullNameOrOrganization expects "person" in a subtitle.
        ImportWizard::Tick(w.Wizard().chkFirstRow);
        w.ClickNext();
        ASSERT_EQ(w.Wizard().currentId(), TfrmImport::pgFields);
    }
    // From the field page with a phone and a name field to the destination page.
    void GoToDestination() {
        OpenNamedTextFile();
        w.AssignTarget(0, Target(itPhone));
        // Organization needs no name rules, so a single Next leads to the destination page. With
        // itFullNameOrOrganization the page pgFields2 would come in between and the check below
        // would fail.
        w.AssignTarget(1, Target(itOrganization));
        w.ClickNext();
        ASSERT_EQ(w.Wizard().currentId(), TfrmImport::pgDest);
    }
    bool NextEnabled() { return w.Wizard().button(QWizard::NextButton)->isEnabled(); }

    ImportWizard w;
};

TEST_F(ImportWizardTest, NextOnTheSourcePageWaitsForAnExistingFileOfTheChosenSource) {
    TfrmImport& wizard = w.Wizard();
    // No source is chosen yet, so Next is off and the edit of the text file is still closed.
    EXPECT_FALSE(NextEnabled());
    EXPECT_FALSE(wizard.editTextFile->isEnabled());
    w.ChooseTextFile(w.Folder().File("missing.txt"));
    EXPECT_TRUE(wizard.editTextFile->isEnabled());
    // Choosing the source opens its edit, but a path to a file that does not exist leaves Next
    // disabled.
    EXPECT_FALSE(NextEnabled());
    // ChooseTextFile types its path, so the missing one is taken out first and the edit holds the
    // second path alone.
    wizard.editTextFile->clear();
    w.ChooseTextFile(w.WriteFile("rows.txt", "1\tA\n"));
    EXPECT_TRUE(NextEnabled());
    // The DBF source has its own path, empty so far.
    ImportWizard::Tick(wizard.rbtnDBFFile);
    EXPECT_FALSE(wizard.editTextFile->isEnabled());
    EXPECT_TRUE(wizard.editDBFFile->isEnabled());
    EXPECT_FALSE(NextEnabled());
    // A file that is no Access database lists no table, without a message.
    w.ChooseAccessFile(w.Folder().File("rows.txt"));
    EXPECT_TRUE(wizard.cboxAccessTables->isEnabled());
    EXPECT_EQ(wizard.cboxAccessTables->count(), 0);
    // The file rows.txt was written above and exists, yet Next stays disabled while the list has
    // no table to choose.
    EXPECT_FALSE(NextEnabled());
    EXPECT_EQ(w.BalloonText(), "");
}

// A path and the OLE DB provider its connection string must name; `name` becomes the last part of
// the test's name.
struct ProviderCase {
    const char* name;
    const char* path;
    const char* provider;
};
// googletest finds this overload through the namespace of its argument, so it has to stay in the
// namespace of ProviderCase. Without it a failure would print the bytes of the struct.
void PrintTo(const ProviderCase& c, std::ostream* os) { *os << c.name; }

class AccessProvider : public testing::TestWithParam<ProviderCase> {};

TEST_P(AccessProvider, FollowsTheExtensionInAnyLetterCase) {
    const QString connection = AccessConnectionString(GetParam().path);
    // The path must appear exactly as given, with its capitals: "/data/PHONES.ACCDB" is compared
    // without regard to case only to pick the provider. What stands between this start and the
    // ending checked below is left open.
    EXPECT_TRUE(connection.startsWith(QString("Provider=") + GetParam().provider + ";Data Source=" + GetParam().path + ";"))
        << connection.toStdString();
    EXPECT_TRUE(connection.endsWith(";Persist Security Info=False"));
}

// The last two cases mark the limits of the match: ".accdbx" only begins like the extension, and
// "/data/accdb" has the letters without a dot. Both get the Jet provider, as .mdb does.
INSTANTIATE_TEST_SUITE_P(ImportWizard, AccessProvider,
    testing::Values(ProviderCase{"AccdbInCapitals", "/data/PHONES.ACCDB", "Microsoft.ACE.OLEDB.12.0"},
                    ProviderCase{"AccdbInMixedCase", "/data/phones.AccDb", "Microsoft.ACE.OLEDB.12.0"},
                    ProviderCase{"Mdb", "/data/phones.mdb", "Microsoft.Jet.OLEDB.4.0"},
                    ProviderCase{"OtherExtension", "/data/phones.accdbx", "Microsoft.Jet.OLEDB.4.0"},
                    ProviderCase{"NoExtension", "/data/accdb", "Microsoft.Jet.OLEDB.4.0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Codes in the order they are found and the file names expected for them; the order of the names
// counts in the comparison.
struct SuggestionCase {
    const char* name;
    QStringList codes;
    QStringList names;
};
void PrintTo(const SuggestionCase& c, std::ostream* os) { *os << c.name; }

class FileNameSuggestions : public testing::TestWithParam<SuggestionCase> {};

// Only earlier codes count. In {"17", "172", "17"} the code 172 begins with 17 and the last 17
// repeats it, so 17.dat alone is left. In {"172", "17"} the shorter code comes second; it neither
// repeats nor extends 172, so both stay.
TEST_P(FileNameSuggestions, DropCodesThatRepeatOrExtendAnEarlierOne) {
    EXPECT_EQ(SuggestedFileNames(GetParam().codes), GetParam().names);
}

// "Unrelated" holds 4 after 45: 4 is the beginning of 45 and not an extension of it, so it keeps
// its own name. No codes give no names.
INSTANTIATE_TEST_SUITE_P(ImportWizard, FileNameSuggestions,
    testing::Values(SuggestionCase{"RepeatAndExtension", {"17", "172", "17"}, {"17.dat"}},
                    SuggestionCase{"LongerFirst", {"172", "17"}, {"172.dat", "17.dat"}},
                    SuggestionCase{"Unrelated", {"3", "45", "4"}, {"3.dat", "45.dat", "4.dat"}},
                    SuggestionCase{"None", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The names come from the first numbers of the region's intervals in kImportPlan. Alpha has 7170
// to 7171, then 7172, then 7173 to 7179, which gives 7170.dat, 7172.dat and 7173.dat. Beta has the
// one interval from 7280, hence 7280.dat.
TEST_F(ImportWizardTest, RegionSearchSuggestsTheCodesOfTheFocusedRegion) {
    GoToDestination();
    TfrmImport& wizard = w.Wizard();
    QTest::keyClicks(wizard.editFindRegion, "Alpha");
    QTest::mouseClick(wizard.btnFindRegion, Qt::LeftButton);
    // The interval of 7172 is found for both codes; it is suggested once.
    QStringList names;
    for (int i = 0; i < wizard.editFileName->count(); ++i) names.append(wizard.editFileName->itemText(i));
    EXPECT_EQ(names, QStringList({"7170.dat", "7172.dat", "7173.dat"}));
    // The first suggestion is also selected, so a user who agrees with it can go on without
    // opening the list.
    EXPECT_EQ(wizard.editFileName->currentText(), "7170.dat");
    wizard.editFindRegion->clear();
    QTest::keyClicks(wizard.editFindRegion, "Beta");
    // Return in the edit starts the same search as the button.
    QTest::keyClick(wizard.editFindRegion, Qt::Key_Return);
    EXPECT_EQ(wizard.editFileName->currentText(), "7280.dat");
    // The count of 1 shows that a new search replaces the three names of Alpha and does not add to
    // them.
    EXPECT_EQ(wizard.editFileName->count(), 1);
}

TEST_F(ImportWizardTest, ManualSwitchesBetweenTypingAndTheSuggestions) {
    GoToDestination();
    TfrmImport& wizard = w.Wizard();
    EXPECT_FALSE(wizard.editFileName->isEditable());
    // The first click opens the name for typing and closes the region search, whose results would
    // otherwise compete with the typed name. The button's caption changes with the state, so it
    // tells what the next click does.
    QTest::mouseClick(wizard.btnEditManual, Qt::LeftButton);
    EXPECT_TRUE(wizard.editFileName->isEditable());
    EXPECT_FALSE(wizard.gboxFindRegion->isEnabled());
    EXPECT_EQ(wizard.btnEditManual->text(), ResStr(64299));
    // The second click has to undo all three effects: the name is a plain list again, the search
    // is open and the caption is the other text.
    QTest::mouseClick(wizard.btnEditManual, Qt::LeftButton);
    EXPECT_FALSE(wizard.editFileName->isEditable());
    EXPECT_TRUE(wizard.gboxFindRegion->isEnabled());
    EXPECT_EQ(wizard.btnEditManual->text(), ResStr(64314));
}

TEST_F(ImportWizardTest, ALanguageSelectsItsAnsiCodePageOrClearsTheChoice) {
    GoToDestination();
    TfrmImport& wizard = w.Wizard();
    // The items are found by the language names the engine gives, so the test does not depend on
    // how these are spelled. 0x0419 is Russian and 0x0408 is Greek.
    ImportWizard::ChooseItem(wizard.cboxLanguage, LanguageNameForLangId(0x0419));
    EXPECT_EQ(wizard.cboxEncoding->currentData().toInt(), 1251);
    ImportWizard::ChooseItem(wizard.cboxLanguage, LanguageNameForLangId(0x0408));
    EXPECT_EQ(wizard.cboxEncoding->currentData().toInt(), 1253);
    // Hindi has no ANSI code page.
    ImportWizard::ChooseItem(wizard.cboxLanguage, LanguageNameForLangId(0x0439));
    // The Greek choice just before left 1253 selected, so -1 shows that the old choice is cleared
    // and not merely that none was ever made.
    EXPECT_EQ(wizard.cboxEncoding->currentIndex(), -1);
}

TEST_F(ImportWizardTest, AFileOfTheNameInTheDataFolderAsksWhatBecomesOfIt) {
    // 7170.dat is the first name the search for Alpha suggests, so the test need not type it. The
    // wizard already exists when the file is written, so it has to look into the data folder later
    // than its own creation.
    WriteDirectory(w.Folder().File("Data/7170.dat"), {Item(1234567, "Ivanov")});
    GoToDestination();
    TfrmImport& wizard = w.Wizard();
    QTest::keyClicks(wizard.editFindRegion, "Alpha");
    QTest::mouseClick(wizard.btnFindRegion, Qt::LeftButton);
    w.ClickNext();
    ASSERT_EQ(wizard.currentId(), TfrmImport::pgDest2);
    // Replace is preset. The note belongs to the two ways of combining, so it has to appear with
    // either of them and go away again with Replace.
    EXPECT_TRUE(wizard.rbtnReplace->isChecked());
    EXPECT_FALSE(wizard.lblCombineNote->isVisible());
    ImportWizard::Tick(wizard.rbtnCombineFirst);
    EXPECT_TRUE(wizard.lblCombineNote->isVisible());
    ImportWizard::Tick(wizard.rbtnCombineLast);
    EXPECT_TRUE(wizard.lblCombineNote->isVisible());
    ImportWizard::Tick(wizard.rbtnReplace);
    EXPECT_FALSE(wizard.lblCombineNote->isVisible());
    w.ClickNext();
    EXPECT_EQ(wizard.currentId(), TfrmImport::pgWork);
    // Back from the work page returns to the question about the existing file and not to the
    // destination page, since that page was part of the way here.
    w.ClickBack();
    EXPECT_EQ(wizard.currentId(), TfrmImport::pgDest2);
}

TEST_F(ImportWizardTest, ANewFileNameGoesStraightToTheWorkPageAndBack) {
    GoToDestination();
    // The data folder has no new.dat, so there is nothing to ask about and pgDest2 is passed over
    // in both directions.
    w.TypeFileName("new.dat");
    w.ClickNext();
    ASSERT_EQ(w.Wizard().currentId(), TfrmImport::pgWork);
    // Finish already takes the place of Next on this last page but stays disabled, because nothing
    // has been imported yet.
    EXPECT_FALSE(w.Wizard().button(QWizard::FinishButton)->isEnabled());
    EXPECT_TRUE(w.Wizard().button(QWizard::FinishButton)->isVisible());
    EXPECT_FALSE(w.Wizard().button(QWizard::NextButton)->isVisible());
    w.ClickBack();
    EXPECT_EQ(w.Wizard().currentId(), TfrmImport::pgDest);
}

TEST_F(ImportWizardTest, AFileNameThatIsNoPlainNameKeepsTheDestinationPage) {
    GoToDestination();
    // The slash makes this a path into a subfolder and not a file name. The typed text must come
    // back in the balloon; the wording around it is left open.
    w.TypeFileName("sub/new.dat");
    w.ClickNext();
    EXPECT_EQ(w.Wizard().currentId(), TfrmImport::pgDest);
    EXPECT_TRUE(w.BalloonText().contains("sub/new.dat")) << w.BalloonText().toStdString();
}

TEST_F(ImportWizardTest, FullNameWithoutFullNameOrOrganizationPassesOverTheNameRules) {
    OpenNamedTextFile();
    w.AssignTarget(0, Target(itPhone));
    // Row 1 keeps no target at all, which does not hold the page back: a phone and a name are
    // enough.
    w.AssignTarget(2, Target(itFullName));
    w.ClickNext();
    EXPECT_EQ(w.Wizard().currentId(), TfrmImport::pgDest);
    w.ClickBack();
    EXPECT_EQ(w.Wizard().currentId(), TfrmImport::pgFields);
    // Entered backward, the field page keeps the choices.
    EXPECT_EQ(qobject_cast<QComboBox*>(w.Wizard().vgridFields->cellWidget(2, 1))->currentText(), Target(itFullName));
}

TEST_F(ImportWizardTest, TheNameRulesPageNamesTheFieldOfFullNameOrOrganization) {
    OpenNamedTextFile();
    TfrmImport& wizard = w.Wizard();
    w.AssignTarget(0, Target(itPhone));
    w.AssignTarget(2, Target(itFullNameOrOrganization));
    w.ClickNext();
    ASSERT_EQ(wizard.currentId(), TfrmImport::pgFields2);
    // The subtitle is built with the source field's own name, "person", which is the caption of
    // row 2 from the first line of the text file.
    EXPECT_EQ(wizard.wpFields2->subTitle(), ResFormat(64350, {"person"}));

    // The suffixes matter only to the three-word layout.
    auto* threeWords = wizard.findChild<QCheckBox*>("chkNameTemplate0");
    // Tick clicks, so it clears a box that is already set. The format boxes start set, and this
    // first click takes the three-word layout away.
    ImportWizard::Tick(threeWords);
    EXPECT_FALSE(wizard.memoSuffixes->isEnabled());
    // This box is clicked once and ends cleared, while box 0 is clicked twice and ends set. That
    // is why just bit 9 is missing from NameFormats below.
    ImportWizard::Tick(wizard.findChild<QCheckBox*>("chkNameTemplate9"));
    ImportWizard::Tick(threeWords);
    EXPECT_TRUE(wizard.memoSuffixes->isEnabled());
    // The list has one business form per line. The cursor goes to the end and Return starts a new
    // line, so that "OOO" becomes an entry of its own and does not run into a word already there.
    wizard.memoPrefixes->moveCursor(QTextCursor::End);
    QTest::keyClick(wizard.memoPrefixes, Qt::Key_Return);
    QTest::keyClicks(wizard.memoPrefixes, "OOO");
    w.ClickNext();
    ASSERT_EQ(wizard.currentId(), TfrmImport::pgDest);
    // The number in a check box's object name is the number of its bit: chkNameTemplate9 stands
    // for 1u << 9. Next has carried the page's settings over into the engine's globals.
    EXPECT_EQ(NameFormats, kAllNameFormats & ~(1u << 9));
    EXPECT_EQ(BusinessForms, QStringList({"ИП", "ЧП", "ПБОЮЛ", "ПП", "OOO"}));
    // The suffixes were not edited, so their list must come through the page with its 8 entries.
    EXPECT_EQ(PatronymicEndings.size(), 8);
    w.ClickBack();
    EXPECT_EQ(wizard.currentId(), TfrmImport::pgFields2);
    // These globals outlive the fixture. Left as they are, tests that run later in the same
    // process would start with format 9 off and "OOO" among the business forms.
    NameFormats = kAllNameFormats;
    InitNameWordLists();
}

TEST_F(ImportWizardTest, ADbfSourcePassesOverTheTextSettings) {
    const QString path = w.Folder().File("table.dbf");
    // A table written as a user's program would: one numeric and one text field.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TDX_SHARED_FIXTURES "/dbf/vfp-cp1251-ldid-c9.dbf"), path) ||
                !QFile::exists(TDX_SHARED_FIXTURES "/README.md"));
    // Without the sample folder nothing was copied and the test is skipped. When its README.md is
    // there, a copy that fails is an error, which the assertion above reports.
    if (!QFile::exists(path)) GTEST_SKIP() << "the third-party sample files are not at \"" TDX_SHARED_FIXTURES "\"";
    w.ChooseDbfFile(path);
    w.ClickNext();
    // One Next is enough: a DBF table carries its own fields, so the page with separators and
    // first row does not come up, nor does it on the way back.
    EXPECT_EQ(w.Wizard().currentId(), TfrmImport::pgFields);
    EXPECT_EQ(w.Wizard().vgridFields->rowCount(), 2);
    w.ClickBack();
    EXPECT_EQ(w.Wizard().currentId(), TfrmImport::pgSource);
}

TEST_F(ImportWizardTest, EachTargetIsOfferedOnlyWhereNoOtherFieldHasItAndDelClearsAChoice) {
    OpenNamedTextFile();
    TfrmImport& wizard = w.Wizard();
    // Looks the list up anew at each call, so the test keeps no pointer to a list while
    // assignments change the table.
    auto list = [&](int row) { return qobject_cast<QComboBox*>(wizard.vgridFields->cellWidget(row, 1)); };
    // The one entry beyond the targets is the blank choice, which a field without a target shows.
    EXPECT_EQ(list(1)->count(), kImportTargetCount + 1);
    w.AssignTarget(0, Target(itPhone));
    EXPECT_EQ(list(1)->findText(Target(itPhone)), -1);
    // Phone has left this list and the blank entry has stayed, which makes one entry fewer than
    // before.
    EXPECT_EQ(list(1)->count(), kImportTargetCount);
    // The row that has the target must still offer it, or its list could not show its own choice.
    EXPECT_GE(list(0)->findText(Target(itPhone)), 0);
    list(0)->setFocus();
    QTest::keyClick(list(0), Qt::Key_Delete);
    EXPECT_EQ(list(0)->currentText(), "");
    // Clearing row 0 gives Phone back to the other rows.
    EXPECT_GE(list(1)->findText(Target(itPhone)), 0);
}

TEST_F(ImportWizardTest, AFieldRowAndItsPreviewColumnFollowEachOther) {
    OpenNamedTextFile();
    TfrmImport& wizard = w.Wizard();
    const QHeaderView* header = wizard.tlPreview->horizontalHeader();
    // A header is a scroll area and takes mouse input through its viewport, so the click is sent
    // there. The point is the middle of column 2, reckoned from where that section lies at the
    // moment.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2));
    EXPECT_EQ(wizard.vgridFields->currentRow(), 2);
    wizard.vgridFields->setFocus();
    // The other direction, with row 1. Another number than in the first half is used so that a
    // column left selected by the header click cannot pass for the result.
    QTest::mouseClick(wizard.vgridFields->viewport(), Qt::LeftButton, {},
                      wizard.vgridFields->visualItemRect(wizard.vgridFields->item(1, 0)).center());
    EXPECT_EQ(wizard.tlPreview->currentIndex().column(), 1);
}

// Assignments as pairs of row and target, made in this order, and the number of the resource
// string that must explain why the page stays.
struct FieldMessageCase {
    const char* name;
    std::vector<std::pair<int, TImportTarget>> assignments;
    int message;  // 0: the wizard moves on
};
void PrintTo(const FieldMessageCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class FieldMessages : public ImportWizardTest, public testing::WithParamInterface<FieldMessageCase> {};

TEST_P(FieldMessages, KeepThePageUntilAPhoneAndANameFieldAreAssigned) {
    OpenNamedTextFile();
    for (const auto& [row, target] : GetParam().assignments) w.AssignTarget(row, Target(target));
    w.ClickNext();
    if (GetParam().message == 0) {
        EXPECT_EQ(w.Wizard().currentId(), TfrmImport::pgDest);
        return;
    }
    EXPECT_EQ(w.Wizard().currentId(), TfrmImport::pgFields);
    // BalloonText joins title and text with a colon and a blank, so title and message are checked
    // together.
    EXPECT_EQ(w.BalloonText(), ResStr(64610) + ": " + ResStr(GetParam().message));
}

// With nothing assigned the message is the one for a missing phone, so the phone is asked for
// before the name. A town does not count as a name, and a last name alone does.
INSTANTIATE_TEST_SUITE_P(ImportWizard, FieldMessages,
    testing::Values(FieldMessageCase{"NothingAssigned", {}, 64303},
                    FieldMessageCase{"NameWithoutPhone", {{1, itOrganization}}, 64303},
                    FieldMessageCase{"PhoneOnly", {{0, itPhone}}, 64272},
                    FieldMessageCase{"PhoneAndTown", {{0, itPhone}, {1, itTown}}, 64272},
                    FieldMessageCase{"PhoneAndLastName", {{0, itPhone}, {2, itLastName}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The radio button is given by its object name. The preview lists data rows only, without the line
// of captions.
struct SeparatorCase {
    const char* name;
    const char* button;
    const char* other;  // typed into the edit of "other:" after choosing it; nullptr: not touched
    QStringList preview;
};
void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.name; }

class Separators : public ImportWizardTest, public testing::WithParamInterface<SeparatorCase> {};

TEST_P(Separators, SplitThePreview) {
    // One line holds each of the separators once, so each choice cuts it in a different place and
    // leaves the others standing as text.
    w.ChooseTextFile(w.WriteFile("mixed.txt", "a b;c,d|e\tf\n"));
    w.ClickNext();
    TfrmImport& wizard = w.Wizard();
    ImportWizard::Tick(wizard.findChild<QRadioButton*>(GetParam().button));
    if (GetParam().other) {
        // The preset text is removed with Backspace because typing "" sends no key and would leave
        // it there. This is how the case of an empty separator comes about.
        wizard.editSepOther->selectAll();
        QTest::keyClick(wizard.editSepOther, Qt::Key_Backspace);
        QTest::keyClicks(wizard.editSepOther, GetParam().other);
    }
    // The edit is open only while "other" is the chosen separator.
    EXPECT_EQ(wizard.editSepOther->isEnabled(), QString(GetParam().button) == "rbtnSepOther");
    EXPECT_EQ(PreviewLines(wizard).mid(1), GetParam().preview);
}

// For the comma the cells are "a b;c" and "d|e", tab, "f"; the bar between d and e is part of the
// text. An empty "other" gives the same split as the blank.
INSTANTIATE_TEST_SUITE_P(ImportWizard, Separators,
    testing::Values(SeparatorCase{"Tab", "rbtnSepTab", nullptr, {"a b;c,d|e|f"}},
                    SeparatorCase{"Semicolon", "rbtnSepSemicolon", nullptr, {"a b|c,d|e\tf"}},
                    SeparatorCase{"Comma", "rbtnSepComma", nullptr, {"a b;c|d|e\tf"}},
                    SeparatorCase{"Space", "rbtnSepSpace", nullptr, {"a|b;c,d|e\tf"}},
                    SeparatorCase{"OtherAsGiven", "rbtnSepOther", nullptr, {"a b;c,d|e\tf"}},
                    SeparatorCase{"OtherTyped", "rbtnSepOther", ",", {"a b;c|d|e\tf"}},
                    SeparatorCase{"OtherEmptyIsABlank", "rbtnSepOther", "", {"a|b;c,d|e\tf"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImportWizardTest, ThePreviewShowsTheFirstTenRowsUnderTheFieldNames) {
    QByteArray rows = "number\tname\n";
    // Twelve data rows are two more than the preview shows, so the limit can be seen.
    for (int i = 1; i <= 12; ++i) rows += QByteArray::number(i) + "\tname " + QByteArray::number(i) + "\n";
    w.ChooseTextFile(w.WriteFile("twelve.txt", rows));
    w.ClickNext();
    TfrmImport& wizard = w.Wizard();
    // Until the first line is taken as captions the wizard makes up numbered field names, counted
    // from 1.
    EXPECT_EQ(PreviewLines(wizard).constFirst(), "Поле1|Поле2");
    ImportWizard::Tick(wizard.chkFirstRow);
    const QStringList lines = PreviewLines(wizard);
    // One line of captions and ten rows. The last one is "10|name 10", so the caption line does
    // not use up one of the ten.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], "number|name");
    EXPECT_EQ(lines[10], "10|name 10");
    // The same preview moves to the field page.
    w.ClickNext();
    // There is one preview widget, which moves from page to page. It sits in a container on the
    // page, so the page is its parent's parent.
    EXPECT_EQ(wizard.tlPreview->parentWidget()->parentWidget(), wizard.wpFields);
    EXPECT_EQ(PreviewLines(wizard).size(), 11);
}

TEST_F(ImportWizardTest, ATableThatCannotBeReadKeepsTheSourcePageWithTheError) {
    // The file exists, so Next can be clicked, and its content is found unreadable only on the way
    // to the next page. The user has to stay where another file can be chosen.
    w.ChooseDbfFile(w.WriteFile("damaged.dbf", QByteArray(40, 'x')));
    w.ClickNext();
    EXPECT_EQ(w.Wizard().currentId(), TfrmImport::pgSource);
    EXPECT_TRUE(w.BalloonText().contains("damaged.dbf")) << w.BalloonText().toStdString();
}

TEST(ImportCommand, OpensTheWizardModallyWithItsCaptions) {
    ImportWizard w;
    TfrmMain& window = w.Window();
    ASSERT_TRUE(window.bbImport->isEnabled());
    QString title, next;
    // Set up before the trigger, since a modal dialog keeps trigger() from returning until it is
    // closed. The handler therefore copies the texts while the wizard is there and ends by
    // clicking Cancel.
    WhenModal([&](QWidget* modal) {
        auto* wizard = qobject_cast<TfrmImport*>(modal);
        ASSERT_NE(wizard, nullptr);
        title = wizard->windowTitle();
        next = wizard->buttonText(QWizard::NextButton);
        QTest::mouseClick(wizard->button(QWizard::CancelButton), Qt::LeftButton);
    });
    window.bbImport->trigger();
    EXPECT_EQ(title, ResStr(64343));
    EXPECT_EQ(next, ResStr(64378));
}

}  // namespace

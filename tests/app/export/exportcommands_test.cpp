// The export as a user runs it: an export button or menu entry, the save dialog with its file
// type and encoding, the file written, the status bar given back, and the commands enabled
// while a results tab is open.

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "app/export/exportcommands.h"
#include "app/search/querysearch.h"
#include "app/widgets/messageballoon.h"
#include "app/widgets/savetextfiledialog.h"
#include "app/widgets/statusbar.h"
#include "engine/datafile/datafile.h"
#include "engine/platform/codepages.h"
#include "engine/search/searchresults.h"
#include "tests/app/results/resultswindow.h"
#include "tests/app/windowtest.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/tempfolder.h"

namespace {

// Copied out of the dialog while it is open, because the tests check these values after it has
// closed.
struct DialogSeen {
    QString title;
    int filterIndex = 0;
    QStringList encodings;
    QString encoding;  // the one chosen when the dialog opened
};

class ExportCommandsTest : public ::testing::Test {
protected:
    // The actions, menus and status bar under test are all reached through the window that
    // results_ holds.
    TfrmMain& Window() { return results_.Window(); }

    // Answers the save dialog that the next command opens: picks `type` (0 keeps it) and the
    // encoding at `encoding` (-1 keeps it), types `name` in the test folder and presses Enter.
    void AnswerDialog(const QString& name, int type = 0, int encoding = 0) {
        // Call AnswerDialog before the command that opens the dialog. The arguments are captured
        // by value because the handler runs after this method has returned.
        WhenModal([this, name, type, encoding](QWidget* modal) {
            auto* dialog = qobject_cast<TSaveTextFileDialog*>(modal);
            ASSERT_TRUE(dialog);
            seen_.title = dialog->windowTitle();
            seen_.filterIndex = dialog->FilterIndex();
            auto* encodings = dialog->findChild<QComboBox*>("cbEncodings");
            for (int i = 0; i < encodings->count(); ++i) seen_.encodings << encodings->itemText(i);
            // Read before anything is picked, so that it records the dialog's own choice.
            seen_.encoding = encodings->currentText();
            if (type != 0) {
                auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
                // File types count from 1 and combo box rows from 0. Going from type 3 to type 1
                // starts at row 2 and presses Up twice to reach row 0. The loop ends only on the
                // wanted row, so `type` must be one the dialog offers.
                while (types->currentIndex() != type - 1)
                    QTest::keyClick(types, types->currentIndex() < type - 1 ? Qt::Key_Down : Qt::Key_Up);
            }
            // The default argument 0 picks the first encoding; only a negative value leaves the
            // dialog's choice alone.
            if (encoding >= 0) encodings->setCurrentIndex(encoding);
            // The user goes to the empty test folder, where typing a name offers no completions
            // that could take the Enter key.
            dialog->setDirectory(folder_.Path());
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->clear();
            QTest::keyClicks(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }

    // Opens the export button's drop-down and clicks `entry` in it.
    void ClickInExportMenu(QAction* entry) {
        // popup returns at once, unlike exec, so the entry can be clicked on the next line.
        Window().pmExport->popup(Window().mapToGlobal(QPoint(10, 10)));
        ResultsWindow::ClickInMenu(Window().pmExport, entry);
    }

    // Checked after a failed export as well as after successful ones. An empty panel text compares
    // equal to a null QString.
    void ExpectStatusBarGivenBack() {
        EXPECT_FALSE(Window().barProgress->isVisible());
        EXPECT_EQ(Window().bbProgress->value(), 0);
        EXPECT_EQ(Window().barStatus->PanelText(TfrmMain::kPanelStep), QString());
    }

    ResultsWindow results_;
    TempFolder folder_;
    DialogSeen seen_;
};

TEST_F(ExportCommandsTest, TheExportButtonWritesTextInTheResultsCodePage) {
    results_.SearchAll(ResultsWindow::kMinsk);
    AnswerDialog("minsk");
    // The click lands near the button's left corner, away from the arrow that opens the drop-down,
    // so the button's own action runs.
    QTest::mouseClick(Window().barQuick->widgetForAction(Window().bbExport), Qt::LeftButton, {}, QPoint(4, 4));
    ProcessEvents();
    EXPECT_EQ(seen_.title, u"Export Results"_qs);
    EXPECT_EQ(seen_.filterIndex, 1);
    EXPECT_EQ(seen_.encodings.value(0), u"Cyrillic (Windows)"_qs) << "the directory's own code page first";
    EXPECT_EQ(seen_.encodings.value(seen_.encodings.size() - 1), u"Unicode (UTF-8)"_qs);
    const QList<QByteArray> lines = ReadWholeFile(folder_.File("minsk.txt")).split('\n');
    // Five lines end in a newline, so splitting gives those five and an empty sixth piece.
    ASSERT_EQ(lines.size(), 6) << "the header, four entries and the end";
    // Splitting at the newline leaves the carriage return on the line. Empty columns keep their
    // tabs, as the two after the 5 show.
    EXPECT_EQ(lines[1], "123456\tIvanov\tIvan\tPetrovich\tMinsk\tLenina\t12\tA\t5\t\t\r");
    ExpectStatusBarGivenBack();
}

// `written` and `startsWith` describe the file expected for the type finally in force: `chosen`,
// or `preselected` when `chosen` is 0.
struct EntryCase {
    const char* name;
    const char* entry;
    int preselected;  // the file type the dialog opens with
    int chosen;       // the file type the user picks, 0 for none
    const char* written;
    const char* startsWith;
    friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }
};

class ExportEntries : public ExportCommandsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ExportEntries, OpenTheDialogOnTheirTypeAndWriteTheTypeChosen) {
    results_.SearchAll(ResultsWindow::kMinsk);
    // The name is typed without an extension, so the extension found on disk shows which type the
    // export used.
    AnswerDialog("out", GetParam().chosen);
    // The action is looked up by object name because the parameters are built without a window to
    // take pointers from.
    ClickInExportMenu(Window().findChild<QAction*>(GetParam().entry));
    ProcessEvents();
    EXPECT_EQ(seen_.filterIndex, GetParam().preselected);
    ASSERT_TRUE(QFile::exists(folder_.File(GetParam().written))) << QDir(folder_.Path()).entryList().join(u' ').toStdString();
    EXPECT_TRUE(ReadWholeFile(folder_.File(GetParam().written)).startsWith(GetParam().startsWith));
    ExpectStatusBarGivenBack();
}

// The last two cases leave the type of the menu entry: XmlSwitchedToText moves from 3 up to 1, and
// AllFilesIsText from 2 down to 4, which still writes text with a .txt extension.
INSTANTIATE_TEST_SUITE_P(
    Entries, ExportEntries,
    ::testing::Values(EntryCase{"Text", "bbExportText", 1, 0, "out.txt", "Phone\tLast Name\t"},
                      EntryCase{"Dbf", "bbExportDBF", 2, 0, "out.dbf", "\x03"},
                      EntryCase{"Xml", "bbExportXML", 3, 0, "out.xml", "<?xml version=\"1.0\" encoding=\"windows-1251\"?>"},
                      EntryCase{"XmlSwitchedToText", "bbExportXML", 3, 1, "out.txt", "Phone\tLast Name\t"},
                      EntryCase{"AllFilesIsText", "bbExportDBF", 2, 4, "out.txt", "Phone\tLast Name\t"}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

TEST_F(ExportCommandsTest, TheChosenEncodingIsWrittenAndChosenAgainNextTime) {
    results_.SearchAll(ResultsWindow::kMinsk);
    AnswerDialog("utf8", 0, 7);
    ClickInExportMenu(Window().bbExportText);
    ProcessEvents();
    // Confirms that row 7 picked above really was UTF-8. It is checked before the second export
    // because each dialog appends its encodings to the same list.
    ASSERT_EQ(seen_.encodings.value(7), u"Unicode (UTF-8)"_qs);
    EXPECT_TRUE(ReadWholeFile(folder_.File("utf8.txt")).contains("123456\tIvanov\t"));

    // The next export offers the same encoding first.
    AnswerDialog("again", 0, -1);
    ClickInExportMenu(Window().bbExportXML);
    ProcessEvents();
    EXPECT_EQ(seen_.encoding, u"Unicode (UTF-8)"_qs);
    EXPECT_TRUE(ReadWholeFile(folder_.File("again.xml")).startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
}

TEST_F(ExportCommandsTest, AFailureShowsItsMessageAndGivesTheStatusBarBack) {
    // The directory gets a folder of its own because AnswerDialog relies on folder_ being empty
    // while the name is typed.
    TempFolder data;
    CreatorOptions unicode;
    unicode.codePage = kCodePageUtf8;
    WriteDirectory(data.File("unicode.dat"), {Item(123456, u"Ωmega"_qs)}, unicode);
    auto* hits = new TSearchResults;
    // Record 0 is the only entry written above.
    hits->AddHit(TDataFile::CreateDataFile(data.File("unicode.dat")), 0);
    hits->SetTitle(u"Unicode"_qs);
    Window().QuerySearch->ShowResults(hits);
    // UTF-8, then the UTF-16 forms of its family; a table cannot hold UTF-16.
    AnswerDialog("unicode", 0, 1);
    ClickInExportMenu(Window().bbExportDBF);
    ProcessEvents();
    ASSERT_EQ(seen_.encodings, (QStringList{u"Unicode (UTF-8)"_qs, u"Unicode"_qs, u"Unicode (Big-Endian)"_qs}));
    // The failure is reported in the assistant's balloon, and no table file may be left behind.
    ASSERT_TRUE(Window().Assistant->IsShowing());
    EXPECT_TRUE(Window().Assistant->Balloon()->findChild<QLabel*>("text")->text().contains(u"cannot hold UTF-16"_qs));
    EXPECT_FALSE(QFile::exists(folder_.File("unicode.dbf")));
    ExpectStatusBarGivenBack();
}

TEST_F(ExportCommandsTest, TheCommandsAreEnabledWhileAResultsTabIsOpen) {
    const QList<QAction*> commands = {Window().bbExport, Window().bbExportText, Window().bbExportDBF,
                                      Window().bbExportXML};
    for (QAction* command : commands) EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    results_.SearchAll(ResultsWindow::kMinsk);
    for (QAction* command : commands) EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
    // Emitting the signal stands for a click on the tab's close button. The commands are checked
    // straight after it, without ProcessEvents, so they must be disabled by the time the signal
    // returns.
    emit Window().pcResults->tabCloseRequested(0);
    for (QAction* command : commands) EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
}

}  // namespace

// Whole imports through the wizard's pages, as a user makes them: a DBF table, an Access table
// and a delimited text file of the third-party sample files, each written into SaveData and read
// back with the engine; and a run cancelled on the work page, which writes nothing.

#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "app/importrun/importphone.h"
#include "engine/datafile/datafile.h"
#include "engine/platform/codepages.h"
#include "engine/platform/locales.h"
#include "engine/platform/textcase.h"
#include "engine/language/resstrings.h"
#include "tests/app/import/importwizard.h"
#include "tests/support/directoryfixture.h"

namespace {

// Takes sources through the wizard to the end of a run and checks the file that results. For the
// sample files the expected entries are not written down here: ExpectedEntries reads the source a
// second time with the wizard's own settings, WrittenEntries reads the new file through the
// engine, and the two sorted lists must agree. The tests of a failing and of a cancelled run make
// their own text file in ToTheWorkPage, so they run without the sample files.
QString SampleFile(const QString& relative) { return QStringLiteral(TDX_SHARED_FIXTURES "/") + relative; }

// The field numbers count from 0 and serve twice: as rows on the field page and as field indexes
// of the source. `table` is read for Access only and is empty in the other cases.
struct RunCase {
    const char* name;
    const char* file;
    TImportSourceKind kind;
    const char* table;
    int phoneField;
    int organizationField;
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

// The entries the source's rows give under the wizard's settings: "phone|ORGANIZATION".
QStringList ExpectedEntries(const TImportSettings& settings, const RunCase& c) {
    // The source is a reference obtained from the run, so the run is kept for the whole loop.
    TImportRun run(settings);
    TQVDataSource& source = run.CreateImportSource();
    QStringList entries;
    for (; !source.Eof(); source.Next()) {
        const std::optional<std::uint32_t> phone = ImportPhoneNumber(source.FieldValue(c.phoneField));
        // Rows without a usable phone, or with one longer than the file's numbers, are expected to
        // be left out. With Digits at 9, a number of ten digits is passed over.
        if (!phone || DecimalDigits(*phone) > settings.Digits) continue;
        const QVariant name = source.FieldValue(c.organizationField);
        // A missing name counts as an empty text. Both sides are put in capitals, so a change of
        // letter case made by the import does not count as a difference.
        entries.append(QString("%1|%2").arg(*phone).arg(WideUpperCase(name.isValid() ? name.toString() : QString())));
    }
    // Sorting takes the order out of the comparison but keeps repeats: two equal rows must give
    // two equal entries.
    std::ranges::sort(entries);
    return entries;
}

QStringList WrittenEntries(const QString& path) {
    const IPtr<TDataFile> file = TDataFile::CreateDataFile(path);
    // The content is loaded before ReadItems goes through the entries.
    file->EnsureLoaded();
    QStringList entries;
    // The organization assigned on the field page comes back in LastName, so that field is
    // compared with the source's column.
    for (const TPhoneItem& item : ReadItems(*file))
        entries.append(QString("%1|%2").arg(item.Phone).arg(WideUpperCase(item.LastName)));
    std::ranges::sort(entries);
    return entries;
}

class WizardRun : public testing::TestWithParam<RunCase> {
protected:
    void SetUp() override {
        // README.md stands for the whole sample folder. A skip in SetUp keeps the test body from
        // running.
        if (!QFile::exists(SampleFile("README.md")))
            GTEST_SKIP() << "the third-party sample files are not at \"" TDX_SHARED_FIXTURES
                            "\" (configure with -DTDX_SHARED_FIXTURES=<folder> to run these tests)";
    }

    // Through the source, text settings and field pages to the destination page.
    void ChooseSource(ImportWizard& w, const RunCase& c) {
        TfrmImport& wizard = w.Wizard();
        const QString path = SampleFile(c.file);
        switch (c.kind) {
            case TImportSourceKind::Text:
                w.ChooseTextFile(path);
                // Text has one page more than the other sources. This Next opens it, and the one
                // after the switch leaves it.
                w.ClickNext();
                ImportWizard::Tick(wizard.rbtnSepComma);
                ImportWizard::Tick(wizard.chkFirstRow);
                ImportWizard::ChooseItem(wizard.cboxEncodingText, FindCodePage(kCodePageUtf8)->description);
                break;
            case TImportSourceKind::Dbf:
                w.ChooseDbfFile(path);
                break;
            case TImportSourceKind::Access:
                w.ChooseAccessFile(path);
                // The list is filled from the chosen file, so the table can be picked only after
                // the path is in.
                ImportWizard::ChooseItem(wizard.cboxAccessTables, c.table);
                break;
        }
        w.ClickNext();
        ASSERT_EQ(wizard.currentId(), TfrmImport::pgFields);
        w.AssignTarget(c.phoneField, ImportTargetCaption(itPhone));
        w.AssignTarget(c.organizationField, ImportTargetCaption(itOrganization));
        w.ClickNext();
        ASSERT_EQ(wizard.currentId(), TfrmImport::pgDest);
    }
};

TEST_P(WizardRun, WritesOneEntryPerRowIntoSaveData) {
    const RunCase& c = GetParam();
    ImportWizard w;
    TfrmImport& wizard = w.Wizard();
    ChooseSource(w, c);
    // A failed assertion in ChooseSource ends only that function, so the test has to stop itself
    // before it works on the wrong page.
    if (HasFatalFailure()) return;
    w.TypeFileName("imported.dat");
    // A Russian file, in its code page.
    ImportWizard::ChooseItem(wizard.cboxLanguage, LanguageNameForLangId(0x0419));
    ASSERT_EQ(wizard.cboxEncoding->currentData().toInt(), 1251);
    // Selecting first makes the typed 9 replace the preset number and not join it. ExpectedEntries
    // gets the same value through RunSettings.
    wizard.editDigits->selectAll();
    QTest::keyClicks(wizard.editDigits, "9");
    w.ClickNext();
    ASSERT_EQ(wizard.currentId(), TfrmImport::pgWork);

    // The import runs inside this click, so the checks below can follow without waiting.
    QTest::mouseClick(wizard.btnImport, Qt::LeftButton);
    EXPECT_EQ(w.BalloonText(), ResStr(64609) + ": " + ResStr(64302));
    EXPECT_TRUE(wizard.button(QWizard::FinishButton)->isEnabled());
    // After a finished run there is no way back and no second start; Finish is what remains.
    EXPECT_FALSE(wizard.button(QWizard::BackButton)->isEnabled());
    EXPECT_FALSE(wizard.btnImport->isEnabled());
    EXPECT_EQ(wizard.barProgress->value(), 100);

    const QString written = w.Folder().File("SaveData/imported.dat");
    ASSERT_TRUE(QFile::exists(written));
    const QStringList entries = WrittenEntries(written);
    // Two empty lists would be equal too, so the comparison below means something only if entries
    // were written.
    EXPECT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries, ExpectedEntries(wizard.RunSettings(), c));
    // The new file is not installed.
    EXPECT_FALSE(QFile::exists(w.Folder().File("Data/imported.dat")));

    QTest::mouseClick(wizard.button(QWizard::FinishButton), Qt::LeftButton);
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
}

// The text file's columns 1 and 9 and the Access table's column 4 show that phone and name need
// not be the first fields or neighbours.
INSTANTIATE_TEST_SUITE_P(ImportWizard, WizardRun,
    testing::Values(RunCase{"DbfTable", "dbf/vfp-cp1251-ldid-c9.dbf", TImportSourceKind::Dbf, "", 0, 1},
                    RunCase{"AccessTable", "access/jet4-access2000-users.mdb", TImportSourceKind::Access, "users", 0, 4},
                    RunCase{"TextFile", "text/ru-cities-utf8-sample.csv", TImportSourceKind::Text, "", 1, 9}),
    [](const auto& info) { return std::string(info.param.name); });

// Through the pages with a text file of `rows` numbered rows to the work page, for `name`.
void ToTheWorkPage(ImportWizard& w, int rows, const QString& name, QRadioButton* duplicates = nullptr) {
    QByteArray text;
    // Numbers run from 1000000 upward, so three rows give 1000000, 1000001 and 1000002, with no
    // duplicates among them.
    for (int i = 0; i < rows; ++i) text += QByteArray::number(1000000 + i) + "\tName " + QByteArray::number(i) + "\n";
    w.ChooseTextFile(w.WriteFile("rows.txt", text));
    w.ClickNext();
    // The text settings stay as preset: tab as separator and no caption line, so the first row is
    // data as well.
    w.ClickNext();
    w.AssignTarget(0, ImportTargetCaption(itPhone));
    w.AssignTarget(1, ImportTargetCaption(itOrganization));
    w.ClickNext();
    w.TypeFileName(name);
    // These settings are on the destination page, so they are made here, between the file name and
    // Next. Without a button the preset number of digits stays too.
    if (duplicates) {
        ImportWizard::Tick(duplicates);
        w.Wizard().editDigits->selectAll();
        QTest::keyClicks(w.Wizard().editDigits, "10");
    }
    w.ClickNext();
    ASSERT_EQ(w.Wizard().currentId(), TfrmImport::pgWork);
}

TEST(WizardFailure, ARunThatFailsShowsItsErrorAndLeavesOnlyCancel) {
    ImportWizard w;
    TfrmImport& wizard = w.Wizard();
    // Ten digits take more number slots than a file that rejects duplicates can hold.
    ToTheWorkPage(w, 3, "failed.dat", wizard.rbtnDuplicatesReject);
    if (testing::Test::HasFatalFailure()) return;
    QTest::mouseClick(wizard.btnImport, Qt::LeftButton);
    // The wording of the error is left open; it only has to be there and differ from the message
    // of a successful run.
    EXPECT_NE(w.BalloonText(), "");
    EXPECT_NE(w.BalloonText(), ResStr(64609) + ": " + ResStr(64302));
    EXPECT_FALSE(wizard.btnImport->isEnabled());
    EXPECT_FALSE(wizard.button(QWizard::BackButton)->isEnabled());
    EXPECT_FALSE(wizard.button(QWizard::FinishButton)->isEnabled());
    EXPECT_TRUE(wizard.button(QWizard::CancelButton)->isEnabled());
    // The failed run must not leave a file behind under the chosen name.
    EXPECT_FALSE(QFile::exists(w.Folder().File("SaveData/failed.dat")));
}

TEST(WizardCancel, DuringTheRunClosesTheWizardAndWritesNothing) {
    ImportWizard w;
    TfrmImport& wizard = w.Wizard();
    ToTheWorkPage(w, 500, "cancelled.dat");
    if (testing::Test::HasFatalFailure()) return;
    // The user presses Cancel while the run lets events through.
    QTimer::singleShot(0, &wizard, [&] { QTest::mouseClick(wizard.button(QWizard::CancelButton), Qt::LeftButton); });
    // The timer is set before this click because the click returns only when the run has ended.
    // Its timeout of 0 comes due as soon as the run processes events, so Cancel is pressed in the
    // middle of it.
    QTest::mouseClick(wizard.btnImport, Qt::LeftButton);
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(wizard.result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(w.Folder().File("SaveData/cancelled.dat")));
}

}  // namespace

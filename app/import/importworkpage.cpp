/*
 * Connects the import run with the wizard. btnImportClick gathers the choices into one settings
 * object and starts the run, and the page object turns the run's callbacks into changes of the
 * wizard's widgets. They communicate through three flags of the wizard: Cancelled() hands
 * cancelled_ to the run, while the callbacks keep writing_ and succeeded_ up to date.
 */
#include "app/import/importworkpage.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include "app/frame/mainform.h"
#include "app/import/importerrors.h"
#include "app/import/importform.h"
#include "engine/maindata/qvdata.h"
#include "engine/platform/localeinfo.h"
#include "engine/platform/programfolder.h"

namespace {

constexpr char kSaveDataFolder[] = "SaveData/";
// The code page of a new file whose language names none that the list offers: UTF-16 holds
// every text.
constexpr int kCodePageWithoutChoice = 1200;

}  // namespace

void TWizardWorkPage::RunStarts() {
    // Back stays disabled, also once Finish is enabled.
    wizard_.setOption(QWizard::DisabledBackButtonOnLastPage);
    wizard_.button(QWizard::BackButton)->setEnabled(false);
    wizard_.btnImport->setEnabled(false);
}

void TWizardWorkPage::SetLabel(const QString& text) { wizard_.lblProgress->setText(text); }

void TWizardWorkPage::SetBarRange(int maximum) { wizard_.barProgress->setRange(0, maximum); }

void TWizardWorkPage::SetBarPosition(int position) { wizard_.barProgress->setValue(position); }

// Pending events, a click on Cancel among them, are handled inside this call, so the wizard's
// state can change before it returns.
void TWizardWorkPage::ProcessMessages() { QCoreApplication::processEvents(); }

bool TWizardWorkPage::Cancelled() { return wizard_.cancelled_; }

// The flag stays set until Succeeded or WritingFailed clears it, which lets btnImportClick tell a
// failed write from a failure before the writing.
void TWizardWorkPage::WritingStarts() {
    wizard_.writing_ = true;
    wizard_.button(QWizard::CancelButton)->setEnabled(false);
}

void TWizardWorkPage::Succeeded(const QString& title, const QString& text) {
    wizard_.writing_ = false;
    wizard_.succeeded_ = true;
    wizard_.owner_->MessageDlgBalloon(title, text, mtInformation, 0);
    // Comes after the flags are set, because it makes the wizard query the page's completeness
    // again.
    wizard_.wpWork->CompleteChanged();
}

void TWizardWorkPage::WritingFailed() {
    wizard_.writing_ = false;
    wizard_.button(QWizard::CancelButton)->setEnabled(true);
}

TImportSettings TfrmImport::RunSettings() const {
    TImportSettings settings = SourceSettings();
    settings.FieldMap = FFieldMap;
    // Folder and name are joined by plain concatenation, here and for ExistingFile below, so
    // ProgramFolder() and DataPath have to end with a separator.
    settings.OutputFolder = ProgramFolder() + QLatin1String(kSaveDataFolder);
    settings.FileName = editFileName->currentText();
    settings.Digits = static_cast<std::uint8_t>(editDigits->value());
    settings.CodePage = static_cast<std::uint16_t>(
        cboxEncoding->currentIndex() >= 0 ? cboxEncoding->currentData().toInt() : kCodePageWithoutChoice);
    settings.LangId = static_cast<std::uint16_t>(
        cboxLanguage->currentIndex() >= 0 ? cboxLanguage->currentData().toInt() : UserDefaultLangId());
    // Accepting all duplicates, and replacing the existing file below, are the fallbacks when
    // neither of the other two buttons is checked.
    settings.Duplicates = rbtnDuplicatesReject->isChecked()    ? dpReject
                          : rbtnDuplicatesReplace->isChecked() ? dpReplace
                                                               : dpAcceptAll;
    settings.ExistingFile = DataPath + settings.FileName;
    settings.Existing = rbtnCombineFirst->isChecked()  ? TExistingData::CombineFirst
                        : rbtnCombineLast->isChecked() ? TExistingData::CombineLast
                                                       : TExistingData::Replace;
    return settings;
}

void TfrmImport::btnImportClick() {
    TImportRun run(RunSettings());
    TWizardWorkPage page(*this);
    // A cancelled run has closed the wizard already; a failed one leaves Back and Import
    // disabled, so the user can only cancel.
    ShowingErrors([&] { run.DoImport(page); });
    // Still set here means that the run ended after WritingStarts without reaching Succeeded;
    // without this call Cancel would stay disabled.
    if (writing_) page.WritingFailed();
}

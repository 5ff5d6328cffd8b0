#include "app/corrections/recordcommands.h"

#include <algorithm>
#include <vector>

#include "app/corrections/correctortabs.h"
#include "app/corrections/corrwizardform.h"
#include "app/frame/mainform.h"
#include "app/results/resultsform.h"
#include "app/results/resultstabs.h"
#include "app/widgets/command.h"
#include "app/widgets/gridview.h"
#include "engine/corrections/corrector.h"
#include "engine/language/resstrings.h"

namespace {

constexpr int kConfirmationTitle = 64611;  // "Confirmation"
constexpr int kDeleteAll = 64429;          // "Do you really want to delete all records in the window?"
constexpr int kDeleteOne = 64430;          // "Do you really want to delete selected record?"
constexpr int kDeleteSome = 64431;         // "Do you really want to delete selected records?"

// The files the result set searched, in its order.
std::vector<IPtr<IDataFile>> ListedFiles(ISearchResults& results) {
    std::vector<IPtr<IDataFile>> files;
    for (int i = 0; i < results.DataFileCount(); ++i) files.push_back(results.GetDataFile(i));
    return files;
}

}  // namespace

TRecordCommands::TRecordCommands(TfrmMain& window, TCorrectorTabs& tabs)
    : QObject(&window), window_(window), tabs_(tabs) {
    BindCommand(window.bbWizard, this, &TRecordCommands::bbWizardClick);
    BindCommand(window.bbAddRecord, this, &TRecordCommands::bbAddRecordClick);
    BindCommand(window.bbEditRecord, this, &TRecordCommands::bbEditRecordClick);
    BindCommand(window.bbDeleteRecord, this, &TRecordCommands::bbDeleteRecordClick);
    BindCommand(window.bbEditAllRecords, this, &TRecordCommands::bbEditAllRecordsClick);
    BindCommand(window.bbDeleteAllRecords, this, &TRecordCommands::bbDeleteAllRecordsClick);
    UpdateCommands();
}

void TRecordCommands::UpdateCommands() { SetCommandEnabled(window_.bbWizard, !tabs_.Saving()); }

void TRecordCommands::ShowValuesOnly(TfrmWizard& wizard) {
    wizard.wpPage1->SetPageEnabled(false);
    wizard.wpCondition->SetPageEnabled(false);
    wizard.wpValues->SetButtonVisible(bkFinish, true);
    wizard.wpValues->SetButtonVisible(bkNext, false);
}

bool TRecordCommands::Finished(TfrmWizard& wizard) {
    frmWizard = &wizard;
    const bool finished = wizard.exec() == QDialog::Accepted;
    frmWizard = nullptr;
    return finished;
}

bool TRecordCommands::Confirmed(int question) const {
    return window_.MessageDlgBalloon(ResStr(kConfirmationTitle), ResStr(question), mtConfirmation, mbYesNo) == mrYes;
}

void TRecordCommands::bbAddRecordClick() {
    TfrmResults* tab = window_.ResultsTabs->GetActiveResults();
    if (tab == nullptr || tab->Results()->Count() == 0 || tabs_.Saving()) return;
    IPtr<IDataFile> file;
    int recordIndex = 0;
    tab->Results()->GetHit(0, file, recordIndex);
    TfrmWizard wizard(&window_);
    wizard.SetDataFile(file);
    wizard.SetCorrectionKind(ckAdd);
    ShowValuesOnly(wizard);
    if (!Finished(wizard)) return;
    auto& correction = static_cast<TAddCorrection&>(NewCorrection(file, ckAdd));
    wizard.GetNewValues(correction.Values);
    tabs_.ShowCorrector(correction.Collection());
}

void TRecordCommands::bbEditRecordClick() {
    TfrmResults* tab = window_.ResultsTabs->GetActiveResults();
    if (tab == nullptr || tab->FocusedIndex() < 0 || tabs_.Saving()) return;
    IPtr<IDataFile> file;
    int recordIndex = 0;
    tab->Results()->GetHit(tab->FocusedIndex(), file, recordIndex);
    TfrmWizard wizard(&window_);
    wizard.SetDataFile(file);
    wizard.FSingleRecord = true;
    wizard.SetCorrectionKind(ckUpdate);
    ShowValuesOnly(wizard);
    wizard.LoadRecord(file, recordIndex);
    if (!Finished(wizard)) return;
    auto& correction = static_cast<TUpdateCorrection&>(NewCorrection(file, ckUpdate));
    correction.RecordIndex = recordIndex;
    wizard.GetNewValues(correction.NewValues);
    correction.ChangedFields = wizard.GetChangedFields();
    tabs_.ShowCorrector(correction.Collection());
}

void TRecordCommands::bbDeleteRecordClick() {
    TfrmResults* tab = window_.ResultsTabs->GetActiveResults();
    if (tab == nullptr || tabs_.Saving()) return;
    const std::vector<int> rows = tab->gridResults->SelectedRecords();
    if (rows.empty() || !Confirmed(rows.size() == 1 ? kDeleteOne : kDeleteSome)) return;
    // The correctors in the order they are shown: the one of the last row last.
    std::vector<TCorrector*> shown;
    for (int row : rows) {
        IPtr<IDataFile> file;
        int recordIndex = 0;
        tab->Results()->GetHit(row, file, recordIndex);
        auto& correction = static_cast<TDeleteCorrection&>(NewCorrection(file, ckDelete));
        correction.RecordIndex = recordIndex;
        std::erase(shown, &correction.Collection());
        shown.push_back(&correction.Collection());
    }
    for (TCorrector* corrector : shown) tabs_.ShowCorrector(*corrector);
}

void TRecordCommands::bbEditAllRecordsClick() {
    TfrmResults* tab = window_.ResultsTabs->GetActiveResults();
    if (tab == nullptr || tab->FocusedIndex() < 0 || tabs_.Saving()) return;
    const std::vector<IPtr<IDataFile>> files = ListedFiles(*tab->Results());
    TfrmWizard wizard(&window_);
    for (const IPtr<IDataFile>& file : files) wizard.AddDataFile(file);
    wizard.SetCorrectionKind(ckUpdate);
    ShowValuesOnly(wizard);
    if (!Finished(wizard)) return;
    const TQuery query = tab->Results()->GetQuery();
    for (const IPtr<IDataFile>& file : files) {
        auto& correction = static_cast<TUpdateCorrection&>(NewCorrection(file, ckUpdate));
        correction.Query = query;
        wizard.GetNewValues(correction.NewValues);
        correction.ChangedFields = wizard.GetChangedFields();
        tabs_.ShowCorrector(correction.Collection());
    }
}

void TRecordCommands::bbDeleteAllRecordsClick() {
    if (tabs_.Saving() || !Confirmed(kDeleteAll)) return;
    TfrmResults* tab = window_.ResultsTabs->GetActiveResults();
    if (tab == nullptr || tab->FocusedIndex() < 0) return;
    const TQuery query = tab->Results()->GetQuery();
    for (const IPtr<IDataFile>& file : ListedFiles(*tab->Results())) {
        auto& correction = static_cast<TDeleteCorrection&>(NewCorrection(file, ckDelete));
        correction.Query = query;
        tabs_.ShowCorrector(correction.Collection());
    }
}

void TRecordCommands::bbWizardClick() {
    if (tabs_.Saving()) return;
    TfrmWizard wizard(&window_);
    if (wizard.exec() != QDialog::Accepted) return;
    TPhoneRecord condition;
    wizard.GetQuery(condition);
    TQuery query;
    InitQuery(condition, query);
    TPhoneRecord values;
    wizard.GetNewValues(values);
    for (int i = 0; i < wizard.DataFileCount(); ++i) {
        IPtr<IDataFile> file;
        wizard.GetDataFile(i, file);
        TCorrection& correction = NewCorrection(file, wizard.FKind);
        if (auto* deletion = dynamic_cast<TDeleteCorrection*>(&correction)) {
            deletion->Query = query;
        } else if (auto* update = dynamic_cast<TUpdateCorrection*>(&correction)) {
            update->Query = query;
            update->ChangedFields = wizard.GetChangedFields();
            update->NewValues = values;
        } else {
            static_cast<TAddCorrection&>(correction).Values = values;
        }
        tabs_.ShowCorrector(correction.Collection());
    }
}

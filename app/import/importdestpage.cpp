// The destination pages of the import wizard: the new file's name with the region search that
// suggests it, its language, code page, digits and name case, the duplicates choice, and what
// becomes of an existing file of that name.

#include <QHeaderView>
#include <QTableView>

#include "app/codes/codesdatasource.h"
#include "app/codes/codesform.h"
#include "app/import/filenamesuggestions.h"
#include "app/import/importerrors.h"
#include "app/import/importform.h"
#include "app/widgets/gridview.h"
#include "engine/corrections/outputfilename.h"
#include "engine/datafile/datafile.h"
#include "engine/language/resstrings.h"
#include "engine/names/fullname.h"
#include "engine/platform/localeinfo.h"

namespace {

constexpr int kManual = 64314;
constexpr int kList = 64299;
constexpr char kFileKind[] = "the imported file";

}  // namespace

void TfrmImport::EmbedCodeSearch() {
    FCodesForm = new TfrmCodes(panelCodes);
    layoutCodes->addWidget(FCodesForm);
    // A flat list: the country column stays hidden and groups nothing.
    FCodesForm->gridCodes->Ungroup();
    FCodesForm->show();
    connect(FCodesForm->gridCodes, &TGridView::FocusedRecordChanged, this, &TfrmImport::tvCodesFocusedRecordChanged);
}

void TfrmImport::btnEditManualClick() {
    manualName_ = !manualName_;
    editFileName->setEditable(manualName_);
    gboxFindRegion->setEnabled(!manualName_);
    btnEditManual->setText(ResStr(manualName_ ? kList : kManual));
    if (manualName_) editFileName->setFocus();
}

void TfrmImport::btnFindRegionClick() { FCodesForm->Search(editFindRegion->text(), -1); }

void TfrmImport::tvCodesFocusedRecordChanged(int record) {
    QStringList names;
    if (record >= 0)
        ShowingErrors([&] { names = RegionFileNames(FCodesForm->DataSource()->FCodes.GetItem(record).RegionId); });
    editFileName->clear();
    editFileName->addItems(names);
    if (!names.isEmpty()) editFileName->setCurrentIndex(0);
}

void TfrmImport::cboxLanguageChange() {
    const auto langId = static_cast<std::uint16_t>(cboxLanguage->currentData().toInt());
    const int codePage = DefaultAnsiCodePage(langId).value_or(SystemAnsiCodePage());
    cboxEncoding->setCurrentIndex(cboxEncoding->findData(codePage));
}

void TfrmImport::wpDestNextButtonClick() {
    ProperCaseNames = chkFixCase->isChecked();
    // The name must do for a file in SaveData; the message shows here and the page stays.
    CheckOutputFileName(editFileName->currentText(), QString::fromLatin1(kFileKind));
}

bool TfrmImport::DestinationExists() const {
    const QString name = editFileName->currentText();
    return !name.isEmpty() && TDataFile::FileExists(name);
}

void TfrmImport::rbtnCombineFirstClick() { lblCombineNote->setVisible(!rbtnReplace->isChecked()); }

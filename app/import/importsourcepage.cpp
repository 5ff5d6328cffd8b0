// The source page of the import wizard: the choice of the source, its path, and the tables of an
// Access database.

#include <QFileDialog>
#include <QFileInfo>

#include "app/import/accessconnection.h"
#include "app/import/importform.h"
#include "app/widgets/dialogfilter.h"
#include "engine/core/errors.h"
#include "engine/language/resstrings.h"

namespace {

constexpr int kOpenDataSourceTitle = 64324;

bool IsExistingFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

}  // namespace

void TfrmImport::rbtnTextFileClick() {
    const bool text = rbtnTextFile->isChecked();
    const bool dbf = rbtnDBFFile->isChecked();
    const bool access = rbtnAccess->isChecked();
    editTextFile->setEnabled(text);
    btnTextFile->setEnabled(text);
    editDBFFile->setEnabled(dbf);
    btnDBFFile->setEnabled(dbf);
    editAccess->setEnabled(access);
    btnAccess->setEnabled(access);
    lblAccessTable->setEnabled(access);
    cboxAccessTables->setEnabled(access);
    // The text settings page is passed over for the other sources (nextId).
    editTextFileChange();
}

bool TfrmImport::SourceComplete() const {
    if (rbtnTextFile->isChecked()) return IsExistingFile(editTextFile->text());
    if (rbtnDBFFile->isChecked()) return IsExistingFile(editDBFFile->text());
    return rbtnAccess->isChecked() && IsExistingFile(editAccess->text()) && cboxAccessTables->currentIndex() >= 0;
}

void TfrmImport::editTextFileChange() { wpSource->CompleteChanged(); }

void TfrmImport::editAccessChange() {
    srcADO->Close();
    cboxAccessTables->clear();
    try {
        srcADO->Open(AccessConnectionString(editAccess->text()));
        cboxAccessTables->addItems(srcADO->TableNames());
    } catch (const TdxError&) {
        // A database that cannot be opened or listed gives an empty list, without a message:
        // Next stays disabled until a database with tables is named.
        srcADO->Close();
    }
    if (cboxAccessTables->count() > 0) cboxAccessTables->setCurrentIndex(0);
    editTextFileChange();
}

void TfrmImport::BrowseFor(QLineEdit* edit, int filterText, const char* pattern, const char* extension) {
    QFileDialog dlgImport(this, ResStr(kOpenDataSourceTitle));
    dlgImport.setObjectName(QStringLiteral("dlgImport"));
    dlgImport.setFileMode(QFileDialog::ExistingFile);
    dlgImport.setNameFilters(DialogFilters(ResStr(filterText) + QLatin1String(pattern)));
    dlgImport.setDefaultSuffix(QLatin1String(extension));
    dlgImport.selectFile(edit->text());
    if (dlgImport.exec() != QDialog::Accepted || dlgImport.selectedFiles().isEmpty()) return;
    edit->setText(dlgImport.selectedFiles().constFirst());
}

#include "app/corrections/newdigitsform.h"

#include <QFileInfo>

#include "app/frame/mainform.h"
#include "engine/core/errors.h"
#include "engine/corrections/outputfilename.h"
#include "engine/language/resformat.h"
#include "engine/language/resstrings.h"
#include "engine/records/iregion.h"

namespace {

constexpr int kErrorTitle = 64610;  // "Error"

QString NameWithoutFolder(const IPtr<IDataFile>& file) { return QFileInfo(file->FileName()).fileName(); }

void ShowRefusal(const QString& message) {
    if (frmMain)
        frmMain->MessageDlgBalloon(ResStr(kErrorTitle), message, mtError, mbOKOnly);
    else
        MessageDlg(message, mtError, mbOKOnly);
}

}  // namespace

TfrmNewDigits::TfrmNewDigits(QWidget* owner) : QDialog(owner) {
    setupUi(this);
    connect(btnContinue, &QPushButton::clicked, this, &TfrmNewDigits::accept);
    connect(btnAbort, &QPushButton::clicked, this, &TfrmNewDigits::reject);
    for (QRadioButton* choice : {rbtnExisting, rbtnNew, rbtnSkip})
        connect(choice, &QRadioButton::clicked, this, &TfrmNewDigits::rbtnSelectExistingClick);
    LoadCaptions();
}

void TfrmNewDigits::LoadCaptions() {
    setWindowTitle(ResStr(64595));
    lblMessage->setText(ResStr(64596));
    btnContinue->setText(ResStr(64600));
    btnAbort->setText(ResStr(64601));
    rbtnExisting->setText(ResStr(64597));
    rbtnNew->setText(ResStr(64598));
    rbtnSkip->setText(ResStr(64599));
}

void TfrmNewDigits::Prepare(const IPtr<IDataFile>& DataFile, int Digits) {
    FDataFile = DataFile;
    FDigits = Digits;
    lblMessage->setText(ResFormat(64596, {Digits}));
    cboxExisting->clear();
    if (const IPtr<IRegion> owner = DataFile->GetOwnerRegion()) {
        for (int i = 0; i < owner->DataFileCount(); ++i) {
            const IPtr<IDataFile> file = owner->GetDataFile(i);
            // The number length is read with the file's header.
            file->EnsureLoaded();
            if (file->PhoneLength() == Digits) cboxExisting->addItem(NameWithoutFolder(file));
        }
    }
    const bool existing = cboxExisting->count() > 0;
    cboxExisting->setVisible(existing);
    rbtnExisting->setVisible(existing);
    if (existing) {
        cboxExisting->setCurrentIndex(0);
        rbtnExisting->setChecked(true);
    } else {
        rbtnNew->setChecked(true);
    }
    rbtnSelectExistingClick();
    editNew->setText(QFileInfo(DataFile->FileName()).completeBaseName() + u'.' + QString::number(Digits) +
                     QStringLiteral(".dat"));
}

void TfrmNewDigits::rbtnSelectExistingClick() {
    editNew->setEnabled(rbtnNew->isChecked());
    cboxExisting->setEnabled(rbtnExisting->isChecked());
}

void TfrmNewDigits::GetFileName(QString& FileName) const {
    if (rbtnExisting->isChecked())
        FileName = cboxExisting->currentText();
    else if (rbtnNew->isChecked())
        FileName = editNew->text();
    else
        FileName.clear();
}

void TfrmNewDigits::accept() {
    QString name;
    GetFileName(name);
    if (!name.isEmpty()) {
        try {
            CheckOutputFileName(name, QStringLiteral("a corrected file"));
        } catch (const TdxError& e) {
            ShowRefusal(e.Message());
            (rbtnNew->isChecked() ? static_cast<QWidget*>(editNew) : cboxExisting)->setFocus();
            return;
        }
    }
    QDialog::accept();
}

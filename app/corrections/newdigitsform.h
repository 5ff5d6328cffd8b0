#pragma once
// TfrmNewDigits: asked while a corrector saves, when numbers of another digit count came up: the
// file that takes them. It offers the files of that digit count of the corrected file's own
// directory, a new file named after the corrected one with the digit count before ".dat", or to
// skip those numbers. A name that is not a plain file name is refused, and the dialog stays.

#include <QDialog>

#include "engine/core/interfaced.h"
#include "engine/records/idatafile.h"
#include "ui_newdigitsform.h"

class TfrmNewDigits : public QDialog, public Ui::TfrmNewDigits {
    Q_OBJECT
public:
    explicit TfrmNewDigits(QWidget* owner);

    // Fills the dialog for the numbers of `Digits` digits of `DataFile`, without showing it.
    void Prepare(const IPtr<IDataFile>& DataFile, int Digits);
    // The chosen name after the dialog closed with Continue: the existing file, the new name, or
    // the empty text to skip.
    void GetFileName(QString& FileName) const;

    void accept() override;

private:
    void LoadCaptions();
    void rbtnSelectExistingClick();

    IPtr<IDataFile> FDataFile;
    int FDigits = 0;
};

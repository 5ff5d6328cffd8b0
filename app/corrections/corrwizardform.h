#pragma once
// TfrmWizard: the correction wizard. Page 1 chooses a directory or one of its files and the kind
// of correction; page 2 takes the condition of the records to delete or change, with a preview
// search; page 3 the new values. It writes nothing: its caller reads the chosen files, the kind,
// the condition and the values after Finish and records the corrections. The record commands run
// it on page 3 alone, after disabling the first two pages.

#include <QPointer>
#include <array>
#include <cstdint>
#include <vector>

#include "app/widgets/wizard.h"
#include "engine/core/interfaced.h"
#include "engine/records/idatafile.h"
#include "engine/records/isearchresults.h"
#include "engine/records/records.h"
#include "ui_corrwizardform.h"

class QCheckBox;
class QLabel;
class QLineEdit;
namespace CorrWizard {
class TPhoneDataSource;
}

class TfrmWizard : public TWizard, public Ui::TfrmWizard {
    Q_OBJECT
public:
    explicit TfrmWizard(QWidget* owner);
    ~TfrmWizard() override;

    // The one data file to correct; one more.
    void SetDataFile(const IPtr<IDataFile>& DataFile);
    void AddDataFile(const IPtr<IDataFile>& DataFile);
    // Sets the kind (ckDelete, ckUpdate, ckAdd) and prepares the pages for it. A caller that
    // edits one known entry sets FSingleRecord before.
    void SetCorrectionKind(std::uint8_t Kind);
    // Puts the parts of that record into the value edits.
    void LoadRecord(const IPtr<IDataFile>& DataFile, int RecordIndex);

    int DataFileCount() const { return static_cast<int>(FDataFiles.size()); }
    void GetDataFile(int Index, IPtr<IDataFile>& DataFile) const { DataFile = FDataFiles.at(Index); }
    // The condition rows as typed, rpFlatC empty.
    void GetQuery(TPhoneRecord& Condition) const;
    // Bit n for part n whose check box is checked.
    std::uint16_t GetChangedFields() const;
    // Per part: empty when its check box shows unchecked, else the text of its edit.
    void GetNewValues(TPhoneRecord& Values) const;

    // Finish on the values page first checks the new phone.
    bool validateCurrentPage() override;

    std::uint8_t FKind = 2;
    bool FSingleRecord = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The three controls of one part on the values page.
    struct TValueControls {
        QCheckBox* check;
        QLabel* label;
        QLineEdit* edit;
    };

    void FormCreate();
    void LoadStrings();
    void FillDataFiles();
    void rbtnEditClick();
    void wpPage1ExitPage();
    void PrepareConditionRow(TRecordPart Part);
    void btnSearchClick();
    void btnClearClick();
    void wpValuesEnterPage();
    void PrepareValueEdit(TRecordPart Part);
    void chkPartClick(TRecordPart Part);
    // The phone value check; false, with the focus in the edit and the reason shown, when the
    // text cannot stand.
    bool editPhoneNewPropertiesValidate();
    bool KeyAllowed(QObject* edit, QChar key) const;
    QLineEdit* ConditionRow(TRecordPart Part) const;
    QStringList DictionaryStrings(TRecordPart Part) const;
    bool AnyFileHas(TRecordPart Part) const;

    CorrWizard::TPhoneDataSource* FDataSource = nullptr;
    IPtr<ISearchResults> FResults;
    std::vector<IPtr<IDataFile>> FDataFiles;
    int FLastNode = -1;
    std::array<TValueControls, kRecordPartCount> values_{};
};

// The wizard while a record command runs it.
extern QPointer<TfrmWizard> frmWizard;

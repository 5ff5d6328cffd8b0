#pragma once
// TfrmImport: the import wizard. It turns a delimited text file, a DBF table or a table of an
// Access database into a new directory file in SaveData, collecting the settings page by page:
// the source, the text settings (text files only), the field assignment with a preview of the
// first rows, the name rules (only with "Full Name or Organization" assigned), the destination
// with a region search that suggests file names, what to do with an existing file of that name
// (only when the Data folder has one), and the work page that runs the import. It does not
// install the new file.

#include <QPointer>
#include <QWizard>
#include <memory>

#include "app/importrun/importrun.h"
#include "ui_importform.h"

class QComboBox;
class QStandardItemModel;
class TADOConnection;
class TfrmCodes;
class TfrmMain;

class TfrmImport : public QWizard, public Ui::TfrmImport {
    Q_OBJECT
public:
    // The pages in wizard order; the numbers are their page ids.
    enum TPage : int { pgSource, pgTextSettings, pgFields, pgFields2, pgDest, pgDest2, pgWork };

    // A wizard of the main window `owner`, whose balloon shows its messages.
    explicit TfrmImport(TfrmMain* owner);
    ~TfrmImport() override;

    int nextId() const override;
    bool validateCurrentPage() override;
    void reject() override;

    // The source and text settings chosen so far.
    TImportSettings SourceSettings() const;
    // Everything the run needs.
    TImportSettings RunSettings() const;

    // For each target, the field assigned to it when the field page was last left forward.
    TFieldMap FFieldMap;
    QChar FSeparator = u'\t';
    TfrmCodes* FCodesForm = nullptr;

private:
    friend class TWizardWorkPage;

    void FormCreate();
    void LoadStrings();
    void FillEncodings();
    void FillLanguages();
    void EmbedCodeSearch();
    void FillNameTemplates();
    void ConnectHandlers();
    void WizardPageChanged(int id);
    // Leaving the page that shows: its own checks, then what entering the next page reads.
    bool LeaveCurrentPage();
    // Refreshes the preview after a change of the text settings.
    void TextSettingsChanged();

    // Source page.
    void rbtnTextFileClick();
    void editTextFileChange();
    void editAccessChange();
    void BrowseFor(QLineEdit* edit, int filterText, const char* pattern, const char* extension);
    bool SourceComplete() const;

    // Text settings page.
    void SetSeparator(QChar separator);
    void rbtnSepOtherClick();
    void editSepOtherChange();

    // Preview and field page.
    void RefreshPreview();
    void FillFieldRows();
    void RefillTargetLists();
    QComboBox* TargetList(int row) const;
    int RowTarget(int row) const;
    bool wpFieldsNextButtonClick();
    void tlPreviewColumnHeaderClick(int column);
    void vgridFieldsFocusChanged(int row);

    // Name rules page.
    void chkNameTemplatesChange();
    void wpFields2NextButtonClick();

    // Destination pages.
    void btnEditManualClick();
    void btnFindRegionClick();
    void tvCodesFocusedRecordChanged(int record);
    void cboxLanguageChange();
    void wpDestNextButtonClick();
    void rbtnCombineFirstClick();
    bool DestinationExists() const;

    // Work page.
    void btnImportClick();

    TfrmMain* owner_;
    std::unique_ptr<TADOConnection> srcADO;
    QStandardItemModel* previewModel_;
    // Whether the wizard is moving forward to the page it enters.
    bool enteringForward_ = false;
    bool manualName_ = false;
    bool cancelled_ = false;
    bool writing_ = false;
    bool succeeded_ = false;
};

// The one import wizard, while it exists.
extern QPointer<TfrmImport> frmImport;

/*
 * Sets up the import wizard and steers it from page to page. The constructor loads texts and lists
 * and then connects the handlers. On Next, validateCurrentPage stores what the page holds, asks
 * nextId for the page to come and reads the source that page needs, so a failure is shown before
 * anything moves. The field map decides whether the name rules page appears, and an existing file
 * of the chosen name brings in the second destination page. SourceSettings gathers the source
 * choices from the controls each time a source is opened.
 */
#include "app/import/importform.h"

#include <QStandardItemModel>
#include <algorithm>

#include "app/import/accessconnection.h"
#include "app/import/importerrors.h"
#include "app/import/importmodule.h"
#include "app/frame/mainform.h"
#include "engine/language/resstrings.h"
#include "engine/platform/codepages.h"
#include "engine/platform/localeinfo.h"
#include "engine/platform/locales.h"

// Becomes null by itself when the form is destroyed.
QPointer<TfrmImport> frmImport;

namespace {

// The string numbers of one page's heading. The table is indexed by page id, so a new or moved
// page needs its entry at the same position; a subtitle of 0 means none is set here.
struct PageTexts {
    int title;
    int subTitle;
};
// In page order; the name rules page gets its subtitle when the field page is left.
constexpr PageTexts kPageTexts[] = {
    {64344, 64345}, {64346, 64347}, {64348, 64349}, {64348, 0},
    {64351, 64320}, {64351, 64321}, {64322, 64323},
};

constexpr int kEncodingDescriptionLength = 64;
constexpr int kLocaleNameLength = 32;

// A group box's caption has a blank on either side of its text.
QString GroupCaption(int id) { return u' ' + ResStr(id) + u' '; }

// Selects the item whose value is `value`; none when no item has it.
void SelectValue(QComboBox* list, int value) { list->setCurrentIndex(list->findData(value)); }

}  // namespace

// The form is the parent of the preview model and so deletes it. The field map starts out empty
// because nextId reads it to choose the pages.
TfrmImport::TfrmImport(TfrmMain* owner)
    : QWizard(owner), owner_(owner), srcADO(std::make_unique<TADOConnection>()),
      previewModel_(new QStandardItemModel(this)) {
    setupUi(this);
    FFieldMap = EmptyFieldMap();
    FormCreate();
}

TfrmImport::~TfrmImport() = default;

// ConnectHandlers comes last, so that filling the lists and selecting their defaults does not run
// the handlers it connects.
void TfrmImport::FormCreate() {
    frmImport = this;
    LoadStrings();
    // The separator in force until a separator button is clicked.
    FSeparator = u'\t';
    FillEncodings();
    FillLanguages();
    EmbedCodeSearch();
    FillNameTemplates();
    tlPreview->setModel(previewModel_);
    vgridFields->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    wpSource->IsComplete = [this] { return SourceComplete(); };
    // The work page counts as complete only once succeeded_ is set.
    wpWork->IsComplete = [this] { return succeeded_; };
    ConnectHandlers();
}

void TfrmImport::LoadStrings() {
    setWindowTitle(ResStr(64343));
    setButtonText(BackButton, ResStr(64377));
    setButtonText(NextButton, ResStr(64378));
    setButtonText(FinishButton, ResStr(64379));
    setButtonText(CancelButton, ResStr(64380));
    for (int id = pgSource; id <= pgWork; ++id) {
        page(id)->setTitle(ResStr(kPageTexts[id].title));
        if (kPageTexts[id].subTitle != 0) page(id)->setSubTitle(ResStr(kPageTexts[id].subTitle));
    }
    rbtnTextFile->setText(ResStr(64325));
    rbtnDBFFile->setText(ResStr(64326));
    rbtnAccess->setText(ResStr(64327));
    for (QPushButton* browse : {btnTextFile, btnDBFFile, btnAccess}) browse->setText(ResStr(64328));
    lblAccessTable->setText(ResStr(64329));
    lblEncodingText->setText(ResStr(64306));
    gboxSeparator->setTitle(GroupCaption(64330));
    rbtnSepTab->setText(ResStr(64331));
    rbtnSepSemicolon->setText(ResStr(64332));
    rbtnSepComma->setText(ResStr(64333));
    rbtnSepSpace->setText(ResStr(64334));
    rbtnSepOther->setText(ResStr(64335));
    chkFirstRow->setText(ResStr(64304));
    lblPreview->setText(ResStr(64305));
    lblFields->setText(ResStr(64307));
    lblPrefixes->setText(ResStr(64309));
    lblSuffixes->setText(ResStr(64310));
    chgrNameTemplates->setTitle(GroupCaption(64308));
    lblFileName->setText(ResStr(64311));
    btnEditManual->setText(ResStr(64314));
    lblLanguage->setText(ResStr(64312));
    lblEncoding->setText(ResStr(64306));
    lblDigits->setText(ResStr(64313));
    chkFixCase->setText(ResStr(64315));
    rgrpDuplicates->setTitle(GroupCaption(64316));
    rbtnDuplicatesAccept->setText(ResStr(64317));
    rbtnDuplicatesReject->setText(ResStr(64318));
    rbtnDuplicatesReplace->setText(ResStr(64319));
    // The search edit and its button sit on the caption line, after the text.
    gboxFindRegion->setTitle(u' ' + ResStr(64288) + QString(9, u' '));
    btnFindRegion->setText(ResStr(64289));
    lblFileExists->setText(ResStr(64290));
    rbtnReplace->setText(ResStr(64291));
    rbtnCombineFirst->setText(ResStr(64292));
    rbtnCombineLast->setText(ResStr(64293));
    lblCombineNote->setText(ResStr(64294));
    btnImport->setText(ResStr(64295));
    LoadImportTargets();
}

// Both lists, for the source text and for the new file, get the same entries: a description cut to
// 64 characters, with the code page number as its value. Selection goes by that number, and
// nothing is selected if the system's code page is not listed.
void TfrmImport::FillEncodings() {
    for (const CodePageInfo& info : AvailableCodePages()) {
        const QString description = info.description.left(kEncodingDescriptionLength);
        cboxEncodingText->addItem(description, info.codePage);
        cboxEncoding->addItem(description, info.codePage);
    }
    SelectValue(cboxEncodingText, SystemAnsiCodePage());
    SelectValue(cboxEncoding, SystemAnsiCodePage());
}

// Sorts by the name as it is shown, cut to 32 characters, in the user locale's order. The stable
// sort leaves names that compare equal in the order they were listed.
void TfrmImport::FillLanguages() {
    std::vector<TListedLocale> locales = ListedLocales();
    std::ranges::stable_sort(locales, [](const TListedLocale& a, const TListedLocale& b) {
        return CollatorCompare(a.Name.left(kLocaleNameLength), b.Name.left(kLocaleNameLength), 0, false) < 0;
    });
    for (const TListedLocale& locale : locales) cboxLanguage->addItem(locale.Name.left(kLocaleNameLength), locale.LangId);
    SelectValue(cboxLanguage, UserDefaultLangId());
}

void TfrmImport::ConnectHandlers() {
    connect(this, &QWizard::currentIdChanged, this, &TfrmImport::WizardPageChanged);
    // Clicked is emitted for the user's action and not for setChecked, so setting these buttons in
    // code does not run the handler.
    for (QRadioButton* source : {rbtnTextFile, rbtnDBFFile, rbtnAccess})
        connect(source, &QRadioButton::clicked, this, &TfrmImport::rbtnTextFileClick);
    for (QLineEdit* path : {editTextFile, editDBFFile})
        connect(path, &QLineEdit::textChanged, this, &TfrmImport::editTextFileChange);
    connect(editAccess, &QLineEdit::textChanged, this, &TfrmImport::editAccessChange);
    // Unlike activated, this signal also reports changes made in code, such as when the table list
    // is filled or cleared.
    connect(cboxAccessTables, &QComboBox::currentIndexChanged, this, &TfrmImport::editTextFileChange);
    connect(btnTextFile, &QPushButton::clicked, this,
            [this] { BrowseFor(editTextFile, 64297, " (*.txt)|*.txt", "txt"); });
    connect(btnDBFFile, &QPushButton::clicked, this,
            [this] { BrowseFor(editDBFFile, 64298, " (*.dbf)|*.dbf", "dbf"); });
    connect(btnAccess, &QPushButton::clicked, this,
            [this] { BrowseFor(editAccess, 64296, " (*.mdb;*.accdb)|*.mdb;*.accdb", "mdb"); });

    connect(rbtnSepTab, &QRadioButton::clicked, this, [this] { SetSeparator(u'\t'); });
    connect(rbtnSepSemicolon, &QRadioButton::clicked, this, [this] { SetSeparator(u';'); });
    connect(rbtnSepComma, &QRadioButton::clicked, this, [this] { SetSeparator(u','); });
    connect(rbtnSepSpace, &QRadioButton::clicked, this, [this] { SetSeparator(u' '); });
    connect(rbtnSepOther, &QRadioButton::clicked, this, &TfrmImport::rbtnSepOtherClick);
    connect(editSepOther, &QLineEdit::textChanged, this, &TfrmImport::editSepOtherChange);
    connect(chkFirstRow, &QCheckBox::clicked, this, &TfrmImport::TextSettingsChanged);
    // Activated reports only the user's own choice, so selecting an entry in code does not read
    // the source again.
    connect(cboxEncodingText, &QComboBox::activated, this, &TfrmImport::TextSettingsChanged);

    connect(tlPreview->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmImport::tlPreviewColumnHeaderClick);
    // The signal carries the new and the previous cell; only the new row matters here.
    connect(vgridFields, &QTableWidget::currentCellChanged, this,
            [this](int row) { vgridFieldsFocusChanged(row); });

    connect(btnEditManual, &QPushButton::clicked, this, &TfrmImport::btnEditManualClick);
    connect(btnFindRegion, &QPushButton::clicked, this, &TfrmImport::btnFindRegionClick);
    connect(editFindRegion, &QLineEdit::returnPressed, this, &TfrmImport::btnFindRegionClick);
    connect(cboxLanguage, &QComboBox::activated, this, &TfrmImport::cboxLanguageChange);
    for (QRadioButton* existing : {rbtnReplace, rbtnCombineFirst, rbtnCombineLast})
        connect(existing, &QRadioButton::clicked, this, &TfrmImport::rbtnCombineFirstClick);
    connect(btnImport, &QPushButton::clicked, this, &TfrmImport::btnImportClick);
}

// Chooses the page from the current answers, and QWizard may ask at any time, so it must change
// nothing. A DBF file without a name field goes from the source straight to the fields and then to
// the destination. The answer -1 ends the wizard.
int TfrmImport::nextId() const {
    switch (currentId()) {
        case pgSource:
            // Separator, encoding and header row are asked for text files only.
            return rbtnTextFile->isChecked() ? pgTextSettings : pgFields;
        case pgTextSettings:
            return pgFields;
        case pgFields:
            // FFieldMap is current only after wpFieldsNextButtonClick has run, which is why
            // LeaveCurrentPage calls that first.
            return FFieldMap[itFullNameOrOrganization] == kNoField ? pgDest : pgFields2;
        case pgFields2:
            return pgDest;
        case pgDest:
            return DestinationExists() ? pgDest2 : pgWork;
        case pgDest2:
            return pgWork;
        default:
            return -1;
    }
}

bool TfrmImport::validateCurrentPage() {
    // Stays false if LeaveCurrentPage throws. ShowingErrors displays the failure, and the wizard
    // keeps its page.
    bool leave = false;
    ShowingErrors([&] { leave = LeaveCurrentPage(); });
    return leave;
}

// Runs the page's own handler, then prepares the next page. A handler refuses to leave either by
// answering false, as the field page does, or by throwing, as the check of the file name does.
bool TfrmImport::LeaveCurrentPage() {
    switch (currentId()) {
        case pgFields:
            if (!wpFieldsNextButtonClick()) return false;
            break;
        case pgFields2:
            wpFields2NextButtonClick();
            break;
        case pgDest:
            wpDestNextButtonClick();
            break;
        default:
            break;
    }
    // What entering the next page reads from the source happens before the page changes, so a
    // source that cannot be read leaves the wizard where it is, with the error shown.
    const int next = nextId();
    if (next == pgTextSettings) RefreshPreview();
    if (next == pgFields) {
        // DBF and Access sources come here without passing the text settings page, so this is
        // their first preview. It also brings the preview's columns in line with the field rows
        // filled next.
        RefreshPreview();
        FillFieldRows();
    }
    // Tells WizardPageChanged that the coming change is a step forward. Going back does not pass
    // through here, so the flag is then false.
    enteringForward_ = true;
    return QWizard::validateCurrentPage();
}

// The one preview panel serves two pages: adding it to a page's layout moves it there from the
// other.
void TfrmImport::WizardPageChanged(int id) {
    // Reads and resets the flag in one step, so that it holds for a single page change.
    const bool forward = std::exchange(enteringForward_, false);
    if (id == pgTextSettings) {
        layoutPreviewText->addWidget(panelPreview);
        // Entered backward, it shows the rows again as its settings read them.
        if (!forward) TextSettingsChanged();
    } else if (id == pgFields) {
        layoutPreviewFields->addWidget(panelPreview);
    }
}

// Cancel, Esc and closing the window all lead here, and all are ignored while the file is being
// written. Otherwise cancelled_ is set before the dialog closes.
void TfrmImport::reject() {
    // The file being written is not given up half-way.
    if (writing_) return;
    cancelled_ = true;
    QWizard::reject();
}

// Takes a snapshot of the controls for a new import run. Any kind other than text or DBF is taken
// as Access. Code page, separator and header row are filled in for all kinds, whether or not their
// page was shown.
TImportSettings TfrmImport::SourceSettings() const {
    TImportSettings settings;
    if (rbtnTextFile->isChecked()) {
        settings.SourceKind = TImportSourceKind::Text;
        settings.SourceFile = editTextFile->text();
    } else if (rbtnDBFFile->isChecked()) {
        settings.SourceKind = TImportSourceKind::Dbf;
        settings.SourceFile = editDBFFile->text();
    } else {
        settings.SourceKind = TImportSourceKind::Access;
        // The name comes from the open connection and not from the edit, so it is empty while no
        // database is open.
        settings.SourceFile = srcADO->FileName();
        settings.AccessTable = cboxAccessTables->currentText();
    }
    // With no encoding selected the value is 0.
    settings.SourceCodePage = static_cast<std::uint16_t>(cboxEncodingText->currentData().toInt());
    settings.Separator = FSeparator;
    settings.FirstRowNames = chkFirstRow->isChecked();
    return settings;
}

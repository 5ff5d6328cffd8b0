/*
 * Runs the correction wizard: the first page picks a file or region and an action, the second
 * gives the condition, the third the new values. The action sets FKind, which decides the pages
 * that are enabled and the buttons they show. Leaving the first page turns the chosen tree node
 * into FDataFiles and fits the condition rows to those files; entering the values page does the
 * same for the value edits. FResults holds just the preview search for the grid. The outcome is
 * handed out by GetQuery, GetChangedFields and GetNewValues; the wizard itself applies no
 * correction.
 */
#include "app/corrections/corrwizardform.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QTableView>
#include <QTreeWidgetItemIterator>
#include <algorithm>

#include "app/corrections/wizarddatasource.h"
#include "app/corrections/wizardkeyfilters.h"
#include "app/frame/appevents.h"
#include "app/frame/mainform.h"
#include "app/search/queryfields.h"
#include "app/widgets/gridview.h"
#include "engine/corrections/corrector.h"
#include "engine/datafile/datafile.h"
#include "engine/language/resformat.h"
#include "engine/language/resstrings.h"
#include "engine/records/iregion.h"
#include "engine/regions/regioncache.h"
#include "engine/search/searchresults.h"

QPointer<TfrmWizard> frmWizard;

namespace {

constexpr int kWarningTitle = 64608;      // "Warning"
constexpr int kPhoneLengthWrong = 64394;  // "Phone number must consist of %d digits."
constexpr int kPhoneLonger = 64395;       // "The phone number you entered contains %d digits, ..."
// Region and file of a tree node: the region's position in RegionCache times this, plus the
// file's position in the region's list.
constexpr int kNodeRegionFactor = 65536;
constexpr int kNodeDataRole = Qt::UserRole;
// The column of the tree that shows the nodes; column 0 stays empty and hidden.
constexpr int kTreeColumn = 1;
// The kept characters of a phone mask.
constexpr QChar kKeptDigit = u'#';
// Shown over the new phone while records are updated; no numbered string replaces it.
const char16_t kPhoneMaskHint[] = u"Используйте # для обозначения неизменяемых символов";

// The parts of the condition rows, in their order, with their captions.
struct TConditionRow {
    TRecordPart part;
    int caption;
};
// rpFlatC has no row, so the methods that build a condition from this table set that part to empty
// text themselves.
constexpr TConditionRow kConditionRows[] = {
    {rpPhone, 64602},  {rpLastName, 64603}, {rpFirstName, 64604}, {rpMiddleName, 64605}, {rpTown, 64584},
    {rpStreet, 64606}, {rpBuilding, 64607}, {rpBuildingC, 64576}, {rpFlat, 64577},
};
// The parts of the rows and edits whose lookup lists come from the dictionaries, in that order.
constexpr TRecordPart kDictionaryRows[] = {rpLastName, rpFirstName, rpMiddleName, rpTown,
                                           rpStreet,   rpBuilding,  rpBuildingC,  rpFlat};
// Has rpFlatC in addition to the parts of the rows. The phone is in neither list, which is why it
// is handled separately wherever these lists are walked.
constexpr TRecordPart kDictionaryValues[] = {rpLastName, rpFirstName, rpMiddleName, rpTown, rpStreet,
                                             rpBuilding, rpBuildingC, rpFlat,       rpFlatC};
// The captions of the value labels, by part.
constexpr int kValueCaptions[kRecordPartCount] = {64567, 64568, 64569, 64570, 64572,
                                                  64573, 64574, 64575, 64571, 64544};

// Sorted by the visible text in the user's locale.
class TDataFileNode : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Compares the visible column whatever column the tree sorts by, since column 0 holds no text.
    bool operator<(const QTreeWidgetItem& other) const override {
        return LocaleCompare(text(kTreeColumn), other.text(kTreeColumn), 0, true) < 0;
    }
};

// Trim of characters up to and including the blank at both ends.
QString TrimBlanks(const QString& text) {
    // "  12 " has size 5: first stops at 2 and last at 4, leaving "12". For a text of blanks only,
    // first reaches last and the result is empty.
    qsizetype first = 0, last = text.size();
    while (first < last && text[first].unicode() <= 32) ++first;
    while (last > first && text[last - 1].unicode() <= 32) --last;
    return text.mid(first, last - first);
}

// Counts in the tree's iteration order, where children follow their parent: a region with two
// files and then a second region have positions 0, 1, 2 and 3. Gives -1 when the node is not in
// the tree.
int AbsolutePosition(QTreeWidget* tree, const QTreeWidgetItem* node) {
    int position = 0;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it, ++position)
        if (*it == node) return position;
    return -1;
}

}  // namespace

TfrmWizard::TfrmWizard(QWidget* owner) : TWizard(owner) {
    setupUi(this);
    // Indexed by TRecordPart, so the order must follow that enumeration and not the layout of the
    // page; town, for instance, comes after flat. A row out of place would put texts and change
    // bits on the wrong part.
    values_ = {{{chkPhone, lblPhoneNew, editPhoneNew},
                {chkLastName, lblLastNameNew, editLastNameNew},
                {chkFirstName, lblFirstNameNew, editFirstNameNew},
                {chkMiddleName, lblMiddleNameNew, editMiddleNameNew},
                {chkStreet, lblStreetNew, editStreetNew},
                {chkBuilding, lblBuildingNew, editBuildingNew},
                {chkBuildingC, lblBuildingCNew, editBuildingCNew},
                {chkFlat, lblFlatNew, editFlatNew},
                {chkTown, lblTownNew, editTownNew},
                {chkFlatC, lblFlatCNew, editFlatCNew}}};
    // Enter runs the preview search on the condition page, not the wizard's Next.
    setOption(QWizard::NoDefaultButton);
    AttachPages();
    for (TWizardPage* page : {wpPage1, wpCondition})
        page->SetVisibleButtons(WizardButtonBit(bkBack) | WizardButtonBit(bkNext) | WizardButtonBit(bkCancel));
    wpValues->SetVisibleButtons(WizardButtonBit(bkBack) | WizardButtonBit(bkFinish) | WizardButtonBit(bkCancel));
    // Next stays off until rbtnEditClick finds a node that suits the action.
    wpPage1->SetButtonEnabled(bkNext, false);
    wpPage1->OnExitPage = [this] { wpPage1ExitPage(); };
    wpValues->OnEnterPage = [this] { wpValuesEnterPage(); };

    tlDataFiles->hideColumn(0);
    tlDataFiles->setTreePosition(kTreeColumn);
    for (QRadioButton* kind : {rbtnEdit, rbtnDelete, rbtnAdd})
        connect(kind, &QRadioButton::clicked, this, &TfrmWizard::rbtnEditClick);
    connect(btnSearch, &QPushButton::clicked, this, &TfrmWizard::btnSearchClick);
    connect(btnClear, &QPushButton::clicked, this, &TfrmWizard::btnClearClick);
    // clicked comes from the user's clicks and not from setChecked, so the ticks set by
    // SetCorrectionKind do not run chkPartClick.
    for (int part = 0; part < kRecordPartCount; ++part)
        connect(values_[part].check, &QCheckBox::clicked, this, [this, part] { chkPartClick(TRecordPart(part)); });
    // Edits whose typed characters are checked by KeyAllowed. Those for street, town and
    // rpBuildingC are left out and take any character.
    for (QObject* edit : std::initializer_list<QObject*>{editPhoneNew, editLastNameNew, editFirstNameNew,
                                                        editMiddleNameNew, editBuildingNew, editFlatNew,
                                                        editFlatCNew, rowPhone, rowLastName, rowFirstName,
                                                        rowMiddleName, rowBuilding, rowFlat})
        edit->installEventFilter(this);
    FormCreate();
    // Connected only after FormCreate has filled the tree, so building it does not run the
    // handler.
    connect(tlDataFiles, &QTreeWidget::currentItemChanged, this, &TfrmWizard::rbtnEditClick);
    Start();
}

TfrmWizard::~TfrmWizard() {
    // The grid lets go of the data source before the result set it reads goes.
    gridResults->SetDataSource(nullptr);
    delete FDataSource;
}

void TfrmWizard::FormCreate() {
    LoadStrings();
    FillDataFiles();
    // No node has position -1, so the first time the page is left with a node chosen, its files
    // are loaded.
    FLastNode = -1;
    FDataSource = new CorrWizard::TPhoneDataSource(FResults);
    FDataSource->SetCaptions({ResStr(64602), ResStr(64580), ResStr(64581)});
    for (int column = 0; column < CorrWizard::TPhoneDataSource::kColumnCount; ++column)
        gridResults->SetColumnOptions(column, {false, false, false});
    gridResults->SetGroupBoxShown(false);
    gridResults->SetDataSource(FDataSource);
    QHeaderView* header = gridResults->Table()->horizontalHeader();
    // Moves the column on screen only. Its logical number stays the same, so the column constants
    // remain right for the widths set below.
    header->moveSection(header->visualIndex(CorrWizard::TPhoneDataSource::colFullName), 1);
    header->resizeSection(CorrWizard::TPhoneDataSource::colPhone, 57);
    header->resizeSection(CorrWizard::TPhoneDataSource::colFullName, 216);
    header->resizeSection(CorrWizard::TPhoneDataSource::colFullAddress, 316);
    gridResults->SetFixedColumn(CorrWizard::TPhoneDataSource::colPhone);
}

void TfrmWizard::LoadStrings() {
    setWindowTitle(ResStr(64372));
    for (TWizardPage* page : {wpPage1, wpCondition, wpValues}) page->setTitle(ResStr(64373));
    wpPage1->setSubTitle(ResStr(64374));
    wpCondition->setSubTitle(ResStr(64375));
    wpValues->setSubTitle(ResStr(64376));
    setButtonText(QWizard::BackButton, ResStr(64377));
    setButtonText(QWizard::NextButton, ResStr(64378));
    setButtonText(QWizard::FinishButton, ResStr(64379));
    setButtonText(QWizard::CancelButton, ResStr(64380));
    lblDataFile->setText(ResStr(64381));
    lblAction->setText(ResStr(64382));
    rbtnEdit->setText(ResStr(64383));
    rbtnDelete->setText(ResStr(64352));
    rbtnAdd->setText(ResStr(64353));
    lblConditions->setText(ResStr(64354));
    btnSearch->setText(ResStr(64356));
    btnClear->setText(ResStr(64355));
    // The caption labels are found through their edits, so each part in the table needs a row edit
    // that sits in this layout with a QLabel beside it.
    for (const TConditionRow& row : kConditionRows)
        qobject_cast<QLabel*>(layoutConditionRows->labelForField(ConditionRow(row.part)))->setText(ResStr(row.caption));
    for (int part = 0; part < kRecordPartCount; ++part) values_[part].label->setText(ResStr(kValueCaptions[part]));
}

// Builds the two levels of the tree. A file appears only below the region that owns it, and a
// region left without file nodes is taken out again.
void TfrmWizard::FillDataFiles() {
    const QIcon qualified = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon plain = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon fileImage = style()->standardIcon(QStyle::SP_FileIcon);
    for (int i = 0; i < RegionCount(); ++i) {
        const IPtr<IRegion> region = GetRegion(i);
        if (region->DataFileCount() == 0) continue;
        // Passing the tree as parent inserts the node at once, so a region that ends up without
        // children has to be deleted below.
        auto* regionNode = new TDataFileNode(tlDataFiles);
        regionNode->setText(kTreeColumn, region->GetDisplayName());
        regionNode->setIcon(kTreeColumn, region->ShowsQualifier() ? qualified : plain);
        regionNode->setData(kTreeColumn, kNodeDataRole, i * kNodeRegionFactor);
        for (int j = 0; j < region->DataFileCount(); ++j) {
            const IPtr<IDataFile> file = region->GetDataFile(j);
            const IPtr<IRegion> owner = file->GetOwnerRegion();
            if (!owner || owner->Id() != region->Id()) continue;
            auto* fileNode = new TDataFileNode(regionNode);
            fileNode->setText(kTreeColumn, QFileInfo(file->FileName()).fileName());
            fileNode->setIcon(kTreeColumn, fileImage);
            // Both positions fit in one number: region 3 and file 2 give 3 * 65536 + 2 = 196610,
            // from which wpPage1ExitPage gets 3 by division and 2 by remainder. This needs file
            // positions below 65536.
            fileNode->setData(kTreeColumn, kNodeDataRole, i * kNodeRegionFactor + j);
        }
        if (regionNode->childCount() == 0) delete regionNode;
    }
    // Sorting does no harm to the stored positions, because they travel with the nodes and refer
    // to the region cache, not to the tree.
    tlDataFiles->sortItems(kTreeColumn, Qt::AscendingOrder);
}

// Replaces the whole list by one file, whereas AddDataFile extends it.
void TfrmWizard::SetDataFile(const IPtr<IDataFile>& DataFile) { FDataFiles = {DataFile}; }

void TfrmWizard::AddDataFile(const IPtr<IDataFile>& DataFile) { FDataFiles.push_back(DataFile); }

// Serves the action buttons as well as a change of the current node, as both decide whether Next
// is possible. Updating and deleting work on a region or a file; adding needs a file node, that
// is, one with a parent.
void TfrmWizard::rbtnEditClick() {
    const QTreeWidgetItem* node = tlDataFiles->currentItem();
    if (node == nullptr)
        wpPage1->SetButtonEnabled(bkNext, false);
    else if (rbtnEdit->isChecked() || rbtnDelete->isChecked())
        wpPage1->SetButtonEnabled(bkNext, true);
    else if (rbtnAdd->isChecked())
        wpPage1->SetButtonEnabled(bkNext, node->parent() != nullptr);
    // With none of the buttons checked the kind falls through to ckAdd.
    SetCorrectionKind(rbtnEdit->isChecked() ? ckUpdate : rbtnDelete->isChecked() ? ckDelete : ckAdd);
}

// Sets up the pages for the action. A delete ends on the condition page, which therefore shows
// Finish; an update uses both pages; an add skips the condition. For an update the ticks are set
// anew on every call, so choosing another node or action discards those the user made.
void TfrmWizard::SetCorrectionKind(std::uint8_t Kind) {
    FKind = Kind;
    switch (Kind) {
        case ckDelete:
            wpValues->SetPageEnabled(false);
            wpCondition->SetPageEnabled(true);
            wpCondition->SetVisibleButtons(WizardButtonBit(bkBack) | WizardButtonBit(bkFinish) | WizardButtonBit(bkCancel));
            break;
        case ckUpdate: {
            wpValues->SetPageEnabled(true);
            wpCondition->SetPageEnabled(true);
            wpCondition->SetVisibleButtons(WizardButtonBit(bkBack) | WizardButtonBit(bkNext) | WizardButtonBit(bkCancel));
            editPhoneNew->setToolTip(QString::fromUtf16(kPhoneMaskHint));
            // The list can still be empty here, as the tree's choice reaches it only when the
            // first page is left; the null pointer then leaves every part unticked.
            const IPtr<IDataFile> first = FDataFiles.empty() ? IPtr<IDataFile>() : FDataFiles.front();
            for (int part = 0; part < kRecordPartCount; ++part) {
                // For a single record the parts its file has start ticked and editable. Otherwise
                // everything starts unticked, and the user picks what to change.
                const bool given = FSingleRecord && first && first->HasField(TRecordPart(part));
                values_[part].check->setVisible(true);
                values_[part].check->setChecked(given);
                values_[part].label->setEnabled(given);
                values_[part].edit->setEnabled(given);
            }
            break;
        }
        default:
            editPhoneNew->setToolTip(QString());
            wpValues->SetPageEnabled(true);
            wpCondition->SetPageEnabled(false);
            // An add has no choice of parts: the edits are open and the check boxes hidden.
            // GetNewValues relies on the hiding to take each text regardless of the ticks.
            for (const TValueControls& controls : values_) {
                controls.label->setEnabled(true);
                controls.edit->setEnabled(true);
                controls.check->setVisible(false);
            }
            break;
    }
}

void TfrmWizard::wpPage1ExitPage() {
    const QTreeWidgetItem* node = tlDataFiles->currentItem();
    if (node == nullptr) return;
    const int position = AbsolutePosition(tlDataFiles, node);
    // Coming back and leaving with the same node keeps the files, the conditions typed and the
    // preview.
    if (position == FLastNode) return;
    FLastNode = position;
    const int data = node->data(kTreeColumn, kNodeDataRole).toInt();
    const IPtr<IRegion> region = GetRegion(data / kNodeRegionFactor);
    if (node->parent() == nullptr) {
        FDataFiles.clear();
        // A region node stands for all files in the region's list, not just for those with nodes
        // below it.
        for (int i = 0; i < region->DataFileCount(); ++i) AddDataFile(region->GetDataFile(i));
    } else {
        SetDataFile(region->GetDataFile(data % kNodeRegionFactor));
    }
    // The preview came from the files chosen before, so it is dropped, and the grid is told once
    // the rows are ready.
    FResults = {};
    // The phone is not among these parts, so its row stays visible and keeps its text when the
    // files change.
    for (TRecordPart part : kDictionaryRows) PrepareConditionRow(part);
    FDataSource->DataChanged();
}

// Null for a part without a row. The loops in this file pass only parts from kConditionRows or
// kDictionaryRows, which all have one.
QLineEdit* TfrmWizard::ConditionRow(TRecordPart Part) const {
    switch (Part) {
        case rpPhone: return rowPhone;
        case rpLastName: return rowLastName;
        case rpFirstName: return rowFirstName;
        case rpMiddleName: return rowMiddleName;
        case rpTown: return rowTown;
        case rpStreet: return rowStreet;
        case rpBuilding: return rowBuilding;
        case rpBuildingC: return rowBuildingC;
        case rpFlat: return rowFlat;
        default: return nullptr;
    }
}

// Joins the dictionaries in file order, passing over files without one for this part. Nothing is
// merged here: a word found in two files is in the list twice.
QStringList TfrmWizard::DictionaryStrings(TRecordPart Part) const {
    QStringList strings;
    for (const IPtr<IDataFile>& file : FDataFiles) {
        const TWideStringList1* dictionary = InternalObject<TDataFile>(file)->Dictionary(Part);
        if (dictionary == nullptr) continue;
        for (int i = 0; i < dictionary->Count(); ++i) strings.append(dictionary->Strings(i));
    }
    return strings;
}

bool TfrmWizard::AnyFileHas(TRecordPart Part) const {
    return std::ranges::any_of(FDataFiles, [Part](const IPtr<IDataFile>& file) { return file->HasField(Part); });
}

void TfrmWizard::PrepareConditionRow(TRecordPart Part) {
    QLineEdit* row = ConditionRow(Part);
    SetLookupItems(row, DictionaryStrings(Part));
    const bool shown = AnyFileHas(Part);
    layoutConditionRows->setRowVisible(row, shown);
    // A hidden row must not keep its text, or it would go on narrowing the search without the user
    // seeing it.
    if (!shown) row->clear();
}

void TfrmWizard::btnSearchClick() {
    if (FDataFiles.empty()) return;
    TQuery query;
    for (const TConditionRow& row : kConditionRows)
        SetPartText(query.Conditions, row.part, TrimBlanks(ConditionRow(row.part)->text()));
    SetPartText(query.Conditions, rpFlatC, QString());
    // A new set for each search, so matches of an earlier one do not pile up. All chosen files
    // then search into this same set.
    FResults = MakeCounted(new TSearchResults);
    for (const IPtr<IDataFile>& file : FDataFiles) {
        FResults->AddDataFile(file);
        file->Search(query, FResults);
    }
    FDataSource->DataChanged();
}

void TfrmWizard::btnClearClick() {
    for (const TConditionRow& row : kConditionRows) ConditionRow(row.part)->clear();
    // Before the first preview there is no result set to clear.
    if (FResults) FResults->Clear();
    FDataSource->DataChanged();
}

// The phone can be changed only if all chosen files use the same number of digits: with files of 6
// and 7 digits no single new phone would fit both, so its check box is unticked and disabled. An
// empty file list counts as equal lengths.
void TfrmWizard::wpValuesEnterPage() {
    bool sameLength = true;
    for (const IPtr<IDataFile>& file : FDataFiles) {
        file->EnsureLoaded();
        sameLength = sameLength && file->PhoneLength() == FDataFiles.front()->PhoneLength();
    }
    chkPhone->setEnabled(sameLength);
    if (!sameLength) chkPhone->setChecked(false);
    // The phone is not in kDictionaryValues, so for an update its edit is matched to the check box
    // here.
    if (FKind == ckUpdate) {
        const bool phoneChanges = chkPhone->isEnabled() && chkPhone->isChecked();
        editPhoneNew->setEnabled(phoneChanges);
        lblPhoneNew->setEnabled(phoneChanges);
    }
    for (TRecordPart part : kDictionaryValues) PrepareValueEdit(part);
}

void TfrmWizard::PrepareValueEdit(TRecordPart Part) {
    const TValueControls& controls = values_[Part];
    SetLookupItems(controls.edit, DictionaryStrings(Part));
    controls.edit->setEnabled(controls.edit->isEnabled() || AnyFileHas(Part));
    controls.label->setEnabled(controls.edit->isEnabled());
    // An edit left disabled is emptied, so that text from an earlier choice of files does not stay
    // in it.
    if (!controls.edit->isEnabled()) controls.edit->clear();
}

void TfrmWizard::chkPartClick(TRecordPart Part) {
    const TValueControls& controls = values_[Part];
    controls.edit->setEnabled(controls.check->isChecked());
    controls.label->setEnabled(controls.check->isChecked());
}

// Copies only the texts of the record into the value edits; which parts are ticked or enabled is
// settled by SetCorrectionKind.
void TfrmWizard::LoadRecord(const IPtr<IDataFile>& DataFile, int RecordIndex) {
    TPhoneRecord rec;
    DataFile->ReadRecord(RecordIndex, rec);
    for (int part = 0; part < kRecordPartCount; ++part)
        values_[part].edit->setText(GetPartText(rec, TRecordPart(part)));
}

void TfrmWizard::GetQuery(TPhoneRecord& Condition) const {
    for (const TConditionRow& row : kConditionRows)
        SetPartValue(Condition, row.part, ConditionRow(row.part)->text());
    SetPartText(Condition, rpFlatC, QString());
}

// Bit n stands for the part numbered n: ticks on parts 0 and 3 give 1 + 8 = 9.
std::uint16_t TfrmWizard::GetChangedFields() const {
    std::uint16_t changed = 0;
    for (int part = 0; part < kRecordPartCount; ++part)
        if (values_[part].check->isChecked()) changed |= std::uint16_t(1u << part);
    return changed;
}

void TfrmWizard::GetNewValues(TPhoneRecord& Values) const {
    for (int part = 0; part < kRecordPartCount; ++part) {
        const TValueControls& controls = values_[part];
        // isHidden tells whether the check box itself was hidden; isVisible would also be false
        // whenever its page is not showing. A part left unticked yields empty text, just as a
        // ticked part with an empty edit does, and GetChangedFields tells the two apart.
        const bool left = !controls.check->isHidden() && !controls.check->isChecked();
        SetPartText(Values, TRecordPart(part), left ? QString() : controls.edit->text());
    }
}

// Returning false keeps the wizard on the values page, so it cannot finish with a phone that was
// refused.
bool TfrmWizard::validateCurrentPage() {
    if (currentPage() == wpValues && !editPhoneNewPropertiesValidate()) return false;
    return TWizard::validateCurrentPage();
}

bool TfrmWizard::editPhoneNewPropertiesValidate() {
    // A disabled edit gives no new phone.
    if (!editPhoneNew->isEnabled() || FDataFiles.empty()) return true;
    // The first file's length serves for all: where lengths differ, wpValuesEnterPage has disabled
    // the edit for an update, and the method has already returned.
    const int length = FDataFiles.front()->PhoneLength();
    const QString text = editPhoneNew->text();
    const int entered = static_cast<int>(text.size());
    bool accepted = entered == length;
    // Only an update may differ from the exact length. With 7 digits expected, an empty text
    // passes, "12" becomes "12#####", and a text of 9 characters passes unchanged if the user
    // answers yes. For an add, anything but 7 characters is refused, an empty text included.
    if (FKind == ckUpdate && !accepted) {
        if (entered == 0) {
            accepted = true;
        } else if (entered < length) {
            // A shorter mask changes the leading digits and keeps the rest.
            editPhoneNew->setText(text + QString(length - entered, kKeptDigit));
            accepted = true;
        } else if (frmMain) {
            accepted = frmMain->MessageDlgBalloon(ResStr(kWarningTitle), ResFormat(kPhoneLonger, {entered, length}),
                                                  mtWarning, mbYesNo) == mrYes;
        } else {
            accepted = MessageDlg(ResFormat(kPhoneLonger, {entered, length}), mtWarning, mbYesNo) == mrYes;
        }
    }
    if (!accepted) {
        editPhoneNew->setFocus();
        TApplicationEvents::HandleException(ResFormat(kPhoneLengthWrong, {length}));
    }
    return accepted;
}

// The phone edits come first, each with its own rule, then the names. Whatever is left is taken
// for one of the building or flat edits listed in the constructor, which the cast to QLineEdit
// relies on; their rule also depends on where the cursor stands.
bool TfrmWizard::KeyAllowed(QObject* edit, QChar key) const {
    if (edit == editPhoneNew) return PhoneMaskKeyAllowed(key, FKind == ckUpdate);
    if (edit == rowPhone) return PhoneConditionKeyAllowed(key);
    for (QObject* name : {editLastNameNew, editFirstNameNew, editMiddleNameNew, rowLastName, rowFirstName, rowMiddleName})
        if (edit == name) return NameKeyAllowed(key);
    return NumberKeyAllowed(key, static_cast<QLineEdit*>(edit)->cursorPosition());
}

// Returning true swallows a character that is not allowed before the edit sees it. Codes below 32
// and 127, such as those of Backspace and Enter, are let through, so editing and the preview
// search by Enter go on working.
bool TfrmWizard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys without a character (arrows, Delete) pass untouched.
        if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() != 127 && !KeyAllowed(watched, text[0]))
            return true;
    }
    return TWizard::eventFilter(watched, event);
}

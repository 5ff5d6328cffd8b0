// The text settings, the preview of the source's first rows, the field assignment and the name
// rules of the import wizard.

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QStandardItemModel>

#include "app/frame/mainform.h"
#include "app/import/importerrors.h"
#include "app/import/importform.h"
#include "app/import/importmodule.h"
#include "engine/language/resformat.h"
#include "engine/language/resstrings.h"
#include "engine/names/fullname.h"

namespace {

constexpr int kPreviewRows = 10;
constexpr int kErrorTitle = 64610;
constexpr int kNameRulesSubTitle = 64350;
constexpr int kTargetColumn = 1;

// The captions of the name layouts, in bit order.
constexpr const char16_t* kNameTemplates[] = {
    u"Петров Иван Николаевич", u"Петров И. Н.", u"Петров И.Н.", u"Петров ИН", u"Петров И Н",
    u"Петров И. Н",            u"Петров И.Н",   u"Петров И Н.", u"Петров И.", u"Петров И",
};
// Also the number of bits used in the 16-bit format mask, so it must match the captions above and
// stay within 16.
constexpr int kNameTemplateCount = 10;
constexpr char16_t kPrefixLines[] = u"ИП\nЧП\nПБОЮЛ\nПП";
constexpr char16_t kSuffixLines[] = u"ич\nвна\nчна\nоглы\nзаде\nзадэ\nкызы\nгызы";

// The lines of a memo; a line break at the very end opens no further line.
QStringList MemoLines(const QPlainTextEdit* memo) {
    // Empty text splits into one empty line, which is then removed, so an empty memo gives an
    // empty list. Blank lines in the middle are kept.
    QStringList lines = memo->toPlainText().split(u'\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
    return lines;
}

QString ValueText(const QVariant& value) { return value.isValid() ? value.toString() : QString(); }

// Del on a target list clears its choice.
class TClearOnDelete : public QObject {
public:
    using QObject::QObject;

protected:
    // Index 0 is the "none" entry that RefillTargetLists puts first in each list. The change of
    // index triggers a refill, which offers the freed target to the other rows again. Returning
    // true keeps the key from the list itself.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* list = qobject_cast<QComboBox*>(watched);
        if (list && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            list->setCurrentIndex(0);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void TfrmImport::SetSeparator(QChar separator) {
    FSeparator = separator;
    editSepOther->setEnabled(false);
    TextSettingsChanged();
}

// Uses only the first character of the edit; an empty edit counts as a space. Also called on each
// edit of the text while this choice is active, so the preview follows the typing.
void TfrmImport::rbtnSepOtherClick() {
    const QString other = editSepOther->text();
    FSeparator = other.isEmpty() ? QChar(u' ') : other[0];
    editSepOther->setEnabled(true);
    TextSettingsChanged();
}

void TfrmImport::editSepOtherChange() {
    // Text that changes while another separator is chosen must not replace that separator.
    if (rbtnSepOther->isChecked()) rbtnSepOtherClick();
}

void TfrmImport::TextSettingsChanged() { ShowingErrors([this] { RefreshPreview(); }); }

// Opens the source afresh from the current settings and shows at most ten rows. Failures pass to
// the caller: TextSettingsChanged displays them, while validateCurrentPage also keeps the wizard
// on its page.
void TfrmImport::RefreshPreview() {
    TImportRun run(SourceSettings());
    TQVDataSource& source = run.CreateImportSource();
    // Cleared only after the source has been created, so if that fails the earlier preview stays
    // on show.
    previewModel_->clear();
    const int fields = source.FieldCount();
    previewModel_->setColumnCount(fields);
    for (int field = 0; field < fields; ++field)
        previewModel_->setHorizontalHeaderItem(field, new QStandardItem(source.FieldName(field)));
    for (int row = 0; row < kPreviewRows && !source.Eof(); ++row, source.Next()) {
        QList<QStandardItem*> cells;
        for (int field = 0; field < fields; ++field) cells.append(new QStandardItem(ValueText(source.FieldValue(field))));
        previewModel_->appendRow(cells);
    }
}

// Gives each source field a row with its name and a new, empty target list. Earlier choices are
// therefore lost whenever the page is entered going forward.
void TfrmImport::FillFieldRows() {
    TImportRun run(SourceSettings());
    TQVDataSource& source = run.CreateImportSource();
    vgridFields->clearContents();
    vgridFields->setRowCount(source.FieldCount());
    for (int row = 0; row < source.FieldCount(); ++row) {
        auto* caption = new QTableWidgetItem(source.FieldName(row));
        vgridFields->setItem(row, 0, caption);
        auto* list = new QComboBox;
        list->setObjectName(QStringLiteral("cboxTarget%1").arg(row));
        list->installEventFilter(new TClearOnDelete(list));
        vgridFields->setCellWidget(row, kTargetColumn, list);
        // Any change of choice rebuilds all the lists, because a target taken in one row must
        // disappear from the others.
        connect(list, &QComboBox::currentIndexChanged, this, &TfrmImport::RefillTargetLists);
        // Makes the row current after a pick in its list, so that the preview selects the matching
        // column.
        connect(list, &QComboBox::activated, this, [this, row] { vgridFields->setCurrentCell(row, kTargetColumn); });
    }
    RefillTargetLists();
}

QComboBox* TfrmImport::TargetList(int row) const {
    return qobject_cast<QComboBox*>(vgridFields->cellWidget(row, kTargetColumn));
}

// A row without a list, or with a list not yet filled, counts as having no target. FillFieldRows
// relies on this for its first refill.
int TfrmImport::RowTarget(int row) const {
    const QComboBox* list = TargetList(row);
    return list && list->currentIndex() >= 0 ? list->currentData().toInt() : kNoField;
}

// Each row's list offers "none" and the targets no other row has chosen.
void TfrmImport::RefillTargetLists() {
    const int rows = vgridFields->rowCount();
    std::vector<int> chosen(static_cast<std::size_t>(rows));
    // The choices are collected before any list is cleared, since clearing loses them.
    for (int row = 0; row < rows; ++row) chosen[static_cast<std::size_t>(row)] = RowTarget(row);
    for (int row = 0; row < rows; ++row) {
        QComboBox* list = TargetList(row);
        // Without the blocker, clearing and refilling would emit currentIndexChanged and call this
        // method again from within itself.
        const QSignalBlocker blocker(list);
        list->clear();
        list->addItem(QString(), kNoField);
        for (int target = 0; target < kImportTargetCount; ++target) {
            // A row keeps its own target on offer. If row 0 has chosen target 0 and row 1 nothing,
            // row 0 still lists target 0 and row 1 does not.
            const bool takenElsewhere = std::ranges::count(chosen, target) > 0 && chosen[static_cast<std::size_t>(row)] != target;
            if (!takenElsewhere) list->addItem(ImportTargets[target], target);
        }
        // Always finds an entry, because "none" and the row's own target are both on offer.
        list->setCurrentIndex(list->findData(chosen[static_cast<std::size_t>(row)]));
    }
}

// Builds the map from target to source field number, the reverse of what the grid shows. It starts
// from an empty map so that choices since withdrawn do not linger. Answering false keeps the
// wizard on the page.
bool TfrmImport::wpFieldsNextButtonClick() {
    FFieldMap = EmptyFieldMap();
    for (int row = 0; row < vgridFields->rowCount(); ++row) {
        const int target = RowTarget(row);
        // No row overwrites another here, since RefillTargetLists lets a target be chosen only
        // once.
        if (target > kNoField) FFieldMap[target] = row;
    }
    if (const QString problem = FieldMapProblem(FFieldMap); !problem.isEmpty()) {
        owner_->MessageDlgBalloon(ResStr(kErrorTitle), problem, mtError, 0);
        return false;
    }
    const int nameField = FFieldMap[itFullNameOrOrganization];
    // Without a name field nextId skips the name rules page, so its subtitle needs no text.
    if (nameField != kNoField)
        wpFields2->setSubTitle(ResFormat(kNameRulesSubTitle, {vgridFields->item(nameField, 0)->text()}));
    return true;
}

void TfrmImport::tlPreviewColumnHeaderClick(int column) {
    // The text settings page shows the same preview panel, where a click on a header has no field
    // row to go to.
    if (currentId() != pgFields || column >= vgridFields->rowCount()) return;
    // Moving the current cell also selects the preview column, through vgridFieldsFocusChanged.
    vgridFields->setCurrentCell(column, kTargetColumn);
    TargetList(column)->setFocus();
}

void TfrmImport::vgridFieldsFocusChanged(int row) {
    // The row is -1 when the grid has no current cell.
    if (row < 0 || row >= previewModel_->columnCount()) return;
    // A row of the grid stands for a source field, which is a column in the preview; hence the
    // swapped index.
    tlPreview->setCurrentIndex(previewModel_->index(0, row));
    tlPreview->selectColumn(row);
}

void TfrmImport::FillNameTemplates() {
    memoPrefixes->setPlainText(QString::fromUtf16(kPrefixLines));
    memoSuffixes->setPlainText(QString::fromUtf16(kSuffixLines));
    for (int bit = 0; bit < kNameTemplateCount; ++bit) {
        auto* box = new QCheckBox(QString::fromUtf16(kNameTemplates[bit]), chgrNameTemplates);
        // chkNameTemplatesChange and wpFields2NextButtonClick find the boxes by these names and
        // use the result without a null test, so the names must stay in step.
        box->setObjectName(QStringLiteral("chkNameTemplate%1").arg(bit));
        box->setChecked(true);
        layoutNameTemplates->addWidget(box);
        // Only the first layout, with the patronymic written out, decides whether the list of
        // endings is enabled.
        if (bit == 0) connect(box, &QCheckBox::toggled, this, &TfrmImport::chkNameTemplatesChange);
    }
}

void TfrmImport::chkNameTemplatesChange() {
    const bool threeWords = chgrNameTemplates->findChild<QCheckBox*>(QStringLiteral("chkNameTemplate0"))->isChecked();
    lblSuffixes->setEnabled(threeWords);
    memoSuffixes->setEnabled(threeWords);
}

// Stores the name rules, with one bit of NameFormats for each ticked layout. Ticking only boxes 0
// and 3 gives 1 + 8 = 9; all ten give 1023.
void TfrmImport::wpFields2NextButtonClick() {
    BusinessForms = MemoLines(memoPrefixes);
    PatronymicEndings = MemoLines(memoSuffixes);
    std::uint16_t formats = 0;
    for (int bit = 0; bit < kNameTemplateCount; ++bit)
        if (chgrNameTemplates->findChild<QCheckBox*>(QStringLiteral("chkNameTemplate%1").arg(bit))->isChecked())
            formats |= static_cast<std::uint16_t>(1u << bit);
    NameFormats = formats;
}

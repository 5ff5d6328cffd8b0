/*
 * Puts a grid and a warning banner into one window and feeds them from a result set. SetResults
 * attaches the set, creates the data source the first time and switches it afterwards, and sets
 * the visible columns. Focus and selection changes from the grid are stored and passed on as
 * signals. Right clicks on rows and headers are caught by an event filter and open menus that are
 * set from outside.
 */
#include "app/results/resultsform.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "app/results/phonedatasource.h"
#include "app/results/resultcolumns.h"
#include "app/widgets/gridview.h"
#include "engine/language/resformat.h"
#include "engine/language/resstrings.h"
#include "engine/search/searchresults.h"

namespace {

// True as soon as one part is present in the set; an empty list gives false.
bool HasAnyPart(TSearchResults& results, std::initializer_list<TRecordPart> parts) {
    for (TRecordPart part : parts)
        if (results.HasField(part))
            return true;
    return false;
}

}  // namespace

TfrmResults::TfrmResults(QWidget* parent)
    : QWidget(parent),
      gridResults(new TGridView(this)),
      tvResults(gridResults->Table()),
      Panel1(new QFrame(this)),
      lblTooMuchPhones(new QLabel(Panel1)) {
    setObjectName(QStringLiteral("frmResults"));
    gridResults->setObjectName(QStringLiteral("gridResults"));
    tvResults->setObjectName(QStringLiteral("tvResults"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    lblTooMuchPhones->setObjectName(QStringLiteral("lblTooMuchPhones"));

    // The banner: the tooltip colours, the text wrapped and centred vertically.
    Panel1->setAutoFillBackground(true);
    Panel1->setBackgroundRole(QPalette::ToolTipBase);
    Panel1->setFixedHeight(34);
    lblTooMuchPhones->setForegroundRole(QPalette::ToolTipText);
    lblTooMuchPhones->setWordWrap(true);
    lblTooMuchPhones->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* bannerLayout = new QVBoxLayout(Panel1);
    bannerLayout->setContentsMargins(6, 0, 6, 0);
    bannerLayout->addWidget(lblTooMuchPhones);
    Panel1->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(gridResults, 1);

    // The options are set by column number, so the later reordering of the header does not affect
    // them.
    for (int column = 0; column < kResultColumnCount; ++column)
        gridResults->SetColumnOptions(column, ColumnOptions(column));
    gridResults->SetFixedColumn(colPhone);
    tvResults->setContextMenuPolicy(Qt::NoContextMenu);
    // Context menu events reach the viewports, not the views around them, so the filter is
    // installed there.
    for (QWidget* area : MenuAreas())
        area->installEventFilter(this);
    connect(gridResults, &TGridView::FocusedRecordChanged, this,
            &TfrmResults::tvResultsFocusedRecordChanged);
    connect(gridResults, &TGridView::SelectionChanged, this,
            &TfrmResults::tvResultsSelectionChanged);
    // No data source exists yet, so this fills the texts and captions without a header signal.
    Localize();
}

// The child widgets are destroyed later, by the base class, so MenuAreas can still reach them
// here. FResults is released after this body too, and so outlives the data source that points to
// it.
TfrmResults::~TfrmResults() {
    // The views outlive this part of the window by a little; their events stop coming here.
    for (QWidget* area : MenuAreas())
        area->removeEventFilter(this);
    // The grid lets go of the data source before it goes.
    gridResults->SetDataSource(nullptr);
    delete dataSource_;
}

// ColumnCaptions is common to all tabs, but each tab has to announce the change to its own data
// source.
void TfrmResults::Localize() {
    lblTooMuchPhones->setText(ResStr(64620));
    for (int column = 0; column < kResultColumnCount; ++column)
        ColumnCaptions[column] = ResStr(ColumnCaptionId(column));
    if (dataSource_ != nullptr)
        dataSource_->CaptionsChanged();
}

void TfrmResults::SetResults(TSearchResults* Results) {
    // The data source keeps a bare pointer, so this reference is what holds the set alive for it.
    FResults = IPtr<ISearchResults>(Results);
    QHeaderView* header = tvResults->horizontalHeader();
    // Held back until the columns are arranged, so that no half-finished state is painted.
    setUpdatesEnabled(false);
    if (dataSource_ == nullptr) {
        dataSource_ = new TPhoneDataSource(Results);
        gridResults->SetDataSource(dataSource_);
        // Goes from left to right, so the places already filled stay put. Position 1 fetches
        // colFullPhone from place 7, which pushes colLastName from place 1 to 2, where the next
        // step wants it. The header needs its sections first, hence after SetDataSource.
        for (int position = 0; position < kResultColumnCount; ++position)
            header->moveSection(header->visualIndex(ColumnAtPosition(position)), position);
    } else {
        dataSource_->SetResults(Results);
    }
    // Starts at 1 to leave the phone column as it is.
    for (int column = 1; column < kResultColumnCount; ++column)
        header->setSectionHidden(column, !ColumnVisible[column]);
    // Overrides what the loop set: these two columns follow the parts found in the set, whatever
    // ColumnVisible says.
    header->setSectionHidden(colFullName,
                             !HasAnyPart(*Results, {rpLastName, rpFirstName, rpMiddleName}));
    header->setSectionHidden(colAddress,
                             !HasAnyPart(*Results, {rpTown, rpStreet, rpBuilding, rpFlat}));
    // Asked after the new set is in place, since the answer depends on it.
    Panel1->setVisible(!gridResults->DataOperationsAllowed());
    setUpdatesEnabled(true);
}

bool TfrmResults::ColumnShown(int column) const {
    return !tvResults->horizontalHeader()->isSectionHidden(column);
}

void TfrmResults::ShowColumn(int column, bool shown) {
    tvResults->horizontalHeader()->setSectionHidden(column, !shown);
}

// A hit number has meaning only in its own set, so each hit is handed over as its data file and
// its record number there.
void TfrmResults::FillFromSelection(TSearchResults* Target) {
    for (int hit : gridResults->SelectedRecords())
        Target->AddHit(FResults->GetDataFile(FResults->HitDataFileIndex(hit)),
                       static_cast<std::uint32_t>(FResults->HitRecordIndex(hit)));
}

void TfrmResults::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events also come when the user returns to the tab; the flag keeps the best fit to the
    // first one, so widths changed by hand survive.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TfrmResults::FormShow() {
    // The best fit waits for the layout, so it measures the rows the view really shows.
    QTimer::singleShot(0, this, [this] {
        // Sets how many rows are measured, so it has to precede the fit. With `this` as the
        // context, the call is dropped if the tab is destroyed first.
        gridResultsResize();
        tvResults->resizeColumnsToContents();
    });
}

void TfrmResults::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    gridResultsResize();
}

void TfrmResults::gridResultsResize() {
    // A best fit measures the rows the view shows.
    const int rowHeight = qMax(1, tvResults->verticalHeader()->defaultSectionSize());
    tvResults->horizontalHeader()->setResizeContentsPrecision(
        qMax(1, tvResults->viewport()->height() / rowHeight));
}

void TfrmResults::tvResultsFocusedRecordChanged(int record) {
    // Stored before the signals go out, because a receiver may read FocusedIndex instead of the
    // argument.
    FFocusedIndex = record;
    // Hits count from 0 and the text from 1: record 4 of 120 hits gives 5 and 120. Without a
    // focused record the text is empty.
    const QString status =
        record < 0 ? QString() : ResFormat(64401, {record + 1, FResults ? FResults->Count() : 0});
    emit StatusTextChanged(status);
    emit FocusedRecordChanged(record);
}

void TfrmResults::tvResultsSelectionChanged() {
    emit SingleRowSelected(gridResults->OneRowSelected());
}

bool TfrmResults::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        gridResultsContextPopup(watched, static_cast<QContextMenuEvent*>(event)->globalPos());
        // The event ends here, so the view does not handle the same click as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

std::array<QWidget*, 4> TfrmResults::MenuAreas() const {
    QTableView* fixed = gridResults->FixedColumnView();
    return {tvResults->viewport(), fixed->viewport(), tvResults->horizontalHeader()->viewport(),
            fixed->horizontalHeader()->viewport()};
}

// `over` is one of the viewports from MenuAreas; the two header viewports choose the columns menu.
// A menu left unset opens nothing.
void TfrmResults::gridResultsContextPopup(QObject* over, const QPoint& globalPosition) {
    const bool overHeader = over == tvResults->horizontalHeader()->viewport() ||
                            over == gridResults->FixedColumnView()->horizontalHeader()->viewport();
    QMenu* menu = overHeader ? ColumnsMenu : ResultsMenu;
    if (menu != nullptr)
        menu->popup(globalPosition);
}

/*
 * Shows one corrector's corrections in a grid, through a data source made anew for each corrector.
 * SetCorrector first lets go of what was listed, then creates, captions and attaches the new
 * source; CorrectorGone undoes this and also serves the destructor. While nothing is listed, both
 * the corrector and the source pointer are null, and DataChanged and Localize do nothing.
 */
#include "app/corrections/correctorform.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QStyle>
#include <QTableView>

#include "app/corrections/correctordatasource.h"
#include "app/widgets/gridview.h"
#include "engine/language/resstrings.h"

namespace {

// Indexed by grid column: the number of the heading's string and the starting width of the column
// in pixels.
struct ColumnLayout {
    int heading;
    int width;
};
constexpr ColumnLayout kColumns[TCorrectorDataSource::kColumnCount] = {
    {64621, 98},   // "Kind"
    {64623, 272},  // "Condition"
    {64622, 268},  // "New Data"
};
// Indexed by the correction's kind, as are the images below: kind 2 shows "Add" with the file
// icon.
constexpr int kKindCaptions[3] = {64592, 64593, 64594};  // "Delete", "Update", "Add"

// The images of the kinds are those of the record commands that make them.
constexpr QStyle::StandardPixmap kKindImages[3] = {QStyle::SP_TrashIcon, QStyle::SP_FileDialogInfoView,
                                                   QStyle::SP_FileIcon};

}  // namespace

TfrmCorrector::TfrmCorrector(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    setObjectName(QStringLiteral("frmCorrector"));
    tvCorrections = gridCorrections->Table();
    tvCorrections->setObjectName(QStringLiteral("tvCorrections"));
    for (int column = 0; column < TCorrectorDataSource::kColumnCount; ++column)
        gridCorrections->SetColumnOptions(column, {false, false, false});
    gridCorrections->SetGroupBoxShown(false);
    // Rows grow to show every line of their texts; the columns share the width.
    tvCorrections->setWordWrap(true);
    tvCorrections->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tvCorrections->horizontalHeader()->setSectionsMovable(false);
    tvCorrections->horizontalHeader()->setStretchLastSection(true);
    tvCorrections->setContextMenuPolicy(Qt::NoContextMenu);
    // Context menu events arrive at the viewport, not at the table, so the filter has to sit
    // there.
    tvCorrections->viewport()->installEventFilter(this);
    connect(gridCorrections, &TGridView::FocusedRecordChanged, this, &TfrmCorrector::FocusedRecordChanged);
}

TfrmCorrector::~TfrmCorrector() {
    tvCorrections->viewport()->removeEventFilter(this);
    CorrectorGone();
}

void TfrmCorrector::SetCorrector(TCorrector& Corrector) {
    CorrectorGone();
    FCorrector = &Corrector;
    FDataSource = new TCorrectorDataSource(Corrector, this);
    // Localize needs the new source to exist, and runs before the grid gets it, so the headings
    // are there from the start.
    Localize();
    gridCorrections->SetDataSource(FDataSource);
    // The header has sections only once the source is attached, so widths and the stretch mode are
    // set after that. The stretching column then takes the space the others leave instead of its
    // listed width.
    QHeaderView* header = tvCorrections->horizontalHeader();
    for (int column = 0; column < TCorrectorDataSource::kColumnCount; ++column)
        header->resizeSection(column, kColumns[column].width);
    header->setSectionResizeMode(TCorrectorDataSource::colDescription, QHeaderView::Stretch);
}

void TfrmCorrector::CorrectorGone() {
    // The grid must let go of the source before it is deleted, or it would read a freed model.
    gridCorrections->SetDataSource(nullptr);
    delete FDataSource;
    FDataSource = nullptr;
    FCorrector = nullptr;
}

void TfrmCorrector::DataChanged() {
    if (FDataSource != nullptr) FDataSource->DataChanged();
}

void TfrmCorrector::Localize() {
    if (FDataSource == nullptr) return;
    std::array<QString, TCorrectorDataSource::kColumnCount> headings;
    for (int column = 0; column < TCorrectorDataSource::kColumnCount; ++column)
        headings[column] = ResStr(kColumns[column].heading);
    std::array<QString, 3> kinds;
    std::array<QIcon, 3> images;
    for (int kind = 0; kind < 3; ++kind) {
        kinds[kind] = ResStr(kKindCaptions[kind]);
        images[kind] = style()->standardIcon(kKindImages[kind]);
    }
    FDataSource->SetCaptions(headings, kinds, images);
}

int TfrmCorrector::FocusedRow() const { return gridCorrections->FocusedRecord(); }

std::vector<int> TfrmCorrector::SelectedRows() const { return gridCorrections->SelectedRecords(); }

bool TfrmCorrector::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu && CorrectionsMenu != nullptr) {
        CorrectionsMenu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        // Returning true ends the event here. Without a menu the event takes its normal course.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

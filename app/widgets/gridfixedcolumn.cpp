/*
 * Keeps one column in view by laying a second table view over the left edge of the main table.
 * Both views share the model and the selection, while scroll position, column width and sort
 * indicator are carried over by signals. Attach must run again whenever the table gets another
 * model or selection model, because it is what copies them here.
 */
#include "app/widgets/gridfixedcolumn.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "app/widgets/gridgroupproxy.h"

namespace {

// Draws the fixed cell of a group row without its text, which the table shows beside it.
class FixedCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class fills in the text from the model first, so it can only be cleared afterwards.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(TGridGroupProxy::kGroupRowRole).toBool())
            option->text.clear();
    }
};

}  // namespace

TGridFixedColumn::TGridFixedColumn(QTableView* table, int column)
    : QTableView(table), table_(table), tableViewport_(table->viewport()), column_(column) {
    setObjectName(QStringLiteral("FixedColumn"));
    // Keyboard focus stays out of this view, so keys keep going to the table.
    setFocusPolicy(Qt::NoFocus);
    setItemDelegate(new FixedCellDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(table->verticalScrollMode());
    setSelectionBehavior(table->selectionBehavior());
    setSelectionMode(table->selectionMode());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setFrameShape(QFrame::NoFrame);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(table->verticalHeader()->defaultSectionSize());
    horizontalHeader()->setSectionsClickable(true);
    // Its one column holds every selected cell, which is no reason to mark its header.
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSortIndicatorShown(true);

    // The two scroll bars drive each other. This doesn't loop, because setValue emits valueChanged
    // only when the value really changes.
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, table->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int logical, int, int size) {
                if (logical == column_) {
                    setColumnWidth(column_, size);
                    UpdateGeometry();
                }
            });
    connect(table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, horizontalHeader(),
            &QHeaderView::setSortIndicator);
    // The viewport is watched because its height also changes when a scroll bar of the table
    // appears or goes, without the table itself being resized.
    tableViewport_->installEventFilter(this);
    Attach();
}

void TGridFixedColumn::Attach() {
    if (model() != table_->model())
        setModel(table_->model());
    if (model() == nullptr)
        return;
    // setModel made a selection of this view's own; the table's takes its place.
    QItemSelectionModel* own = selectionModel();
    // With one shared selection model, a row selected in either view is selected in both. The
    // parent check limits the deletion to a model this view created, so one owned by the table is
    // never deleted here.
    if (own != table_->selectionModel()) {
        setSelectionModel(table_->selectionModel());
        if (own != nullptr && own->parent() == this)
            delete own;
    }
    // The view has the full model, so every column but its own is hidden. This is repeated on each
    // call because a new model can bring other columns.
    for (int column = 0; column < model()->columnCount(); ++column)
        setColumnHidden(column, column != column_);
    setColumnWidth(column_, table_->columnWidth(column_));
    horizontalHeader()->setSortIndicatorShown(table_->horizontalHeader()->isSortIndicatorShown());
    horizontalHeader()->setSortIndicator(table_->horizontalHeader()->sortIndicatorSection(),
                                         table_->horizontalHeader()->sortIndicatorOrder());
    UpdateGeometry();
}

void TGridFixedColumn::UpdateGeometry() {
    // The view starts inside the table's frame and covers the header and the rows, but not a
    // horizontal scroll bar below them. With a frame of 1, a header of 24 and a viewport of 300,
    // it is placed at (1, 1) with a height of 324.
    const int frame = table_->frameWidth();
    // The own column's width: the table's header reports a resize before it answers the size.
    setGeometry(frame, frame, columnWidth(column_),
                table_->viewport()->height() + table_->horizontalHeader()->height());
    // A new height can change the scroll range, so the position is taken from the table again.
    verticalScrollBar()->setValue(table_->verticalScrollBar()->value());
}

// The resize is only observed: the event goes on to the base class, and the viewport still handles
// it.
bool TGridFixedColumn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == tableViewport_)
        UpdateGeometry();
    return QTableView::eventFilter(watched, event);
}

/*
 * Paints the drop-down buttons inside the sections and decides what a mouse press means: filter
 * button, resize, possible drag or plain click. mousePressEvent notes a section that may be
 * dragged in pressedSection_, mouseMoveEvent starts the drag once the mouse has moved far enough,
 * and a release withdraws it. The column sets hold logical indexes, so they stay right when
 * sections change places.
 */
#include "app/widgets/gridheader.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace {

constexpr int kFilterButtonWidth = 14;
// A press this close to a section's edge resizes the section rather than dragging it.
constexpr int kResizeMargin = 4;

}  // namespace

TGridHeader::TGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // The header emits sectionClicked only while its sections are clickable.
    setSectionsClickable(true);
    setHighlightSections(false);
}

void TGridHeader::SetFilterColumns(QSet<int> columns) {
    filterColumns_ = std::move(columns);
    viewport()->update();
}

void TGridHeader::SetFilteredColumns(QSet<int> columns) {
    filteredColumns_ = std::move(columns);
    viewport()->update();
}

void TGridHeader::SetDraggableColumns(QSet<int> columns) { draggableColumns_ = std::move(columns); }

QRect TGridHeader::FilterButtonRect(int logicalIndex) const {
    if (!filterColumns_.contains(logicalIndex) || isSectionHidden(logicalIndex))
        return {};
    // One past the section's last pixel: a section at 100 that is 80 wide gives 180, and the
    // button covers 166 to 179. paintSection has to draw it in the same place.
    const int right = sectionViewportPosition(logicalIndex) + sectionSize(logicalIndex);
    return QRect(right - kFilterButtonWidth, 0, kFilterButtonWidth, viewport()->height());
}

void TGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!filterColumns_.contains(logicalIndex)) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    QRect buttonRect = rect;
    // QRect::right() is the last pixel inside, hence the + 1: for a section from 100 to 179 the
    // button starts at 179 - 14 + 1 = 166.
    buttonRect.setLeft(rect.right() - kFilterButtonWidth + 1);
    painter->save();
    // The caption is laid out in the section less the button's width, so it ends beside the arrow
    // and not under it.
    QHeaderView::paintSection(painter, rect.adjusted(0, 0, -kFilterButtonWidth, 0), logicalIndex);
    painter->restore();

    QStyleOptionHeader section;
    initStyleOption(&section);
    section.rect = buttonRect;
    style()->drawControl(QStyle::CE_HeaderSection, &section, painter, this);
    QStyleOption arrow;
    arrow.initFrom(this);
    // A button 14 wide and 20 high leaves the arrow a field of 10 by 10.
    arrow.rect = buttonRect.adjusted(2, buttonRect.height() / 4, -2, -buttonRect.height() / 4);
    if (filteredColumns_.contains(logicalIndex))
        arrow.palette.setColor(QPalette::ButtonText, palette().color(QPalette::Highlight));
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, this);
}

void TGridHeader::mousePressEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    const int section = logicalIndexAt(position);
    // The base class doesn't see this press, so it doesn't start a click on the section as well.
    if (event->button() == Qt::LeftButton && FilterButtonRect(section).contains(position)) {
        emit FilterButtonClicked(section);
        return;
    }
    // With a border at 180, a press at 177 finds the next section at 181 and is left to resizing.
    const bool nearEdge = logicalIndexAt(position - QPoint(kResizeMargin, 0)) != section ||
                          logicalIndexAt(position + QPoint(kResizeMargin, 0)) != section;
    pressedSection_ = (event->button() == Qt::LeftButton && !nearEdge &&
                       draggableColumns_.contains(section))
                          ? section
                          : -1;
    pressPosition_ = position;
    QHeaderView::mousePressEvent(event);
}

void TGridHeader::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    if (pressedSection_ >= 0 && (event->buttons() & Qt::LeftButton) &&
        (position - pressPosition_).manhattanLength() >= QApplication::startDragDistance()) {
        const int section = pressedSection_;
        // Cleared before the drag, as exec blocks until it ends and the release that ends it need
        // not arrive here.
        pressedSection_ = -1;
        StartColumnDrag(section);
        return;
    }
    QHeaderView::mouseMoveEvent(event);
}

void TGridHeader::mouseReleaseEvent(QMouseEvent* event) {
    pressedSection_ = -1;
    QHeaderView::mouseReleaseEvent(event);
}

void TGridHeader::StartColumnDrag(int logicalIndex) {
    auto* mime = new QMimeData;
    mime->setData(kColumnMimeType, QByteArray::number(logicalIndex));
    auto* drag = new QDrag(this);
    // The drag takes ownership of the data, and Qt deletes the drag object itself after exec.
    drag->setMimeData(mime);
    const QRect section(sectionViewportPosition(logicalIndex), 0, sectionSize(logicalIndex),
                        viewport()->height());
    drag->setPixmap(viewport()->grab(section));
    drag->exec(Qt::MoveAction);
}

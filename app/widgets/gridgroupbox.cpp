/*
 * Shows either a hint or a button with the grouped column's caption, and turns a header section
 * dropped on it into a ColumnDropped signal. The drag handlers share the test in Accepts, so
 * entering, moving and dropping agree. The box groups nothing itself: it emits signals, and its
 * owner calls ShowGroupColumn to update it.
 */
#include "app/widgets/gridgroupbox.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>

#include "app/widgets/gridheader.h"

TGridGroupBox::TGridGroupBox(QWidget* parent)
    : QFrame(parent),
      hint_(new QLabel(tr("Drag a column header here to group by that column"), this)),
      ungroupButton_(new QToolButton(this)) {
    setObjectName(QStringLiteral("GroupBox"));
    setAcceptDrops(true);
    setFrameShape(QFrame::StyledPanel);
    hint_->setEnabled(false);
    ungroupButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ungroupButton_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    ungroupButton_->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(hint_);
    layout->addWidget(ungroupButton_);
    layout->addStretch();
    connect(ungroupButton_, &QToolButton::clicked, this, &TGridGroupBox::UngroupClicked);
}

void TGridGroupBox::ShowGroupColumn(const QString& caption) {
    hint_->setVisible(caption.isEmpty());
    ungroupButton_->setVisible(!caption.isEmpty());
    ungroupButton_->setText(caption);
}

bool TGridGroupBox::Accepts(const QDropEvent* event) const {
    return accepting_ && event->mimeData()->hasFormat(TGridHeader::kColumnMimeType);
}

void TGridGroupBox::dragEnterEvent(QDragEnterEvent* event) {
    // Without an accepted enter event Qt sends this widget no move or drop events for the drag.
    if (Accepts(event))
        event->acceptProposedAction();
}

void TGridGroupBox::dragMoveEvent(QDragMoveEvent* event) {
    if (Accepts(event))
        event->acceptProposedAction();
}

void TGridGroupBox::dropEvent(QDropEvent* event) {
    if (!Accepts(event))
        return;
    bool ok = false;
    // The data is decimal text, so "12" gives column 12; text that is no number clears ok and
    // leaves the drop unaccepted.
    const int column = event->mimeData()->data(TGridHeader::kColumnMimeType).toInt(&ok);
    if (!ok)
        return;
    event->acceptProposedAction();
    emit ColumnDropped(column);
}

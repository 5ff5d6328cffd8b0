/*
 * Shows a filter's text beside a clear button. The button only emits ClearClicked: the text and
 * the box stay until ShowFilter is called with an empty text.
 */
#include "app/widgets/gridfilterbox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

TGridFilterBox::TGridFilterBox(QWidget* parent)
    : QFrame(parent), clearButton_(new QToolButton(this)), text_(new QLabel(this)) {
    setObjectName(QStringLiteral("FilterBox"));
    setFrameShape(QFrame::StyledPanel);
    clearButton_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    clearButton_->setAutoRaise(true);
    clearButton_->setToolTip(tr("Clear filter"));
    // Filter text can contain data values, and plain format keeps characters such as "<" from
    // being read as markup.
    text_->setTextFormat(Qt::PlainText);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(clearButton_);
    layout->addWidget(text_, 1);
    connect(clearButton_, &QToolButton::clicked, this, &TGridFilterBox::ClearClicked);
    hide();
}

void TGridFilterBox::ShowFilter(const QString& text) {
    text_->setText(text);
    setVisible(!text.isEmpty());
}

QString TGridFilterBox::Text() const { return text_->text(); }

/*
 * Keeps the panel texts in a vector beside the labels that show them, indexed in the order the
 * panels were added, so a widget panel can store a text with no label to draw it.
 */
#include "app/widgets/statusbar.h"

#include <QLabel>

TRibbonStatusBar::TRibbonStatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(true);
}

void TRibbonStatusBar::AddTextPanel(int width, Qt::Alignment alignment) {
    auto* label = new QLabel(this);
    label->setAlignment(alignment | Qt::AlignVCenter);
    if (width > 0)
        label->setFixedWidth(width);
    // Plain text keeps Qt from reading markup in a panel's text.
    label->setTextFormat(Qt::PlainText);
    addPermanentWidget(label, width > 0 ? 0 : 1);
    panels_.push_back({label, {}});
}

void TRibbonStatusBar::AddWidgetPanel(QWidget* widget) {
    addPermanentWidget(widget);
    panels_.push_back({nullptr, {}});
}

// The at call throws std::out_of_range for a bad index; a negative one becomes a huge unsigned
// value and throws as well.
QString TRibbonStatusBar::PanelText(int index) const { return panels_.at(index).text; }

void TRibbonStatusBar::SetPanelText(int index, const QString& text) {
    Panel& panel = panels_.at(index);
    panel.text = text;
    if (panel.label) panel.label->setText(text);
}

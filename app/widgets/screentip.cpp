/*
 * Pushes one bold-header-and-text tool tip to every attached action and widget, at attachment and
 * again whenever the header or text changes; the targets are held by QPointer, so those deleted
 * meanwhile read as null and are skipped.
 */
#include "app/widgets/screentip.h"

#include <QAction>
#include <QWidget>

TScreenTip::TScreenTip(const QString& objectName, QObject* parent) : QObject(parent) {
    setObjectName(objectName);
}

void TScreenTip::SetHeader(const QString& header) {
    header_ = header;
    Apply();
}

void TScreenTip::SetText(const QString& text) {
    text_ = text;
    Apply();
}

void TScreenTip::AttachTo(QAction* action) {
    actions_.emplace_back(action);
    action->setToolTip(ToolTip());
}

void TScreenTip::AttachTo(QWidget* widget) {
    widgets_.emplace_back(widget);
    widget->setToolTip(ToolTip());
}

QString TScreenTip::ToolTip() const {
    // The two-argument arg fills both places in one pass, so a "%2" typed in the header stays as
    // it is. Escaping shows "<" as a character instead of starting a tag.
    return QStringLiteral("<b>%1</b><br>%2").arg(header_.toHtmlEscaped(), text_.toHtmlEscaped());
}

void TScreenTip::Apply() {
    const QString tip = ToolTip();
    for (const QPointer<QAction>& action : actions_)
        if (action) action->setToolTip(tip);
    for (const QPointer<QWidget>& widget : widgets_)
        if (widget) widget->setToolTip(tip);
}

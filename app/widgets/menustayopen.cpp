/*
 * Sees the menu's events before the menu does: a left release or key that triggers a staying
 * command is swallowed here, so QMenu never acts on it and stays open. Other events pass through.
 */
#include "app/widgets/menustayopen.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

TMenuStayOpen::TMenuStayOpen(QMenu* menu, std::function<bool(QAction*)> staysOpen)
    : QObject(menu), menu_(menu), staysOpen_(std::move(staysOpen)) {
    menu->installEventFilter(this);
}

bool TMenuStayOpen::eventFilter(QObject* watched, QEvent* event) {
    if (watched != menu_) return false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Between items actionAt gives null, and the menu handles the release itself.
        return mouse->button() == Qt::LeftButton &&
               TriggerKeepingOpen(menu_->actionAt(mouse->position().toPoint()));
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
            return TriggerKeepingOpen(menu_->activeAction());
    }
    return false;
}

bool TMenuStayOpen::TriggerKeepingOpen(QAction* action) {
    if (action == nullptr || !action->isEnabled() || !staysOpen_(action)) return false;
    action->trigger();
    // Triggering may have switched a check mark that is still on screen.
    menu_->update();
    return true;
}

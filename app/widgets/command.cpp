/*
 * Keeps the mark of a bound command as a dynamic property on the action itself, so no separate
 * table of actions is needed.
 */
#include "app/widgets/command.h"

#include <QMenu>

namespace {

constexpr char kCommandBound[] = "commandBound";

}  // namespace

void MarkCommandBound(QAction* action) { action->setProperty(kCommandBound, true); }

bool HasCommand(const QAction* action) {
    // An action never marked has an invalid property value, which toBool reads as false.
    return action->property(kCommandBound).toBool() || action->menu() != nullptr;
}

void SetCommandEnabled(QAction* action, bool enabled) {
    action->setEnabled(enabled && HasCommand(action));
}

#pragma once
// The commands behind the actions of the bars and menus. An action gets its command through
// BindCommand, which remembers that something runs when it is triggered. An action whose command
// is not built yet has nothing behind it and stays disabled: SetCommandEnabled enables only an
// action with a command, so no bar offers a button that does nothing.

#include <QAction>
#include <utility>

// Notes that `action` has a command bound.
void MarkCommandBound(QAction* action);

// Runs `handler` (a member of `context`, or a functor living as long as `context`) whenever
// `action` is triggered.
template <class Context, class Handler>
QMetaObject::Connection BindCommand(QAction* action, const Context* context, Handler&& handler) {
    MarkCommandBound(action);
    return QObject::connect(action, &QAction::triggered, context, std::forward<Handler>(handler));
}

// Whether triggering `action` runs something: a bound command, or the menu it opens.
bool HasCommand(const QAction* action);

// Enables `action` when `enabled` holds and it has a command; disables it otherwise.
void SetCommandEnabled(QAction* action, bool enabled);

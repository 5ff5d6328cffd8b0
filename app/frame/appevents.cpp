/*
 * Keeps the live TApplicationEvents objects in one list, in creation order, and hands an exception
 * message to the latest one with OnException set.
 */
#include "app/frame/appevents.h"

#include <QList>

namespace {

QList<TApplicationEvents*>& Handlers() {
    static QList<TApplicationEvents*> handlers;
    return handlers;
}

}  // namespace

TApplicationEvents::TApplicationEvents(QObject* owner) : QObject(owner) {
    Handlers().append(this);
}

TApplicationEvents::~TApplicationEvents() { Handlers().removeOne(this); }

bool TApplicationEvents::HandleException(const QString& message) {
    for (auto it = Handlers().crbegin(); it != Handlers().crend(); ++it) {
        if ((*it)->OnException) {
            (*it)->OnException(message);
            return true;
        }
    }
    // False lets ReportException show a message box instead.
    return false;
}

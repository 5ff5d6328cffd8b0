#pragma once
// The wizard's failures (a source that cannot be read, a bad file name, a run that fails) go to
// the program's general error display and leave the wizard where it is. They are caught here,
// in the wizard's own handlers, rather than left to unwind through the wizard control.

#include <QString>
#include <exception>

#include "app/frame/appevents.h"
#include "engine/core/errors.h"

// Runs `action`; a failure it throws is shown. Answers whether it ran through.
template <class Action>
bool ShowingErrors(Action&& action) {
    try {
        action();
        return true;
    } catch (const TdxError& e) {
        TApplicationEvents::HandleException(e.Message());
    } catch (const std::exception& e) {
        TApplicationEvents::HandleException(QString::fromUtf8(e.what()));
    }
    return false;
}

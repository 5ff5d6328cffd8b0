#pragma once
// Calls from the program into a plug-in. Whatever the plug-in raises is trapped here, so a faulty
// plug-in never takes the program down.

#include <QString>
#include <exception>

#include "plugins/tarvelingdexplugin.h"

// What went wrong in a call into a plug-in: the text it raised, or the error result it answered.
struct TPluginFailure {
    QString Message;
};

// Runs `call`, which answers the plug-in's HResult; true when it succeeded. A failure (an error
// result or anything raised) is described in `failure` when one is given.
template <class Call>
bool CallPlugin(Call&& call, TPluginFailure* failure = nullptr) noexcept {
    QString message;
    try {
        const TdxPlugin::HResult result = call();
        if (TdxPlugin::Succeeded(result)) return true;
        message = QStringLiteral("0x%1").arg(static_cast<quint32>(result), 8, 16, QLatin1Char('0'));
    } catch (const std::exception& e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        message = QStringLiteral("?");
    }
    if (failure) failure->Message = message;
    return false;
}

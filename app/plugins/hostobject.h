#pragma once
// The base of the program's objects that plug-ins hold (the controller and the engine's regions,
// files and result sets as the contract shows them): reference counting, QueryInterface and
// IErrorInfo. Every method body runs under Guard, so nothing a plug-in hands over and nothing
// the engine raises leaves the program's side as an exception.

#include <QString>
#include <exception>

#include "engine/core/errors.h"
#include "plugins/tarvelingdexplugin.h"

// An id, an index or an interface that a plug-in handed over and the program refuses.
class PluginArgumentError : public TdxError {
public:
    using TdxError::TdxError;
};

// Refuses `value` unless it lies in 0 .. count - 1; `what` names it in the message.
void CheckPluginIndex(const char* what, int value, int count);
// Refuses a none interface or out-parameter.
void CheckPluginPointer(const char* what, const void* pointer);

// A copy of `text` in memory of the program's own, so it stays readable after the plug-in that
// handed it over is unloaded (a plug-in's literal texts live in its library).
QString OwnText(const QString& text);

template <class... Interfaces>
class THostObject : public TdxPlugin::TCounted<TdxPlugin::IErrorInfo, Interfaces...> {
public:
    TdxPlugin::HResult GetDescription(QString& description) override {
        description = lastError_;
        return TdxPlugin::S_OK_;
    }

protected:
    // Runs `body` and answers S_OK_; when it raises, answers E_INVALIDARG_ for a refused
    // argument and E_FAIL_ otherwise, with the message kept for IErrorInfo.
    template <class Body>
    TdxPlugin::HResult Guard(Body&& body) noexcept {
        try {
            body();
            lastError_.clear();
            return TdxPlugin::S_OK_;
        } catch (const PluginArgumentError& e) {
            return Fail(TdxPlugin::E_INVALIDARG_, e.Message());
        } catch (const TdxError& e) {
            return Fail(TdxPlugin::E_FAIL_, e.Message());
        } catch (const std::exception& e) {
            return Fail(TdxPlugin::E_FAIL_, QString::fromLocal8Bit(e.what()));
        } catch (...) {
            return Fail(TdxPlugin::E_FAIL_, QStringLiteral("Unknown error"));
        }
    }

private:
    TdxPlugin::HResult Fail(TdxPlugin::HResult result, const QString& message) noexcept {
        try {
            lastError_ = message;
        } catch (...) {
        }
        return result;
    }

    QString lastError_;
};

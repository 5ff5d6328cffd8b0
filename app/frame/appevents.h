#pragma once
// The application's exception event: the newest live TApplicationEvents receives the message of
// every exception that escapes an event handler.

#include <QObject>
#include <functional>

class TApplicationEvents : public QObject {
    Q_OBJECT
public:
    explicit TApplicationEvents(QObject* owner);
    ~TApplicationEvents() override;

    std::function<void(const QString& message)> OnException;

    // Hands `message` to the newest handler; false when there is none.
    static bool HandleException(const QString& message);
};

#pragma once
// The application object. Every event goes through it, so an exception that escapes an event
// handler ends here instead of ending the program: an exception of ours or of the standard
// library reaches the application's exception event (its message in the balloon); anything else
// thrown is a fault without a message, and the crash reporter takes it with its full report.

#include <QApplication>

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

#pragma once
// The crash reporter. It builds a report of an error (program, version, time, error, backtrace),
// lets its owner take part in each step through OnExceptionActionNotify (show the report, send
// it, after sending), sends it as an e-mail through a mailto: link with an optional screenshot
// file named in the mail, and ends or restarts the program when asked. Fatal signals are caught
// too: their report is saved to the crash log before the process ends.

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QUrl>
#include <functional>

enum TCrashReportStep {
    atShowingExceptionInfo,
    atSendingEmail,
    atSentEmail,
};

// What happens to the program after the report.
enum class TEndAction { Continue, Terminate, Restart };

struct TCrashReporterOptions {
    bool AttachScreenshot = true;
};

struct TCrashReportRecord {
    QString ReportText;
    TCrashReporterOptions* CurrentModuleOptions = nullptr;
    TEndAction EndAction = TEndAction::Continue;
};

class TCrashReporter : public QObject {
    Q_OBJECT
public:
    explicit TCrashReporter(QObject* owner);
    ~TCrashReporter() override;

    // The reporter that takes the errors: the newest one alive, or nullptr.
    static TCrashReporter* Current();

    // Reports `error`: builds the report, asks the owner at each step and acts on the answer.
    void HandleException(const QString& error);

    // Reports what a fatal signal left in the crash log `logPath` in the run before, as
    // HandleException does (without a screenshot: the screen of the crash is gone), and removes
    // the log. Nothing when there is no log.
    void HandleSavedReport(const QString& logPath);

    // The report text of `error`: two heading lines, then program, version, time, the error and
    // the backtrace of the caller.
    static QString BuildReport(const QString& error);

    // From now on a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) writes its report
    // to `logPath` before the process ends with that signal.
    static void CatchFatalSignals(const QString& logPath);

    // The mail that carries `record`; names `screenshotFile` when it is not empty.
    static QUrl ReportMail(const TCrashReportRecord& record, const QString& screenshotFile);

    TCrashReporterOptions Options;
    std::function<void(TCrashReportRecord&, TCrashReportStep, bool& Execute)>
        OnExceptionActionNotify;

    // The seams of the outside world, replaced by the tests.
    std::function<bool(const QUrl&)> OpenMail;
    std::function<void(TEndAction)> EndProgram;
    std::function<QString(const QPixmap&)> SaveScreenshot;

private:
    void Report(TCrashReportRecord& record, const QPixmap& screenshot);
    bool Notify(TCrashReportRecord& record, TCrashReportStep action, bool execute);
    bool SendReport(const TCrashReportRecord& record, const QPixmap& screenshot);
};

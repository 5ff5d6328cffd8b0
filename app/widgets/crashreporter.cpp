/*
 * Reports errors along two separate paths. Errors handed to a living TCrashReporter become a
 * record that passes through showing, mailing and ending the program, with the owner asked through
 * Notify on the way. Fatal signals go to a plain handler that uses no Qt and writes a log from
 * buffers filled beforehand by CatchFatalSignals. HandleSavedReport joins the two: it reads such a
 * log in a later run and sends it through the same steps.
 */
#include "app/widgets/crashreporter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QProcess>
#include <QScreen>
#include <QUrlQuery>

#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include "app/widgets/msgdlg.h"

namespace {

constexpr int kMaxFrames = 64;
constexpr int kExitTerminated = 3;
// A plain character array, so that the signal handler can write it without building a QString.
constexpr char kReportHeading[] = "Tarvelingdex error report\n=========================\n";

// Kept in order of construction, so the last entry is the newest reporter. When that one is
// destroyed, Current falls back to the one before it.
QList<TCrashReporter*>& Reporters() {
    static QList<TCrashReporter*> reporters;
    return reporters;
}

QString ProgramLines() {
    return QStringLiteral("Program: %1\nVersion: %2\n")
        .arg(QCoreApplication::applicationFilePath(), QStringLiteral(TDX_VERSION_TEXT));
}

QString Backtrace() {
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    char** symbols = backtrace_symbols(frames, count);
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("  #%1 %2\n").arg(i).arg(symbols ? symbols[i] : "?");
    // backtrace_symbols allocates the array and its strings as one block, so a single free
    // releases both; freeing null does nothing.
    std::free(symbols);
    return text;
}

QPixmap GrabScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0) : QPixmap();
}

// Returns an empty path when the picture cannot be written, and ReportMail then names no file.
QString SaveScreenshotToTemp(const QPixmap& screenshot) {
    const QString path = QDir::temp().filePath(
        QStringLiteral("tarvelingdex-screenshot-%1.png")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    return screenshot.save(path, "PNG") ? path : QString();
}

void EndOrRestart(TEndAction action) {
    if (action == TEndAction::Restart)
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    // Only asks the event loop to finish: the call returns, and the callers run on until control
    // is back in the loop.
    QCoreApplication::exit(kExitTerminated);
}

// What the fatal-signal handler needs, prepared beforehand: it may call only
// async-signal-safe functions.
char gLogPath[4096];
char gProgramLines[4096];
// The handler runs on this stack, since after a stack overflow the normal one has no room left for
// it.
char gAltStack[64 * 1024];

void WriteText(int fd, const char* text) {
    ssize_t ignored = write(fd, text, std::strlen(text));
    (void)ignored;
}

// Fills the buffer from its end, lowest digit first. For -120 it places 0, 2, 1 and then the minus
// sign, and writes from there. Negating in unsigned arithmetic also covers the smallest long long,
// whose positive counterpart does not fit the signed type.
void WriteNumber(int fd, long long value) {
    char digits[24];
    int pos = sizeof digits;
    digits[--pos] = '\0';
    const bool negative = value < 0;
    unsigned long long rest = negative ? 0ull - static_cast<unsigned long long>(value)
                                       : static_cast<unsigned long long>(value);
    // The body runs at least once, so that zero gives "0" and not an empty text.
    do {
        digits[--pos] = char('0' + rest % 10);
        rest /= 10;
    } while (rest);
    if (negative) digits[--pos] = '-';
    WriteText(fd, digits + pos);
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV";
        case SIGBUS: return "SIGBUS";
        case SIGFPE: return "SIGFPE";
        case SIGILL: return "SIGILL";
        case SIGABRT: return "SIGABRT";
    }
    return "signal";
}

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void FatalSignalHandler(int signal) {
    // O_TRUNC drops the log of an earlier crash. If the file cannot be opened, the report is
    // skipped but the signal is still raised below.
    const int fd = open(gLogPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        WriteText(fd, kReportHeading);
        WriteText(fd, gProgramLines);
        WriteText(fd, "Time: ");
        WriteNumber(fd, static_cast<long long>(std::time(nullptr)));
        WriteText(fd, " (seconds since 1970-01-01 UTC)\nError: fatal signal ");
        WriteNumber(fd, signal);
        WriteText(fd, " (");
        WriteText(fd, SignalName(signal));
        WriteText(fd, ")\nBacktrace:\n");
        void* frames[kMaxFrames];
        // Writes straight to the descriptor; backtrace_symbols would allocate memory, which may
        // hang or fail if the heap was in use when the signal came.
        backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), fd);
        close(fd);
    }
    // The handler was reset on entry: the signal now ends the process as it would have.
    std::raise(signal);
}

// Cuts the text to fit and always terminates it: 6 bytes copied into a buffer of 4 keep the first
// 3. `size` must be at least 1, or size - 1 wraps around.
void CopyText(char* dest, std::size_t size, const QByteArray& text) {
    const std::size_t length = std::min<std::size_t>(size - 1, std::size_t(text.size()));
    std::memcpy(dest, text.constData(), length);
    dest[length] = '\0';
}

}  // namespace

TCrashReporter::TCrashReporter(QObject* owner)
    : QObject(owner),
      OpenMail([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      EndProgram(EndOrRestart),
      SaveScreenshot(SaveScreenshotToTemp) {
    Reporters().append(this);
}

TCrashReporter::~TCrashReporter() { Reporters().removeOne(this); }

TCrashReporter* TCrashReporter::Current() { return Reporters().isEmpty() ? nullptr : Reporters().last(); }

QString TCrashReporter::BuildReport(const QString& error) {
    return QString::fromLatin1(kReportHeading) + ProgramLines() +
           QStringLiteral("Time: %1\nError: %2\nBacktrace:\n")
               .arg(QDateTime::currentDateTime().toString(Qt::ISODate), error) +
           Backtrace();
}

// The buffers and the alternate stack must be ready before the handlers are installed, as a signal
// may arrive right after that.
void TCrashReporter::CatchFatalSignals(const QString& logPath) {
    CopyText(gLogPath, sizeof gLogPath, QFile::encodeName(logPath));
    CopyText(gProgramLines, sizeof gProgramLines, ProgramLines().toUtf8());
    // The first backtrace loads what unwinding needs; the handler must not.
    void* frame[1];
    backtrace(frame, 1);
    stack_t altStack{};
    altStack.ss_sp = gAltStack;
    altStack.ss_size = sizeof gAltStack;
    sigaltstack(&altStack, nullptr);
    struct sigaction action {};
    action.sa_handler = FatalSignalHandler;
    // SA_RESETHAND restores the default action on entry, which the raise at the handler's end
    // relies on; without it the handler would be entered again and again. SA_ONSTACK selects the
    // stack registered above.
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kFatalSignals) sigaction(signal, &action, nullptr);
}

QUrl TCrashReporter::ReportMail(const TCrashReportRecord& record, const QString& screenshotFile) {
    QString body = record.ReportText;
    if (!screenshotFile.isEmpty())
        body += QStringLiteral("\nScreenshot: %1\n").arg(QDir::toNativeSeparators(screenshotFile));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Tarvelingdex error report"));
    // Mail bodies in mailto links separate lines with CR LF. The replacement works on a local
    // copy, so the record keeps its plain line feeds.
    query.addQueryItem(QStringLiteral("body"), body.replace(u'\n', QStringLiteral("\r\n")));
    QUrl mail(QStringLiteral("mailto:"));
    mail.setQuery(query);
    return mail;
}

void TCrashReporter::HandleException(const QString& error) {
    // The record points at the reporter's own Options, not at a copy, so a change made through it
    // during a step also holds for later reports.
    TCrashReportRecord record{BuildReport(error), &Options};
    // The screen is grabbed before Report runs, so the report's own message box is not in the
    // picture.
    Report(record, GrabScreen());
}

void TCrashReporter::HandleSavedReport(const QString& logPath) {
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly)) return;
    TCrashReportRecord record{QString::fromUtf8(log.readAll()), &Options};
    log.close();
    // Removed first, so a report that fails again is not offered at every start.
    log.remove();
    Report(record, QPixmap());
}

void TCrashReporter::Report(TCrashReportRecord& record, const QPixmap& screenshot) {
    if (Notify(record, atShowingExceptionInfo, true))
        MessageDlg(record.ReportText, mtError, mbOKOnly);
    // SendReport runs first, as an argument; atSentEmail then receives its result as `execute`,
    // and the answer to that last step is not used.
    if (Notify(record, atSendingEmail, true))
        Notify(record, atSentEmail, SendReport(record, screenshot));
    // Read last, because the owner may set EndAction in any of the steps, even when it declined
    // both showing and sending.
    if (record.EndAction != TEndAction::Continue) EndProgram(record.EndAction);
}

// `execute` is this call's own copy: the owner may change it through the reference, and the result
// is returned. Without an owner's function the proposed value stands.
bool TCrashReporter::Notify(TCrashReportRecord& record, TCrashReportStep action, bool execute) {
    if (OnExceptionActionNotify) OnExceptionActionNotify(record, action, execute);
    return execute;
}

bool TCrashReporter::SendReport(const TCrashReportRecord& record, const QPixmap& screenshot) {
    // CurrentModuleOptions must not be null here; both Handle methods set it. A saved report comes
    // with a null pixmap and so gets no screenshot.
    const bool attach = record.CurrentModuleOptions->AttachScreenshot && !screenshot.isNull();
    return OpenMail(ReportMail(record, attach ? SaveScreenshot(screenshot) : QString()));
}

/*
 * Wraps event delivery in a try block and sorts what escapes by type: known exceptions go to the
 * newest OnException handler or, without one, to a message box, and unknown types go to the crash
 * reporter.
 */
#include "app/frame/application.h"

#include "app/frame/appevents.h"
#include "app/widgets/crashreporter.h"
#include "app/widgets/msgdlg.h"
#include "engine/core/errors.h"

namespace {

void ReportException(const QString& message) {
    if (!TApplicationEvents::HandleException(message)) MessageDlg(message, mtError, mbOKOnly);
}

void ReportForeignException() {
    const QString error = QStringLiteral("An exception of unknown type escaped an event handler.");
    // Without a crash reporter the fixed text takes the ordinary route.
    if (TCrashReporter* reporter = TCrashReporter::Current())
        reporter->HandleException(error);
    else
        ReportException(error);
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const TdxError& e) {
        ReportException(e.Message());
    } catch (const std::exception& e) {
        ReportException(QString::fromUtf8(e.what()));
    } catch (...) {
        ReportForeignException();
    }
    // The event counts as not handled.
    return false;
}

/*
 * Starts the program and turns each refusal to start into a message and exit status 1. ProgramMain
 * creates the application object, installs the fatal-signal catcher and hands the system's checks
 * to RunProgram. That starts the modules, asks the checks in turn and, if all pass, runs the event
 * loop around one main window. The crash log path links two runs: the catcher is given it in one,
 * and the window looks there for a report in the next.
 */
#include "app/frame/programmain.h"

#include <QImageReader>
#include <QMessageBox>
#include <QSysInfo>
#include <QTimer>
#include <optional>

#include "app/frame/application.h"
#include "app/frame/mainform.h"
#include "app/frame/programmodules.h"
#include "app/widgets/crashreporter.h"
#include "engine/phonedata/phonedatamodule.h"
#include "engine/platform/programfolder.h"
#include "engine/language/resstrings.h"

namespace {

constexpr int kExitStartRefused = 1;
constexpr char kApplicationTitle[] = "Tarvelingdex 2007";
constexpr char kCrashLogName[] = "tarvelingdex-crash.txt";

bool IsSupportedPlatform() { return QSysInfo::kernelType() == QLatin1String("linux"); }

// The window system is there and the images of the bars can be read.
bool IsGraphicsAvailable() {
    return QGuiApplication::primaryScreen() != nullptr &&
           QImageReader::supportedImageFormats().contains("png");
}

void ShowStartMessage(const QString& title, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.exec();
}

}  // namespace

TStartChecks SystemStartChecks() {
    return {IsSupportedPlatform, IsGraphicsAvailable, ShowStartMessage};
}

int RunProgram(const TStartChecks& checks) {
    // Declared outside the try block so that the modules outlive it. They are finished when this
    // function returns, on the refusal paths too.
    std::optional<TProgramModules> modules;
    try {
        // Comes before the platform checks, whose refusal texts are read with ResStr once the
        // interface language has started.
        modules.emplace();
    } catch (const MainDataStartError& e) {
        checks.ShowMessage(e.Title(), e.Message(), QMessageBox::Critical);
        return kExitStartRefused;
    }
    if (!checks.PlatformSupported()) {
        checks.ShowMessage(QString(), ResStr(64396), QMessageBox::NoIcon);
        return kExitStartRefused;
    }
    if (!checks.GraphicsAvailable()) {
        checks.ShowMessage(QString(), ResStr(64397), QMessageBox::NoIcon);
        return kExitStartRefused;
    }
    QApplication::setApplicationName(QLatin1String(kApplicationTitle));
    int status;
    {
        // The inner block destroys the window before the modules it may use are finished; status
        // is declared outside to survive it.
        TfrmMain window;
        window.show();
        // A crash of the run before is offered for sending once the window shows.
        QTimer::singleShot(0, &window, [&window] {
            window.CrashReporter->HandleSavedReport(CrashLogPath());
        });
        status = QApplication::exec();
    }
    return status;
}

QString CrashLogPath() { return ProgramFolder() + QLatin1String(kCrashLogName); }

int ProgramMain(int argc, char** argv) {
    TApplication app(argc, argv);
    // Installed before RunProgram, so a fatal signal during the start of the modules is covered as
    // well.
    TCrashReporter::CatchFatalSignals(CrashLogPath());
    return RunProgram(SystemStartChecks());
}

#include "app/programmain.h"

#include <QImageReader>
#include <QMessageBox>
#include <QSysInfo>

#include "app/application.h"
#include "app/mainform.h"
#include "app/widgets/crashreporter.h"
#include "engine/platform/programfolder.h"
#include "engine/resstrings.h"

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

void ShowStartMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box.exec();
}

}  // namespace

TStartChecks SystemStartChecks() {
    return {IsSupportedPlatform, IsGraphicsAvailable, ShowStartMessage};
}

int RunProgram(const TStartChecks& checks) {
    if (!checks.PlatformSupported()) {
        checks.ShowMessage(ResStr(64396));
        return kExitStartRefused;
    }
    if (!checks.GraphicsAvailable()) {
        checks.ShowMessage(ResStr(64397));
        return kExitStartRefused;
    }
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(QLatin1String(kApplicationTitle));
    int status;
    {
        TfrmMain window;
        window.show();
        status = QApplication::exec();
    }
    return status;
}

int ProgramMain(int argc, char** argv) {
    TApplication app(argc, argv);
    TEurekaLog::CatchFatalSignals(ProgramFolder() + QLatin1String(kCrashLogName));
    return RunProgram(SystemStartChecks());
}

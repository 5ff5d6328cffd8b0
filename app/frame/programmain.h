#pragma once
// The program's main block: the platform checks, the application title, the one main window
// and the event loop.

#include <QMessageBox>
#include <functional>

class QString;

// The checks of the start, each answering whether the program can run; tests replace them.
struct TStartChecks {
    std::function<bool()> PlatformSupported;
    std::function<bool()> GraphicsAvailable;
    // Shows a start message: no owner window, an OK button; an empty title leaves the system's.
    std::function<void(const QString& title, const QString& text, QMessageBox::Icon icon)>
        ShowMessage;
};

// The checks of the running system.
TStartChecks SystemStartChecks();

// Runs the program in the application object that exists: starts the modules, checks the
// platform, then the graphics; after a failure shows its message and answers a non-zero exit
// status without creating a window. Otherwise sets the title, creates the main window, runs the
// event loop until the window has closed, finishes the modules and answers the loop's status.
// Once the window shows, the report of a crash in the run before is offered for sending.
int RunProgram(const TStartChecks& checks);

// Where a fatal signal leaves its report: "tarvelingdex-crash.txt" in the program folder.
QString CrashLogPath();

// The whole program: the application object, the fatal-signal catcher and RunProgram.
int ProgramMain(int argc, char** argv);

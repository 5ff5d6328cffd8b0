// The program's start: the modules, the platform and graphics checks, the main window.

#include <QApplication>
#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/frame/mainform.h"
#include "app/frame/programmain.h"
#include "engine/maindata/qvdata.h"
#include "tests/app/windowtest.h"
#include "tests/support/maindatafixture.h"

namespace {

enum class MainFile { Missing, Damaged, Complete };

struct StartCase {
    const char* name;
    MainFile mainData;
    bool platform, graphics;
    QString title, message;  // the one message shown; empty: the window opens
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

struct StartMessage {
    QString title, text;
    QMessageBox::Icon icon;
};

class ProgramStartTest : public ::testing::TestWithParam<StartCase> {
protected:
    // Runs the program; a window that opens records its titles and closes at once.
    int Run() {
        const StartCase& c = GetParam();
        const QString mainDataFile = QString("Data/") + kMainDataFileName;
        if (c.mainData == MainFile::Complete)
            program_.Folder().WriteFile(mainDataFile, MainDataBytes(kOneCountryPlan));
        else if (c.mainData == MainFile::Damaged)
            program_.Folder().WriteFile(mainDataFile, "not a main data file");
        // The system's own message box shows; the test notes it and presses OK.
        TStartChecks checks = SystemStartChecks();
        checks.PlatformSupported = [&] { return c.platform; };
        checks.GraphicsAvailable = [&] { return c.graphics; };
        if (!c.message.isEmpty()) {
            WhenModal([this](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_TRUE(box);
                messages_.append({box->windowTitle(), box->text(), box->icon()});
                box->button(QMessageBox::Ok)->click();
            });
        }
        // The context ends the timer with the test, when the program never ran its event loop.
        QTimer::singleShot(0, &timerContext_, [this] {
            if (!frmMain) return;
            windowTitle_ = frmMain->windowTitle();
            windowShown_ = frmMain->isVisible();
            frmMain->close();
        });
        return RunProgram(checks);
    }

    IsolatedProgram program_;
    QObject timerContext_;
    QList<StartMessage> messages_;
    QString windowTitle_;
    bool windowShown_ = false;
};

TEST_P(ProgramStartTest, ShowsTheWindowOrOnlyTheFirstFailure) {
    const StartCase& c = GetParam();
    const int status = Run();
    if (c.message.isEmpty()) {
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(messages_.isEmpty());
        EXPECT_TRUE(windowShown_);
        EXPECT_EQ(windowTitle_, "Tarvelingdex. Universal Phone Directory");
        EXPECT_EQ(QApplication::applicationName(), "Tarvelingdex 2007");
    } else {
        EXPECT_NE(status, 0);
        ASSERT_EQ(messages_.size(), 1);
        EXPECT_EQ(messages_[0].title, c.title);
        EXPECT_EQ(messages_[0].text,
                  QString(c.message).replace("%folder%", program_.Folder().Path()));
        EXPECT_EQ(messages_[0].icon, c.icon);
        EXPECT_FALSE(windowShown_);
        EXPECT_TRUE(QDir(program_.SettingsFolder().Path())
                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                        .isEmpty());
    }
    EXPECT_TRUE(frmMain.isNull());
    EXPECT_FALSE(MainData);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, ProgramStartTest,
    ::testing::Values(
        StartCase{"Complete", MainFile::Complete, true, true, {}, {}},
        StartCase{"NoMainDataFile", MainFile::Missing, false, false, "Error",
                  "File %folder%Data/tarvelingdex.dat not found.\nProgram terminated.",
                  QMessageBox::Critical},
        StartCase{"DamagedMainDataFile", MainFile::Damaged, false, false, "Error",
                  "File %folder%Data/tarvelingdex.dat not found.\nProgram terminated.",
                  QMessageBox::Critical},
        StartCase{"UnsupportedSystem", MainFile::Complete, false, false, "",
                  "The program doesn’t support your operating system.\rSupported operating "
                  "systems are Windows 2000/XP/2003/Vista."},
        StartCase{"NoGraphics", MainFile::Complete, true, false, "",
                  "The program requires the Microsoft GDI+ library to be installed."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

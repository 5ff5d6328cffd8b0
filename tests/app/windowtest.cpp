/*
 * Gives window tests a running QApplication, resource strings they can recognise, and a way to act
 * on windows that block their caller. A test registers an action first and then runs the code that
 * opens the window. A timer fires inside that window's own event loop and hands the window to the
 * action. The string hook is installed for the lifetime of a TestLanguage object.
 */
#include "tests/app/windowtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QSet>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/frame/application.h"
#include "engine/language/resstrings.h"

namespace {

// One application object for the whole test program, on the offscreen platform.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // A platform already set in the environment wins. The variable must be set before the
        // application is constructed, because Qt picks its platform plugin then.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv, so these are static and outlive SetUp.
        static int argc = 1;
        static char name[] = "app_tests";
        static char* argv[] = {name, nullptr};
        app_ = new TApplication(argc, argv);
        // The tests drive the dialogs themselves, which a native dialog would not allow.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }
    void TearDown() override { delete app_; }

private:
    TApplication* app_ = nullptr;
};

// GoogleTest takes ownership of the environment, so nothing here deletes it.
[[maybe_unused]] auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace

TestLanguage::TestLanguage() {
    SetResStringHook([](int id, QString& text) {
        text = Text(id);
        return true;
    });
}

TestLanguage::~TestLanguage() { SetResStringHook(nullptr); }

QString TestLanguage::Text(int id) { return QStringLiteral("[%1]").arg(id) + BuiltInString(id); }

bool TestLanguage::IsTranslated(const QString& text) { return text.startsWith(u'['); }

bool KeepsItsDesignCaption(const QString& command) {
    static const QSet<QString> kDesignTexts = {
        "bbLang1033",   "bbCorrectors",  "bbInfoWin",        "bbKeyDel",     "bbSaveTab",
        "bbCloseTab",   "bbColumnsMin",  "bbColumnsFull",    "bbColumnsDetails", "bbColumnsAll",
    };
    return kDesignTexts.contains(command);
}

namespace {

// Runs `action` on the window that `shown` finds once it is visible, polling while the code run
// next waits in its own event loop.
template <typename Window>
void WhenShown(std::function<Window*()> shown, std::function<void(Window*)> action) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, shown, action] {
        Window* window = shown();
        if (window && window->isVisible()) {
            // Stopped before the action runs: the action may enter another event loop, where a
            // running timer would call it again. deleteLater is needed because the timer is still
            // emitting timeout.
            timer->stop();
            timer->deleteLater();
            action(window);
        }
    });
    timer->start();
}

}  // namespace

void WhenModal(std::function<void(QWidget* modal)> action) {
    WhenShown<QWidget>([] { return QApplication::activeModalWidget(); }, std::move(action));
}

void WhenPopupMenu(std::function<void(QMenu* menu)> action) {
    // A popup that is not a QMenu casts to null, so polling goes on.
    WhenShown<QMenu>([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, std::move(action));
}

QAbstractButton* ButtonWithResult(QWidget* window, int result) {
    // A button without the property reads as 0, so a search for 0 can return one.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->property("modalResult").toInt() == result) return button;
    return nullptr;
}

void ProcessEvents() { QCoreApplication::processEvents(); }

#include "tests/app/windowtest.h"

#include <QAbstractButton>
#include <QApplication>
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
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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

void WhenModal(std::function<void(QWidget* modal)> action) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start();
}

QAbstractButton* ButtonWithResult(QWidget* window, int result) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->property("modalResult").toInt() == result) return button;
    return nullptr;
}

void ProcessEvents() { QCoreApplication::processEvents(); }

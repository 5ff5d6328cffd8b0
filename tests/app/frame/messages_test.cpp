// The main window's messages: the balloon, its timer, progress and exceptions in handlers.

#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

#include "app/frame/mainform.h"
#include "app/widgets/messageballoon.h"
#include "app/widgets/statusbar.h"
#include "engine/datafile/datafile.h"
#include "engine/core/errors.h"
#include "engine/regions/regioncache.h"
#include "tests/app/windowtest.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/maindatafixture.h"
#include "tests/support/tempfolder.h"

namespace {

QString BalloonText(const TfrmMain& window, const char* label) {
    QDialog* balloon = window.Assistant->Balloon();
    return balloon ? balloon->findChild<QLabel*>(QLatin1String(label))->text() : QString();
}

class MessagesTest : public ::testing::Test {
protected:
    ScopedMainData data_{kOneCountryPlan};
    TfrmMain window_;
};

TEST_F(MessagesTest, WithoutButtonsAnswersAtOnceAndTheTimerClosesIt) {
    window_.show();
    EXPECT_EQ(window_.MessageDlgBalloon("Title", "Text", mtInformation, 0), mrNone);
    ASSERT_TRUE(window_.Assistant->IsShowing());
    EXPECT_EQ(BalloonText(window_, "title"), "Title");
    EXPECT_EQ(BalloonText(window_, "text"), "Text");
    EXPECT_TRUE(window_.timerMsg->isActive());
    EXPECT_EQ(window_.timerMsg->interval(), 5000);

    QMetaObject::invokeMethod(window_.timerMsg, "timeout");
    EXPECT_FALSE(window_.Assistant->IsShowing());
    EXPECT_FALSE(window_.timerMsg->isActive());
}

TEST_F(MessagesTest, LineBreaksOfEveryKindShowAsLines) {
    window_.show();
    window_.MessageDlgBalloon("Title", "one\rtwo\r\nthree\nfour", mtInformation, 0);
    EXPECT_EQ(BalloonText(window_, "text"), "one\ntwo\nthree\nfour");
}

TEST_F(MessagesTest, ClosingTheBalloonStopsTheTimer) {
    window_.MessageDlgBalloon("Title", "Text", mtInformation, 0);
    window_.Assistant->Close();
    EXPECT_FALSE(window_.timerMsg->isActive());
}

struct ButtonCase {
    TMsgDlgButtons buttons;
    int pressed;  // the result of the button the user presses
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << "buttons 0x" << std::hex << c.buttons << std::dec << ", pressed " << c.pressed;
}

class BalloonButtonsTest : public MessagesTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(BalloonButtonsTest, AnswersThePressedButton) {
    const ButtonCase& c = GetParam();
    int offered = 0;
    WhenModal([&](QWidget* balloon) {
        for (QAbstractButton* b : balloon->findChildren<QAbstractButton*>())
            offered |= 1 << b->property("modalResult").toInt();
        ButtonWithResult(balloon, c.pressed)->click();
    });
    EXPECT_EQ(window_.MessageDlgBalloon("Warning", "Sure?", mtWarning, c.buttons), c.pressed);
    EXPECT_FALSE(window_.Assistant->IsShowing());
    EXPECT_FALSE(window_.timerMsg->isActive());
    EXPECT_TRUE(offered & (1 << c.pressed));
}

// Bit n of the set is button n: 0 Yes, 1 No, 2 OK, 3 Cancel, 4 Abort, 5 Retry, 6 Ignore, 7 All,
// 8 No to all, 9 Yes to all.
INSTANTIATE_TEST_SUITE_P(Buttons, BalloonButtonsTest,
                         ::testing::Values(ButtonCase{0x0003, mrYes}, ButtonCase{0x0003, mrNo},
                                           ButtonCase{0x0004, mrOk}, ButtonCase{0x000C, mrCancel},
                                           ButtonCase{0x0070, mrAbort}, ButtonCase{0x0070, mrRetry},
                                           ButtonCase{0x0070, mrIgnore}, ButtonCase{0x0080, mrAll},
                                           ButtonCase{0x0300, mrNoToAll},
                                           ButtonCase{0x0300, mrYesToAll}),
                         [](const auto& info) {
                             return "Set" + std::to_string(info.param.buttons) + "Pressed" +
                                    std::to_string(info.param.pressed);
                         });

struct EscapeCase {
    const char* name;
    TMsgDlgButtons buttons;
    int answer;  // what Escape answers; mrNone: Escape leaves the balloon open
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class BalloonEscapeTest : public MessagesTest, public ::testing::WithParamInterface<EscapeCase> {};

// Escape gives the answer of the Cancel or the No button; a balloon with neither stays until a
// button is pressed, which the test then does.
TEST_P(BalloonEscapeTest, AnswersCancelOrNoOrNothing) {
    const EscapeCase& c = GetParam();
    bool openAfterEscape = false;
    int pressed = mrNone;
    WhenModal([&](QWidget* balloon) {
        QTest::keyClick(balloon, Qt::Key_Escape);
        openAfterEscape = balloon->isVisible();
        if (!openAfterEscape) return;
        QAbstractButton* button = balloon->findChildren<QAbstractButton*>().value(0);
        pressed = ButtonBoxResult(button);
        button->click();
    });
    const int answer = window_.MessageDlgBalloon("Warning", "Sure?", mtWarning, c.buttons);
    EXPECT_EQ(openAfterEscape, c.answer == mrNone);
    EXPECT_EQ(answer, c.answer == mrNone ? pressed : c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, BalloonEscapeTest,
    ::testing::Values(
        EscapeCase{"YesNo", mbYesNo, mrNo},
        EscapeCase{"YesNoCancel", MsgButtons({mbYes, mbNo, mbCancel}), mrCancel},
        EscapeCase{"OKCancel", MsgButtons({mbOK, mbCancel}), mrCancel},
        EscapeCase{"OK", mbOKOnly, mrNone},
        EscapeCase{"AbortRetryIgnore", MsgButtons({mbAbort, mbRetry, mbIgnore}), mrNone},
        EscapeCase{"YesToAllNoToAll", MsgButtons({mbNoToAll, mbYesToAll}), mrNone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessagesTest, AModalMessageReplacesOneWithoutButtons) {
    window_.MessageDlgBalloon("Information", "First", mtInformation, 0);
    WhenModal([&](QWidget* balloon) { ButtonWithResult(balloon, mrOk)->click(); });
    EXPECT_EQ(window_.MessageDlgBalloon("Warning", "Second", mtWarning, mbOKOnly), mrOk);
    EXPECT_FALSE(window_.Assistant->IsShowing());
}

// An event that counts how often pending events were let run.
class CountedEvent : public QObject {
public:
    int processed = 0;
    void Post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++processed;
        return true;
    }
};

TEST_F(MessagesTest, ShowProgressRunsPendingEventsOnlyWhenSomethingChanged) {
    CountedEvent counter;
    counter.Post();
    window_.ShowProgress("Loading 3852.dat", 10);
    EXPECT_EQ(counter.processed, 1);
    EXPECT_EQ(window_.barStatus->PanelText(TfrmMain::kPanelStep), "Loading 3852.dat");
    EXPECT_EQ(window_.bbProgress->value(), 10);

    counter.Post();
    window_.ShowProgress("Loading 3852.dat", 10);
    EXPECT_EQ(counter.processed, 1);

    window_.ShowProgress("Loading 3852.dat", 20);
    EXPECT_EQ(counter.processed, 2);
    EXPECT_EQ(window_.bbProgress->value(), 20);
}

TEST(ProgressOfDirectoriesTest, EveryInstalledDirectoryReportsInTheStatusBar) {
    ScopedMainData data(kOneCountryPlan);
    WriteTinyDirectory(data.Program().Folder().File("Data/375.dat"));
    TfrmMain window;
    ASSERT_EQ(RegionCount(), 1);
    ASSERT_EQ(GetRegion(0)->DataFileCount(), 1);
    InternalObject<TDataFile>(GetRegion(0)->GetDataFile(0))->OnProgress("Loading 375.dat", 30);
    EXPECT_EQ(window.barStatus->PanelText(TfrmMain::kPanelStep), "Loading 375.dat");
    EXPECT_EQ(window.bbProgress->value(), 30);
}

TEST_F(MessagesTest, ShowProgressLeavesTheProgressPanelAsItIs) {
    window_.show();
    window_.ShowProgress("Refreshing lists", 50);
    EXPECT_FALSE(window_.barProgress->isVisible());
}

// An object whose event handler throws what the test gives it. (A handler of key or mouse events
// would do as well, but Qt, built without exceptions, then leaks the guard it holds on the
// receiver, which the leak checker of the sanitizer build reports.)
class ThrowingObject : public QObject {
public:
    std::function<void()> thrower;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        thrower();
        return true;
    }
};

struct ExceptionCase {
    const char* name;
    std::function<void()> thrower;
    QString message;
};

void PrintTo(const ExceptionCase& c, std::ostream* os) { *os << c.name; }

class HandlerExceptionTest : public MessagesTest,
                             public ::testing::WithParamInterface<ExceptionCase> {};

TEST_P(HandlerExceptionTest, EndsInTheErrorBalloonAndTheProgramGoesOn) {
    ThrowingObject object;
    object.thrower = GetParam().thrower;
    QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
    ProcessEvents();

    ASSERT_TRUE(window_.Assistant->IsShowing());
    EXPECT_EQ(BalloonText(window_, "title"), "Error");
    EXPECT_EQ(BalloonText(window_, "text"), GetParam().message);
    EXPECT_TRUE(window_.timerMsg->isActive());
}

INSTANTIATE_TEST_SUITE_P(
    Exceptions, HandlerExceptionTest,
    ::testing::Values(
        ExceptionCase{"OurOwn",
                      [] { throw CorruptFileError("Data/3852.dat: header at offset 0x0: short"); },
                      "Data/3852.dat: header at offset 0x0: short"},
        ExceptionCase{"Standard", [] { throw std::out_of_range("index 7 out of range"); },
                      "index 7 out of range"},
        ExceptionCase{"EmptyMessage", [] { throw TdxError(QString()); }, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The error window and the crash reporter's notifications to the main window.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QUrlQuery>
#include <csignal>
#include <gtest/gtest.h>

#include "app/frame/errorform.h"
#include "app/frame/mainform.h"
#include "app/widgets/messageballoon.h"
#include "app/widgets/statusbar.h"
#include "tests/app/windowtest.h"
#include "tests/support/maindatafixture.h"
#include "tests/support/tempfolder.h"

namespace {

const QString kReport = "heading\n=======\nProgram: tarvelingdex\nError: boom\n";

class ErrorWindowTest : public ::testing::Test {
protected:
    ErrorWindowTest() { window_.LoadReport(record_); }
    IsolatedProgram program_;
    TCrashReporterOptions options_;
    TCrashReportRecord record_{kReport, &options_};
    TfrmShowError window_{nullptr};
};

TEST(ErrorWindowReportTest, DropsTheTwoHeadingLines) {
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"one", ""},
        {"one\ntwo", ""},
        {"one\ntwo\nthree", "three"},
        {"one\r\ntwo\r\nthree\r\nfour\r\n", "three\nfour"},
    };
    for (const auto& [report, shown] : cases) {
        TCrashReporterOptions options;
        TCrashReportRecord record{report, &options};
        TfrmShowError window(nullptr);
        window.LoadReport(record);
        EXPECT_EQ(window.memoInfo->toPlainText(), shown) << report.toStdString();
    }
}

TEST_F(ErrorWindowTest, TakesTheScreenshotOption) {
    EXPECT_TRUE(window_.chkScreen->isChecked());
    options_.AttachScreenshot = false;
    window_.LoadReport(record_);
    EXPECT_FALSE(window_.chkScreen->isChecked());
}

TEST_F(ErrorWindowTest, SavesUtf16WithItsMarkAndCrLfLines) {
    window_.memoInfo->setPlainText("Ошибка\nA");
    const QString path = program_.Folder().File("report.txt");
    window_.SaveReport(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\xFF\xFE\x1E\x04\x48\x04\x38\x04\x31\x04\x3A\x04\x30\x04"
                                         "\r\0\n\0A\0\r\0\n\0",
                                         24));
}

TEST_F(ErrorWindowTest, SaveGoesThroughTheDialogAndACancelWritesNothing) {
    const QString path = program_.Folder().Path() + "saved.txt";
    WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    window_.btnSave->click();
    EXPECT_FALSE(QFile::exists(path));

    WhenModal([&](QWidget* dialog) {
        auto* files = static_cast<QFileDialog*>(dialog);
        files->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        static_cast<QDialog*>(files)->accept();
    });
    window_.btnSave->click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("\xFF\xFE"));
}

TEST_F(ErrorWindowTest, ACopyFillsTheClipboardAndCollapsesTheSelection) {
    window_.btnCopy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "Program: tarvelingdex\nError: boom");
    EXPECT_FALSE(window_.memoInfo->textCursor().hasSelection());
}

struct EndCase {
    bool restart;
    TEndAction action;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << (c.restart ? "restart checked: restarts" : "restart unchecked: ends");
}

class ErrorWindowEndTest : public ErrorWindowTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ErrorWindowEndTest, TerminateAsksTheReporterToEndOrRestart) {
    window_.chkRestart->setChecked(GetParam().restart);
    window_.btnTerminate->click();
    EXPECT_EQ(window_.result(), mrAbort);
    EXPECT_EQ(record_.EndAction, GetParam().action);
}

INSTANTIATE_TEST_SUITE_P(Ends, ErrorWindowEndTest,
                         ::testing::Values(EndCase{false, TEndAction::Terminate},
                                           EndCase{true, TEndAction::Restart}),
                         [](const auto& info) {
                             return std::string(info.param.restart ? "Restart" : "End");
                         });

TEST_F(ErrorWindowTest, ButtonsCloseWithTheirResults) {
    window_.btnEmail->click();
    EXPECT_EQ(window_.result(), mrYes);
    window_.btnContinue->click();
    EXPECT_EQ(window_.result(), mrOk);
    EXPECT_EQ(record_.EndAction, TEndAction::Continue);
}

TEST(ErrorWindowCaptionTest, ComeFromTheLanguage) {
    TestLanguage language;
    TfrmShowError window(nullptr);
    EXPECT_EQ(window.windowTitle(), TestLanguage::Text(64364));
    const QAbstractButton* buttons[] = {window.btnEmail,    window.chkScreen,    window.btnSave,
                                        window.btnCopy,     window.btnContinue, window.btnTerminate,
                                        window.chkRestart};
    for (const QAbstractButton* button : buttons)
        EXPECT_TRUE(TestLanguage::IsTranslated(button->text())) << button->objectName().toStdString();
    EXPECT_TRUE(TestLanguage::IsTranslated(window.lblErrorMsg->text()));
    EXPECT_TRUE(TestLanguage::IsTranslated(window.lblErrorInfo->text()));
    EXPECT_EQ(window.dlgSave->nameFilters(), QStringList(TestLanguage::Text(64342).section('|', 0, 0)));
}

// The reporter's whole run, with the outside world replaced.
class CrashReportTest : public ::testing::Test {
protected:
    CrashReportTest() {
        reporter_ = window_.CrashReporter;
        reporter_->OpenMail = [this](const QUrl& url) {
            mails_.append(url);
            return mailSucceeds_;
        };
        reporter_->EndProgram = [this](TEndAction action) { ends_.append(action); };
        reporter_->SaveScreenshot = [](const QPixmap&) { return QStringLiteral("/tmp/shot.png"); };
    }

    // Runs a report in which the user does `choose` in the error window.
    void Report(std::function<void(TfrmShowError&)> choose) {
        WhenErrorWindow(choose);
        reporter_->HandleException("boom");
    }

    static void WhenErrorWindow(std::function<void(TfrmShowError&)> choose) {
        WhenModal([choose](QWidget* modal) { choose(*static_cast<TfrmShowError*>(modal)); });
    }

    QString MailBody() const {
        return QUrlQuery(mails_.value(0)).queryItemValue("body", QUrl::FullyDecoded);
    }

    ScopedMainData data_{kOneCountryPlan};
    TfrmMain window_;
    TCrashReporter* reporter_;
    QList<QUrl> mails_;
    QList<TEndAction> ends_;
    bool mailSucceeds_ = true;
};

TEST_F(CrashReportTest, SendWithScreenshotMailsTheReportNamingTheScreenshot) {
    Report([](TfrmShowError& w) { w.btnEmail->click(); });
    ASSERT_EQ(mails_.size(), 1);
    EXPECT_EQ(mails_[0].scheme(), "mailto");
    EXPECT_TRUE(MailBody().contains("Error: boom"));
    EXPECT_TRUE(MailBody().contains("/tmp/shot.png"));
    EXPECT_TRUE(ends_.isEmpty());
    EXPECT_EQ(window_.barStatus->PanelText(TfrmMain::kPanelProgress), QString());
}

TEST_F(CrashReportTest, ClearingTheScreenshotRemovesItForThisAndLaterReports) {
    Report([](TfrmShowError& w) {
        w.chkScreen->setChecked(false);
        w.btnEmail->click();
    });
    EXPECT_FALSE(reporter_->Options.AttachScreenshot);
    EXPECT_FALSE(MailBody().contains("/tmp/shot.png"));
    Report([](TfrmShowError& w) {
        EXPECT_FALSE(w.chkScreen->isChecked());
        w.btnContinue->click();
    });
}

TEST_F(CrashReportTest, ContinueSendsNothingAndGoesOn) {
    Report([](TfrmShowError& w) { w.btnContinue->click(); });
    EXPECT_TRUE(mails_.isEmpty());
    EXPECT_TRUE(ends_.isEmpty());
}

TEST_F(CrashReportTest, TerminateWithRestartSendsNothingEvenWithAScreenshot) {
    Report([](TfrmShowError& w) {
        w.chkScreen->setChecked(true);
        w.chkRestart->setChecked(true);
        w.btnTerminate->click();
    });
    EXPECT_TRUE(mails_.isEmpty());
    EXPECT_EQ(ends_, QList<TEndAction>{TEndAction::Restart});
}

TEST_F(CrashReportTest, AFailedMailSaysSoInTheBalloon) {
    mailSucceeds_ = false;
    bool asked = false;
    WhenModal([&](QWidget* modal) {
        static_cast<TfrmShowError*>(modal)->btnEmail->click();
        WhenModal([&](QWidget* balloon) {
            asked = true;
            EXPECT_EQ(balloon->findChild<QLabel*>("title")->text(), "Error");
            EXPECT_EQ(balloon->findChild<QLabel*>("text")->text(),
                      "Error when sending e-mail with error description");
            ButtonWithResult(balloon, mrOk)->click();
        });
    });
    reporter_->HandleException("boom");
    EXPECT_TRUE(asked);
}

TEST_F(CrashReportTest, TheReportOfACrashInTheRunBeforeIsOfferedOnce) {
    const QString log = data_.Program().Folder().File("tarvelingdex-crash.txt");
    data_.Program().Folder().WriteFile("tarvelingdex-crash.txt",
                                       "heading\n=======\nError: fatal signal 11 (SIGSEGV)\n");
    QString shown;
    WhenErrorWindow([&](TfrmShowError& w) {
        shown = w.memoInfo->toPlainText();
        w.btnEmail->click();
    });
    reporter_->HandleSavedReport(log);
    EXPECT_EQ(shown, "Error: fatal signal 11 (SIGSEGV)");
    EXPECT_TRUE(MailBody().contains("fatal signal 11"));
    EXPECT_FALSE(MailBody().contains("/tmp/shot.png"));
    EXPECT_FALSE(QFile::exists(log));

    reporter_->HandleSavedReport(log);
    EXPECT_EQ(mails_.size(), 1);
}

TEST(CrashReporterTest, TheReportNamesProgramVersionTimeErrorAndBacktrace) {
    const QStringList lines = TCrashReporter::BuildReport("Access violation").split('\n');
    ASSERT_GT(lines.size(), 7);
    EXPECT_TRUE(lines[2].startsWith("Program: "));
    EXPECT_TRUE(lines[3].startsWith("Version: "));
    EXPECT_TRUE(lines[4].startsWith("Time: "));
    EXPECT_EQ(lines[5], "Error: Access violation");
    EXPECT_EQ(lines[6], "Backtrace:");
    EXPECT_TRUE(lines[7].startsWith("  #0 "));
}

TEST(CrashReporterDeathTest, AFatalSignalSavesTheReportBeforeTheProcessEnds) {
    TempFolder folder;
    const QString log = folder.Path() + "crash.txt";
    EXPECT_EXIT(
        {
            TCrashReporter::CatchFatalSignals(log);
            std::raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "");
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString report = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(report.contains("Error: fatal signal 11 (SIGSEGV)"));
    EXPECT_TRUE(report.contains("Version: "));
    EXPECT_TRUE(report.contains("Backtrace:\n"));
}

}  // namespace

// The main window's messages, progress and error reports.

#include <QApplication>
#include <QProgressBar>
#include <QTimer>

#include "app/frame/errorform.h"
#include "app/frame/mainform.h"
#include "app/widgets/messageballoon.h"
#include "app/widgets/ribbon.h"
#include "app/widgets/statusbar.h"
#include "engine/language/resstrings.h"

namespace {

constexpr int kBalloonAnchorOffset = 5;
constexpr int kBalloonAnchorSize = 40;

}  // namespace

// The balloon points at a 40 by 40 pixel square whose corner lies 5 pixels inside the ribbon, in
// screen coordinates. If the balloon throws, the ordinary message dialog asks instead, without the
// title.
int TfrmMain::MessageDlgBalloon(const QString& Title, const QString& Text, TMsgDlgType DlgType,
                                TMsgDlgButtons Buttons) {
    try {
        Assistant->SetTitle(Title);
        const QPoint corner =
            barRibbon->mapToGlobal(QPoint(kBalloonAnchorOffset, kBalloonAnchorOffset));
        Assistant->SetAnchor(QRect(corner, QSize(kBalloonAnchorSize, kBalloonAnchorSize)));
        const int result = Assistant->MsgDlg(Text, DlgType, Buttons);
        // With no buttons there is nothing to answer, so the timer closes the balloon through
        // timerMsgTimer.
        if (!Buttons) timerMsg->start();
        return result;
    } catch (const std::exception&) {
        return MessageDlg(Text, DlgType, Buttons);
    }
}

void TfrmMain::timerMsgTimer() {
    if (Assistant->IsShowing()) Assistant->Close();
    timerMsg->stop();
}

// Stops a timer still pending for the hidden balloon, which would otherwise cut short one opened
// later.
void TfrmMain::AssistantBalloonHide() { timerMsg->stop(); }

void TfrmMain::ShowProgress(const QString& Text, int Percent) {
    if (Percent == bbProgress->value() && Text == barStatus->PanelText(kPanelStep)) return;
    bbProgress->setValue(Percent);
    barStatus->SetPanelText(kPanelStep, Text);
    // Lets the bar repaint while the caller's work holds the GUI thread. Pending input is
    // delivered too, so other handlers can run before this call returns.
    QCoreApplication::processEvents();
}

void TfrmMain::AppEventsException(const QString& message) {
    MessageDlgBalloon(ResStr(64610), message, mtError, 0);
}

// The steps share the user's answer in FSendReport: the form sets it, atSendingEmail turns it into
// Execute, and atSentEmail puts it back to true, so a later report that reaches sending without
// the form still goes out.
void TfrmMain::CrashReportAction(TCrashReportRecord& ExceptionRecord,
                                 TCrashReportStep Action, bool& Execute) {
    switch (Action) {
        case atShowingExceptionInfo:
            Execute = false;
            try {
                TfrmShowError window(this);
                // The form lives on the stack, so the pointer is cleared on the failure path as
                // well; otherwise it would dangle.
                frmShowError = &window;
                window.LoadReport(ExceptionRecord);
                FSendReport = window.exec() == mrYes;
                ExceptionRecord.CurrentModuleOptions->AttachScreenshot =
                    window.chkScreen->isChecked();
                frmShowError = nullptr;
            } catch (const std::exception&) {
                frmShowError = nullptr;
                FSendReport = true;
            }
            break;
        case atSendingEmail:
            Execute = FSendReport;
            if (Execute) barStatus->SetPanelText(kPanelProgress, ResStr(64411));
            break;
        case atSentEmail:
            if (FSendReport && !Execute)
                MessageDlgBalloon(ResStr(64610), ResStr(64412), mtError, mbOKOnly);
            barStatus->SetPanelText(kPanelProgress, QString());
            FSendReport = true;
            break;
    }
}

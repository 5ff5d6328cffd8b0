#pragma once
// The error window: shows the crash reporter's report and lets the user send it by e-mail (with
// or without a screenshot), save it, copy it, and go on, end or restart the program.
// Its result: mrYes to send, mrOk to go on, mrAbort to end (or restart) without sending.

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include "app/widgets/crashreporter.h"
#include "ui_errorform.h"

class QFileDialog;

class TfrmShowError : public QDialog, public Ui::TfrmShowError {
    Q_OBJECT
public:
    explicit TfrmShowError(QWidget* owner);

    // Fills the window from `record`, which it keeps while it shows: the report without its two
    // heading lines, and the screenshot option.
    void LoadReport(TCrashReportRecord& record);

    // Writes the report to `path` as UTF-16LE text with its byte-order mark, lines ended by
    // CR LF; throws FileAccessError when it cannot.
    void SaveReport(const QString& path) const;

    QFileDialog* dlgSave;

private:
    void FormCreate();
    void btnSaveClick();
    void btnCopyClick();
    void btnTerminateClick();

    TCrashReportRecord* record_ = nullptr;
};

// The error window while it shows.
extern QPointer<TfrmShowError> frmShowError;

/*
 * Shows a crash report and ends with the result code of the button the user picks. LoadReport must
 * come first: it fills memoInfo and keeps a pointer to the record, into which btnTerminateClick
 * later writes the end action. Save and copy take their text from memoInfo, not from the record,
 * and leave the window open.
 */
#include "app/frame/errorform.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QSaveFile>
#include <QStyle>
#include <QTextCursor>

#include "app/widgets/dialogfilter.h"
#include "app/widgets/msgdlg.h"
#include "engine/core/errors.h"
#include "engine/language/resstrings.h"

// Turns null by itself when the window is destroyed.
QPointer<TfrmShowError> frmShowError;

namespace {

constexpr int kHeadingLines = 2;
constexpr int kIconSize = 32;

}  // namespace

TfrmShowError::TfrmShowError(QWidget* owner) : QDialog(owner), dlgSave(new QFileDialog(this)) {
    setupUi(this);
    dlgSave->setObjectName(QStringLiteral("dlgSave"));
    dlgSave->setAcceptMode(QFileDialog::AcceptSave);
    dlgSave->setDefaultSuffix(QStringLiteral("txt"));
    connect(btnEmail, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(btnContinue, &QPushButton::clicked, this, [this] { done(mrOk); });
    // The end action is stored before done() ends the dialog, so it is there for whoever acts on
    // mrAbort.
    connect(btnTerminate, &QPushButton::clicked, this, [this] {
        btnTerminateClick();
        done(mrAbort);
    });
    connect(btnSave, &QPushButton::clicked, this, &TfrmShowError::btnSaveClick);
    connect(btnCopy, &QPushButton::clicked, this, &TfrmShowError::btnCopyClick);
    FormCreate();
}

void TfrmShowError::FormCreate() {
    setWindowTitle(ResStr(64364));
    lblErrorMsg->setText(ResStr(64365));
    lblErrorInfo->setText(ResStr(64366));
    btnEmail->setText(ResStr(64367));
    chkScreen->setText(ResStr(64336));
    btnSave->setText(ResStr(64337));
    btnCopy->setText(ResStr(64338));
    btnContinue->setText(ResStr(64339));
    btnTerminate->setText(ResStr(64340));
    chkRestart->setText(ResStr(64341));
    dlgSave->setNameFilters(DialogFilters(ResStr(64342)));
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    memoInfo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Without a program icon the style's critical-error icon stands in.
    Image1->setPixmap(QApplication::windowIcon().isNull()
                          ? style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(kIconSize)
                          : QApplication::windowIcon().pixmap(kIconSize));
}

// The record must outlive the window's use of it, since only its address is kept.
void TfrmShowError::LoadReport(TCrashReportRecord& record) {
    record_ = &record;
    QStringList lines = record.ReportText.split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    // A report ending in a line break has no further line after it.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    // A report of five lines shows the last three; one of two lines or fewer shows nothing.
    memoInfo->setPlainText(lines.size() > kHeadingLines
                               ? lines.mid(kHeadingLines).join(u'\n')
                               : QString());
    chkScreen->setChecked(record.CurrentModuleOptions->AttachScreenshot);
}

void TfrmShowError::SaveReport(const QString& path) const {
    QString text;
    const QStringList lines = memoInfo->toPlainText().split(u'\n');
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    QByteArray bytes("\xFF\xFE", 2);
    // Low byte first: U+0416 goes out as 16 04.
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed save
    // leaves an old report as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw FileAccessError(QStringLiteral("%1: cannot write the error report: %2")
                                  .arg(QDir::toNativeSeparators(path), file.errorString()));
}

void TfrmShowError::btnSaveClick() {
    if (dlgSave->exec() != QDialog::Accepted || dlgSave->selectedFiles().isEmpty()) return;
    SaveReport(dlgSave->selectedFiles().constFirst());
}

// copy() takes just the selection, so all is selected first; textCursor() returns a copy, which
// must be set back for the selection to clear.
void TfrmShowError::btnCopyClick() {
    memoInfo->selectAll();
    memoInfo->copy();
    QTextCursor cursor = memoInfo->textCursor();
    cursor.clearSelection();
    memoInfo->setTextCursor(cursor);
}

void TfrmShowError::btnTerminateClick() {
    // record_ is null until LoadReport has run.
    if (record_)
        record_->EndAction = chkRestart->isChecked() ? TEndAction::Restart : TEndAction::Terminate;
}

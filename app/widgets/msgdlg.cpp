/*
 * Translates a set of button bits into Qt buttons, and a pressed button back into its modal
 * result. One table pairs each bit with both; a shared template walks it for a button box and for
 * a message box, differing only in the callback that adds the button. Each button carries its
 * result as a property, which ButtonBoxResult reads after the click.
 */
#include "app/widgets/msgdlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

namespace {

struct ButtonInfo {
    TModalResult result;
    QDialogButtonBox::StandardButton standard;  // NoButton: a button of our own
};

// Indexed by TMsgDlgBtn.
constexpr ButtonInfo kButtons[kMsgDlgBtnCount] = {
    {mrYes, QDialogButtonBox::Yes},
    {mrNo, QDialogButtonBox::No},
    {mrOk, QDialogButtonBox::Ok},
    {mrCancel, QDialogButtonBox::Cancel},
    {mrAbort, QDialogButtonBox::Abort},
    {mrRetry, QDialogButtonBox::Retry},
    {mrIgnore, QDialogButtonBox::Ignore},
    {mrAll, QDialogButtonBox::NoButton},
    {mrNoToAll, QDialogButtonBox::NoToAll},
    {mrYesToAll, QDialogButtonBox::YesToAll},
    {mrNone, QDialogButtonBox::Help},
};

// Calls add(standard button, caption of a button of our own) for each button of the set, in the
// order of their bits, and marks the button it answers with its modal result.
template <class AddButton>
void AddButtons(TMsgDlgButtons buttons, AddButton add) {
    // For mbYesNo the set is 3, so bits 0 and 1 add Yes, then No; bits from 11 up are ignored.
    for (int bit = 0; bit < kMsgDlgBtnCount; ++bit) {
        if (!((buttons >> bit) & 1u)) continue;
        const ButtonInfo& info = kButtons[bit];
        // Only a button without a standard counterpart gets a caption, and the callbacks use the
        // empty caption to tell the two cases apart.
        const QString caption = info.standard == QDialogButtonBox::NoButton
                                    ? QApplication::translate("MsgDlg", "&All")
                                    : QString();
        add(info.standard, caption)->setProperty("modalResult", int(info.result));
    }
}

}  // namespace

void AddMessageButtons(QDialogButtonBox& box, TMsgDlgButtons buttons) {
    AddButtons(buttons, [&box](QDialogButtonBox::StandardButton standard, const QString& caption) {
        return caption.isEmpty() ? box.addButton(standard)
                                 : box.addButton(caption, QDialogButtonBox::AcceptRole);
    });
}

int ButtonBoxResult(const QAbstractButton* pressed) {
    // A button without the property also gives mrNone, since an invalid QVariant converts to 0.
    return pressed ? pressed->property("modalResult").toInt() : int(mrNone);
}

int EscapeResult(TMsgDlgButtons buttons) {
    // The order decides: Yes, No and Cancel together (1 + 2 + 8 = 11) answer mrCancel, while
    // mbYesNo answers mrNo.
    for (TMsgDlgBtn dismissing : {mbCancel, mbNo})
        if ((buttons >> dismissing) & 1u) return kButtons[dismissing].result;
    return mrNone;
}

QIcon MessageIcon(TMsgDlgType type) {
    QStyle* style = QApplication::style();
    switch (type) {
        case mtWarning: return style->standardIcon(QStyle::SP_MessageBoxWarning);
        case mtError: return style->standardIcon(QStyle::SP_MessageBoxCritical);
        case mtInformation: return style->standardIcon(QStyle::SP_MessageBoxInformation);
        case mtConfirmation: return style->standardIcon(QStyle::SP_MessageBoxQuestion);
        case mtCustom: break;
    }
    return {};
}

QString MessageLines(const QString& text) {
    // CR LF has to go first; replacing lone CRs first would turn each pair into two line breaks.
    return QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    QMessageBox box;
    box.setText(MessageLines(text));
    box.setIconPixmap(MessageIcon(type).pixmap(32, 32));
    AddButtons(buttons, [&box](QDialogButtonBox::StandardButton standard, const QString& caption) {
        // The cast works because both Qt enums give the same button the same value.
        return caption.isEmpty() ? box.addButton(QMessageBox::StandardButton(standard))
                                 : box.addButton(caption, QMessageBox::AcceptRole);
    });
    box.exec();
    // Without buttons of its own the box offers OK, which answers no result.
    return buttons ? ButtonBoxResult(box.clickedButton()) : int(mrNone);
}

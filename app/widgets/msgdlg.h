#pragma once
// The kinds, buttons and results of a message. The values cross the plug-in boundary and keep
// their numbers.

#include <QString>
#include <initializer_list>

class QAbstractButton;
class QDialogButtonBox;
class QIcon;
#include <cstdint>

enum TMsgDlgType : std::uint8_t {
    mtWarning = 0,
    mtError = 1,
    mtInformation = 2,
    mtConfirmation = 3,
    mtCustom = 4,
};

// Buttons of a message, one bit each: bit n is the button n.
enum TMsgDlgBtn : std::uint8_t {
    mbYes = 0,
    mbNo = 1,
    mbOK = 2,
    mbCancel = 3,
    mbAbort = 4,
    mbRetry = 5,
    mbIgnore = 6,
    mbAll = 7,
    mbNoToAll = 8,
    mbYesToAll = 9,
    mbHelp = 10,
};
inline constexpr int kMsgDlgBtnCount = 11;
using TMsgDlgButtons = std::uint16_t;

constexpr TMsgDlgButtons MsgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
    TMsgDlgButtons set = 0;
    for (TMsgDlgBtn b : buttons) set |= TMsgDlgButtons(1u << b);
    return set;
}
inline constexpr TMsgDlgButtons mbYesNo = MsgButtons({mbYes, mbNo});
inline constexpr TMsgDlgButtons mbOKOnly = MsgButtons({mbOK});

// The result of a message: the modal result of the pressed button.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
};

// Adds the buttons of `buttons` to `box`, in the order of their bits, each with its modal result
// as the property "modalResult".
void AddMessageButtons(QDialogButtonBox& box, TMsgDlgButtons buttons);
// The modal result of a button added by AddMessageButtons; mrNone for none.
int ButtonBoxResult(const QAbstractButton* pressed);

// What Escape answers in a message with `buttons`: the result of its Cancel button, else of its
// No button; mrNone when it has neither, and Escape then answers nothing.
int EscapeResult(TMsgDlgButtons buttons);

// The standard icon of a message kind; none for mtCustom.
QIcon MessageIcon(TMsgDlgType type);

// The text as the windows show it: messages break their lines with CR, CR LF or LF.
QString MessageLines(const QString& text);

// The standard modal message dialog: shows `text` with the kind's icon and the buttons, and
// answers the pressed button's result (mrNone for a message without buttons or a dialog closed
// without one).
int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons);

#pragma once
// The message balloon: a frameless popup with a title, the icon of its kind, a text and buttons,
// pointing at a rectangle of the screen. One balloon shows at a time; a new message closes the
// one that shows.

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <functional>

#include "app/widgets/msgdlg.h"

class TBalloonWindow;

class TMessageBalloon : public QObject {
    Q_OBJECT
public:
    explicit TMessageBalloon(QWidget* owner);
    ~TMessageBalloon() override;

    // The title of the next message.
    void SetTitle(const QString& title);
    // The screen rectangle the next balloon points at.
    void SetAnchor(const QRect& screenRect);

    // Shows `text`. With buttons the balloon is modal and the call answers the pressed button's
    // result; Escape answers as the Cancel button, else the No button, and does nothing in a
    // balloon with neither. Without buttons it shows and answers mrNone at once.
    int MsgDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons);

    bool IsShowing() const;
    // The balloon that shows, or nullptr.
    QDialog* Balloon() const;
    // Closes the balloon that shows, if any; a question so closed answers as Escape would
    // (mrNone when Escape answers nothing).
    void Close();

    // Called whenever a balloon closes (button, timer, user).
    std::function<void()> OnBalloonHide;

private:
    void BalloonClosed();

    QWidget* owner_;
    QString title_;
    QRect anchor_;
    QPointer<TBalloonWindow> balloon_;
};

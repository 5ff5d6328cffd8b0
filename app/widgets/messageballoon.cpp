#include "app/widgets/messageballoon.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int kPointerHeight = 14;
constexpr int kPointerInset = 18;
constexpr int kCornerRadius = 8;
constexpr int kMaxTextWidth = 380;

}  // namespace

// The popup itself: a rounded body under a pointer whose tip touches the anchor's centre.
class TBalloonWindow : public QDialog {
public:
    TBalloonWindow(QWidget* owner, const QString& title, const QString& text, TMsgDlgType type,
                   TMsgDlgButtons buttons)
        : QDialog(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          buttons_(buttons) {
        setObjectName("balloon");
        setAttribute(Qt::WA_DeleteOnClose);
        setBackgroundRole(QPalette::ToolTipBase);
        setForegroundRole(QPalette::ToolTipText);
        setAutoFillBackground(false);

        auto* layout = new QGridLayout(this);
        layout->setContentsMargins(12, 12 + kPointerHeight, 12, 12);
        auto* icon = new QLabel(this);
        icon->setPixmap(MessageIcon(type).pixmap(24, 24));
        auto* titleLabel = new QLabel(title, this);
        titleLabel->setObjectName("title");
        QFont bold = titleLabel->font();
        bold.setBold(true);
        titleLabel->setFont(bold);
        auto* textLabel = new QLabel(MessageLines(text), this);
        textLabel->setObjectName("text");
        textLabel->setTextFormat(Qt::PlainText);
        textLabel->setWordWrap(true);
        textLabel->setMaximumWidth(kMaxTextWidth);
        layout->addWidget(icon, 0, 0);
        layout->addWidget(titleLabel, 0, 1);
        layout->addWidget(textLabel, 1, 1);
        if (buttons) {
            auto* box = new QDialogButtonBox(this);
            AddMessageButtons(*box, buttons);
            connect(box, &QDialogButtonBox::clicked, this,
                    [this](QAbstractButton* b) { done(ButtonBoxResult(b)); });
            layout->addWidget(box, 2, 0, 1, 2);
        }
    }

    // Places the balloon below `anchor`, its pointer on the anchor's centre, inside the screen.
    void PointAt(const QRect& anchor) {
        // The size must be settled first, because the bounds and the mask below use width() and
        // height().
        adjustSize();
        const QPoint tip = anchor.center();
        // The tip is drawn 18 pixels from the left edge: an anchor centred on x = 500 puts the
        // window at 482.
        QPoint topLeft(tip.x() - kPointerInset, tip.y());
        if (const QScreen* screen = QGuiApplication::screenAt(tip)) {
            const QRect area = screen->availableGeometry();
            topLeft.setX(qBound(area.left(), topLeft.x(), area.right() - width()));
            topLeft.setY(qBound(area.top(), topLeft.y(), area.bottom() - height()));
        }
        move(topLeft);
        setMask(QRegion(Outline().toFillPolygon().toPolygon()));
    }

    // Closes the balloon without a button: a question answers as Escape would, mrNone when
    // Escape would answer nothing; a message without buttons answers mrNone.
    void Dismiss() { done(buttons_ ? EscapeResult(buttons_) : int(mrNone)); }

    // Escape (and closing the window): a message without buttons closes; a question answers as
    // its Cancel or No button, and one without either waits for a button.
    void reject() override {
        if (!buttons_)
            QDialog::reject();
        else if (const int answer = EscapeResult(buttons_); answer != mrNone)
            done(answer);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().color(QPalette::ToolTipText));
        painter.setBrush(palette().color(QPalette::ToolTipBase));
        painter.drawPath(Outline());
    }

private:
    QPainterPath Outline() const {
        // The half-pixel offsets centre the one-pixel pen on the outermost pixels, so the border
        // is not cut off at the window's edge.
        const QRectF body(0.5, kPointerHeight + 0.5, width() - 1.0, height() - kPointerHeight - 1.0);
        QPainterPath path;
        path.addRoundedRect(body, kCornerRadius, kCornerRadius);
        QPainterPath pointer;
        // The base runs from x = 10 to 26, clear of the rounded corner, and dips one pixel into
        // the body so that united() leaves no line between them.
        pointer.moveTo(kPointerInset - 8, body.top() + 1);
        pointer.lineTo(kPointerInset, 0.5);
        pointer.lineTo(kPointerInset + 8, body.top() + 1);
        pointer.closeSubpath();
        return path.united(pointer);
    }

    TMsgDlgButtons buttons_;
};

TMessageBalloon::TMessageBalloon(QWidget* owner) : QObject(owner), owner_(owner) {}

TMessageBalloon::~TMessageBalloon() { delete balloon_; }

void TMessageBalloon::SetTitle(const QString& title) { title_ = title; }

void TMessageBalloon::SetAnchor(const QRect& screenRect) { anchor_ = screenRect; }

int TMessageBalloon::MsgDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    // This runs OnBalloonHide for the old balloon before the new one exists.
    Close();
    auto* balloon = new TBalloonWindow(owner_, title_, text, type, buttons);
    balloon_ = balloon;
    connect(balloon, &QDialog::finished, this, [this] { BalloonClosed(); });
    balloon->PointAt(anchor_);
    if (!buttons) {
        // A message that asks nothing leaves the keyboard where the user is typing.
        balloon->setAttribute(Qt::WA_ShowWithoutActivating);
        balloon->show();
        return mrNone;
    }
    balloon->setWindowModality(Qt::ApplicationModal);
    // Escape rejects the dialog with 0, which equals mrNone. On return exec() has already deleted
    // the window, because of WA_DeleteOnClose.
    return balloon->exec();
}

bool TMessageBalloon::IsShowing() const { return balloon_ && balloon_->isVisible(); }

QDialog* TMessageBalloon::Balloon() const { return balloon_; }

void TMessageBalloon::Close() {
    if (balloon_) balloon_->Dismiss();
}

void TMessageBalloon::BalloonClosed() {
    // The closed window deletes itself; the assistant lets go of it.
    balloon_ = nullptr;
    // The pointer is cleared first, so the callback finds IsShowing() false and Balloon() null.
    if (OnBalloonHide) OnBalloonHide();
}

/*
 * Builds a frameless, fixed-size dialog whose background picture is painted in code. The
 * constructor creates the designed widgets and connects the button and the link labels, then hands
 * over to FormCreate, which sets the picture, size, addresses and texts and places the dialog. One
 * constant for each address supplies both the text of its link label and the URL its click opens,
 * so the two stay in step.
 */
#include "app/about/aboutform.h"

#include <QDesktopServices>
#include <QLinearGradient>
#include <QPainter>
#include <QUrl>
#include <cmath>

#include "engine/language/resformat.h"
#include "engine/language/resstrings.h"
#include "engine/version/fileinfo.h"

const char* const TfrmAbout::kWebAddress = "https://tarvelingdex.example.org";
const char* const TfrmAbout::kSupportAddress = "https://tarvelingdex.example.org/support";

namespace {

constexpr QSize kPictureSize(301, 222);

// The background: a light band over a blue one, with a telephone dial at the left.
QPixmap AboutPicture() {
    QPixmap picture(kPictureSize);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kPictureSize.height());
    sky.setColorAt(0, QColor(0xF4, 0xF8, 0xFD));
    sky.setColorAt(0.5, QColor(0xD6, 0xE4, 0xF5));
    sky.setColorAt(1, QColor(0x9E, 0xBE, 0xE6));
    painter.fillRect(picture.rect(), sky);
    painter.setPen(QPen(QColor(0x2A, 0x5C, 0xA8), 3));
    const QPoint centre(56, 60);
    painter.drawEllipse(centre, 40, 40);
    painter.setBrush(QColor(0x2A, 0x5C, 0xA8));
    // Ten holes sit 27 degrees apart on a circle of radius 27, from 60 to 303 degrees, which
    // leaves a gap of 117 degrees at the right. Since y grows downwards the angles run clockwise:
    // hole 0 lands at about (69.5, 83.4), below and right of the centre.
    for (int hole = 0; hole < 10; ++hole) {
        const double angle = (hole * 27 + 60) * M_PI / 180;
        painter.drawEllipse(QPointF(centre.x() + 27 * std::cos(angle), centre.y() + 27 * std::sin(angle)), 5, 5);
    }
    painter.setPen(QPen(QColor(0x2A, 0x5C, 0xA8), 1));
    painter.drawLine(12, 120, kPictureSize.width() - 12, 120);
    return picture;
}

}  // namespace

TfrmAbout::TfrmAbout(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setupUi(this);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(NxLinkLabel1, &TLinkLabel::clicked, this, &TfrmAbout::NxLinkLabel1Click);
    connect(NxLinkLabel2, &TLinkLabel::clicked, this, &TfrmAbout::NxLinkLabel2Click);
    FormCreate();
}

void TfrmAbout::FormCreate() {
    setBackgroundRole(QPalette::Window);
    Image1->setPixmap(AboutPicture());
    setFixedSize(kPictureSize);
    NxLinkLabel1->setText(QLatin1String(kWebAddress));
    NxLinkLabel2->setText(QLatin1String(kSupportAddress));
    LoadStrings();
    // window() gives the owner's top-level window, whose geometry is in screen coordinates, as
    // move() needs for a dialog. The fixed size has to be set before this, because rect() supplies
    // the offset from corner to centre.
    if (parentWidget() != nullptr)
        move(parentWidget()->window()->geometry().center() - rect().center());
}

void TfrmAbout::LoadStrings() {
    setWindowTitle(ResStr(64357));
    lblCopyRight->setText(ResStr(64360));
    lblSupport->setText(ResStr(64361));
    lblDirectory->setText(ResStr(64358));
    lblTranslator->setText(ResStr(64363));
    btnClose->setText(ResStr(64362));
    lblVersion->setText(ResFormat(64359, {GetProgramVersion()}));
}

void TfrmAbout::NxLinkLabel1Click() { QDesktopServices::openUrl(QUrl(QLatin1String(kWebAddress))); }

void TfrmAbout::NxLinkLabel2Click() { QDesktopServices::openUrl(QUrl(QLatin1String(kSupportAddress))); }

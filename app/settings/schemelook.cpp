#include "app/settings/schemelook.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace {

struct TSchemeColours {
    const char* name;
    const char* frame;        // the window around everything
    const char* ribbonTop;    // the ribbon's gradient, top to bottom
    const char* ribbonBottom;
    const char* border;
    const char* text;         // text on the frame and the ribbon
    const char* quietText;    // group captions
};

constexpr TSchemeColours kSchemes[] = {
    {"Office2007Blue", "#d6e4f5", "#eef4fc", "#c5d9f1", "#8db2e3", "#15428b", "#5a7fb5"},
    {"Office2007Silver", "#e3e6eb", "#f5f6f8", "#d3d7de", "#a5acb5", "#3b3b3b", "#6f747b"},
    {"Office2007Black", "#474747", "#6a6a6a", "#383838", "#202020", "#ffffff", "#c8c8c8"},
    {"Office2007Green", "#dcebd5", "#f0f7ec", "#c6e0b9", "#8cb97a", "#245b12", "#5d8a4d"},
    {"Office2007Pink", "#f6dce8", "#fcf0f5", "#efc6d8", "#d98cb0", "#7a1f4a", "#a95a80"},
};

const TSchemeColours& SchemeNamed(const QString& name) {
    for (const TSchemeColours& scheme : kSchemes)
        if (name == QLatin1String(scheme.name)) return scheme;
    return kSchemes[0];
}

QPalette SchemePalette(const TSchemeColours& scheme) {
    QPalette palette;
    const QColor frame(scheme.frame), text(scheme.text);
    palette.setColor(QPalette::Window, frame);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Button, QColor(scheme.ribbonBottom));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(scheme.ribbonTop));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(scheme.quietText));
    palette.setColor(QPalette::Mid, QColor(scheme.border));
    // Selections and hot items in the amber of the Office 2007 schemes.
    palette.setColor(QPalette::Highlight, QColor("#ffd15e"));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::ToolTipBase, QColor("#ffffe1"));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    return palette;
}

QString SchemeStyleSheet(const TSchemeColours& scheme) {
    const QString gradient = QStringLiteral(
        "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
                                 .arg(QLatin1String(scheme.ribbonTop), QLatin1String(scheme.ribbonBottom));
    return QStringLiteral(
               "#barRibbon { background: %1; }"
               "#barRibbon QStackedWidget { background: %2; border: 1px solid %3; border-radius: 3px; }"
               "TRibbonGroup { background: transparent; border: 1px solid %3; border-radius: 3px; }"
               "#barRibbon QTabBar::tab { color: %4; background: transparent; padding: 3px 12px;"
               " border: 1px solid transparent; border-top-left-radius: 3px; border-top-right-radius: 3px; }"
               "#barRibbon QTabBar::tab:selected { background: %5; border-color: %3; border-bottom-color: %5; }"
               "QStatusBar { background: %2; border-top: 1px solid %3; color: %4; }"
               "QDockWidget::title { background: %2; padding: 3px; }")
        .arg(QLatin1String(scheme.frame), gradient, QLatin1String(scheme.border),
             QLatin1String(scheme.text), QLatin1String(scheme.ribbonTop));
}

}  // namespace

void ApplySchemeLook(QWidget& window, const QString& name) {
    const TSchemeColours& scheme = SchemeNamed(name);
    // Away with the old style sheet first, which gives the widgets back the palettes they had
    // before it. Those palettes are their own from then on and no longer follow the window's,
    // so every widget gets the new one. Widgets made later, such as the pages of new tabs, start
    // from the application's palette, which is the scheme's too. The new sheet is laid over it.
    window.setStyleSheet(QString());
    const QPalette palette = SchemePalette(scheme);
    QApplication::setPalette(palette);
    window.setPalette(palette);
    for (QWidget* widget : window.findChildren<QWidget*>()) widget->setPalette(palette);
    window.setStyleSheet(SchemeStyleSheet(scheme));
}

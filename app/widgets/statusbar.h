#pragma once
// The status bar of the ribbon window: a row of panels, each with a text; a panel may show a
// widget instead of its text (the progress bar, a toolbar).

#include <QStatusBar>
#include <QStringList>
#include <vector>

class QLabel;

class TRibbonStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TRibbonStatusBar(QWidget* parent = nullptr);

    // Adds a text panel; width 0 takes the room the fixed panels leave.
    void AddTextPanel(int width, Qt::Alignment alignment);
    // Adds a panel that shows `widget`.
    void AddWidgetPanel(QWidget* widget);

    int PanelCount() const { return int(panels_.size()); }
    QString PanelText(int index) const;
    // Sets the text of a panel; a widget panel keeps it without showing it.
    void SetPanelText(int index, const QString& text);

private:
    struct Panel {
        QLabel* label;  // nullptr for a widget panel
        QString text;
    };
    std::vector<Panel> panels_;
};

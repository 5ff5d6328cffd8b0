#pragma once
// A screen tip: a bold header over a text, shown as the tool tip of every command and widget it
// is attached to.

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QAction;
class QWidget;

class TScreenTip : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString header READ Header WRITE SetHeader)
    Q_PROPERTY(QString text READ Text WRITE SetText)
public:
    TScreenTip(const QString& objectName, QObject* parent);
    QString Header() const { return header_; }
    QString Text() const { return text_; }
    void SetHeader(const QString& header);
    void SetText(const QString& text);
    void AttachTo(QAction* action);
    void AttachTo(QWidget* widget);

private:
    void Apply();
    QString ToolTip() const;

    QString header_;
    QString text_;
    std::vector<QPointer<QAction>> actions_;
    std::vector<QPointer<QWidget>> widgets_;
};

#pragma once
// TGridFilterBox: the strip that shows a grid's filter as text, with a button that clears it.
// Hidden while there is no filter.

#include <QFrame>

class QLabel;
class QToolButton;

class TGridFilterBox : public QFrame {
    Q_OBJECT
public:
    explicit TGridFilterBox(QWidget* parent = nullptr);

    // Shows `text`; an empty text hides the box.
    void ShowFilter(const QString& text);
    QString Text() const;
    QToolButton* ClearButton() const { return clearButton_; }

signals:
    void ClearClicked();

private:
    QToolButton* clearButton_;
    QLabel* text_;
};

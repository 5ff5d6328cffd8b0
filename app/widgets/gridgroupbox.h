#pragma once
// TGridGroupBox: the strip above a grid that takes a column header dragged onto it and then
// groups the grid by that column. It shows the grouped column as a button that ends the grouping.

#include <QFrame>

class QLabel;
class QToolButton;

class TGridGroupBox : public QFrame {
    Q_OBJECT
public:
    explicit TGridGroupBox(QWidget* parent = nullptr);

    // Shows the grouped column's caption; an empty caption shows the hint instead.
    void ShowGroupColumn(const QString& caption);
    QToolButton* UngroupButton() const { return ungroupButton_; }
    // Whether drops are taken (the grid allows grouping).
    void SetAcceptingColumns(bool accepting) { accepting_ = accepting; }

signals:
    void ColumnDropped(int column);
    void UngroupClicked();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool Accepts(const QDropEvent* event) const;

    QLabel* hint_;
    QToolButton* ungroupButton_;
    bool accepting_ = true;
};

#pragma once
// TGridFixedColumn: a column of a grid that stays at the left while the rest scrolls sideways.
// It is a second view laid over the grid's table, sharing its model and selection, showing only
// that column and following the table's rows as they scroll. The table shows the column first;
// group rows leave the fixed cell empty, their text starting beside it.

#include <QTableView>

class TGridFixedColumn : public QTableView {
    Q_OBJECT
public:
    TGridFixedColumn(QTableView* table, int column);

    int Column() const { return column_; }
    // Takes the table's model and selection again after the table changed them.
    void Attach();
    // Lays the view over the table's left edge.
    void UpdateGeometry();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* table_;
    // The table's viewport, whose resizes move this view; kept, as the filter may see events
    // while the table is being destroyed.
    QWidget* tableViewport_;
    int column_;
};

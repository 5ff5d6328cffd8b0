#pragma once
// TGridHeader: the column header of a grid. Sections whose column can be filtered carry a
// drop-down button at their right end; a section whose column can be grouped can be dragged away,
// to the grid's group box, carrying its column number.

#include <QHeaderView>
#include <QSet>

class TGridHeader : public QHeaderView {
    Q_OBJECT
public:
    // The MIME type of a dragged column; the data is the column number in decimal.
    static inline const QString kColumnMimeType = QStringLiteral("application/x-tdx-grid-column");

    explicit TGridHeader(QWidget* parent = nullptr);

    void SetFilterColumns(QSet<int> columns);
    void SetFilteredColumns(QSet<int> columns);
    void SetDraggableColumns(QSet<int> columns);
    // The drop-down button of a section, in the header's viewport; empty for sections without one.
    QRect FilterButtonRect(int logicalIndex) const;

signals:
    void FilterButtonClicked(int logicalIndex);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void StartColumnDrag(int logicalIndex);

    QSet<int> filterColumns_;
    QSet<int> filteredColumns_;
    QSet<int> draggableColumns_;
    int pressedSection_ = -1;
    QPoint pressPosition_;
};

/*
 * Runs one dialling-code search and shows its result in a grouped, sorted grid. FormCreate wires
 * an empty data source to the grid once; Search then refills that source, and the grid's own model
 * sorts and groups the records. Group rows are painted by a delegate that asks this model whether
 * a row is a group and whether it is expanded. An event filter on the table's viewport refits the
 * column widths at each resize.
 */
#include "app/codes/codesform.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <climits>

#include "app/codes/codesdatasource.h"
#include "app/codes/search/codequery.h"
#include "app/widgets/gridgroupproxy.h"
#include "app/widgets/gridview.h"
#include "engine/language/resstrings.h"

namespace {

// The columns' captions and widths; the table shares its width in these proportions.
struct CodeColumn {
    int caption;
    int width;
};
constexpr CodeColumn kCodeColumns[kCodeColumnCount] = {
    {64613, 0},    // colCountry, hidden: it groups the rows
    {64612, 189},  // colRegion
    {64615, 178},  // colPath
    {64614, 65},   // colCode
};
constexpr int kEmptyText = 64619;  // "<not found>"

// Draws a group row as a band of the button colour with a line below, its expand sign and the
// group's text less the "!" that puts the top-level groups first; data cells as they are.
class TCodesCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Group rows exist only in the proxy, which marks them with kGroupRowRole; a row without
        // the mark is a data cell and takes the standard painting.
        if (!index.data(TGridGroupProxy::kGroupRowRole).toBool()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        // The view goes on to paint other cells with the same painter, so the pen and font set
        // below are undone by restore().
        painter->save();
        painter->fillRect(option.rect, selected ? palette.highlight() : palette.button());
        painter->setPen(palette.color(QPalette::Mid));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        QStyleOption sign;
        // The sign takes a square as wide as the row is high, and the text starts 2 pixels after
        // it: in a row 20 high, at 22 from the left edge.
        sign.rect = QRect(option.rect.left(), option.rect.top(), option.rect.height(),
                          option.rect.height());
        sign.palette = palette;
        sign.state =
            QStyle::State_Children | (IsExpanded(index) ? QStyle::State_Open : QStyle::State_None);
        const QWidget* view = option.widget;
        (view ? view->style() : QApplication::style())
            ->drawPrimitive(QStyle::PE_IndicatorBranch, &sign, painter, view);
        const QString text = GroupRowCaption(index);
        const QRect textRect = option.rect.adjusted(option.rect.height() + 2, 0, -2, 0);
        painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::ButtonText));
        painter->setFont(option.font);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          option.fontMetrics.elidedText(text, Qt::ElideRight, textRect.width()));
        painter->restore();
    }

private:
    static bool IsExpanded(const QModelIndex& index) {
        // With a model of another class the cast gives null, and the group is drawn as collapsed.
        const auto* groups = qobject_cast<const TGridGroupProxy*>(index.model());
        return groups != nullptr && groups->IsExpanded(index.row());
    }
};

}  // namespace

QString GroupRowCaption(const QModelIndex& groupRow) {
    QString text = groupRow.data(TGridGroupProxy::kGroupValueRole).toString();
    // Only one leading "!" goes: it is a sort mark put there by the group text of top-level
    // regions, not part of the name.
    if (text.startsWith(u'!'))
        text.remove(0, 1);
    return text;
}

TfrmCodes::TfrmCodes(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    tvCodes = gridCodes->Table();
    tvCodes->setObjectName(QStringLiteral("tvCodes"));
    FormCreate();
}

TfrmCodes::~TfrmCodes() {
    // The table outlives this part of the window by a little; its events stop coming here.
    tvCodes->viewport()->removeEventFilter(this);
    // The grid lets go of the data source before it goes.
    gridCodes->SetDataSource(nullptr);
    // The data source is created without a parent, so nothing else deletes it.
    delete FDataSource;
}

void TfrmCodes::FormCreate() {
    // The columns show from the start, so the data source is there before the first search.
    FDataSource = new TCodesDataSource;
    gridCodes->SetDataOperationsLimit(INT_MAX);
    gridCodes->SetGroupBoxShown(false);
    gridCodes->SetColumnOptions(colCountry, {true, true, false});
    for (int column : {colRegion, colPath, colCode})
        gridCodes->SetColumnOptions(column, {true, false, false});
    // The calls from here on work on the columns this source brings. Localize at the end writes
    // the captions through FDataSource, so the source has to exist by then.
    gridCodes->SetDataSource(FDataSource);
    gridCodes->SetColumnHidden(colCountry, true);
    gridCodes->GroupBy(colCountry);
    gridCodes->SortByKeys({{colRegion, Qt::AscendingOrder}, {colPath, Qt::AscendingOrder}});
    tvCodes->setSelectionMode(QAbstractItemView::SingleSelection);
    tvCodes->horizontalHeader()->setSectionsMovable(false);
    tvCodes->setItemDelegate(new TCodesCellDelegate(tvCodes));
    tvCodes->viewport()->installEventFilter(this);
    Localize();
}

void TfrmCodes::Localize() {
    std::array<QString, kCodeColumnCount> captions;
    for (int column = 0; column < kCodeColumnCount; ++column)
        captions[column] = ResStr(kCodeColumns[column].caption);
    FDataSource->SetCaptions(captions);
    gridCodes->SetEmptyText(ResStr(kEmptyText));
}

bool TfrmCodes::Search(const QString& Text, int CountryId) {
    TQVRegionsArray regions;
    QByteArray searchCode;
    // Returning here leaves the data source untouched, whereas the return after Fill comes when
    // the old rows are already gone.
    if (!FindCodeRegions(Text, CountryId, regions, searchCode))
        return false;
    FDataSource->Fill(regions, searchCode);
    if (FDataSource->FCodes.Count() == 0)
        return false;
    // The table shows the grid's model, not FDataSource, so the index must come from the table's
    // own model; an index of another model would not be valid for the view.
    QAbstractItemModel* rows = tvCodes->model();
    tvCodes->setCurrentIndex(rows->index(0, 0));
    return true;
}

bool TfrmCodes::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed: the base class result is returned, so the viewport still handles
    // its own resize.
    if (watched == tvCodes->viewport() && event->type() == QEvent::Resize)
        FitColumns();
    return QWidget::eventFilter(watched, event);
}

void TfrmCodes::FitColumns() {
    QHeaderView* header = tvCodes->horizontalHeader();
    int total = 0;
    for (int column = 0; column < kCodeColumnCount; ++column)
        if (!header->isSectionHidden(column))
            total += kCodeColumns[column].width;
    // Guards the division below: the country column has width 0, so the total is zero when no
    // other column is shown.
    if (total == 0)
        return;
    const int width = tvCodes->viewport()->width();
    for (int column = 0; column < kCodeColumnCount; ++column)
        if (!header->isSectionHidden(column))
            header->resizeSection(column, width * kCodeColumns[column].width / total);
}

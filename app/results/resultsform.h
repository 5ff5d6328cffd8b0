#pragma once
// TfrmResults: the window of one results tab, a read-only grid over the hits of one result set.
// It tells the window around it what the user focuses and selects, and opens that window's
// menus: the columns menu over the column headers, the results menu elsewhere.

#include <QWidget>
#include <array>

#include "app/settings/localizable.h"
#include "engine/core/interfaced.h"
#include "engine/records/isearchresults.h"

class QFrame;
class QLabel;
class QMenu;
class QTableView;
class TGridView;
class TPhoneDataSource;
class TSearchResults;

class TfrmResults : public QWidget, public TLocalizableForm {
    Q_OBJECT
public:
    explicit TfrmResults(QWidget* parent = nullptr);
    ~TfrmResults() override;

    // Attaches a result set (kept alive while the tab lives) and shows its hits: the columns of
    // ColumnVisible, with the full-name and address columns as the set's parts ask; sorting,
    // grouping and filtering only up to 3000 hits, the banner above.
    void SetResults(TSearchResults* Results);
    // Appends the hits of the selected rows, in the order of the selection, to `Target`.
    void FillFromSelection(TSearchResults* Target);
    void Localize() override;

    // Whether the tab shows `column`; show or hide it.
    bool ColumnShown(int column) const;
    void ShowColumn(int column, bool shown);

    // The hit of the focused row; -1 when no record row is focused.
    int FocusedIndex() const { return FFocusedIndex; }
    ISearchResults* Results() const { return FResults.get(); }
    TPhoneDataSource* DataSource() const { return dataSource_; }

    // The menus of the window around; either may be left unset.
    QMenu* ColumnsMenu = nullptr;
    QMenu* ResultsMenu = nullptr;

    TGridView* gridResults;
    QTableView* tvResults;
    QFrame* Panel1;
    QLabel* lblTooMuchPhones;

signals:
    // "%d of %d": the focused hit's position in the result set and the hit count.
    void StatusTextChanged(const QString& text);
    void FocusedRecordChanged(int hitIndex);
    // Whether exactly one row is selected, the condition of editing a record.
    void SingleRowSelected(bool single);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void tvResultsFocusedRecordChanged(int record);
    void tvResultsSelectionChanged();
    void gridResultsContextPopup(QObject* over, const QPoint& globalPosition);
    void gridResultsResize();
    // Where a right click opens a menu: the rows and the column headers, of both bands.
    std::array<QWidget*, 4> MenuAreas() const;

    IPtr<ISearchResults> FResults;
    TPhoneDataSource* dataSource_ = nullptr;
    int FFocusedIndex = -1;
    bool shown_ = false;
};

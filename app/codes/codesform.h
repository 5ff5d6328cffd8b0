#pragma once
// TfrmCodes: the window of one code tab, a read-only grid of the places a dialling-code search
// found, grouped by country, one row per dialling code. The import wizard embeds it to let the
// user pick a region: it may end the grouping (gridCodes->Ungroup()), follow the focused record
// (TGridView::FocusedRecordChanged) and read that record's item through DataSource()->FCodes.

#include <QWidget>

#include "app/settings/localizable.h"

#include "ui_codesform.h"

class QModelIndex;
class QTableView;
class TCodesDataSource;

// The text a group row of the code grid shows: the country text of its records less the "!"
// that puts the top-level groups before the countries.
QString GroupRowCaption(const QModelIndex& groupRow);

class TfrmCodes : public QWidget, public Ui::TfrmCodes, public TLocalizableForm {
    Q_OBJECT
public:
    explicit TfrmCodes(QWidget* parent = nullptr);
    ~TfrmCodes() override;

    // Searches `Text` within the top-level region `CountryId` (negative: all countries) and shows
    // what it finds, every group expanded and the first row focused. False when nothing is found:
    // the rows stay as they were when no region matched, and the grid shows its empty text when
    // the regions gave no row.
    bool Search(const QString& Text, int CountryId);
    // The column captions and the empty-grid text in the language in effect.
    void Localize() override;

    TCodesDataSource* DataSource() const { return FDataSource; }

    QTableView* tvCodes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    // Shares the table's width among the shown columns in the proportions of their widths, each
    // time the table's width changes.
    void FitColumns();

    TCodesDataSource* FDataSource;
};

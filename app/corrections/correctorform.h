#pragma once
// TfrmCorrector: the list of one corrector in its corrections tab: a row per correction with its
// kind, condition and new data, in the corrector's order. Rows are read-only, can be selected
// several at a time, and open the window's corrections menu on a right click.

#include <QWidget>
#include <vector>

#include "app/settings/localizable.h"
#include "ui_correctorform.h"

class QMenu;
class QTableView;
class TCorrector;
class TCorrectorDataSource;

class TfrmCorrector : public QWidget, public Ui::TfrmCorrector, public TLocalizableForm {
    Q_OBJECT
public:
    explicit TfrmCorrector(QWidget* parent = nullptr);
    ~TfrmCorrector() override;

    // Lists `Corrector`, which must outlive the list or be let go by CorrectorGone first.
    void SetCorrector(TCorrector& Corrector);
    // The corrector is being freed: the list shows nothing from now on.
    void CorrectorGone();
    TCorrector* Corrector() const { return FCorrector; }
    // The corrections changed; the list reads them again.
    void DataChanged();
    void Localize() override;

    // The focused row, -1 for none; the selected rows in the order of the selection.
    int FocusedRow() const;
    std::vector<int> SelectedRows() const;

    // The menu of the rows; may be left unset.
    QMenu* CorrectionsMenu = nullptr;
    QTableView* tvCorrections;

signals:
    void FocusedRecordChanged(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TCorrector* FCorrector = nullptr;
    TCorrectorDataSource* FDataSource = nullptr;
};

#pragma once
// The directory choice of the search tab: the drop-down field bbRegions whose drop-down is the
// tree tlRegions of all installed directories under "All Directories". Choosing a region (Enter
// or a click in the tree; moving the focus chooses nothing) loads its files' dictionaries, fills
// the lookup lists of the name, street and town edits and enables the edits whose parts the
// region's files hold. The search takes the tree's focused row as its place.

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include "engine/records/records.h"

#include <QStringList>
class QToolButton;
class QTreeView;
class TfrmMain;
class TRegionsDataSource;

class TDirectoryTree : public QObject {
    Q_OBJECT
public:
    // Attaches a data source over RegionCache to tlRegions and focuses the top row.
    explicit TDirectoryTree(TfrmMain& window);

    // Makes region `Index` of RegionCache the window's current directory (FCurrentRegion);
    // nothing when it is already.
    void SelectRegion(int Index);
    // The lookup list of `Part` from the dictionaries of the current region's files: a file
    // whose dictionary would bring the list to 65536 entries or more is left out whole.
    void FillLookupList(QStringList& Items, TRecordPart Part);
    // Chooses again the directory whose file is the window's FLastCity; else leaves the top row
    // focused with the first level shown.
    void SelectLastDirectory();
    // Back to the top row after the region list was rebuilt.
    void Reset();

    // Whether a directory is being loaded. Its progress reports let the window take input; a
    // search or another choice then would meet files half loaded, so none starts meanwhile.
    bool Loading() const { return loading_; }

    // The record of the tree's focused row (RegionCount for the top row), -1 for none.
    int FocusedRecord() const;
    void FocusRecord(int record);

    TRegionsDataSource* DataSource;
    QToolButton* bbRegions;

    static constexpr int kMaxLookupItems = 65535;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChooseFocusedRow();
    void PopupTree();
    void SearchIncrementally(const QString& typed);

    TfrmMain& window_;
    // The tree itself, for the event filter, which may run while the window is being destroyed.
    QTreeView* tree_;
    QWidget* treeViewport_;
    bool loading_ = false;
    QString typedSoFar_;
    QElapsedTimer sinceTyped_;
};

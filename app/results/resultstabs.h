#pragma once
// TResultsTabs: what the main window does around its results tabs: the active tab and the
// commands on it (select all, copy), the information pane on the focused entry, the enabling of
// the record commands, the window caption as the active tab changes, closing tabs (by their
// close button or the tab menu), the tab menu and the tabs' hints.

#include <QObject>


class QPoint;
class TfrmMain;
class TfrmResults;

class TResultsTabs : public QObject {
    Q_OBJECT
public:
    explicit TResultsTabs(TfrmMain& window);

    // Wires a new results tab's focus and selection changes to the window.
    void AttachTab(TfrmResults* tab);

    // The results window of the active tab; nullptr without one, or while its tab holds no
    // results window with a result set.
    TfrmResults* GetActiveResults() const;
    // The results window of tab `index`, in the same way.
    TfrmResults* ResultsOfTab(int index) const;
    // The information pane shows the active tab's focused entry; unchanged without one.
    void ShowRecordInfo();
    void UpdateRecordButtons();

    // Set while the tab menu is open for a tab (and while its command runs).
    bool FTabPopupMode = false;
    // The results tab under the mouse, -1 for none.
    int FHoverTab = -1;
    // The tab the tab menu was opened for, -1 for none.
    int pmTabsTag = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pcResultsChange();
    void pcResultsCanClose(int index);
    void pcResultsContextPopup(const QPoint& position);
    void pmTabsPopup();
    void pmTabsCloseUp();
    void actCloseTabExecute();
    void pcResultsMouseMove(const QPoint& position);
    void actSelectAllExecute();
    void actCopyExecute();
    void bbInfoWinClick();
    // Frees the tab's results window, then the tab; the last one resets the window.
    void CloseTab(int index);

    TfrmMain& window_;
};

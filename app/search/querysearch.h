#pragma once
// The road of one search: the nine query edits with their key filters, the query built from
// them, the place searched (the directory tree's focused row, all directories, or the place of
// an international number), the messages of searches without hits, a results tab for each
// search with hits, and the recent queries of the application menu, which run again where they
// ran first.

#include <QAbstractItemView>
#include <QObject>
#include <QPointer>
#include <vector>

#include "app/search/querybuilder.h"
#include "app/search/queryhistory.h"

class QLineEdit;
class TDirectoryTree;
class TfrmMain;
class TfrmResults;
class TSearchResults;

class TQuerySearch : public QObject {
    Q_OBJECT
public:
    TQuerySearch(TfrmMain& window, TDirectoryTree& tree);

    // Find, and Enter in any query edit: checks the phone text, runs the edits' query at its
    // place and remembers it.
    void actSearchExecute();
    // Runs `Query` at region index `RegionIndex` and shows its hits or a message.
    void RunSearch(const TQuery& Query, int RegionIndex);
    // Opens a results tab for the hits; answers its window.
    TfrmResults* ShowResults(TSearchResults* Results);
    void AddQueryToHistory(const TQuery& Query, int RegionIndex);
    // A click on recent query `Index`: fills the edits and runs it where it ran.
    void pmAppExtraPaneItemClick(int Index);
    // Clear: empties the nine edits; the directory choice stays.
    void actClearQueryExecute();

    const TQueryHistory& Queries() const { return FQueries; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a search or the loading of a directory is under way; no search starts then.
    bool Busy() const;
    // The phone edit's check of its text: every "+" after the first character goes.
    void bbeditPhonePropertiesValidate();
    void SearchAndShow(const TQuery& Query, int RegionIndex);
    // Keeps the key filter and Enter of edit `index` while its lookup list shows.
    void WatchLookupList(std::size_t index);
    // Enter in a shown lookup list: its highlighted entry, if any, becomes the edit's text.
    void TakeHighlightedLookupItem(QLineEdit* edit);
    TQueryTexts EditTexts() const;
    void FillEdits(const TQuery& query);
    void ShowSearchResult(TSearchResults* results, const TQuery& query);
    void SearchInternationalNumber(TQuery query);
    void RebuildPane();

    TfrmMain& window_;
    TDirectoryTree& tree_;
    // The edits in the order of kQueryFields, for the event filter, which may run while the
    // window is being destroyed.
    std::vector<QLineEdit*> edits_;
    // The lookup list of each edit, once it has been watched.
    std::vector<QPointer<QAbstractItemView>> lookupLists_;
    TQueryHistory FQueries;
    bool searching_ = false;
};

/*
 * Connects the main window's tab control, its menu and its commands to the results windows inside
 * the tabs. The active window is looked up afresh through ResultsOfTab each time, so no pointer to
 * it is stored here. A change of tab or of focus leads to ShowRecordInfo and UpdateRecordButtons,
 * which bring the information pane and the commands in line with the active tab. The tab menu
 * works on pmTabsTag, the tab that was right clicked, which need not be the active one.
 */
#include "app/results/resultstabs.h"

#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QToolTip>

#include "app/corrections/correctortabs.h"
#include "app/export/exportcommands.h"
#include "app/frame/mainform.h"
#include "app/results/resultsform.h"
#include "app/widgets/command.h"
#include "app/widgets/gridview.h"
#include "app/widgets/statusbar.h"
#include "engine/language/resformat.h"
#include "engine/language/resstrings.h"
#include "engine/search/searchresults.h"

namespace {

constexpr int kStatusPosition = 64401;    // "%d of %d"
constexpr int kCloseTab = 64531;          // "Close %s"
constexpr int kSaveTab = 64532;           // "Save %s"
constexpr int kMainWindowTitle = 64586;   // "Tarvelingdex. Universal Phone Directory"

// The results' description as a hint: its lines, whatever ends them, on lines of the hint.
QString HintText(QString description) {
    description.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return description.trimmed();
}

// The hourglass cursor while it lives, also when what it waits for fails.
class TWaitCursor {
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

}  // namespace

TResultsTabs::TResultsTabs(TfrmMain& window) : QObject(&window), window_(window) {
    QTabWidget* tabs = window.pcResults;
    connect(tabs, &QTabWidget::currentChanged, this, &TResultsTabs::pcResultsChange);
    connect(tabs, &QTabWidget::tabCloseRequested, this, &TResultsTabs::pcResultsCanClose);
    tabs->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabs, &QWidget::customContextMenuRequested, this, &TResultsTabs::pcResultsContextPopup);
    // Without tracking, move events arrive only while a button is held, and the hints would not
    // follow the pointer.
    tabs->tabBar()->setMouseTracking(true);
    tabs->tabBar()->installEventFilter(this);
    connect(window.pmTabs, &QMenu::aboutToShow, this, &TResultsTabs::pmTabsPopup);
    connect(window.pmTabs, &QMenu::aboutToHide, this, &TResultsTabs::pmTabsCloseUp);
    BindCommand(window.bbCloseTab, this, &TResultsTabs::actCloseTabExecute);
    BindCommand(window.bbSelectAll, this, &TResultsTabs::actSelectAllExecute);
    BindCommand(window.bbCopy, this, &TResultsTabs::actCopyExecute);
    BindCommand(window.bbInfoWin, this, &TResultsTabs::bbInfoWinClick);
    SetCommandEnabled(window.bbCloseTab, true);
    SetCommandEnabled(window.bbInfoWin, true);
    // The button follows the pane, also when the pane's own close button hides it.
    connect(window.dockInfo->toggleViewAction(), &QAction::toggled, window.bbInfoWin, &QAction::setChecked);
}

// Has to be called for each new results window. The handlers read the active tab, not the one that
// sent the signal.
void TResultsTabs::AttachTab(TfrmResults* tab) {
    connect(tab, &TfrmResults::FocusedRecordChanged, this, [this] {
        ShowRecordInfo();
        UpdateRecordButtons();
    });
    connect(tab, &TfrmResults::SingleRowSelected, this, [this] { UpdateRecordButtons(); });
}

TfrmResults* TResultsTabs::GetActiveResults() const {
    return ResultsOfTab(window_.pcResults->currentIndex());
}

// Gives null for an index without a page, and for a results window that has no result set yet, so
// callers may use Results() without a further test.
TfrmResults* TResultsTabs::ResultsOfTab(int index) const {
    QWidget* page = window_.pcResults->widget(index);
    if (page == nullptr) return nullptr;
    const QObjectList& controls = page->children();
    for (QObject* control : controls) {
        if (!control->isWidgetType()) continue;
        auto* results = qobject_cast<TfrmResults*>(control);
        // The first child widget decides, and later ones are not looked at.
        return results != nullptr && results->Results() != nullptr ? results : nullptr;
    }
    return nullptr;
}

void TResultsTabs::ShowRecordInfo() {
    TfrmResults* tab = GetActiveResults();
    // With no focused record the pane keeps the text it has.
    if (tab == nullptr || tab->FocusedIndex() < 0) return;
    ISearchResults& results = *tab->Results();
    TPhoneRecord record;
    results.GetRecord(tab->FocusedIndex(), record);
    IPtr<IDataFile> file;
    int recordIndex = 0;
    results.GetHit(tab->FocusedIndex(), file, recordIndex);
    ShowRecordInfoIn(*window_.rvInfo, RecordInfo(record, *file), window_.RVStyle);
}

// Sets all record commands from scratch, so it can be called at any time and in any order.
void TResultsTabs::UpdateRecordButtons() {
    TfrmResults* tab = GetActiveResults();
    const bool focused = tab != nullptr && tab->FocusedIndex() >= 0;
    SetCommandEnabled(window_.bbSelectAll, tab != nullptr);
    // Copying needs a selection as well as a focused record, while selecting all needs just a tab.
    SetCommandEnabled(window_.bbCopy, focused && !tab->gridResults->SelectedRecords().empty());
    // The record commands make corrections, which wait while a corrector is being saved.
    const bool saving = window_.CorrectorTabs != nullptr && window_.CorrectorTabs->Saving();
    for (QAction* command : {window_.bbDeleteRecord, window_.bbEditRecord})
        SetCommandEnabled(command, focused && !saving);
    for (QAction* command : {window_.bbAddRecord, window_.bbDeleteAllRecords, window_.bbEditAllRecords})
        SetCommandEnabled(command, tab != nullptr && !saving);
}

void TResultsTabs::pcResultsChange() {
    if (TfrmResults* tab = GetActiveResults()) {
        // A tab without a focused record has index -1 and so shows position 0, as in "0 of 120".
        window_.barStatus->SetPanelText(TfrmMain::kPanelCount,
                                        ResFormat(kStatusPosition, {tab->FocusedIndex() + 1, tab->Results()->Count()}));
        window_.setWindowTitle(tab->Results()->GetTitle() + QStringLiteral(" - Tarvelingdex"));
    } else {
        window_.setWindowTitle(ResStr(kMainWindowTitle));
    }
    // Switching tabs does not change the focus inside the new one, so no signal from it would
    // bring the pane and the commands up to date.
    ShowRecordInfo();
    UpdateRecordButtons();
}

void TResultsTabs::pcResultsCanClose(int index) { CloseTab(index); }

// An index without a page does nothing. With the last tab gone, export is switched off and the
// window gets its plain title back.
void TResultsTabs::CloseTab(int index) {
    QWidget* page = window_.pcResults->widget(index);
    if (page == nullptr) return;
    // The results window goes before its tab.
    for (TfrmResults* results : page->findChildren<TfrmResults*>(Qt::FindDirectChildrenOnly)) delete results;
    delete page;
    // The tabs after the closed one move down by one, so the remembered number may now mean
    // another tab; -1 makes the next mouse move build the hint anew.
    FHoverTab = -1;
    if (window_.pcResults->count() > 0) return;
    window_.ExportCommands->EnableExport(false);
    window_.setWindowTitle(ResStr(kMainWindowTitle));
}

void TResultsTabs::pcResultsContextPopup(const QPoint& position) {
    QTabBar* bar = window_.pcResults->tabBar();
    // The position is relative to the tab control, while tabAt expects coordinates of the bar.
    const int index = bar->tabAt(bar->mapFrom(window_.pcResults, position));
    if (index < 0) return;
    // Must be set before the menu opens, since pmTabsPopup reads it to put the tab's name into the
    // captions.
    pmTabsTag = index;
    window_.pmTabs->popup(QCursor::pos());
}

void TResultsTabs::pmTabsPopup() {
    if (pmTabsTag < 0) return;
    const QString caption = window_.pcResults->tabText(pmTabsTag);
    window_.bbCloseTab->setText(ResFormat(kCloseTab, {caption}));
    window_.bbSaveTab->setText(ResFormat(kSaveTab, {caption}));
    FTabPopupMode = true;
}

void TResultsTabs::pmTabsCloseUp() {
    // The menu closes before its command runs; the command still acts on the menu's tab.
    QMetaObject::invokeMethod(this, [this] { FTabPopupMode = false; }, Qt::QueuedConnection);
}

// Closes the tab the menu was opened for, which may be another than the active one.
void TResultsTabs::actCloseTabExecute() {
    if (pmTabsTag >= 0) CloseTab(pmTabsTag);
}

// Only watches the mouse; the event still goes on to the tab bar.
bool TResultsTabs::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.pcResults->tabBar() && event->type() == QEvent::MouseMove)
        pcResultsMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    return QObject::eventFilter(watched, event);
}

void TResultsTabs::pcResultsMouseMove(const QPoint& position) {
    QTabBar* bar = window_.pcResults->tabBar();
    const int index = bar->tabAt(position);
    // Moves within one tab end here, so the description is fetched once per tab entered.
    if (index == FHoverTab) return;
    FHoverTab = index;
    QString hint;
    // Beside the tabs the index is -1, no page is found, and the hint becomes empty.
    if (QWidget* page = window_.pcResults->widget(index)) {
        const auto* tab = page->findChild<TfrmResults*>(QString(), Qt::FindDirectChildrenOnly);
        if (tab != nullptr && tab->Results() != nullptr)
            hint = HintText(InternalObject<TSearchResults>(IPtr<ISearchResults>(tab->Results()))->GetDescription());
    }
    bar->setToolTip(hint);
    // Takes away a hint still on screen from the tab just left.
    QToolTip::hideText();
}

void TResultsTabs::actSelectAllExecute() {
    TfrmResults* tab = GetActiveResults();
    if (tab == nullptr) return;
    const TWaitCursor wait;
    tab->gridResults->SelectAll();
}

void TResultsTabs::actCopyExecute() {
    TfrmResults* tab = GetActiveResults();
    if (tab == nullptr) return;
    const TWaitCursor wait;
    // The text is built while the hourglass shows, as a large selection can take a while.
    QApplication::clipboard()->setText(tab->gridResults->SelectionText());
}

// The click has already changed the button's state, so the pane follows it. The pane's toggled
// signal then sets the same state on the button, which changes nothing and ends the round.
void TResultsTabs::bbInfoWinClick() { window_.dockInfo->setVisible(window_.bbInfoWin->isChecked()); }

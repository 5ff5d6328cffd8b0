#pragma once
// The main window: the ribbon, the status bar, the page controls of the results, code-search
// and corrections tabs with their docks, and the window's voice towards the user (messages,
// progress, error reports). The areas' own work lives in their own classes; this window holds
// the layout and the wiring.

#include <QFont>
#include <QMainWindow>
#include <QPointer>

#include "app/results/recordinfo.h"
#include "app/settings/localizable.h"
#include "app/widgets/crashreporter.h"
#include "app/widgets/msgdlg.h"
#include "ui_mainform.h"

class QFontDialog;
class QMenu;
class QProgressBar;
class QTimer;
class QToolBar;
class QTreeView;
class TApplicationEvents;
class TCodeTab;
class TColorSchemes;
class TColumnMenus;
class TCorrectorTabs;
class TDirectoryTree;
class TFontCommands;
class TLanguageMenu;
class TPluginMenus;
class TQuerySearch;
class TRecordCommands;
class TMessageBalloon;
class TRibbon;
class TRibbonApplicationMenu;
class TRibbonStatusBar;
class TRibbonTab;
class TResultsTabs;
class TExportCommands;
class TSaveTextFileDialog;

class TfrmMain : public QMainWindow, public Ui::TfrmMain, public TLocalizableForm {
    Q_OBJECT
public:
    // Status bar panels.
    enum : int { kPanelCount = 0, kPanelStep = 1, kPanelProgress = 2, kPanelColumns = 3 };

    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Shows a titled message in the balloon and answers the pressed button's result; without
    // buttons it answers mrNone at once and the balloon closes itself after 5 seconds. When the
    // balloon cannot be shown the standard message dialog takes its place.
    int MessageDlgBalloon(const QString& Title, const QString& Text, TMsgDlgType DlgType,
                          TMsgDlgButtons Buttons);

    // The progress handler of long operations: puts the step text into panel 1 and the figure
    // into the progress bar, and lets pending events run once; nothing when both are unchanged.
    void ShowProgress(const QString& Text, int Percent);

    // Gives every caption of the window its text in the language in effect.
    void Localize() override;

    // Fills the country choice of the code tab.
    void FillCountryList();

    // Frees `object` once the event that asked for it has returned.
    void PostFreeObject(QObject* object);

    // The RegionCache index of the directory whose lookup lists and field states are loaded;
    // -1 none. The directory tree sets it when a directory is chosen.
    int FCurrentRegion = -1;
    // The file name (without folder) of the first file of the directory used last: the
    // settings give it before the window first shows, and the tree chooses that directory again.
    QString FLastCity;
    // The fonts of the results and code-search tabs, of the information pane and of the
    // corrections tabs; each new tab takes its font when it is made.
    QFont FResultsFont;
    QFont FInfoFont;
    QFont FCorrectionsFont;
    // The text styles of the information pane.
    TRVStyle RVStyle;

    // The window's components that are not in its form.
    TRibbon* barRibbon = nullptr;
    TRibbonTab* tabSearch = nullptr;
    TRibbonTab* tabCodes = nullptr;
    TRibbonTab* tabEdit = nullptr;
    TRibbonApplicationMenu* pmApp = nullptr;
    QToolBar* barQuick = nullptr;
    TRibbonStatusBar* barStatus = nullptr;
    QWidget* barProgress = nullptr;
    QProgressBar* bbProgress = nullptr;
    QToolBar* barColumns = nullptr;
    QMenu* pmResults = nullptr;
    QMenu* pmTabs = nullptr;
    QMenu* pmColumns = nullptr;
    QMenu* pmCorrections = nullptr;
    QMenu* pmExport = nullptr;
    QTreeView* tlRegions = nullptr;
    QTimer* timerMsg = nullptr;
    TApplicationEvents* AppEvents = nullptr;
    TMessageBalloon* Assistant = nullptr;
    TSaveTextFileDialog* dlgExport = nullptr;
    QFontDialog* dlgFont = nullptr;
    TCrashReporter* CrashReporter = nullptr;
    // The areas of the search tab: the directory choice and the road of a search.
    TDirectoryTree* DirectoryTree = nullptr;
    TQuerySearch* QuerySearch = nullptr;
    // The code tab: the country choice, the code edit, Find and the code tabs.
    TCodeTab* CodeTab = nullptr;
    // The areas around the results tabs: the tabs with their commands, and the columns.
    TResultsTabs* ResultsTabs = nullptr;
    TColumnMenus* ColumnMenus = nullptr;
    // The corrections: their tabs, saving, and the commands that make them.
    TCorrectorTabs* CorrectorTabs = nullptr;
    TRecordCommands* RecordCommands = nullptr;
    // The plug-ins' items and their clicks.
    TPluginMenus* PluginMenus = nullptr;
    // The export of results.
    TExportCommands* ExportCommands = nullptr;
    // The settings menu: the language menu, the colour schemes and the fonts.
    TLanguageMenu* LanguageMenu = nullptr;
    TColorSchemes* ColorSchemes = nullptr;
    TFontCommands* FontCommands = nullptr;

signals:
    // The deferred selection of the directory used last is due (the window has appeared).
    void LastDirectorySelectionDue();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void AttachProgressToDataFiles();
    // After a plug-in had the data read again: the new files report progress here, and the
    // country list and the directory tree show the new regions from the top row.
    void DataReloaded();
    void FormCloseQuery(bool& CanClose);
    void FormClose();
    void barRibbonTabChanged(TRibbonTab* tab);
    void actExitExecute();
    void bbAboutClick();
    void bbImportClick();
    void SelectLastDirectory();

    void timerMsgTimer();
    void AssistantBalloonHide();
    void AppEventsException(const QString& message);
    void CrashReportAction(TCrashReportRecord& ExceptionRecord,
                           TCrashReportStep Action, bool& Execute);

    bool FSendReport = false;
    bool shown_ = false;
};

// The one main window, while it exists.
extern QPointer<TfrmMain> frmMain;

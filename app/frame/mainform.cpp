/*
 * Builds the main window, creates the objects that run its areas and passes events between them.
 * FormCreate makes them in dependency order, with settings and data files loaded before the areas
 * that use them, and the destructor deletes the areas before the widgets go. Later changes arrive
 * through callbacks: the corrections refresh the record commands and result buttons, and reloaded
 * data refreshes the countries and the directory tree. Work that must wait for the event loop is
 * posted to the window and picked up in event(). Closing asks about open corrections first, then
 * saves the settings.
 */
#include "app/frame/mainform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>

#include "app/about/aboutform.h"
#include "app/codes/codetab.h"
#include "app/corrections/correctortabs.h"
#include "app/corrections/recordcommands.h"
#include "app/export/exportcommands.h"
#include "app/frame/appevents.h"
#include "app/search/directorytree.h"
#include "app/frame/mainlayout.h"
#include "app/import/importform.h"
#include "app/results/columnmenus.h"
#include "app/results/resultstabs.h"
#include "app/plugins/controller.h"
#include "app/plugins/pluginmenus.h"
#include "app/search/querysearch.h"
#include "app/settings/colorschemes.h"
#include "app/settings/fontcommands.h"
#include "app/settings/fonttext.h"
#include "app/settings/languagemenu.h"
#include "app/settings/windowsettings.h"
#include "app/widgets/command.h"
#include "app/widgets/messageballoon.h"
#include "app/widgets/ribbon.h"
#include "engine/corrections/corrector.h"
#include "engine/datafile/datafile.h"
#include "engine/regions/regioncache.h"
#include "engine/language/resstrings.h"

QPointer<TfrmMain> frmMain;

namespace {

// The window's own posted messages.
const QEvent::Type kFreePostedObject = QEvent::Type(QEvent::User + 1);
const QEvent::Type kSelectLastDirectory = QEvent::Type(QEvent::User + 2);

constexpr int kAllDirectories = 64370;  // "All Directories"

class TFreePostedObjectEvent : public QEvent {
public:
    explicit TFreePostedObjectEvent(QObject* object)
        : QEvent(kFreePostedObject), object_(object) {}
    // Null by the time of delivery if the object was deleted in between; deleting null does
    // nothing, so the object is not freed twice.
    QPointer<QObject> object_;
};

}  // namespace

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
    setupUi(this);
    BuildMainLayout(*this);
    connect(barRibbon, &TRibbon::TabChanged, this, &TfrmMain::barRibbonTabChanged);
    BindCommand(bbExit, this, &TfrmMain::actExitExecute);
    BindCommand(bbAbout, this, &TfrmMain::bbAboutClick);
    SetCommandEnabled(bbAbout, true);
    BindCommand(bbImport, this, &TfrmMain::bbImportClick);
    SetCommandEnabled(bbImport, true);
    connect(timerMsg, &QTimer::timeout, this, &TfrmMain::timerMsgTimer);
    Assistant->OnBalloonHide = [this] { AssistantBalloonHide(); };
    AppEvents->OnException = [this](const QString& message) { AppEventsException(message); };
    FormCreate();
    // Set last, so frmMain does not point here while FormCreate runs.
    frmMain = this;
}

TfrmMain::~TfrmMain() {
    // The areas reach into the window; they go while it is whole, before its widgets are torn
    // down and send their last events. The plug-ins go first, with their libraries.
    delete PluginMenus;
    delete ExportCommands;
    // ColumnMenus goes before ResultsTabs, RecordCommands before CorrectorTabs and QuerySearch
    // before DirectoryTree, because the first of each pair was constructed with the second.
    delete ColumnMenus;
    delete ResultsTabs;
    delete RecordCommands;
    delete CorrectorTabs;
    delete QuerySearch;
    delete DirectoryTree;
    delete CodeTab;
}

void TfrmMain::FormCreate() {
    CrashReporter = new TCrashReporter(this);
    CrashReporter->setObjectName(QStringLiteral("CrashReporter"));
    CrashReporter->OnExceptionActionNotify = [this](TCrashReportRecord& record,
                                                    TCrashReportStep action, bool& execute) {
        CrashReportAction(record, action, execute);
    };
    LanguageMenu = new TLanguageMenu(*this);
    Localize();
    tlRegions->setFont(QApplication::font("QMenu"));
    const QFont iconTitleFont = IconTitleFont();
    dockInfo->setFont(iconTitleFont);
    dockCorrections->setFont(iconTitleFont);
    ColorSchemes = new TColorSchemes(*this);
    setFont(iconTitleFont);
    FontCommands = new TFontCommands(*this);
    LoadSettings(*this);
    dockInfo->hide();
    dockCorrections->hide();
    try {
        // A TdxError here is reported and the rest of the window is still built; other exceptions
        // leave the constructor.
        LoadDataFiles();
    } catch (const TdxError& e) {
        AppEventsException(e.Message());
    }
    AttachProgressToDataFiles();
    // FillCountryList goes through CodeTab, so the tab must exist first.
    CodeTab = new TCodeTab(*this);
    FillCountryList();
    DirectoryTree = new TDirectoryTree(*this);
    QuerySearch = new TQuerySearch(*this, *DirectoryTree);
    ResultsTabs = new TResultsTabs(*this);
    ColumnMenus = new TColumnMenus(*this, *ResultsTabs);
    CorrectorTabs = new TCorrectorTabs(*this);
    RecordCommands = new TRecordCommands(*this, *CorrectorTabs);
    // Set once ResultsTabs and RecordCommands exist, since the callback uses both.
    CorrectorTabs->OnSavingChanged = [this] {
        RecordCommands->UpdateCommands();
        ResultsTabs->UpdateRecordButtons();
    };
    CorrectorTabs->OnDeleteRecord = [this] { RecordCommands->bbDeleteRecordClick(); };
    PluginMenus = new TPluginMenus(*this);
    // DataReloaded uses CodeTab and DirectoryTree, both made by now.
    Controller->OnDataReloaded = [this] { DataReloaded(); };
    ExportCommands = new TExportCommands(*this);
}

// Gives each data file of each region a callback into ShowProgress. File objects made by a reload
// need it too, so DataReloaded calls this again.
void TfrmMain::AttachProgressToDataFiles() {
    const auto progress = [this](const QString& step, int percent) { ShowProgress(step, percent); };
    for (int index = 0; index < RegionCount(); ++index) {
        const IPtr<IRegion> region = GetRegion(index);
        for (int file = 0; file < region->DataFileCount(); ++file)
            InternalObject<TDataFile>(region->GetDataFile(file))->OnProgress = progress;
    }
}

void TfrmMain::DataReloaded() {
    AttachProgressToDataFiles();
    FillCountryList();
    DirectoryTree->Reset();
    DirectoryTree->bbRegions->setText(ResStr(kAllDirectories));
}

void TfrmMain::FillCountryList() { CodeTab->FillCountryList(); }

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt sends a show event whenever the window is shown again, so shown_ limits FormShow to the
    // first.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TfrmMain::FormShow() {
    // The last directory is selected once the window has appeared.
    QCoreApplication::postEvent(this, new QEvent(kSelectLastDirectory));
}

bool TfrmMain::event(QEvent* event) {
    if (event->type() == kFreePostedObject) {
        delete static_cast<TFreePostedObjectEvent*>(event)->object_.data();
        return true;
    }
    if (event->type() == kSelectLastDirectory) {
        SelectLastDirectory();
        return true;
    }
    return QMainWindow::event(event);
}

// The object is deleted when the event loop reaches the event, so one of its own methods may ask
// for this and still return normally.
void TfrmMain::PostFreeObject(QObject* object) {
    QCoreApplication::postEvent(this, new TFreePostedObjectEvent(object));
}

void TfrmMain::SelectLastDirectory() {
    DirectoryTree->SelectLastDirectory();
    // Emitted after SelectLastDirectory has returned, so receivers run behind it.
    emit LastDirectorySelectionDue();
}

// Corrections show together with the results on tabEdit only; on tabCodes the code pages take the
// place of the results, and on other tabs the results show without corrections.
void TfrmMain::barRibbonTabChanged(TRibbonTab* tab) {
    dockCorrections->setVisible(tab == tabEdit);
    pcResults->setVisible(tab != tabCodes);
    pcCodes->setVisible(tab == tabCodes);
}

void TfrmMain::actExitExecute() { close(); }

void TfrmMain::bbAboutClick() {
    TfrmAbout about(this);
    about.exec();
}

void TfrmMain::bbImportClick() {
    TfrmImport import(this);
    import.exec();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Stays true when FormCloseQuery returns early because no corrections are open.
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    // Runs only for a close that goes ahead; a refused one saves no settings.
    FormClose();
    QMainWindow::closeEvent(event);
}

void TfrmMain::FormCloseQuery(bool& CanClose) {
    if (Correctors.empty()) return;
    // The corrections show while the user decides.
    barRibbon->SetActiveTab(tabEdit);
    // Any answer but Yes keeps the window open.
    CanClose = MessageDlgBalloon(ResStr(64608), ResStr(64403), mtWarning, mbYesNo) == mrYes;
}

void TfrmMain::FormClose() {
    // Hides a tool tip that shows, so it does not outlive the window.
    QToolTip::hideText();
    SaveSettings(*this);
}

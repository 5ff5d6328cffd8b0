#include "app/frame/mainlayout.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <span>

#include "app/frame/appevents.h"
#include "app/frame/mainform.h"
#include "app/widgets/messageballoon.h"
#include "app/widgets/savetextfiledialog.h"
#include "app/widgets/ribbon.h"
#include "app/widgets/screentip.h"
#include "app/widgets/statusbar.h"

namespace {

enum class Size { Large, Small };

struct Placement {
    const char* name;  // an action or a field of the ribbon
    Size size = Size::Small;
};

struct GroupLayout {
    const char* tab;
    const char* group;
    std::initializer_list<Placement> items;
};

const GroupLayout kRibbonGroups[] = {
    {"tabSearch", "barCities", {{"bbRegions"}, {"bbeditPhone"}, {"bbClear"}, {"bbFind", Size::Large}}},
    {"tabSearch", "barName", {{"bbeditLastName"}, {"bbeditFirstName"}, {"bbeditMiddleName"}}},
    {"tabSearch", "barAddress",
     {{"bbeditTown"}, {"bbeditStreet"}, {"bbeditBuilding"}, {"bbeditBuildingC"}, {"bbeditFlat"}}},
    {"tabCodes", "barCodes", {{"bbcboxCountries"}, {"bbeditCode"}, {"bbFindCode", Size::Large}}},
    {"tabEdit", "barSaveChanges", {{"bbSave", Size::Large}}},
    {"tabEdit", "barEdit",
     {{"bbWizard", Size::Large}, {"bbCopy"}, {"bbSelectAll"}, {"bbAddRecord"}, {"bbEditRecord"},
      {"bbDeleteRecord"}, {"bbEditAllRecords"}, {"bbDeleteAllRecords"}}},
};

const char* const kQuickAccess[] = {"bbExport", "bbSaveAll", "bbCopy"};
const char* const kApplicationMenuItems[] = {"bbExport", "bbImport", "bbWizard",
                                             "bbSave",   "bbSettings", "bbCommonPlugins"};
const char* const kApplicationMenuButtons[] = {"bbAbout", "bbExit"};
const char* const kColumnsToolbar[] = {"bbColumnsMin", "bbColumnsFull", "bbColumnsDetails",
                                       "bbColumnsAll", "|", "bbInfoWin"};

enum class Editor { Line, Combo, DropDown };
struct Field {
    const char* name;
    Editor editor;
};
const Field kFields[] = {
    {"bbRegions", Editor::DropDown},   {"bbeditPhone", Editor::Line},
    {"bbeditLastName", Editor::Line},  {"bbeditFirstName", Editor::Line},
    {"bbeditMiddleName", Editor::Line}, {"bbeditTown", Editor::Line},
    {"bbeditStreet", Editor::Line},    {"bbeditBuilding", Editor::Line},
    {"bbeditBuildingC", Editor::Line}, {"bbeditFlat", Editor::Line},
    {"bbcboxCountries", Editor::Combo}, {"bbeditCode", Editor::Line},
};

// Menus: a name with its links, "|" a separator. A name that is an action gets the menu as its
// drop-down or sub-menu; any other name is a popup menu of the window.
struct MenuLayout {
    const char* name;
    std::initializer_list<const char*> links;
};

#define TDX_COLUMN_LINKS                                                                    \
    "bbLabelTabs", "bbShowPhone", "bbShowFullPhone", "|", "bbShowLastName", "bbShowFirstName", \
        "bbShowMiddleName", "bbShowFullName", "|", "bbShowTown", "bbShowStreet",              \
        "bbShowBuilding", "bbShowFlat", "bbShowAddress", "|", "bbShowCountry", "bbShowCity",   \
        "bbShowFullAddress"

const MenuLayout kMenus[] = {
    {"pmExport", {"bbLabelExport", "bbExportText", "bbExportDBF", "bbExportXML"}},
    {"pmColumns", {TDX_COLUMN_LINKS}},
    {"bbColumns", {TDX_COLUMN_LINKS}},
    {"bbColumns2", {TDX_COLUMN_LINKS}},
    {"pmResults",
     {"bbLabelRecords", "bbExport", "bbCopy", "bbSelectAll", "bbLabelPlugins",
      "bbLabelCorrections", "bbDeleteRecord", "bbEditRecord", "bbAddRecord", "bbColumns2"}},
    {"pmTabs", {"bbLabelRecords", "bbSaveTab", "bbCloseTab", "bbLabelPlugins"}},
    {"pmCorrections", {"bbLabelCorrections", "bbDeleteCorrection"}},
    {"bbColor",
     {"bbLabelColor", "bbColorOffice2007", "bbColorBlue", "bbColorBlack", "bbColorSilver",
      "bbColorGreen", "bbColorPink"}},
    {"bbFonts", {"bbLabelFonts", "bbFontResult", "bbFontInfo", "bbFontCorrections"}},
    {"bbLanguage", {"bbLabelLanguage", "bbDefaultLanguage", "|", "bbLang1033"}},
    {"bbSettings", {"bbLabelSettings", "bbColor", "bbFonts", "bbColumns", "bbLanguage"}},
    {"bbCommonPlugins", {"bbLabelPlugins"}},
    {"bbSave", {"bbLabelSave", "bbCorrectors"}},
};
#undef TDX_COLUMN_LINKS

// Screen tips and what they are attached to: actions, ribbon fields, the application button.
struct TipLayout {
    const char* tip;
    const char* target;
};
const TipLayout kTips[] = {
    {"tipCity", "bbRegions"},
    {"tipPhone", "bbeditPhone"},
    {"tipClear", "bbClear"},
    {"tipFind", "bbFind"},
    {"tipLastName", "bbeditLastName"},
    {"tipFirstName", "bbeditFirstName"},
    {"tipMiddleName", "bbeditMiddleName"},
    {"tipTown", "bbeditTown"},
    {"tipStreet", "bbeditStreet"},
    {"tipBuilding", "bbeditBuilding"},
    {"tipBuildingC", "bbeditBuildingC"},
    {"tipFlat", "bbeditFlat"},
    {"tipSaveAll", "bbSaveAll"},
    {"tipSaveResult", "bbExport"},
    {"tipCopy", "bbCopy"},
    {"tipSelectAll", "bbSelectAll"},
    {"tipSave", "bbSave"},
    {"tipAddRecord", "bbAddRecord"},
    {"tipEditRecord", "bbEditRecord"},
    {"tipDeleteRecord", "bbDeleteRecord"},
    {"tipTarvelingdex", "ApplicationButton"},
    {"tipWizard", "bbWizard"},
    {"tipEditAllRecords", "bbEditAllRecords"},
    {"tipDeleteAllRecords", "bbDeleteAllRecords"},
    {"tipCountry", "bbcboxCountries"},
    {"tipCode", "bbeditCode"},
    {"tipFindCode", "bbFindCode"},
    {"tipExportDBF", "bbExportDBF"},
    {"tipExportText", "bbExportText"},
    {"tipExportXML", "bbExportXML"},
    {"tipImport", "bbImport"},
    {"tipShowInfoWindow", "bbInfoWin"},
    {"tipColumnsMin", "bbColumnsMin"},
    {"tipColumnsFull", "bbColumnsFull"},
    {"tipColumnsDetails", "bbColumnsDetails"},
    {"tipColumnsAll", "bbColumnsAll"},
};

// The image list of the bars: standard images for the commands that show one.
struct CommandImage {
    const char* action;
    QStyle::StandardPixmap image;
};
const CommandImage kImages[] = {
    {"bbFind", QStyle::SP_FileDialogContentsView},
    {"bbFindCode", QStyle::SP_FileDialogContentsView},
    {"bbClear", QStyle::SP_LineEditClearButton},
    {"bbSave", QStyle::SP_DialogSaveButton},
    {"bbSaveAll", QStyle::SP_DriveHDIcon},
    {"bbExport", QStyle::SP_FileDialogDetailedView},
    {"bbImport", QStyle::SP_DialogOpenButton},
    {"bbWizard", QStyle::SP_FileDialogListView},
    {"bbCopy", QStyle::SP_FileLinkIcon},
    {"bbAddRecord", QStyle::SP_FileIcon},
    {"bbEditRecord", QStyle::SP_FileDialogInfoView},
    {"bbDeleteRecord", QStyle::SP_TrashIcon},
    {"bbSelectAll", QStyle::SP_DialogApplyButton},
    {"bbEditAllRecords", QStyle::SP_FileDialogInfoView},
    {"bbDeleteAllRecords", QStyle::SP_TrashIcon},
    {"bbAbout", QStyle::SP_MessageBoxInformation},
    {"bbExit", QStyle::SP_DialogCloseButton},
    {"bbSettings", QStyle::SP_ComputerIcon},
    {"bbCommonPlugins", QStyle::SP_DirIcon},
    {"bbInfoWin", QStyle::SP_MessageBoxInformation},
};

// The column presets show a table of as many columns as they are rich.
struct ColumnsImage {
    const char* action;
    int columns;
};
const ColumnsImage kColumnsImages[] = {
    {"bbColumnsMin", 1}, {"bbColumnsFull", 2}, {"bbColumnsDetails", 3}, {"bbColumnsAll", 4}};

constexpr int kCountPanelWidth = 200;
constexpr int kProgressPanelWidth = 102;

QAction* Action(TfrmMain& window, const char* name) {
    auto* action = window.findChild<QAction*>(QLatin1String(name));
    Q_ASSERT_X(action, "BuildMainLayout", name);
    return action;
}

QWidget* NewEditor(Editor kind, QWidget* parent) {
    switch (kind) {
        case Editor::Line: return new QLineEdit(parent);
        case Editor::Combo: return new QComboBox(parent);
        case Editor::DropDown: {
            auto* button = new QToolButton(parent);
            button->setPopupMode(QToolButton::InstantPopup);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            return button;
        }
    }
    return nullptr;
}

void BuildRibbon(TfrmMain& window) {
    window.barRibbon = new TRibbon(QStringLiteral("barRibbon"), &window);
    window.tabSearch = window.barRibbon->AddTab(QStringLiteral("tabSearch"));
    window.tabCodes = window.barRibbon->AddTab(QStringLiteral("tabCodes"));
    window.tabEdit = window.barRibbon->AddTab(QStringLiteral("tabEdit"));
    window.setMenuWidget(window.barRibbon);

    for (const Field& field : kFields) {
        auto* item = new TRibbonEditItem(QLatin1String(field.name), NewEditor(field.editor, nullptr),
                                         window.barRibbon);
        // The query fields come alive with the search.
        item->setEnabled(false);
    }
    for (const GroupLayout& layout : kRibbonGroups) {
        auto* tab = window.barRibbon->findChild<TRibbonTab*>(QLatin1String(layout.tab));
        TRibbonGroup* group = tab->AddGroup(QLatin1String(layout.group));
        for (const Placement& place : layout.items) {
            if (auto* field = window.barRibbon->findChild<TRibbonEditItem*>(QLatin1String(place.name)))
                group->AddItem(field);
            else if (place.size == Size::Large)
                group->AddLargeButton(Action(window, place.name));
            else
                group->AddSmallButton(Action(window, place.name));
        }
    }

    window.barQuick = window.barRibbon->QuickAccessBar();
    window.barQuick->setObjectName(QStringLiteral("barQuick"));
    window.barQuick->setWindowTitle(QStringLiteral("Быстрый доступ"));
    for (const char* name : kQuickAccess) window.barQuick->addAction(Action(window, name));

    window.pmApp = window.barRibbon->ApplicationMenu();
    window.pmApp->setObjectName(QStringLiteral("pmApp"));
    for (const char* name : kApplicationMenuItems) window.pmApp->AddItem(Action(window, name));
    for (const char* name : kApplicationMenuButtons) window.pmApp->AddButton(Action(window, name));
}

void FillMenu(TfrmMain& window, QMenu* menu, std::initializer_list<const char*> links) {
    for (const char* link : links) {
        if (std::strcmp(link, "|") == 0)
            menu->addSeparator();
        else
            menu->addAction(Action(window, link));
    }
}

void BuildMenus(TfrmMain& window) {
    for (const MenuLayout& layout : kMenus) {
        auto* menu = new QMenu(&window);
        menu->setSeparatorsCollapsible(false);
        auto* owner = window.findChild<QAction*>(QLatin1String(layout.name));
        // A command's menu is named after it, so names stay unique within the window.
        menu->setObjectName(QLatin1String(layout.name) + (owner ? QStringLiteral("Menu") : QString()));
        if (owner) owner->setMenu(menu);
        FillMenu(window, menu, layout.links);
    }
    window.pmResults = window.findChild<QMenu*>(QStringLiteral("pmResults"));
    window.pmTabs = window.findChild<QMenu*>(QStringLiteral("pmTabs"));
    window.pmColumns = window.findChild<QMenu*>(QStringLiteral("pmColumns"));
    window.pmCorrections = window.findChild<QMenu*>(QStringLiteral("pmCorrections"));
    window.pmExport = window.findChild<QMenu*>(QStringLiteral("pmExport"));
    // The export button's drop-down; clicking the button itself exports as text.
    Action(window, "bbExport")->setMenu(window.pmExport);
    // The plug-in commands' sub-menu shows once a plug-in adds a command to it.
    Action(window, "bbCommonPlugins")->setVisible(false);
}

void BuildStatusBar(TfrmMain& window) {
    window.barStatus = new TRibbonStatusBar(&window);
    window.barStatus->setObjectName(QStringLiteral("barStatus"));
    window.setStatusBar(window.barStatus);
    window.barStatus->AddTextPanel(kCountPanelWidth, Qt::AlignLeft);
    window.barStatus->AddTextPanel(0, Qt::AlignRight);

    window.barProgress = new QWidget(window.barStatus);
    window.barProgress->setObjectName(QStringLiteral("barProgress"));
    window.bbProgress = new QProgressBar(window.barProgress);
    window.bbProgress->setObjectName(QStringLiteral("bbProgress"));
    window.bbProgress->setRange(0, 100);
    window.bbProgress->setValue(0);
    window.bbProgress->setTextVisible(false);
    window.barProgress->setFixedWidth(kProgressPanelWidth);
    window.bbProgress->setGeometry(1, 3, kProgressPanelWidth - 2, 14);
    window.barStatus->AddWidgetPanel(window.barProgress);
    window.barProgress->hide();

    window.barColumns = new QToolBar(window.barStatus);
    window.barColumns->setObjectName(QStringLiteral("barColumns"));
    window.barColumns->setIconSize(QSize(16, 16));
    window.barColumns->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const char* name : kColumnsToolbar) {
        if (std::strcmp(name, "|") == 0)
            window.barColumns->addSeparator();
        else
            window.barColumns->addAction(Action(window, name));
    }
    window.barStatus->AddWidgetPanel(window.barColumns);
}

void BuildScreenTips(TfrmMain& window) {
    for (const TipLayout& layout : kTips) {
        auto* tip = new TScreenTip(QLatin1String(layout.tip), &window);
        const QLatin1String target(layout.target);
        if (auto* action = window.findChild<QAction*>(target))
            tip->AttachTo(action);
        else
            tip->AttachTo(window.barRibbon->findChild<QWidget*>(target));
    }
}

// A small table with a header row and `columns` columns, in the window's text colour.
QIcon TableIcon(int columns, const QColor& color) {
    constexpr int kSize = 16;
    constexpr int kTop = 2, kBottom = 13, kRight = kSize - 1;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(color);
    painter.drawRect(0, kTop, kRight, kBottom - kTop);
    painter.fillRect(0, kTop, kRight, 3, color);
    for (int c = 1; c < columns; ++c) {
        const int x = c * kRight / columns;
        painter.drawLine(x, kTop, x, kBottom);
    }
    return QIcon(pixmap);
}

void SetImages(TfrmMain& window) {
    QStyle* style = window.style();
    for (const CommandImage& image : kImages)
        Action(window, image.action)->setIcon(style->standardIcon(image.image));
    SetColumnsImages(window);
}

void BuildOthers(TfrmMain& window) {
    window.tlRegions = new QTreeView(window.dockResults);
    window.tlRegions->setObjectName(QStringLiteral("tlRegions"));
    window.tlRegions->setWindowFlags(Qt::Popup);
    window.tlRegions->setHeaderHidden(true);

    window.timerMsg = new QTimer(&window);
    window.timerMsg->setObjectName(QStringLiteral("timerMsg"));
    window.timerMsg->setInterval(5000);

    window.AppEvents = new TApplicationEvents(&window);
    window.AppEvents->setObjectName(QStringLiteral("AppEvents"));
    window.Assistant = new TMessageBalloon(&window);
    window.Assistant->setObjectName(QStringLiteral("Assistant"));

    window.dlgExport = new TSaveTextFileDialog(&window);
    window.dlgExport->setObjectName(QStringLiteral("dlgExport"));
    window.dlgExport->setDefaultSuffix(QStringLiteral("txt"));
    window.dlgFont = new QFontDialog(&window);
    window.dlgFont->setObjectName(QStringLiteral("dlgFont"));
}

}  // namespace

void SetColumnsImages(TfrmMain& window) {
    const QColor text = window.palette().color(QPalette::WindowText);
    for (const ColumnsImage& image : kColumnsImages)
        Action(window, image.action)->setIcon(TableIcon(image.columns, text));
}

void BuildMainLayout(TfrmMain& window) {
    // Every command belongs to the window, so its shortcut works wherever the command shows,
    // and also for commands no bar shows (the Delete key).
    window.addActions(window.findChildren<QAction*>());
    SetImages(window);
    BuildMenus(window);
    BuildRibbon(window);
    BuildStatusBar(window);
    BuildScreenTips(window);
    BuildOthers(window);
}

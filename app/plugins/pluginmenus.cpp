#include "app/plugins/pluginmenus.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPixmap>

#include "app/frame/mainform.h"
#include "app/plugins/controller.h"
#include "app/plugins/enginewrappers.h"
#include "app/plugins/hostobject.h"
#include "app/plugins/plugincall.h"
#include "app/results/resultsform.h"
#include "app/results/resultstabs.h"
#include "app/widgets/command.h"
#include "app/widgets/gridview.h"
#include "app/widgets/ribbon.h"
#include "engine/language/resstrings.h"
#include "engine/search/searchresults.h"

using TdxPlugin::TPtr;

namespace {

constexpr int kErrorTitle = 64610;  // "Error"
constexpr int kSmallIconHeight = 16;
const QLatin1String kItemName("bbPluginExecute");

// Registered plug-in `index` as interface I; none when it is not one.
template <class I>
TPtr<I> PluginAs(int index) {
    TPtr<TdxPlugin::IPlugin> plugin;
    if (!PluginList || !CallPlugin([&] { return PluginList->Get(index, plugin.put()); }))
        return {};
    TPtr<I> result;
    CallPlugin([&] {
        result = TPtr<I>::Adopt(TdxPlugin::Query<I>(plugin.get()));
        return TdxPlugin::S_OK_;
    });
    return result;
}

// A step of building an item stopped: the plug-in failed, or its icon did not load.
struct TStepFailed {};

// Runs one step of building an item: what the step built before it failed stays.
template <class Body>
void Step(Body&& body) {
    try {
        body();
    } catch (const TStepFailed&) {
    }
}

// Runs a call into the plug-in for a step; the step stops when it fails.
template <class Call>
void Require(Call&& call) {
    if (!CallPlugin(std::forward<Call>(call))) throw TStepFailed{};
}

// A text of the plug-in, copied into the program's memory; the step stops when it fails.
template <class Read>
QString ReadText(Read&& read) {
    QString received;
    Require([&] { return read(received); });
    return OwnText(received);
}

bool IsSingleRecord(TdxPlugin::IResultsPlugin* plugin, bool& single) {
    return CallPlugin([&] { return plugin->SingleRecord(single); });
}

QAction* LinkBefore(QMenu* menu, const QString& name) {
    for (QAction* link : menu->actions())
        if (link->objectName() == name) return link;
    return nullptr;
}

}  // namespace

TPluginMenus::TPluginMenus(TfrmMain& window) : QObject(&window), window_(window) {
    connect(window_.pmResults, &QMenu::aboutToShow, this, &TPluginMenus::pmResultsPopup);
    CreatePluginMenus();
}

TPluginMenus::~TPluginMenus() {
    if (!PluginList) return;
    Controller->ReleasePlugins();
    // The controller ends unless a plug-in still holds it.
    PluginList.reset();
}

void TPluginMenus::CreatePluginMenus() {
    auto* controller = new TController(&window_);
    Controller = controller;
    controller->AddRef();
    PluginList = TPtr<TdxPlugin::IPluginList>::Adopt(controller);
    controller->LoadPlugins();
    std::int32_t count = 0;
    PluginList->Count(count);
    bool commandAdded = false;
    for (int index = 0; index < count; ++index) {
        const TPtr<TdxPlugin::IPlugin> plugin = PluginAs<TdxPlugin::IPlugin>(index);
        if (!plugin) continue;
        if (PluginAs<TdxPlugin::ICommandPlugin>(index)) {
            Step([&] { AddCommandItem(index, plugin.get(), commandAdded); });
        } else if (PluginAs<TdxPlugin::IResultsPlugin>(index)) {
            Step([&] { AddResultsItem(index, plugin.get()); });
        }
    }
    window_.bbCommonPlugins->setVisible(commandAdded);
}

QAction* TPluginMenus::NewItem(int index) {
    auto* item = new QAction(&window_);
    item->setObjectName(kItemName + QString::number(index));
    item->setData(index);
    // Without its command (when a step fails before it) the item stays disabled.
    item->setEnabled(false);
    return item;
}

void TPluginMenus::AddCommandItem(int index, TdxPlugin::IPlugin* plugin, bool& added) {
    QAction* item = NewItem(index);
    window_.bbCommonPlugins->menu()->addAction(item);
    added = true;
    item->setText(ReadText([plugin](QString& text) { return plugin->Caption(text); }));
    item->setStatusTip(ReadText([plugin](QString& text) { return plugin->Description(text); }));
    BindCommand(item, this, [this, index] {
        // The application menu closes before the command runs, as for its own commands.
        window_.pmApp->hide();
        CommandPluginClick(index);
    });
    SetCommandEnabled(item, true);
    LoadIcon(item, plugin);
}

void TPluginMenus::AddResultsItem(int index, TdxPlugin::IPlugin* plugin) {
    QAction* item = NewItem(index);
    window_.pmResults->insertAction(
        LinkBefore(window_.pmResults, QStringLiteral("bbLabelCorrections")), item);
    item->setText(ReadText([plugin](QString& text) { return plugin->Caption(text); }));
    item->setToolTip(ReadText([plugin](QString& text) { return plugin->Description(text); }));
    BindCommand(item, this, [this, index] { ResultsPluginClick(index); });
    SetCommandEnabled(item, true);
    LoadIcon(item, plugin);
    const TPtr<TdxPlugin::IResultsPlugin> results = PluginAs<TdxPlugin::IResultsPlugin>(index);
    bool single = true;
    Require([&] { return results ? results->SingleRecord(single) : TdxPlugin::E_NOINTERFACE_; });
    if (!single) window_.pmTabs->addAction(item);
}

void TPluginMenus::LoadIcon(QAction* item, TdxPlugin::IPlugin* plugin) {
    Require([&] { return plugin->Image(iconModule_, iconName_); });
    if (iconModule_ == 0) return;
    iconName_[sizeof iconName_ - 1] = '\0';
    const QImage image(QString::fromLatin1(iconName_), "PNG");
    if (image.isNull()) throw TStepFailed{};
    item->setIcon(QIcon(QPixmap::fromImage(image)));
    item->setProperty("LargeGlyph", image.height() > kSmallIconHeight);
}

void TPluginMenus::pmResultsPopup() {
    TfrmResults* tab = window_.ResultsTabs->GetActiveResults();
    const bool oneRow = tab && tab->gridResults->OneRowSelected();
    for (QAction* link : window_.pmResults->actions()) {
        if (!link->objectName().startsWith(kItemName)) continue;
        const TPtr<TdxPlugin::IResultsPlugin> plugin =
            PluginAs<TdxPlugin::IResultsPlugin>(link->data().toInt());
        bool single = true;
        link->setVisible(plugin && IsSingleRecord(plugin.get(), single) && (!single || oneRow));
    }
}

void TPluginMenus::CommandPluginClick(int tag) {
    const TPtr<TdxPlugin::ICommandPlugin> plugin = PluginAs<TdxPlugin::ICommandPlugin>(tag);
    TPluginFailure failure;
    if (plugin && !CallPlugin([&] { return plugin->Execute(); }, &failure))
        ShowFailure(failure.Message);
}

void TPluginMenus::ResultsPluginClick(int tag) {
    const TPtr<TdxPlugin::IResultsPlugin> plugin = PluginAs<TdxPlugin::IResultsPlugin>(tag);
    const TResultsTabs& tabs = *window_.ResultsTabs;
    IPtr<ISearchResults> records;
    if (tabs.FTabPopupMode) {
        // From the tab menu: the very result set of the tab it was opened for.
        if (TfrmResults* tab = tabs.ResultsOfTab(tabs.pmTabsTag))
            records = IPtr<ISearchResults>(tab->Results());
    } else if (TfrmResults* tab = tabs.GetActiveResults()) {
        auto* selection = new TSearchResults;
        records = MakeCounted<ISearchResults>(selection);
        tab->FillFromSelection(selection);
    }
    if (!plugin || !records) return;
    const TPtr<TdxPlugin::ISearchResults> handed =
        TPtr<TdxPlugin::ISearchResults>::Adopt(ResultsToPlugin(records));
    TPluginFailure failure;
    if (!CallPlugin([&] { return plugin->Process(handed.get()); }, &failure))
        ShowFailure(failure.Message);
}

void TPluginMenus::ShowFailure(const QString& message) {
    window_.MessageDlgBalloon(ResStr(kErrorTitle), message, mtError, 0);
}

void TPluginMenus::LanguageChanged(int langId) {
    std::int32_t count = 0;
    if (!PluginList) return;
    PluginList->Count(count);
    for (int index = 0; index < count; ++index)
        if (const TPtr<TdxPlugin::IPlugin> plugin = PluginAs<TdxPlugin::IPlugin>(index))
            CallPlugin([&] { return plugin->LanguageChanged(langId); });
    for (QAction* item : window_.findChildren<QAction*>()) {
        if (!item->objectName().startsWith(kItemName)) continue;
        const TPtr<TdxPlugin::IPlugin> plugin = PluginAs<TdxPlugin::IPlugin>(item->data().toInt());
        if (!plugin) continue;
        Step([&] {
            item->setText(ReadText([&](QString& read) { return plugin->Caption(read); }));
            const QString description =
                ReadText([&](QString& read) { return plugin->Description(read); });
            // A command button has a description, a results item a hint.
            if (PluginAs<TdxPlugin::ICommandPlugin>(item->data().toInt()))
                item->setStatusTip(description);
            else
                item->setToolTip(description);
        });
    }
}

#pragma once
// TController: the program's side of the plug-in contract. It answers IPluginHost, IController
// and IPluginList, loads the libraries of the Plugins folder (each registers its plug-ins while
// it loads, through GetController) and lets go of them at the end.

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/plugins/hostobject.h"
#include "plugins/tarvelingdexplugin.h"

class QLibrary;
class TfrmMain;

class TController : public THostObject<TdxPlugin::IPluginHost, TdxPlugin::IController,
                                       TdxPlugin::IPluginList> {
public:
    // `window` is the main window the messages and the reload go to; none before it exists.
    explicit TController(TfrmMain* window);

    // Loads every "*.so" of the program folder's "Plugins/", in name order. A library that does
    // not load keeps a 0 entry and registers nothing; the loader's reason goes to standard
    // error. The libraries register their plug-ins themselves while they load.
    void LoadPlugins();
    // Lets go of every registered plug-in (the list keeps its length), then unloads the
    // libraries in load order.
    void ReleasePlugins();
    // The libraries in load order; 0 (nullptr) for one that did not load.
    const std::vector<std::unique_ptr<QLibrary>>& Libraries() const { return FLibraries; }

    // After ReloadData rebuilt the region list, also when that failed half way: the main window
    // attaches its progress handler to the new files and refreshes its lists.
    std::function<void()> OnDataReloaded;

    // IPluginHost.
    TdxPlugin::HResult GetAppFolder(QString& folder) override;
    TdxPlugin::HResult GetDataFolder(QString& folder) override;
    TdxPlugin::HResult GetMainWindow(std::uintptr_t& window) override;
    TdxPlugin::HResult ShowMessageBox(const QString& caption, const QString& text,
                                      std::int32_t dialogType, TdxPlugin::TMessageButtons buttons,
                                      std::int32_t& result) override;
    // IController.
    TdxPlugin::HResult RegionRecordCount(std::int32_t& count) override;
    TdxPlugin::HResult ReadRegion(std::int32_t id, TdxPlugin::IRegion** region) override;
    TdxPlugin::HResult RegionCount(std::int32_t& count) override;
    TdxPlugin::HResult GetRegion(std::int32_t index, TdxPlugin::IRegion** region) override;
    TdxPlugin::HResult NameCount(std::int32_t& count) override;
    TdxPlugin::HResult ReadName(std::int32_t id, QString& name) override;
    TdxPlugin::HResult TopRegionCount(std::int32_t& count) override;
    TdxPlugin::HResult TopRegion(std::int32_t index, TdxPlugin::IRegion** region) override;
    TdxPlugin::HResult ReloadData() override;
    // IPluginList.
    TdxPlugin::HResult Count(std::int32_t& count) override;
    TdxPlugin::HResult Get(std::int32_t index, TdxPlugin::IPlugin** plugin) override;
    TdxPlugin::HResult Add(TdxPlugin::IPlugin* plugin) override;

protected:
    ~TController() override;

private:
    void ReloadMainData();

    QPointer<TfrmMain> window_;
    std::vector<TdxPlugin::TPtr<TdxPlugin::IPlugin>> FPlugins;
    std::vector<std::unique_ptr<QLibrary>> FLibraries;
};

// The controller of the main window (a plain reference), and its IPluginList, the counted
// reference that keeps it alive.
extern TController* Controller;
extern TdxPlugin::TPtr<TdxPlugin::IPluginList> PluginList;

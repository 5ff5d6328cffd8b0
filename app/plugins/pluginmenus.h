#pragma once
// The plug-ins in the main window: the last step of the window's creation creates the controller,
// loads the libraries of the Plugins folder and builds one item per registered plug-in, named
// "bbPluginExecute" and its index, with the index as its tag (the action's data). A command
// plug-in's button goes to the extensions sub-menu bbCommonPlugins, which shows once it has
// one; a results plug-in's item goes into the results menu pmResults after the label
// bbLabelPlugins and, unless the plug-in works on single records, at the end of the tab menu
// pmTabs. The items follow language switches; the window's end lets go of the plug-ins and
// unloads their libraries.

#include <QObject>
#include <cstdint>

#include "plugins/tarvelingdexplugin.h"

class QAction;
class TfrmMain;
class TfrmResults;

class TPluginMenus : public QObject {
    Q_OBJECT
public:
    // CreatePluginMenus.
    explicit TPluginMenus(TfrmMain& window);
    // Lets go of the plug-ins, then unloads their libraries.
    ~TPluginMenus() override;

    // After a language switch to `langId` (0 automatic, 1033 English, else the id chosen):
    // tells every plug-in, then gives each item its caption and description again.
    void LanguageChanged(int langId);

private:
    void CreatePluginMenus();
    // The steps of building an item; each stops where the plug-in fails, keeping what it built.
    // `added` tells that the command button was added.
    void AddCommandItem(int index, TdxPlugin::IPlugin* plugin, bool& added);
    void AddResultsItem(int index, TdxPlugin::IPlugin* plugin);
    // A new item for plug-in `index`, with its name and tag, disabled until it has its command.
    QAction* NewItem(int index);
    // Gives `item` the plug-in's icon, small up to 16 pixels high, large above.
    void LoadIcon(QAction* item, TdxPlugin::IPlugin* plugin);
    void pmResultsPopup();
    void CommandPluginClick(int tag);
    void ResultsPluginClick(int tag);
    // Shows what a plug-in raised or answered when it failed on a click.
    void ShowFailure(const QString& message);

    TfrmMain& window_;
    // The icon's module and resource name; set to zero once, before the first plug-in.
    std::uintptr_t iconModule_ = 0;
    char iconName_[256] = {};
};

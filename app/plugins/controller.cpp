#include "app/plugins/controller.h"

#include <QDir>
#include <QLibrary>
#include <QMessageBox>
#include <cstdio>

#include "app/frame/mainform.h"
#include "app/plugins/enginewrappers.h"
#include "engine/maindata/qvdata.h"
#include "engine/platform/programfolder.h"
#include "engine/regions/region.h"
#include "engine/regions/regioncache.h"

TController* Controller = nullptr;
TdxPlugin::TPtr<TdxPlugin::IPluginList> PluginList;

using TdxPlugin::HResult;

namespace {

constexpr int kLastDialogType = mtCustom;
constexpr int kAllButtons = (1 << kMsgDlgBtnCount) - 1;
constexpr int kPlainBoxOk = 1;  // the answer of the plain box's OK button

// Checks an out-parameter for an interface and stores a new region wrapper in it.
void PutRegion(TdxPlugin::IRegion** out, const IPtr<IRegion>& region) {
    CheckPluginPointer("out-parameter", out);
    *out = RegionToPlugin(region);
}

// A new region over record `read` of the main data file, with no files and not in RegionCache.
template <class Read>
IPtr<IRegion> RegionOfRecord(Read&& read) {
    TQVRegion record;
    read(RequireMainData(), record);
    return TRegion::Create(record);
}

}  // namespace

TController::TController(TfrmMain* window) : window_(window) {}

TController::~TController() {
    if (Controller == this) Controller = nullptr;
}

void TController::LoadPlugins() {
    FPlugins.clear();
    FLibraries.clear();
    const QDir folder(ProgramFolder() + QStringLiteral("Plugins/"));
    const QStringList names = folder.entryList({QStringLiteral("*.so")},
                                               QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        auto library = std::make_unique<QLibrary>(folder.filePath(name));
        // Every symbol is bound now: a library that needs one the program lacks fails to load
        // here instead of ending the program at its first call.
        library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (library->load()) {
            FLibraries.push_back(std::move(library));
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(library->errorString()));
            FLibraries.push_back(nullptr);
        }
    }
}

void TController::ReleasePlugins() {
    for (TdxPlugin::TPtr<TdxPlugin::IPlugin>& plugin : FPlugins) plugin.reset();
    for (const std::unique_ptr<QLibrary>& library : FLibraries)
        if (library) library->unload();
    FLibraries.clear();
}

HResult TController::GetAppFolder(QString& folder) {
    return Guard([&] { folder = ProgramFolder(); });
}

HResult TController::GetDataFolder(QString& folder) {
    return Guard([&] { folder = DataPath; });
}

HResult TController::GetMainWindow(std::uintptr_t& window) {
    return Guard([&] { window = window_ ? static_cast<std::uintptr_t>(window_->winId()) : 0; });
}

HResult TController::ShowMessageBox(const QString& caption, const QString& text,
                                    std::int32_t dialogType, TdxPlugin::TMessageButtons buttons,
                                    std::int32_t& result) {
    return Guard([&] {
        CheckPluginIndex("dialog type", dialogType, kLastDialogType + 1);
        if (buttons & ~kAllButtons)
            throw PluginArgumentError(QStringLiteral("button set 0x%1 holds unknown buttons")
                                          .arg(buttons, 0, 16));
        const QString ownCaption = OwnText(caption);
        const QString ownText = OwnText(text);
        if (window_) {
            result = window_->MessageDlgBalloon(ownCaption, ownText,
                                                static_cast<TMsgDlgType>(dialogType),
                                                static_cast<TMsgDlgButtons>(buttons));
        } else {
            QMessageBox box(QMessageBox::NoIcon, ownCaption, ownText, QMessageBox::Ok);
            box.exec();
            result = kPlainBoxOk;
        }
    });
}

HResult TController::RegionRecordCount(std::int32_t& count) {
    return Guard([&] { count = RequireMainData().RegionCount(); });
}

HResult TController::ReadRegion(std::int32_t id, TdxPlugin::IRegion** region) {
    return Guard([&] {
        CheckPluginIndex("region id", id, RequireMainData().RegionCount());
        PutRegion(region, RegionOfRecord([id](TQVData& data, TQVRegion& record) {
                      data.ReadRegion(id, record);
                  }));
    });
}

HResult TController::RegionCount(std::int32_t& count) {
    return Guard([&] { count = ::RegionCount(); });
}

HResult TController::GetRegion(std::int32_t index, TdxPlugin::IRegion** region) {
    return Guard([&] {
        CheckPluginIndex("region index", index, ::RegionCount());
        PutRegion(region, ::GetRegion(index));
    });
}

HResult TController::NameCount(std::int32_t& count) {
    return Guard([&] { count = RequireMainData().NameCount(); });
}

HResult TController::ReadName(std::int32_t id, QString& name) {
    return Guard([&] {
        CheckPluginIndex("name id", id, RequireMainData().NameCount());
        name = MainData->ReadName(id);
    });
}

HResult TController::TopRegionCount(std::int32_t& count) {
    return Guard([&] { count = RequireMainData().TopCount(); });
}

HResult TController::TopRegion(std::int32_t index, TdxPlugin::IRegion** region) {
    return Guard([&] {
        CheckPluginIndex("top region index", index, RequireMainData().TopCount());
        PutRegion(region, RegionOfRecord([index](TQVData& data, TQVRegion& record) {
                      data.TopRegion(index, record);
                  }));
    });
}

HResult TController::ReloadData() {
    return Guard([&] {
        ReloadMainData();
        // The window's lists follow the new region list, also when discovery stopped half way.
        struct Refresh {
            TController& controller;
            ~Refresh() {
                if (controller.OnDataReloaded) controller.OnDataReloaded();
            }
        } refresh{*this};
        LoadDataFiles();
    });
}

void TController::ReloadMainData() {
    // The reader's own error reaches the plug-in; until the new file has been read whole, the
    // data read before stays in use.
    auto data = std::make_unique<TQVData>(DataPath + QLatin1String(kMainDataFileName));
    data->ReadHeader();
    MainData = std::move(data);
}

HResult TController::Count(std::int32_t& count) {
    return Guard([&] { count = static_cast<std::int32_t>(FPlugins.size()); });
}

HResult TController::Get(std::int32_t index, TdxPlugin::IPlugin** plugin) {
    return Guard([&] {
        CheckPluginIndex("plug-in index", index, static_cast<int>(FPlugins.size()));
        CheckPluginPointer("out-parameter", plugin);
        TdxPlugin::IPlugin* found = FPlugins[static_cast<std::size_t>(index)].get();
        if (found) found->AddRef();
        *plugin = found;
    });
}

HResult TController::Add(TdxPlugin::IPlugin* plugin) {
    return Guard([&] {
        CheckPluginPointer("plug-in", plugin);
        plugin->AddRef();
        FPlugins.push_back(TdxPlugin::TPtr<TdxPlugin::IPlugin>::Adopt(plugin));
    });
}

extern "C" void GetController(TdxPlugin::IController** controller) {
    if (!controller) return;
    *controller = Controller;
    if (Controller) Controller->AddRef();
}

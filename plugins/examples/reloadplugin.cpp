// An example command plug-in: its button in the extensions menu reads the program's data again
// and says how that went, through the program's message balloon. Its caption follows the
// interface language (Russian for 1049, English otherwise).

#include <cstring>

#include "plugins/tarvelingdexplugin.h"

namespace {

using namespace TdxPlugin;

constexpr std::int32_t kRussian = 1049;
constexpr std::int32_t kError = 1, kInformation = 2;
constexpr TMessageButtons kOk = 1 << 2;

class TReloadPlugin : public TCounted<ICommandPlugin> {
public:
    explicit TReloadPlugin(TPtr<IController> controller) : controller_(std::move(controller)) {}

    HResult Caption(QString& caption) override {
        caption = langId_ == kRussian ? QStringLiteral("Перечитать данные")
                                      : QStringLiteral("Reload Data");
        return S_OK_;
    }
    HResult Description(QString& description) override {
        description = langId_ == kRussian
                          ? QStringLiteral("Перечитывает файл регионов и установленные справочники.")
                          : QStringLiteral("Reads the main data file and the installed directories again.");
        return S_OK_;
    }
    HResult Image(std::uintptr_t& module, char (&resourceName)[256]) override {
        module = 1;
        std::strcpy(resourceName, ":/tdx-reload-example/reload.png");
        return S_OK_;
    }
    HResult LanguageChanged(std::int32_t langId) override {
        langId_ = langId;
        return S_OK_;
    }
    HResult Execute() override {
        QString caption;
        Caption(caption);
        if (!Succeeded(controller_->ReloadData()))
            return Show(caption, QStringLiteral("The data could not be read again: %1")
                                     .arg(ErrorDescription(controller_.get())),
                        kError);
        std::int32_t regions = 0;
        controller_->RegionCount(regions);
        return Show(caption,
                    QStringLiteral("The data were read again: %1 regions installed.").arg(regions),
                    kInformation);
    }

private:
    HResult Show(const QString& caption, const QString& text, std::int32_t type) {
        TPtr<IPluginHost> host = TPtr<IPluginHost>::Adopt(Query<IPluginHost>(controller_.get()));
        if (!host) return E_NOINTERFACE_;
        std::int32_t pressed = 0;
        return host->ShowMessageBox(caption, text, type, kOk, pressed);
    }

    TPtr<IController> controller_;
    std::int32_t langId_ = 0;
};

// Registers the plug-in while the program loads the library.
struct TRegistration {
    TRegistration() {
        const TPtr<IController> controller = ProgramController();
        RegisterPlugin(controller, new TReloadPlugin(controller));
    }
} registration;

}  // namespace

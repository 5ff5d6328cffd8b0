// A plug-in library for the tests: it registers the plug-in objects that the environment
// variable TDX_PROBE_PLUGINS describes and notes what the program asks of them, one line each,
// in the file TDX_PROBE_LOG.
//
// TDX_PROBE_PLUGINS: entries separated by ";", each "kind:caption" followed by options
// separated by ","; kind "command" or "results"; options "single" (works on single records),
// "raise" (Execute and Process raise), "failcaption" (Caption answers an error), "icon16" or
// "icon17" (a square icon of that size), "noicon" (the module only, no image of that name).
// Process notes the caption, the hit count and the phones, and gives the set the title
// "seen by <caption>".

#include <QFile>
#include <QStringList>
#include <cstring>
#include <stdexcept>

#include "plugins/tarvelingdexplugin.h"

namespace {

using namespace TdxPlugin;

void Note(const QString& line) {
    QFile log(qEnvironmentVariable("TDX_PROBE_LOG"));
    if (log.open(QIODevice::Append)) log.write(line.toUtf8() + '\n');
}

struct TProbeOptions {
    QString caption;
    QStringList options;
    bool Has(const char* option) const { return options.contains(QLatin1String(option)); }
};

template <class Kind>
class TProbe : public TCounted<Kind> {
public:
    explicit TProbe(TProbeOptions options) : options_(std::move(options)) {}

    HResult Caption(QString& caption) override {
        if (options_.Has("failcaption")) return E_FAIL_;
        caption = options_.caption + (langId_ ? QStringLiteral(" %1").arg(langId_) : QString());
        return S_OK_;
    }
    HResult Description(QString& description) override {
        description = options_.caption + QStringLiteral(" description");
        return S_OK_;
    }
    HResult Image(std::uintptr_t& module, char (&resourceName)[256]) override {
        const char* name = options_.Has("icon16")   ? ":/tdx-probe-plugin/icon16.png"
                           : options_.Has("icon17") ? ":/tdx-probe-plugin/icon17.png"
                           : options_.Has("noicon") ? ":/tdx-probe-plugin/none.png"
                                                    : nullptr;
        module = name ? 1 : 0;
        if (name) std::strcpy(resourceName, name);
        return S_OK_;
    }
    HResult LanguageChanged(std::int32_t langId) override {
        langId_ = langId;
        return S_OK_;
    }

protected:
    void RaiseWhenAsked() {
        if (options_.Has("raise")) throw std::runtime_error("probe raised");
    }

    TProbeOptions options_;
    std::int32_t langId_ = 0;
};

class TCommandProbe : public TProbe<ICommandPlugin> {
public:
    using TProbe::TProbe;
    HResult Execute() override {
        Note(QStringLiteral("Execute ") + options_.caption);
        RaiseWhenAsked();
        return S_OK_;
    }
};

class TResultsProbe : public TProbe<IResultsPlugin> {
public:
    using TProbe::TProbe;
    HResult SingleRecord(bool& single) override {
        single = options_.Has("single");
        return S_OK_;
    }
    HResult Process(ISearchResults* results) override {
        RaiseWhenAsked();
        std::int32_t count = 0;
        results->Count(count);
        QStringList line{QStringLiteral("Process"), options_.caption, QString::number(count)};
        for (std::int32_t hit = 0; hit < count; ++hit) {
            TPhoneRecord record;
            results->GetRecord(hit, record);
            line << record.Values[rpPhone].toString();
        }
        Note(line.join(u' '));
        results->SetTitle(QStringLiteral("seen by ") + options_.caption);
        return S_OK_;
    }
};

struct TRegistration {
    TRegistration() {
        const TPtr<IController> controller = ProgramController();
        for (const QString& entry : qEnvironmentVariable("TDX_PROBE_PLUGINS").split(u';', Qt::SkipEmptyParts)) {
            const QStringList fields = entry.split(u':');
            TProbeOptions options{fields.value(1), fields.value(2).split(u',', Qt::SkipEmptyParts)};
            if (fields[0] == QLatin1String("command"))
                RegisterPlugin(controller, new TCommandProbe(options));
            else
                RegisterPlugin(controller, new TResultsProbe(options));
        }
    }
} registration;

}  // namespace

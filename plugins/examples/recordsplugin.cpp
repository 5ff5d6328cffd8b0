// An example results plug-in: its items in the results menus write the records they are given,
// each with its directory's dialling code and name, to "records.txt" in a folder: the one named
// by the environment variable TARVELINGDEX_RECORDS_FOLDER, else the program's "SaveData/".

#include <QDir>
#include <QSaveFile>
#include <QStringList>
#include <cstring>

#include "plugins/tarvelingdexplugin.h"

namespace {

using namespace TdxPlugin;

constexpr std::int32_t kError = 1, kInformation = 2;
constexpr TMessageButtons kNoButtons = 0, kOk = 1 << 2;

// The directory's code (country and area code) and name of a hit's file, tab-separated.
QString DirectoryOf(IDataFile* file) {
    QString country, area, name;
    file->CountryCode(country);
    file->AreaCode(area);
    TPtr<IRegion> owner;
    if (Succeeded(file->GetOwnerRegion(owner.put())) && owner) owner->GetDisplayName(name);
    return country + area + u'\t' + name;
}

QString RecordLine(ISearchResults* results, std::int32_t hit) {
    TPtr<IDataFile> file;
    std::int32_t recordIndex = 0;
    TPhoneRecord record;
    if (!Succeeded(results->GetHit(hit, file.put(), recordIndex)) || !file ||
        !Succeeded(results->GetRecord(hit, record)))
        return {};
    QStringList fields{DirectoryOf(file.get())};
    for (const QVariant& value : record.Values) fields << value.toString();
    return fields.join(u'\t');
}

class TRecordsPlugin : public TCounted<IResultsPlugin> {
public:
    explicit TRecordsPlugin(TPtr<IController> controller) : controller_(std::move(controller)) {}

    HResult Caption(QString& caption) override {
        caption = QStringLiteral("Records to Text File");
        return S_OK_;
    }
    HResult Description(QString& description) override {
        description = QStringLiteral("Writes the records with their directory's code and name to records.txt.");
        return S_OK_;
    }
    HResult Image(std::uintptr_t& module, char (&resourceName)[256]) override {
        module = 1;
        std::strcpy(resourceName, ":/tdx-records-example/records.png");
        return S_OK_;
    }
    HResult LanguageChanged(std::int32_t) override { return S_OK_; }
    HResult SingleRecord(bool& single) override {
        single = false;
        return S_OK_;
    }
    HResult Process(ISearchResults* results) override {
        if (!results) return E_POINTER_;
        std::int32_t count = 0;
        results->Count(count);
        QByteArray text;
        for (std::int32_t hit = 0; hit < count; ++hit)
            text += RecordLine(results, hit).toUtf8() + '\n';
        const QString fileName = Folder() + QStringLiteral("records.txt");
        QDir().mkpath(Folder());
        QSaveFile file(fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
            return Show(QStringLiteral("%1: %2").arg(fileName, file.errorString()), kError, kOk);
        return Show(QStringLiteral("%1 records written to %2.").arg(count).arg(fileName),
                    kInformation, kNoButtons);
    }

private:
    TPtr<IPluginHost> Host() const {
        return TPtr<IPluginHost>::Adopt(Query<IPluginHost>(controller_.get()));
    }
    QString Folder() const {
        QString folder = qEnvironmentVariable("TARVELINGDEX_RECORDS_FOLDER");
        if (folder.isEmpty()) {
            if (TPtr<IPluginHost> host = Host()) host->GetAppFolder(folder);
            folder += QStringLiteral("SaveData");
        }
        return folder.endsWith(u'/') ? folder : folder + u'/';
    }
    HResult Show(const QString& text, std::int32_t type, TMessageButtons buttons) {
        TPtr<IPluginHost> host = Host();
        if (!host) return E_NOINTERFACE_;
        QString caption;
        Caption(caption);
        std::int32_t pressed = 0;
        return host->ShowMessageBox(caption, text, type, buttons, pressed);
    }

    TPtr<IController> controller_;
};

// Registers the plug-in while the program loads the library.
struct TRegistration {
    TRegistration() {
        const TPtr<IController> controller = ProgramController();
        RegisterPlugin(controller, new TRecordsPlugin(controller));
    }
} registration;

}  // namespace

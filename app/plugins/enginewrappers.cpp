#include "app/plugins/enginewrappers.h"

#include <vector>

#include "app/plugins/hostobject.h"
#include "app/plugins/pluginrecords.h"
#include "engine/search/searchresults.h"

namespace {

// The engine object behind a wrapper, reached by the wrappers only.
class IEngineDataFile : public TdxPlugin::IUnknown {
public:
    using Parent = TdxPlugin::IUnknown;
    static inline const QUuid IID{"{475CB202-2720-4BDE-950B-71A9D235FC1A}"};
    virtual ::IPtr<::IDataFile> Engine() = 0;
};

class IEngineResults : public TdxPlugin::IUnknown {
public:
    using Parent = TdxPlugin::IUnknown;
    static inline const QUuid IID{"{7DFF81D6-91C6-4423-8940-01203635F439}"};
    virtual ::IPtr<::ISearchResults> Engine() = 0;
};

// Checks an out-parameter and stores `value` in it.
template <class T>
void Put(T* out, T value) {
    CheckPluginPointer("out-parameter", out);
    *out = value;
}

class TPluginRegion : public THostObject<TdxPlugin::IRegion> {
public:
    explicit TPluginRegion(::IPtr<::IRegion> region) : region_(std::move(region)) {}

    HResult GetName(std::int32_t langId, QString& name) override {
        return Guard([&] { name = region_->GetName(static_cast<std::uint16_t>(langId)); });
    }
    HResult GetAltName(std::int32_t langId, QString& name) override {
        return Guard([&] { name = region_->GetAltName(static_cast<std::uint16_t>(langId)); });
    }
    HResult GetQualifier(std::int32_t langId, QString& qualifier) override {
        return Guard(
            [&] { qualifier = region_->GetQualifier(static_cast<std::uint16_t>(langId)); });
    }
    HResult GetDisplayName(QString& name) override {
        return Guard([&] { name = region_->GetDisplayName(); });
    }
    HResult GetNote(QString& note) override {
        return Guard([&] { note = region_->GetNote(); });
    }
    HResult GetPath(std::int32_t langId, QString& path) override {
        return Guard([&] { path = region_->GetPath(static_cast<std::uint16_t>(langId)); });
    }
    HResult DataFileCount(std::int32_t& count) override {
        return Guard([&] { count = region_->DataFileCount(); });
    }
    HResult GetDataFile(std::int32_t index, TdxPlugin::IDataFile** dataFile) override {
        return Guard([&] {
            CheckPluginIndex("data file index", index, region_->DataFileCount());
            Put(dataFile, DataFileToPlugin(region_->GetDataFile(index)));
        });
    }
    HResult ShowsQualifier(bool& shows) override {
        return Guard([&] { shows = region_->ShowsQualifier(); });
    }
    HResult HidesParent(bool& hides) override {
        return Guard([&] { hides = region_->HidesParent(); });
    }
    HResult IgnoredForCodes(bool& ignored) override {
        return Guard([&] { ignored = region_->IgnoredForCodes(); });
    }
    HResult MaxPhoneLength(std::int32_t& length) override {
        return Guard([&] { length = region_->MaxPhoneLength(); });
    }
    HResult HasField(std::int32_t part, bool& has) override {
        return Guard([&] { has = region_->HasField(PartFromPlugin(part)); });
    }
    HResult GetParent(TdxPlugin::IRegion** parent) override {
        return Guard([&] {
            CheckPluginPointer("out-parameter", parent);
            *parent = RegionToPlugin(region_->GetParent());
        });
    }
    HResult Id(std::int32_t& id) override {
        return Guard([&] { id = region_->Id(); });
    }
    HResult ParentId(std::int32_t& id) override {
        return Guard([&] { id = region_->ParentId(); });
    }
    HResult LoadAll() override {
        return Guard([&] { region_->LoadAll(); });
    }
    HResult Search(const TdxPlugin::TQuery& query, bool ownFilesOnly,
                   TdxPlugin::ISearchResults** results) override {
        return Guard([&] {
            CheckPluginPointer("out-parameter", results);
            *results = ResultsToPlugin(region_->Search(QueryFromPlugin(query), ownFilesOnly));
        });
    }

private:
    ::IPtr<::IRegion> region_;
};

class TPluginDataFile : public THostObject<TdxPlugin::IDataFile, IEngineDataFile> {
public:
    explicit TPluginDataFile(::IPtr<::IDataFile> file) : file_(std::move(file)) {}

    ::IPtr<::IDataFile> Engine() override { return file_; }

    HResult GetOwnerRegion(TdxPlugin::IRegion** region) override {
        return Guard([&] {
            CheckPluginPointer("out-parameter", region);
            *region = RegionToPlugin(file_->GetOwnerRegion());
        });
    }
    HResult AreaCode(QString& code) override {
        return Guard([&] { code = file_->AreaCode(); });
    }
    HResult CountryCode(QString& code) override {
        return Guard([&] { code = file_->CountryCode(); });
    }
    HResult CodePage(std::int32_t& codePage) override {
        return Guard([&] { codePage = file_->CodePage(); });
    }
    HResult LangId(std::int32_t& langId) override {
        return Guard([&] { langId = file_->LangId(); });
    }
    HResult FileName(QString& fileName) override {
        return Guard([&] { fileName = file_->FileName(); });
    }
    HResult DataPath(QString& path) override {
        return Guard([&] { path = file_->DataPath(); });
    }
    HResult GetString(std::int32_t part, std::int32_t index, QString& text) override {
        // The file refuses an index outside the part's dictionary itself.
        return Guard([&] { text = file_->GetString(PartFromPlugin(part), index); });
    }
    HResult RecordCount(std::int32_t& count) override {
        return Guard([&] { count = file_->RecordCount(); });
    }
    HResult IndexInRegion(std::int32_t& index) override {
        return Guard([&] { index = file_->IndexInRegion(); });
    }
    HResult PhoneLength(std::int32_t& length) override {
        return Guard([&] { length = file_->PhoneLength(); });
    }
    HResult HasNameFields(bool& has) override {
        return Guard([&] { has = file_->HasNameFields(); });
    }
    HResult HasAddressFields(bool& has) override {
        return Guard([&] { has = file_->HasAddressFields(); });
    }
    HResult HasField(std::int32_t part, bool& has) override {
        return Guard([&] { has = file_->HasField(PartFromPlugin(part)); });
    }
    HResult ReadRecord(std::int32_t index, TdxPlugin::TPhoneRecord& record) override {
        return Guard([&] {
            CheckPluginIndex("record index", index, file_->RecordCount());
            ::TPhoneRecord read;
            file_->ReadRecord(index, read);
            RecordToPlugin(read, record);
        });
    }
    HResult Search(const TdxPlugin::TQuery& query, TdxPlugin::ISearchResults* results) override {
        return Guard([&] { file_->Search(QueryFromPlugin(query), ResultsFromPlugin(results)); });
    }
    HResult Open() override {
        return Guard([&] { file_->Open(); });
    }
    HResult Close() override {
        return Guard([&] { file_->Close(); });
    }
    HResult EnsureLoaded() override {
        return Guard([&] { file_->EnsureLoaded(); });
    }

private:
    ::IPtr<::IDataFile> file_;
};

class TPluginSearchResults : public THostObject<TdxPlugin::ISearchResults, IEngineResults> {
public:
    explicit TPluginSearchResults(::IPtr<::ISearchResults> results)
        : results_(std::move(results)) {}

    ::IPtr<::ISearchResults> Engine() override { return results_; }

    HResult SortKind(std::int32_t& kind) override {
        return Guard([&] { kind = results_->SortKind(); });
    }
    HResult Sort(std::int32_t kind) override {
        return Guard([&] {
            CheckPluginIndex("sort kind", kind, skRecordNumber + 1);
            results_->Sort(static_cast<std::uint8_t>(kind));
        });
    }
    HResult Count(std::int32_t& count) override {
        return Guard([&] { count = results_->Count(); });
    }
    HResult GetQuery(TdxPlugin::TQuery& query) override {
        return Guard([&] { QueryToPlugin(results_->GetQuery(), query); });
    }
    HResult GetRecord(std::int32_t index, TdxPlugin::TPhoneRecord& record) override {
        return Guard([&] {
            CheckHit(index);
            ::TPhoneRecord read;
            results_->GetRecord(index, read);
            RecordToPlugin(read, record);
        });
    }
    HResult DataFileCount(std::int32_t& count) override {
        return Guard([&] { count = results_->DataFileCount(); });
    }
    HResult GetDataFile(std::int32_t index, TdxPlugin::IDataFile** dataFile) override {
        return Guard([&] {
            CheckPluginIndex("data file index", index, results_->DataFileCount());
            Put(dataFile, DataFileToPlugin(results_->GetDataFile(index)));
        });
    }
    HResult GetTitle(QString& title) override {
        return Guard([&] { title = results_->GetTitle(); });
    }
    HResult HasField(std::int32_t part, bool& has) override {
        return Guard([&] { has = results_->HasField(PartFromPlugin(part)); });
    }
    HResult SetTitle(const QString& title) override {
        return Guard([&] { results_->SetTitle(OwnText(title)); });
    }
    HResult HitDataFileIndex(std::int32_t index, std::int32_t& fileIndex) override {
        return Guard([&] {
            CheckHit(index);
            fileIndex = results_->HitDataFileIndex(index);
        });
    }
    HResult HitRecordIndex(std::int32_t index, std::int32_t& recordIndex) override {
        return Guard([&] {
            CheckHit(index);
            recordIndex = results_->HitRecordIndex(index);
        });
    }
    HResult GetHit(std::int32_t index, TdxPlugin::IDataFile** dataFile,
                   std::int32_t& recordIndex) override {
        return Guard([&] {
            CheckHit(index);
            CheckPluginPointer("out-parameter", dataFile);
            ::IPtr<::IDataFile> file;
            int record = 0;
            results_->GetHit(index, file, record);
            *dataFile = DataFileToPlugin(file);
            recordIndex = record;
        });
    }
    HResult Clear() override {
        return Guard([&] { results_->Clear(); });
    }
    HResult SortBy(const std::int32_t* parts, std::int32_t count) override {
        return Guard([&] {
            if (count < 0) CheckPluginIndex("part count", count, 0);
            if (count > 0) CheckPluginPointer("part list", parts);
            std::vector<TRecordPart> checked;
            for (int i = 0; i < count; ++i) checked.push_back(PartFromPlugin(parts[i]));
            results_->SortBy(checked);
        });
    }
    HResult AddDataFile(TdxPlugin::IDataFile* dataFile) override {
        return Guard([&] { results_->AddDataFile(DataFileFromPlugin(dataFile)); });
    }

private:
    void CheckHit(int index) { CheckPluginIndex("hit index", index, results_->Count()); }

    ::IPtr<::ISearchResults> results_;
};

// A new counted wrapper, or nullptr for none.
template <class Wrapper, class Contract, class Engine>
Contract* Wrap(const ::IPtr<Engine>& object) {
    if (!object) return nullptr;
    Contract* wrapper = new Wrapper(object);
    wrapper->AddRef();
    return wrapper;
}

// The engine object behind a wrapper of the program.
template <class Private, class Contract>
auto Unwrap(const char* what, Contract* object) {
    CheckPluginPointer(what, object);
    Private* found = TdxPlugin::Query<Private>(object);
    if (!found)
        throw PluginArgumentError(
            QStringLiteral("%1 is not one of the program's").arg(QLatin1String(what)));
    auto engine = found->Engine();
    found->Release();
    return engine;
}

}  // namespace

TdxPlugin::IRegion* RegionToPlugin(const ::IPtr<::IRegion>& region) {
    return Wrap<TPluginRegion, TdxPlugin::IRegion>(region);
}

TdxPlugin::IDataFile* DataFileToPlugin(const ::IPtr<::IDataFile>& dataFile) {
    return Wrap<TPluginDataFile, TdxPlugin::IDataFile>(dataFile);
}

TdxPlugin::ISearchResults* ResultsToPlugin(const ::IPtr<::ISearchResults>& results) {
    return Wrap<TPluginSearchResults, TdxPlugin::ISearchResults>(results);
}

::IPtr<::IDataFile> DataFileFromPlugin(TdxPlugin::IDataFile* dataFile) {
    return Unwrap<IEngineDataFile>("data file", dataFile);
}

::IPtr<::ISearchResults> ResultsFromPlugin(TdxPlugin::ISearchResults* results) {
    return Unwrap<IEngineResults>("result set", results);
}

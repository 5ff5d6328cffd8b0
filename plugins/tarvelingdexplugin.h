#pragma once
// The Tarvelingdex plug-in contract: everything a plug-in library and the program share. A
// plug-in includes this header and nothing else of the program; it links QtCore only.
//
// A plug-in library, while it loads, asks the program for its controller with GetController,
// queries the controller for IPluginList and adds its plug-in objects to it. The program builds a
// menu item per plug-in object: a button in the extensions menu for an ICommandPlugin, an item of
// the results menus for an IResultsPlugin. Through the controller (IController, IPluginHost) a
// plug-in reads the regions and names of the main data file, reaches the installed directories
// with their files and records (IRegion, IDataFile, ISearchResults), shows messages and asks
// the program to reload its data. When the program ends it lets go of the plug-ins first and
// unloads their libraries after.
//
// The binary form. Every interface is reference counted: QueryInterface, AddRef and Release come
// first, then the methods in the order below, which never changes; the GUID of an interface is
// its identity and its version. Every method answers an HResult: S_OK_ on success, an error
// result otherwise (E_INVALIDARG_ for an id, an index or an interface that is refused). Results
// are delivered through out-parameters: texts as UTF-16 (QString), interfaces as a counted
// reference that the receiver releases, nullptr for none. After a failed call of the program's
// objects, the object's IErrorInfo describes the failure. No exception crosses the boundary in
// either direction: the program traps whatever a plug-in raises, and answers error results
// itself.
//
// Ids and indexes run from 0 and lie below the matching count.

#include <QString>
#include <QUuid>
#include <QVariant>
#include <atomic>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace TdxPlugin {

using HResult = std::int32_t;
inline constexpr HResult S_OK_ = 0;
inline constexpr HResult E_NOINTERFACE_ = static_cast<HResult>(0x80004002u);
inline constexpr HResult E_POINTER_ = static_cast<HResult>(0x80004003u);
inline constexpr HResult E_FAIL_ = static_cast<HResult>(0x80004005u);
inline constexpr HResult E_INVALIDARG_ = static_cast<HResult>(0x80070057u);

inline constexpr bool Succeeded(HResult result) { return result >= 0; }

// The parts of a directory entry, by number: phone, last name, first name, middle name, street,
// building, building part, apartment, town, apartment letter.
enum TRecordPart : std::int32_t {
    rpPhone = 0,
    rpLastName = 1,
    rpFirstName = 2,
    rpMiddleName = 3,
    rpStreet = 4,
    rpBuilding = 5,
    rpBuildingC = 6,
    rpFlat = 7,
    rpTown = 8,
    rpFlatC = 9,
};
inline constexpr int kRecordPartCount = 10;

// One directory entry, or the conditions of a search: a value per part. In an entry read from a
// file the phone, building and apartment numbers are integers (int) and the other parts texts
// (QString); in a query every part holds the typed text. An invalid QVariant is an unassigned
// part.
struct TPhoneRecord {
    QVariant Values[kRecordPartCount];
};

// A search: the part conditions and a range of local numbers, both ends included; RangeFrom 0
// means no range.
struct TQuery {
    TPhoneRecord Conditions;
    std::int32_t RangeFrom = 0;
    std::int32_t RangeTo = 2147483647;
};

// The kinds of a message (0 warning, 1 error, 2 information, 3 confirmation, 4 custom) and its
// buttons, bit n for button n: 0 Yes, 1 No, 2 OK, 3 Cancel, 4 Abort, 5 Retry, 6 Ignore, 7 All,
// 8 No to all, 9 Yes to all, 10 Help. The answer is the pressed button: 1 OK, 2 Cancel, 3 Abort,
// 4 Retry, 5 Ignore, 6 Yes, 7 No, 8 All, 9 No to all, 10 Yes to all; 0 for a message without
// buttons, which closes itself.
using TMessageButtons = std::int32_t;

class IUnknown {
public:
    static inline const QUuid IID{"{00000000-0000-0000-C000-000000000046}"};
    // Stores the interface `iid` of this object in *object (counted) and answers S_OK_, or
    // stores nullptr and answers E_NOINTERFACE_.
    virtual HResult QueryInterface(const QUuid& iid, void** object) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

// The description of the latest failed call of an object of the program.
class IErrorInfo : public IUnknown {
public:
    using Parent = IUnknown;
    static inline const QUuid IID{"{1CF2B120-547D-101B-8E65-08002B2BD119}"};
    virtual HResult GetDescription(QString& description) = 0;
};

class IDataFile;
class ISearchResults;

// A region of the main data file with the directory files attached to it.
class IRegion : public IUnknown {
public:
    using Parent = IUnknown;
    static inline const QUuid IID{"{5083BB9F-5B67-4B8E-9577-213E294DEB1E}"};
    // Name, alternative name and qualifier in a language (a 16-bit language id).
    virtual HResult GetName(std::int32_t langId, QString& name) = 0;
    virtual HResult GetAltName(std::int32_t langId, QString& name) = 0;
    virtual HResult GetQualifier(std::int32_t langId, QString& qualifier) = 0;
    // The name shown in lists, in the interface language.
    virtual HResult GetDisplayName(QString& name) = 0;
    virtual HResult GetNote(QString& note) = 0;
    // The path of the region and its ancestors in a language.
    virtual HResult GetPath(std::int32_t langId, QString& path) = 0;
    virtual HResult DataFileCount(std::int32_t& count) = 0;
    virtual HResult GetDataFile(std::int32_t index, IDataFile** dataFile) = 0;
    virtual HResult ShowsQualifier(bool& shows) = 0;
    virtual HResult HidesParent(bool& hides) = 0;
    virtual HResult IgnoredForCodes(bool& ignored) = 0;
    // The largest phone length (digits) among the attached files; 0 without files.
    virtual HResult MaxPhoneLength(std::int32_t& length) = 0;
    virtual HResult HasField(std::int32_t part, bool& has) = 0;
    // The parent region; nullptr for a top-level region.
    virtual HResult GetParent(IRegion** parent) = 0;
    virtual HResult Id(std::int32_t& id) = 0;
    // The parent's id, -1 for none.
    virtual HResult ParentId(std::int32_t& id) = 0;
    // Makes every attached file read its header and dictionaries.
    virtual HResult LoadAll() = 0;
    // Searches the region's files (only those it owns when `ownFilesOnly`).
    virtual HResult Search(const TQuery& query, bool ownFilesOnly, ISearchResults** results) = 0;
};

// A directory data file.
class IDataFile : public IUnknown {
public:
    using Parent = IUnknown;
    static inline const QUuid IID{"{88059317-6665-4C57-A099-21A1FF66E0E5}"};
    // The region that owns the file; nullptr when it has gone.
    virtual HResult GetOwnerRegion(IRegion** region) = 0;
    virtual HResult AreaCode(QString& code) = 0;
    virtual HResult CountryCode(QString& code) = 0;
    // Code page and language id of the data; meaningful after loading.
    virtual HResult CodePage(std::int32_t& codePage) = 0;
    virtual HResult LangId(std::int32_t& langId) = 0;
    // Full path of the file, and the folder of the installed files.
    virtual HResult FileName(QString& fileName) = 0;
    virtual HResult DataPath(QString& path) = 0;
    // Entry `index` of the part's dictionary.
    virtual HResult GetString(std::int32_t part, std::int32_t index, QString& text) = 0;
    virtual HResult RecordCount(std::int32_t& count) = 0;
    virtual HResult IndexInRegion(std::int32_t& index) = 0;
    // Digits of the file's local numbers; meaningful after loading.
    virtual HResult PhoneLength(std::int32_t& length) = 0;
    virtual HResult HasNameFields(bool& has) = 0;
    virtual HResult HasAddressFields(bool& has) = 0;
    virtual HResult HasField(std::int32_t part, bool& has) = 0;
    virtual HResult ReadRecord(std::int32_t index, TPhoneRecord& record) = 0;
    // Adds the records that match `query` to `results`, which must be a result set of the
    // program and list this file.
    virtual HResult Search(const TQuery& query, ISearchResults* results) = 0;
    // Counted: the file stays open from the first Open to the matching Close.
    virtual HResult Open() = 0;
    virtual HResult Close() = 0;
    virtual HResult EnsureLoaded() = 0;
};

// The hits of a search: which data file and which record each hit is.
class ISearchResults : public IUnknown {
public:
    using Parent = IUnknown;
    static inline const QUuid IID{"{733CE327-8D75-4775-982C-40045D9C01F2}"};
    // 0 phone, 1 names, 2 address, 3 record number.
    virtual HResult SortKind(std::int32_t& kind) = 0;
    virtual HResult Sort(std::int32_t kind) = 0;
    virtual HResult Count(std::int32_t& count) = 0;
    virtual HResult GetQuery(TQuery& query) = 0;
    virtual HResult GetRecord(std::int32_t index, TPhoneRecord& record) = 0;
    virtual HResult DataFileCount(std::int32_t& count) = 0;
    virtual HResult GetDataFile(std::int32_t index, IDataFile** dataFile) = 0;
    virtual HResult GetTitle(QString& title) = 0;
    virtual HResult HasField(std::int32_t part, bool& has) = 0;
    virtual HResult SetTitle(const QString& title) = 0;
    // The position of the hit's file among the listed files, as a 32-bit integer.
    virtual HResult HitDataFileIndex(std::int32_t index, std::int32_t& fileIndex) = 0;
    virtual HResult HitRecordIndex(std::int32_t index, std::int32_t& recordIndex) = 0;
    virtual HResult GetHit(std::int32_t index, IDataFile** dataFile, std::int32_t& recordIndex) = 0;
    // Removes every hit; the listed files, the query, the title and the sort kind stay.
    virtual HResult Clear() = 0;
    virtual HResult SortBy(const std::int32_t* parts, std::int32_t count) = 0;
    // Appends a data file of the program to the list, also when it is listed already.
    virtual HResult AddDataFile(IDataFile* dataFile) = 0;
};

// Every plug-in object.
class IPlugin : public IUnknown {
public:
    using Parent = IUnknown;
    static inline const QUuid IID{"{6524F0C9-8B8E-46FE-87B9-93F8F38999F6}"};
    // The caption of the plug-in's menu items, and the description of a command button or the
    // hint of a results item; read when the items are built and after every language switch.
    virtual HResult Caption(QString& caption) = 0;
    virtual HResult Description(QString& description) = 0;
    // The icon, read once when the items are built: `module` is 0 for no icon; any other value
    // says that `resourceName` (at most 255 characters and a terminating zero) names a PNG image
    // in the Qt resources that the plug-in's library has registered, such as ":/myplugin/icon.png".
    // An image at most 16 pixels high is a small icon, a higher one a large icon.
    virtual HResult Image(std::uintptr_t& module, char (&resourceName)[256]) = 0;
    // The user switched the interface language: 0 automatic, 1033 the built-in English, else the
    // language id chosen. Not called at start.
    virtual HResult LanguageChanged(std::int32_t langId) = 0;
};

// A plug-in with a button in the extensions menu.
class ICommandPlugin : public IPlugin {
public:
    using Parent = IPlugin;
    static inline const QUuid IID{"{37934CD0-92F6-406B-9ED8-1FB21AC985E3}"};
    // The button was clicked.
    virtual HResult Execute() = 0;
};

// A plug-in with items in the results menus.
class IResultsPlugin : public IPlugin {
public:
    using Parent = IPlugin;
    static inline const QUuid IID{"{221D6EAB-47BC-4CB1-BC72-63571809EF27}"};
    // True: the plug-in works on one record; its item shows only while exactly one row is
    // selected, and the tab menu has no item for it.
    virtual HResult SingleRecord(bool& single) = 0;
    // Runs with the records chosen: those of a whole results tab, or the selected rows.
    virtual HResult Process(ISearchResults* results) = 0;
};

// The program around the plug-ins.
class IPluginHost : public IUnknown {
public:
    using Parent = IUnknown;
    static inline const QUuid IID{"{631A7CA3-9D28-4FBA-8BDC-102B815C4652}"};
    // The program's folder and its data folder, each with a trailing "/".
    virtual HResult GetAppFolder(QString& folder) = 0;
    virtual HResult GetDataFolder(QString& folder) = 0;
    // The main window's native handle; 0 while there is no main window.
    virtual HResult GetMainWindow(std::uintptr_t& window) = 0;
    // A message in the main window's message balloon, answering the pressed button; before the
    // main window exists, a plain message box with an OK button only.
    virtual HResult ShowMessageBox(const QString& caption, const QString& text,
                                   std::int32_t dialogType, TMessageButtons buttons,
                                   std::int32_t& result) = 0;
};

// The controller, which GetController hands out; it also answers IPluginHost and IPluginList.
class IController : public IUnknown {
public:
    using Parent = IUnknown;
    static inline const QUuid IID{"{D889A2A7-94CC-4FBE-BF15-EC348E86E437}"};
    // Region records of the main data file; ReadRegion makes a new region of a record, with no
    // files.
    virtual HResult RegionRecordCount(std::int32_t& count) = 0;
    virtual HResult ReadRegion(std::int32_t id, IRegion** region) = 0;
    // The installed regions, with their directory files.
    virtual HResult RegionCount(std::int32_t& count) = 0;
    virtual HResult GetRegion(std::int32_t index, IRegion** region) = 0;
    // The names of the main data file.
    virtual HResult NameCount(std::int32_t& count) = 0;
    virtual HResult ReadName(std::int32_t id, QString& name) = 0;
    // The top-level regions of the main data file, each a new region with no files.
    virtual HResult TopRegionCount(std::int32_t& count) = 0;
    virtual HResult TopRegion(std::int32_t index, IRegion** region) = 0;
    // Reads the main data file and the data folder again; when the main data file cannot be
    // read, the error result and IErrorInfo say why, and the data read before stays.
    virtual HResult ReloadData() = 0;
};

// The registered plug-ins.
class IPluginList : public IUnknown {
public:
    using Parent = IUnknown;
    static inline const QUuid IID{"{647D44AC-73E8-4545-AD61-5E21A7F092C6}"};
    virtual HResult Count(std::int32_t& count) = 0;
    virtual HResult Get(std::int32_t index, IPlugin** plugin) = 0;
    // Appends a plug-in (the list takes a counted reference). Registered later than the loading
    // of the libraries, it gets no menu items.
    virtual HResult Add(IPlugin* plugin) = 0;
};

// The interface `I` of `object` (counted, to be released), or nullptr.
template <class I>
I* Query(IUnknown* object) {
    void* found = nullptr;
    if (!object || object->QueryInterface(I::IID, &found) != S_OK_) return nullptr;
    return static_cast<I*>(found);
}

// Holds one counted reference to an interface of the contract.
template <class I>
class TPtr {
public:
    TPtr() = default;
    TPtr(const TPtr& other) : raw_(other.raw_) {
        if (raw_) raw_->AddRef();
    }
    TPtr(TPtr&& other) noexcept : raw_(std::exchange(other.raw_, nullptr)) {}
    ~TPtr() { reset(); }
    TPtr& operator=(TPtr other) noexcept {
        std::swap(raw_, other.raw_);
        return *this;
    }
    // Takes over a reference the caller owns, as out-parameters and Query hand it.
    static TPtr Adopt(I* raw) {
        TPtr result;
        result.raw_ = raw;
        return result;
    }
    // Releases the reference; whatever the other side raises in Release stays on this side.
    void reset() noexcept {
        if (!raw_) return;
        try {
            std::exchange(raw_, nullptr)->Release();
        } catch (...) {
        }
    }
    // The place for an out-parameter; what was held is released first.
    I** put() {
        reset();
        return &raw_;
    }
    I* get() const { return raw_; }
    I* operator->() const { return raw_; }
    explicit operator bool() const { return raw_ != nullptr; }

private:
    I* raw_ = nullptr;
};

// Reference counting and QueryInterface for an object that implements `Interfaces` (and the
// interfaces they extend). The object starts with no reference and deletes itself when the last
// one is released.
template <class First, class... Others>
class TCounted : public First, public Others... {
public:
    HResult QueryInterface(const QUuid& iid, void** object) override {
        if (!object) return E_POINTER_;
        *object = nullptr;
        if (!(Answer<First>(iid, object) || ... || Answer<Others>(iid, object))) {
            if (iid != IUnknown::IID) return E_NOINTERFACE_;
            *object = static_cast<IUnknown*>(static_cast<First*>(this));
        }
        AddRef();
        return S_OK_;
    }
    std::uint32_t AddRef() override { return ++count_; }
    std::uint32_t Release() override {
        const std::uint32_t left = --count_;
        if (left == 0) delete this;
        return left;
    }

protected:
    TCounted() = default;
    TCounted(const TCounted&) = delete;
    TCounted& operator=(const TCounted&) = delete;

private:
    template <class I>
    bool Answer(const QUuid& iid, void** object) {
        if constexpr (std::is_same_v<I, IUnknown>) {
            return false;
        } else {
            if (iid == I::IID) {
                *object = static_cast<I*>(this);
                return true;
            }
            return Answer<typename I::Parent>(iid, object);
        }
    }

    std::atomic<std::uint32_t> count_{0};
};


// The description of `object`'s latest failure, or an empty text.
inline QString ErrorDescription(IUnknown* object) {
    QString description;
    if (IErrorInfo* info = Query<IErrorInfo>(object)) {
        info->GetDescription(description);
        info->Release();
    }
    return description;
}

}  // namespace TdxPlugin

// Exported by the program: stores the controller's IController (counted) in *controller, or
// nullptr when there is no controller. A plug-in library calls it from its start-up code.
extern "C" void GetController(TdxPlugin::IController** controller);

namespace TdxPlugin {

// The program's controller, or none.
inline TPtr<IController> ProgramController() {
    TPtr<IController> controller;
    GetController(controller.put());
    return controller;
}

// Adds a new plug-in object to the controller's list (for a library's start-up code); without
// a list the object is freed.
inline void RegisterPlugin(const TPtr<IController>& controller, IPlugin* plugin) {
    plugin->AddRef();
    if (IPluginList* list = Query<IPluginList>(controller.get())) {
        list->Add(plugin);
        list->Release();
    }
    plugin->Release();
}

}  // namespace TdxPlugin

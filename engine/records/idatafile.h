#pragma once
// The interface of a directory data file, as windows and plug-ins see it. The methods keep their
// order: plug-ins call them by position.

#include <QString>
#include <cstdint>

#include "engine/core/interfaced.h"
#include "engine/records/records.h"

class IRegion;
class ISearchResults;

class IDataFile : public virtual IUnknown {
public:
    static inline const QUuid IID{"{88059317-6665-4C57-A099-21A1FF66E0E5}"};

    // The region that owns the file, or none when it has gone.
    virtual IPtr<IRegion> GetOwnerRegion() = 0;
    virtual QString AreaCode() = 0;
    virtual QString CountryCode() = 0;
    // Code page of the dictionary texts; meaningful after loading.
    virtual std::uint16_t CodePage() = 0;
    // Language id of the data; meaningful after loading.
    virtual std::uint16_t LangId() = 0;
    // Full path of the file.
    virtual QString FileName() = 0;
    // The folder of the installed data files, with a trailing "/".
    virtual QString DataPath() = 0;
    // Entry `index` (0-based) of the part's dictionary. Throws InvalidValueError when the part
    // has no dictionary or the index is outside it.
    virtual QString GetString(TRecordPart part, int index) = 0;
    virtual int RecordCount() = 0;
    virtual int IndexInRegion() = 0;
    // Digits of the file's local numbers; meaningful after loading.
    virtual int PhoneLength() = 0;
    virtual bool HasNameFields() = 0;
    virtual bool HasAddressFields() = 0;
    virtual bool HasField(TRecordPart part) = 0;
    // Record `index` with integer phone, building and apartment numbers and text parts.
    virtual void ReadRecord(int index, TPhoneRecord& rec) = 0;
    // Adds the records that match `query` to `results`; always answers false.
    virtual bool Search(const TQuery& query, const IPtr<ISearchResults>& results) = 0;
    // Counted: the file stays open from the first Open to the matching Close.
    virtual void Open() = 0;
    virtual void Close() = 0;
    // Reads the header and the dictionaries once.
    virtual void EnsureLoaded() = 0;
};

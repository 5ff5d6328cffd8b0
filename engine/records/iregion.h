#pragma once
// The interface of a region: a region of the main data file with the directory files attached to
// it. The methods keep their order: plug-ins call them by position.

#include <QString>
#include <cstdint>

#include "engine/core/interfaced.h"
#include "engine/records/records.h"

class IDataFile;
class ISearchResults;

class IRegion : public virtual IUnknown {
public:
    static inline const QUuid IID{"{5083BB9F-5B67-4B8E-9577-213E294DEB1E}"};

    // Name (kind 0), alternative name (kind 1) and qualifier (kind 2) in a language.
    virtual QString GetName(std::uint16_t langId) = 0;
    virtual QString GetAltName(std::uint16_t langId) = 0;
    virtual QString GetQualifier(std::uint16_t langId) = 0;
    // The name shown in lists, in the user-interface language.
    virtual QString GetDisplayName() = 0;
    virtual QString GetNote() = 0;
    // The path of the region and its ancestors in a language.
    virtual QString GetPath(std::uint16_t langId) = 0;
    virtual int DataFileCount() = 0;
    // Attached file `index` (0-based, in attach order).
    virtual IPtr<IDataFile> GetDataFile(int index) = 0;
    virtual bool ShowsQualifier() = 0;
    virtual bool HidesParent() = 0;
    virtual bool IgnoredForCodes() = 0;
    // The largest phone length among the attached files; 0 without files.
    virtual int MaxPhoneLength() = 0;
    // Whether any attached file has the part.
    virtual bool HasField(TRecordPart part) = 0;
    // The parent region; none for a top-level region.
    virtual IPtr<IRegion> GetParent() = 0;
    virtual int Id() = 0;
    // The parent's id, -1 for none.
    virtual int ParentId() = 0;
    // Makes every attached file read its header and dictionaries.
    virtual void LoadAll() = 0;
    // Searches the region's files (only its own when `ownFilesOnly`).
    virtual IPtr<ISearchResults> Search(const TQuery& query, bool ownFilesOnly) = 0;
};

#pragma once
// The result set of a search as windows and plug-ins see it: which data file and which record
// number each hit is, the data files that took part, the query and the title.

#include <QString>
#include <cstdint>
#include <span>

#include "engine/core/interfaced.h"
#include "engine/records/records.h"

class IDataFile;

// The built-in orders of Sort.
enum TSortKind : std::uint8_t {
    skPhone = 0,
    skNames = 1,
    skAddress = 2,
    skRecordNumber = 3,
};

class ISearchResults : public virtual IUnknown {
public:
    static inline const QUuid IID{"{733CE327-8D75-4775-982C-40045D9C01F2}"};

    virtual std::uint8_t SortKind() = 0;
    // Sorts by one of the four built-in orders (TSortKind).
    virtual void Sort(std::uint8_t kind) = 0;
    virtual int Count() = 0;
    virtual TQuery GetQuery() = 0;
    // Reads hit `index` from its file.
    virtual void GetRecord(int index, TPhoneRecord& rec) = 0;
    virtual int DataFileCount() = 0;
    virtual IPtr<IDataFile> GetDataFile(int index) = 0;
    virtual QString GetTitle() = 0;
    // Whether some listed file has the part.
    virtual bool HasField(TRecordPart part) = 0;
    virtual void SetTitle(const QString& title) = 0;
    // The position of the hit's file in the list of data files. It is a full integer, so a set
    // that lists more than 256 files still names every file right.
    virtual int HitDataFileIndex(int index) = 0;
    virtual int HitRecordIndex(int index) = 0;
    virtual void GetHit(int index, IPtr<IDataFile>& dataFile, int& recordIndex) = 0;
    // Removes every hit; the listed files, the query, the title and the sort kind stay.
    virtual void Clear() = 0;
    virtual void SortBy(std::span<const TRecordPart> parts) = 0;
    // Appends the file to the list, also when it is listed already.
    virtual void AddDataFile(const IPtr<IDataFile>& dataFile) = 0;
};

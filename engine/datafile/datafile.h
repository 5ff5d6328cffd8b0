#pragma once
// Module datafile: the directory data file format and its reader (file reader, bit fields,
// dictionaries, stored orders, key samples). It uses core, platform, language and
// records, and one module above it: datafile.cpp takes the data folder (DataPath) from
// maindata/qvdata.h, where the program's start sets it with the main data file.
//
// TDataFile: a directory data file as the rest of the system knows it. It is created with only
// its path, reads its header and dictionaries on first use, and from then on reads single
// records from the file on demand. The search lives here too; TDataFileV2 reads the format.

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/datafile/datafileformat.h"
#include "engine/core/dataprogress.h"
#include "engine/records/idatafile.h"
#include "engine/core/interfaced.h"
#include "engine/datafile/keysample.h"
#include "engine/records/records.h"
#include "engine/records/widestringlist.h"

// The stored orders of a file: the records themselves (phone order), the name index and the
// address index; the rows of KeyPartOrder.
enum TStoredOrder : std::uint8_t { soRecords = 0, soNameIndex = 1, soAddressIndex = 2 };

class TDataFile : public TInterfacedObjectEx, public IDataFile {
public:
    // A reader of the file at the full path `fileName`; nothing is read yet.
    static IPtr<TDataFile> CreateDataFile(const QString& fileName);
    // Whether DataPath + `name` exists.
    static bool FileExists(const QString& name);
    // The first file of the regions of RegionCache, in order, and of each region's files, in
    // order, whose name without folder equals `name` ignoring case; none when no file matches.
    static IPtr<IDataFile> FindLoaded(const QString& name);

    // IDataFile.
    IPtr<IRegion> GetOwnerRegion() override;
    QString AreaCode() override { return areaCode_; }
    QString CountryCode() override { return countryCode_; }
    std::uint16_t CodePage() override { return codePage_; }
    std::uint16_t LangId() override { return langId_; }
    QString FileName() override { return fileName_; }
    QString DataPath() override;
    QString GetString(TRecordPart part, int index) override;
    int IndexInRegion() override { return indexInRegion_; }
    int PhoneLength() override { return phoneLength_; }
    void EnsureLoaded() override;

    // The file's own operations, in the order of the format's reader.
    bool HasField(TRecordPart part) override = 0;
    bool HasAddressFields() override = 0;
    bool HasNameFields() override = 0;
    // The part's sorted dictionary, or nullptr for a part without one. Loads the file.
    virtual const TWideStringList1* Dictionary(TRecordPart part) = 0;
    int RecordCount() override = 0;
    virtual void ReadHeader() = 0;
    virtual void LoadDictionaries() = 0;
    // The record number at `position` of a stored order. Throws CorruptFileError when an index
    // entry names no record.
    virtual int RecordAt(int position, TStoredOrder order) = 0;
    // RecordAt for the `count` positions from `first`, read at once into `records`.
    virtual void ReadRecordNumbers(TStoredOrder order, int first, int count, std::vector<int>& records) = 0;
    // The same for a file held open (Open), read through `bytes`, the caller's buffer, rather than
    // the file's own: several threads may call it at once.
    virtual void ReadRecordNumbers(TStoredOrder order, int first, int count, std::vector<int>& records,
                                   std::vector<char>& bytes) const = 0;
    // KeyPartOrder[order][level].
    virtual TRecordPart KeyPart(TStoredOrder order, int level) = 0;
    // The stored values of record `index`. Throws CorruptFileError for a damaged record: a text
    // value that names no entry of its dictionary, a phone that passes 32 bits.
    virtual void ReadRawRecord(int index, TRawRecord& raw) = 0;
    // One stored value of record `index`, as ReadRawRecord gives it; the search's binary
    // searches read one key part of each probe.
    virtual std::uint32_t ReadRawValue(int index, TRecordPart part) = 0;
    // ReadRawValue of the `count` records from `first`, read at once into `values` without the
    // check of the text values against their dictionaries. For a file held open (Open), read
    // through `bytes`, the caller's buffer: several threads may call it at once.
    virtual void ReadRawValues(TRecordPart part, int first, int count, std::vector<std::uint32_t>& values,
                               std::vector<char>& bytes) const = 0;
    // ReadRawValue of each of `parts` of record `index` into `values`: a probe that compares a
    // key of several parts reads the record once.
    virtual void ReadRawParts(int index, std::span<const TRecordPart> parts, std::uint32_t* values) = 0;
    // Asks the processor to load the records that the reader holds in memory, without waiting for
    // them and without reading the file: a binary search then finds the ones it probes at hand.
    virtual void PrefetchRecords(std::span<const int> records) = 0;
    void ReadRecord(int index, TPhoneRecord& rec) override = 0;
    bool Search(const TQuery& query, const IPtr<ISearchResults>& results) override;
    void Open() override = 0;
    void Close() override = 0;
    // Closes the file whatever the open count and copies it to its path + ".bak", replacing an
    // earlier copy.
    virtual void Backup() = 0;

    // The search's sample of a stored order, filled by the searches as they read the order and
    // kept while the file lives (a file is loaded once). Loads the file.
    TKeySample& KeySample(TStoredOrder order);

    // The text of stored value `value` of a text part: empty for 0, for a part without
    // dictionary and for a value beyond the dictionary.
    QString PartString(TRecordPart part, std::uint32_t value);
    // The text of one stored value: the decimal number for the phone, building and apartment,
    // PartString for the others.
    QString RawPartText(const TRawRecord& raw, TRecordPart part);

    // Set by discovery and by the regions.
    void SetAreaCode(const QString& code) { areaCode_ = code; }
    void SetCountryCode(const QString& code) { countryCode_ = code; }
    // The owner link does not keep the region alive: a region clears it when it goes.
    void SetOwnerRegion(IRegion* region) { ownerRegion_ = region; }
    IRegion* OwnerRegion() const { return ownerRegion_; }
    void SetIndexInRegion(int index) { indexInRegion_ = index; }
    bool Loaded() const { return loaded_; }

    // Progress while the dictionaries load.
    TDataProgressEvent OnProgress;

protected:
    explicit TDataFile(const QString& fileName) : fileName_(fileName) {}
    void* FindInterface(const QUuid& iid) override;
    // Drops whatever a failed load had read, so the file answers no parts, records or dictionaries.
    virtual void ForgetContents() = 0;

    std::uint16_t langId_ = 0;
    QString areaCode_;
    QString countryCode_;
    QString fileName_;
    std::uint16_t codePage_ = 0;
    IRegion* ownerRegion_ = nullptr;
    int indexInRegion_ = 0;
    int phoneLength_ = 0;
    bool loaded_ = false;
    std::array<std::unique_ptr<TKeySample>, 3> keySamples_;
};

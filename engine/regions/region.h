#pragma once
// Module regions: regions with their attached files, the region cache, the discovery of directory
// files and the search over a region. It uses core, language, records, datafile,
// search and maindata.
//
// TRegion: a region of the main data file with the directory files attached to it, in attach
// order: its own files and those of the regions below it and included into it.
//
// Ownership: every region a file is attached to holds a counted reference to it. The first
// region a file is attached to owns it: the file keeps an uncounted link to that region and its
// position in the region's list. The region cuts the link when it goes, so a file that outlives
// its owner answers no owner.

#include <QString>
#include <cstdint>
#include <vector>

#include "engine/records/idatafile.h"
#include "engine/core/interfaced.h"
#include "engine/records/iregion.h"
#include "engine/maindata/qvregion.h"

class TRegion : public TInterfacedObjectEx, public IRegion {
public:
    // A region over a copy of the record, with no files.
    static IPtr<IRegion> Create(const TQVRegion& record);
    // The region of RegionCache with that id; when none is there, one is made from the record of
    // MainData and appended to RegionCache. None for id -1.
    static IPtr<IRegion> GetById(int id);

    // IRegion.
    QString GetName(std::uint16_t langId) override;
    QString GetAltName(std::uint16_t langId) override;
    QString GetQualifier(std::uint16_t langId) override;
    QString GetDisplayName() override;
    QString GetNote() override { return data_.Note; }
    QString GetPath(std::uint16_t langId) override;
    int DataFileCount() override { return static_cast<int>(dataFiles_.size()); }
    // None for an index outside the list.
    IPtr<IDataFile> GetDataFile(int index) override;
    bool ShowsQualifier() override;
    bool HidesParent() override;
    bool IgnoredForCodes() override;
    int MaxPhoneLength() override;
    bool HasField(TRecordPart part) override;
    IPtr<IRegion> GetParent() override;
    int Id() override { return data_.Id; }
    int ParentId() override { return data_.ParentId; }
    void LoadAll() override;
    IPtr<ISearchResults> Search(const TQuery& query, bool ownFilesOnly) override;

    // Appends the file, also when it is attached already. A file without an owner gets this
    // region as its owner and its position here as its index in the region.
    void AddDataFile(const IPtr<IDataFile>& file);
    // Whether this region owns at least one of its files (it is an installed directory itself).
    bool HasOwnDataFiles();
    // Whether this region owns `file`.
    bool Owns(const IPtr<IDataFile>& file);
    const TQVRegion& Data() const { return data_; }
    // The display name in a language: the name, else the alternative name; with rfQualifierShown
    // and a qualifier, "qualifier (name)", or the qualifier alone without a name.
    QString DisplayNameIn(std::uint16_t langId);

protected:
    explicit TRegion(const TQVRegion& record) : data_(record) {}
    ~TRegion() override;
    void* FindInterface(const QUuid& iid) override;

private:
    std::vector<IPtr<IDataFile>> dataFiles_;
    TQVRegion data_;
};

/*
 * Answers names, flags and the parent from a copied record, and questions about directory files
 * from the list that AddDataFile fills. Regions are shared through RegionCache: GetById looks
 * there first and appends what it has to create, so asking for a parent may lengthen that list.
 * Ownership is kept in the files, not in the list: AddDataFile sets the link, Owns reads it and
 * the destructor cuts it.
 */
#include "engine/regions/region.h"

#include <algorithm>

#include "engine/datafile/datafile.h"
#include "engine/maindata/qvdata.h"
#include "engine/regions/regioncache.h"
#include "engine/language/uilanguage.h"

IPtr<IRegion> TRegion::Create(const TQVRegion& record) { return MakeCounted<TRegion>(new TRegion(record)); }

IPtr<IRegion> TRegion::GetById(int id) {
    // A ParentId of -1 means no parent, so a walk up through GetParent ends here.
    if (id == -1) return {};
    if (IPtr<IRegion> cached = FindCachedRegion(id)) return cached;
    TQVRegion record;
    RequireMainData().ReadRegion(id, record);
    IPtr<IRegion> region = Create(record);
    // Later calls must get this same object, because attached files belong to it and not to the
    // record. The append can move the list's storage, which invalidates iterators held over
    // RegionCache.
    RegionCache.Append(region);
    return region;
}

TRegion::~TRegion() {
    // The files' links to their owner are not counted: cut them before they dangle.
    const IRegion* self = this;
    // The list also holds files that other regions own; their links must stay.
    for (const IPtr<IDataFile>& file : dataFiles_)
        if (TDataFile* object = InternalObject<TDataFile>(file); object && object->OwnerRegion() == self)
            object->SetOwnerRegion(nullptr);
}

void* TRegion::FindInterface(const QUuid& iid) {
    if (iid == IRegion::IID) return static_cast<IRegion*>(this);
    return TInterfacedObjectEx::FindInterface(iid);
}

QString TRegion::GetName(std::uint16_t langId) { return GetRegionName(data_, nkName, langId); }

QString TRegion::GetAltName(std::uint16_t langId) { return GetRegionName(data_, nkAltName, langId); }

QString TRegion::GetQualifier(std::uint16_t langId) { return GetRegionName(data_, nkQualifier, langId); }

QString TRegion::GetDisplayName() { return DisplayNameIn(static_cast<std::uint16_t>(GetCurrentLanguage())); }

QString TRegion::DisplayNameIn(std::uint16_t langId) {
    QString name = GetName(langId);
    // The alternative name then also takes the place in parentheses: "B" with the shown qualifier
    // "A" gives "A (B)".
    if (name.isEmpty()) name = GetAltName(langId);
    if (!ShowsQualifier()) return name;
    const QString qualifier = GetQualifier(langId);
    if (qualifier.isEmpty()) return name;
    return name.isEmpty() ? qualifier : qualifier + QLatin1String(" (") + name + u')';
}

QString TRegion::GetPath(std::uint16_t langId) { return GetRegionPath(data_, langId); }

IPtr<IDataFile> TRegion::GetDataFile(int index) {
    if (index < 0 || index >= DataFileCount()) return {};
    return dataFiles_[index];
}

bool TRegion::ShowsQualifier() { return RegionHasFlag(data_, rfQualifierShown); }

bool TRegion::HidesParent() { return RegionHasFlag(data_, rfParentLeftOut); }

bool TRegion::IgnoredForCodes() { return RegionHasFlag(data_, rfPassedOver); }

int TRegion::MaxPhoneLength() {
    int longest = 0;
    for (const IPtr<IDataFile>& file : dataFiles_) longest = std::max(longest, file->PhoneLength());
    return longest;
}

bool TRegion::HasField(TRecordPart part) {
    return std::ranges::any_of(dataFiles_, [part](const IPtr<IDataFile>& file) { return file->HasField(part); });
}

IPtr<IRegion> TRegion::GetParent() { return GetById(data_.ParentId); }

void TRegion::LoadAll() {
    for (const IPtr<IDataFile>& file : dataFiles_) file->EnsureLoaded();
}

void TRegion::AddDataFile(const IPtr<IDataFile>& file) {
    dataFiles_.push_back(file);
    TDataFile* object = InternalObject<TDataFile>(file);
    if (object && !object->OwnerRegion()) {
        object->SetOwnerRegion(this);
        // Counted after the push, so the first file gets 1 - 1 = 0.
        object->SetIndexInRegion(DataFileCount() - 1);
    }
}

bool TRegion::HasOwnDataFiles() {
    return std::ranges::any_of(dataFiles_, [this](const IPtr<IDataFile>& file) { return Owns(file); });
}

bool TRegion::Owns(const IPtr<IDataFile>& file) {
    // Compares objects, not ids: another region made from the same record does not own the file.
    return file->GetOwnerRegion().get() == static_cast<IRegion*>(this);
}

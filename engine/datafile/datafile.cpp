#include "engine/datafile/datafile.h"

#include <QFileInfo>

#include "engine/datafile/datafilev2.h"
#include "engine/core/errors.h"
#include "engine/records/iregion.h"
#include "engine/datafile/openbracket.h"
#include "engine/maindata/qvdata.h"

IPtr<TDataFile> TDataFile::CreateDataFile(const QString& fileName) {
    return MakeCounted<TDataFile>(new TDataFileV2(fileName));
}

bool TDataFile::FileExists(const QString& name) { return QFileInfo::exists(::DataPath + name); }

IPtr<IRegion> TDataFile::GetOwnerRegion() { return IPtr<IRegion>(ownerRegion_); }

QString TDataFile::DataPath() { return ::DataPath; }

QString TDataFile::GetString(TRecordPart part, int index) {
    const TWideStringList1* dictionary = Dictionary(part);
    if (!dictionary)
        throw InvalidValueError(
            QString("%1: the file has no %2 dictionary").arg(fileName_, datafile::PartName(part)));
    if (index < 0 || index >= dictionary->Count())
        throw InvalidValueError(QString("%1: the %2 dictionary has no entry %3 (it holds %4)")
                                    .arg(fileName_, datafile::PartName(part))
                                    .arg(index)
                                    .arg(dictionary->Count()));
    return dictionary->Strings(index);
}

void TDataFile::EnsureLoaded() {
    if (loaded_) return;
    // Set first: a file that fails to load stays an empty file from then on.
    loaded_ = true;
    try {
        TOpenBracket bracket(*this);
        ReadHeader();
        LoadDictionaries();
    } catch (...) {
        ForgetContents();
        throw;
    }
}

TKeySample& TDataFile::KeySample(TStoredOrder order) {
    EnsureLoaded();
    std::unique_ptr<TKeySample>& sample = keySamples_[order];
    if (!sample) sample = std::make_unique<TKeySample>(*this, order);
    return *sample;
}

QString TDataFile::PartString(TRecordPart part, std::uint32_t value) {
    const TWideStringList1* dictionary = Dictionary(part);
    if (value == 0 || !dictionary || value > static_cast<std::uint32_t>(dictionary->Count())) return {};
    return dictionary->Strings(static_cast<int>(value - 1));
}

QString TDataFile::RawPartText(const TRawRecord& raw, TRecordPart part) {
    if (part == rpPhone || part == rpBuilding || part == rpFlat) return QString::number(raw[part]);
    return PartString(part, raw[part]);
}

void* TDataFile::FindInterface(const QUuid& iid) {
    if (iid == IDataFile::IID) return static_cast<IDataFile*>(this);
    return TInterfacedObjectEx::FindInterface(iid);
}

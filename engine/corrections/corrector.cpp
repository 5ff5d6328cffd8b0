#include "engine/corrections/corrector.h"

#include <algorithm>

#include "engine/corrections/correctoroutput.h"
#include "engine/corrections/digitwriters.h"
#include "engine/core/errors.h"
#include "engine/core/muldiv.h"
#include "engine/datafile/openbracket.h"
#include "engine/platform/programfolder.h"
#include "engine/language/resstrings.h"
#include "engine/search/searchresults.h"

std::vector<TCorrector*> Correctors;

namespace {

constexpr int kSearchForChangedDataString = 64413;  // "Search for changed data"
constexpr int kLoadingDataString = 64424;           // "Loading data"

// Moves `position` in a set of hits sorted by record number past every number below `record`
// and tells whether the set holds `record`; past the last hit the position becomes -1.
bool WalkTo(ISearchResults& hits, std::int32_t& position, int record) {
    if (position < 0) return false;
    const int count = hits.Count();
    while (position < count && hits.HitRecordIndex(position) < record) ++position;
    if (position >= count) {
        position = -1;
        return false;
    }
    return hits.HitRecordIndex(position) == record;
}

// Frees the correctors still listed when the program ends.
struct CorrectorsFinalization {
    ~CorrectorsFinalization() { FreeListedCorrectors(); }
} correctorsFinalization;

}  // namespace

QString SaveDataPath() { return ProgramFolder() + QLatin1String("SaveData/"); }

TCorrector::TCorrector(const IPtr<IDataFile>& dataFile) : DataFile(dataFile) {}

TCorrector::~TCorrector() {
    std::erase(Correctors, this);
    if (OnDestroy) OnDestroy(*this);
}

TCorrection& TCorrector::AddCorrection(std::uint8_t kind) {
    switch (kind) {
        case ckDelete:
            items_.push_back(std::make_unique<TDeleteCorrection>(*this));
            break;
        case ckUpdate:
            items_.push_back(std::make_unique<TUpdateCorrection>(*this));
            break;
        case ckAdd:
            items_.push_back(std::make_unique<TAddCorrection>(*this));
            break;
        default:
            throw InvalidValueError(QString("There is no correction of kind %1").arg(kind));
    }
    return *items_.back();
}

void TCorrector::Delete(int index) {
    if (index < 0 || index >= Count())
        throw InvalidValueError(QString("There is no correction %1 among %2").arg(index).arg(Count()));
    items_.erase(items_.begin() + index);
}

void TCorrector::Apply() {
    // The writers take the phone length, code page and language from the file's header.
    DataFile->EnsureLoaded();
    const IPtr<ISearchResults> deletions = FindChangedRecords();
    TDigitWriters writers(*DataFile, OnProgress);
    ReadCorrectedRecords(*deletions, writers);
    AddNewEntries(writers);
    WriteCorrectedFiles(writers, *this);
}

void TCorrector::Report(const QString& step, int percent) const {
    if (OnProgress) OnProgress(step, percent);
}

IPtr<ISearchResults> TCorrector::FindChangedRecords() {
    const IPtr<TSearchResults> deletions = MakeCounted(new TSearchResults);
    deletions->AddDataFile(DataFile);
    const QString step = ResStr(kSearchForChangedDataString);
    for (int i = 0; i < Count(); ++i) {
        Report(step, MulDiv(i, 100, Count()));
        TCorrection& correction = GetItem(i);
        if (auto* deletion = dynamic_cast<TDeleteCorrection*>(&correction)) {
            if (deletion->RecordIndex >= 0)
                deletions->AddRange(0, deletion->RecordIndex, deletion->RecordIndex);
            else
                DataFile->Search(deletion->Query, deletions);
        } else if (auto* update = dynamic_cast<TUpdateCorrection*>(&correction)) {
            update->PrepareMatches(DataFile);
        }
    }
    deletions->Sort(skPhone);
    return deletions;
}

void TCorrector::ReadCorrectedRecords(ISearchResults& deletions, TDigitWriters& writers) {
    std::vector<TUpdateCorrection*> updates;
    for (const auto& correction : items_)
        if (auto* update = dynamic_cast<TUpdateCorrection*>(correction.get())) updates.push_back(update);

    const TOpenBracket open(*DataFile);
    const QString step = ResStr(kLoadingDataString);
    const int count = DataFile->RecordCount();
    std::int32_t deletionPos = deletions.Count() > 0 ? 0 : -1;
    TPhoneRecord rec;
    for (int r = 0; r < count; ++r) {
        if (WalkTo(deletions, deletionPos, r)) continue;
        Report(step, MulDiv(r, 100, count));
        DataFile->ReadRecord(r, rec);
        for (TUpdateCorrection* update : updates)
            if (WalkTo(*update->Matches, update->MatchPos, r)) ApplyUpdate(*update, rec, r);
        if (!writers.Add(rec)) throw TooManyDigits(rec, QString("record %1").arg(r));
    }
}

void TCorrector::ApplyUpdate(const TUpdateCorrection& update, TPhoneRecord& rec, int record) const {
    try {
        update.ApplyTo(rec);
    } catch (const InvalidValueError& e) {
        throw InvalidValueError(QString("%1: record %2: %3").arg(DataFile->FileName()).arg(record).arg(e.Message()));
    }
}

void TCorrector::AddNewEntries(TDigitWriters& writers) const {
    for (int i = 0; i < Count(); ++i)
        if (auto* addition = dynamic_cast<const TAddCorrection*>(&GetItem(i)); addition && !writers.Add(addition->Values))
            throw TooManyDigits(addition->Values, QString("correction %1").arg(i + 1));
}

InvalidValueError TCorrector::TooManyDigits(const TPhoneRecord& rec, const QString& where) const {
    return InvalidValueError(QString("%1: %2: the phone %3 has more than %4 digits")
                                 .arg(DataFile->FileName(), where)
                                 .arg(static_cast<std::uint32_t>(GetPartInt(rec, rpPhone)))
                                 .arg(DataFile->PhoneLength() + TDigitWriters::kCount - 1));
}

TCorrection& NewCorrection(const IPtr<IDataFile>& dataFile, std::uint8_t kind) {
    auto listed = std::ranges::find_if(Correctors, [&dataFile](TCorrector* c) { return c->DataFile.get() == dataFile.get(); });
    TCorrector* corrector = listed != Correctors.end() ? *listed : nullptr;
    if (!corrector) {
        corrector = new TCorrector(dataFile);
        Correctors.push_back(corrector);
    }
    return corrector->AddCorrection(kind);
}

void FreeListedCorrectors() {
    while (!Correctors.empty()) {
        TCorrector* corrector = Correctors.front();
        corrector->OnDestroy = nullptr;
        delete corrector;
    }
}

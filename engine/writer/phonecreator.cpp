#include "engine/writer/phonecreator.h"

#include <QFileInfo>
#include <chrono>
#include <numeric>
#include <functional>
#include <exception>
#include <random>
#include <thread>

#include "engine/datafile/bitfields.h"
#include "engine/core/bytecodec.h"
#include "engine/datafile/datafileformat.h"
#include "engine/writer/dictionaryprogress.h"
#include "engine/writer/dictionarywriter.h"
#include "engine/core/errors.h"
#include "engine/platform/filewriter.h"
#include "engine/writer/indexsorter.h"
#include "engine/core/muldiv.h"
#include "engine/platform/codepages.h"
#include "engine/writer/progresssort.h"
#include "engine/language/resstrings.h"

using namespace datafile;

namespace {

// Step texts of SaveToFile.
constexpr int kStringsProcessing = 64386;
constexpr int kSortingByPhone = 64387;
constexpr int kSortingByName = 64388;
constexpr int kSortingByAddress = 64389;
constexpr int kFillingData = 64390;
constexpr int kSavingStrings = 64391;
constexpr int kWritingFile = 64392;

constexpr int kMaxDirectDigits = 9;  // 10^Digits slots must fit a signed 32-bit number
constexpr std::size_t kMaxEntries = 2147483647;  // the readers count records in signed 32 bits

// Number of binary digits of `value` (0 for 0).
std::uint8_t BinaryDigits(std::uint32_t value) {
    std::uint8_t digits = 0;
    for (; value; value >>= 1) ++digits;
    return digits;
}

std::uint64_t PowerOfTen(int digits) {
    std::uint64_t power = 1;
    for (int i = 0; i < digits; ++i) power *= 10;
    return power;
}

// The text parts of an item in dictionary order.
const QString& ItemText(const TPhoneItem& item, int dictionary) {
    static constexpr QString TPhoneItem::*kTexts[kDictionaryCount] = {
        &TPhoneItem::LastName, &TPhoneItem::FirstName, &TPhoneItem::MiddleName, &TPhoneItem::Town,
        &TPhoneItem::Street,   &TPhoneItem::BuildingC, &TPhoneItem::FlatC};
    return item.*kTexts[dictionary];
}

// An item in the order of a save, with its number at hand for the sorts.
struct TWalkEntry {
    std::uint32_t phone;
    std::uint32_t item;
};

// One run of SaveToFile: everything it builds lives here and goes with it.
class TSaveRun {
public:
    TSaveRun(std::vector<TPhoneItem>& items, std::vector<TWalkEntry> walk,
             std::uint16_t codePage, const TDataProgressEvent& report)
        : items_(items), walk_(std::move(walk)), report_(report) {
        for (int d = 0; d < kDictionaryCount; ++d) dictionaries_.emplace_back(codePage);
    }

    void ProcessStrings();
    // Builds dictionary d; answers how many of its texts were cut.
    int BuildDictionary(int d);
    void TrackNumbers();
    // Reports entry k of "Strings processing" once every dictionary has taken it in.
    void ReportStringsProcessing(const QString& step, std::uint32_t k);
    void BuildHeader(std::uint8_t digits, std::uint16_t codePage, std::uint16_t langId);
    const QByteArray& Header() const { return header_; }
    const TRecordLayout& Layout() const { return layout_; }
    // The items in the order of the records written.
    std::vector<std::uint32_t> WrittenOrder() const;
    void SortItems(std::uint16_t langId);
    // The stored values of every item, once the dictionaries are sorted and the base is known.
    void ComputeStoredValues();
    void FillRecords();
    void AppendDictionaries();
    void AppendIndex(int section, int stepText, const TKeyOrder& order);
    const QByteArray& Body() const { return body_; }
    int CutCount() const { return cutCount_; }
    void PatchSectionOffset(int section);

private:
    std::uint32_t Count() const { return static_cast<std::uint32_t>(walk_.size()); }
    std::int32_t StoredNumber(std::int32_t number) {
        if (number >= 0) return number;
        ++cutCount_;
        return 0;
    }
    void CheckLayout() const;

    std::vector<TPhoneItem>& items_;
    std::vector<TWalkEntry> walk_;  // the items in slot order
    const TDataProgressEvent& report_;
    std::vector<TDictionaryWriter> dictionaries_;
    TDictionaryProgress<kDictionaryCount> dictionaryProgress_;
    std::array<std::vector<std::uint32_t>, kDictionaryCount> idsOfItem_;  // [dictionary][item]
    std::vector<TRawRecord> valuesOfItem_;  // the stored values of each item
    std::uint32_t largestPhone_ = 0, phoneBase_ = 0;
    std::uint32_t largestBuilding_ = 0, largestFlat_ = 0;
    int cutCount_ = 0;
    TRecordLayout layout_;
    QByteArray header_;
    std::vector<TRawRecord> storedValues_;  // of each record, the phone as stored
    QByteArray body_;
};

void TSaveRun::ProcessStrings() {
    // The seven dictionaries do not depend on one another: each is built in slot order on a
    // thread of its own, while this thread tracks the numbers and reports the progress as the
    // workers come on.
    std::array<std::exception_ptr, kDictionaryCount> failures;
    std::array<int, kDictionaryCount> cuts{};
    {
        std::vector<std::jthread> workers;
        for (int d = 0; d < kDictionaryCount; ++d)
            workers.emplace_back([this, d, &failures, &cuts] {
                try {
                    cuts[d] = BuildDictionary(d);
                } catch (...) {
                    failures[d] = std::current_exception();
                    dictionaryProgress_.Reached(d, Count());
                }
            });
        TrackNumbers();
    }
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
    for (int cut : cuts) cutCount_ += cut;
}

int TSaveRun::BuildDictionary(int d) {
    std::vector<std::uint32_t>& ids = idsOfItem_[d];
    ids.assign(items_.size(), 0);
    int cuts = 0;
    for (std::uint32_t k = 0; k < Count(); ++k) {
        const std::uint32_t item = walk_[k].item;
        bool cut = false;
        ids[item] = dictionaries_[d].Add(ItemText(items_[item], d), cut);
        cuts += cut;
        dictionaryProgress_.Reached(d, k + 1);
    }
    dictionaries_[d].Sort();
    return cuts;
}

void TSaveRun::TrackNumbers() {
    const QString step = ResStr(kStringsProcessing);
    std::uint32_t smallestPhone = 0;
    for (std::uint32_t k = 0; k < Count(); ++k) {
        ReportStringsProcessing(step, k);
        const TPhoneItem& item = items_[walk_[k].item];
        largestPhone_ = std::max(largestPhone_, item.Phone);
        if (item.Phone != 0 && (smallestPhone == 0 || item.Phone < smallestPhone)) smallestPhone = item.Phone;
        largestBuilding_ = std::max(largestBuilding_, std::uint32_t(StoredNumber(item.Building)));
        largestFlat_ = std::max(largestFlat_, std::uint32_t(StoredNumber(item.Flat)));
    }
    phoneBase_ = largestPhone_ == 0 ? 0 : smallestPhone;
}

void TSaveRun::ReportStringsProcessing(const QString& step, std::uint32_t k) {
    dictionaryProgress_.AwaitAll(k);
    report_(step, MulDiv(k, 100, Count()));
}

void TSaveRun::BuildHeader(std::uint8_t digits, std::uint16_t codePage, std::uint16_t langId) {
    std::array<std::uint8_t, kRecordPartCount> widths{};
    widths[rpPhone] = BinaryDigits(largestPhone_ - phoneBase_ + 1);
    for (int d = 0; d < kDictionaryCount; ++d)
        widths[kDictionaryParts[d]] = BinaryDigits(static_cast<std::uint32_t>(dictionaries_[d].EntryCount()));
    widths[rpBuilding] = BinaryDigits(largestBuilding_);
    widths[rpFlat] = BinaryDigits(largestFlat_);
    layout_ = TRecordLayout::FromWidths(widths);
    CheckLayout();

    header_.clear();
    AppendU8(header_, kFormatNumber);
    for (std::uint8_t width : widths) AppendU8(header_, width);
    for (int s = 0; s < kSectionCount; ++s) AppendU32(header_, 0);
    AppendU32(header_, phoneBase_);
    AppendU32(header_, Count());
    AppendU16(header_, codePage);
    AppendU16(header_, langId);
    AppendU8(header_, digits);
    AppendU8(header_, kLayoutBitPacked);
}

std::vector<std::uint32_t> TSaveRun::WrittenOrder() const {
    std::vector<std::uint32_t> order;
    order.reserve(walk_.size());
    for (const TWalkEntry& entry : walk_) order.push_back(entry.item);
    return order;
}

void TSaveRun::CheckLayout() const {
    const int part = layout_.FirstFieldOutsideWindow();
    if (part < 0) return;
    const std::uint32_t largest = FieldMask(layout_.widths[part]);
    throw InvalidValueError(QString("the %1 needs %2 bits (values up to %3) at bit %4 of a record, "
                                    "which passes the %5-bit window the format reads it from")
                                .arg(PartName(TRecordPart(part)))
                                .arg(layout_.widths[part])
                                .arg(largest)
                                .arg(layout_.bitOffsets[part])
                                .arg(kFieldWindowBits));
}

void TSaveRun::SortItems(std::uint16_t langId) {
    const QString step = ResStr(kSortingByPhone);
    report_(step, 0);
    ItemCompareLangId = langId;
    std::mt19937 random(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    if (Count() > 0) {
        std::uniform_int_distribution<std::uint32_t> slot(0, Count() - 1);
        for (std::uint32_t n = 0; n < Count() / 2; ++n) std::swap(walk_[slot(random)], walk_[slot(random)]);
    }
    long long calls = 0;
    ProgressQuickSort(
        walk_,
        [this](const TWalkEntry& a, const TWalkEntry& b) {
            // The number decides most comparisons without reaching the items.
            if (a.phone != b.phone) return a.phone < b.phone ? -1 : 1;
            return a.item == b.item ? 0 : TPhoneItem::Compare(items_[a.item], items_[b.item]);
        },
        [&] { report_(step, MulDiv(++calls, 200, Count())); });
    report_(step, 100);
}

void TSaveRun::ComputeStoredValues() {
    // In item order, so the ids and items are read as they lie; every item is walked.
    valuesOfItem_.resize(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        TRawRecord& values = valuesOfItem_[i];
        values[rpPhone] = items_[i].Phone == 0 ? 0 : items_[i].Phone - phoneBase_ + 1;
        for (int d = 0; d < kDictionaryCount; ++d)
            values[kDictionaryParts[d]] = dictionaries_[d].StoredValue(idsOfItem_[d][i]);
        values[rpBuilding] = std::uint32_t(std::max(items_[i].Building, 0));
        values[rpFlat] = std::uint32_t(std::max(items_[i].Flat, 0));
    }
    for (std::vector<std::uint32_t>& ids : idsOfItem_) std::vector<std::uint32_t>().swap(ids);
}

void TSaveRun::FillRecords() {
    const QString step = ResStr(kFillingData);
    QByteArray records(static_cast<qsizetype>(layout_.recordSize) * Count(), '\0');
    storedValues_.resize(Count());
    for (std::uint32_t r = 0; r < Count(); ++r) {
        report_(step, MulDiv(r, 100, Count()));
        const TRawRecord& values = storedValues_[r] = valuesOfItem_[walk_[r].item];
        auto* record = reinterpret_cast<std::uint8_t*>(records.data()) + std::size_t(r) * layout_.recordSize;
        for (int p = 0; p < kRecordPartCount; ++p)
            WriteBitField(record, layout_.recordSize, layout_.bitOffsets[p], layout_.widths[p], values[p]);
    }
    std::vector<TRawRecord>().swap(valuesOfItem_);
    body_ = std::move(records);
}

void TSaveRun::PatchSectionOffset(int section) {
    const std::int64_t offset = kHeaderSize + std::int64_t(body_.size());
    if (offset > 0xFFFFFFFFLL)
        throw InvalidValueError(QString("the %1 would start at %2, past the 4 GiB that the format's offsets reach")
                                    .arg(SectionName(section)).arg(offset));
    PatchU32(header_, SectionOffsetField(section), static_cast<std::uint32_t>(offset));
}

void TSaveRun::AppendDictionaries() {
    const QString step = ResStr(kSavingStrings);
    for (int d = 0; d < kDictionaryCount; ++d) {
        report_(step, d * 100 / kDictionaryCount);
        PatchSectionOffset(d);
        body_.append(dictionaries_[d].Section());
    }
    report_(step, 100);
}

void TSaveRun::AppendIndex(int section, int stepText, const TKeyOrder& order) {
    const QString step = ResStr(stepText);
    report_(step, 0);
    PatchSectionOffset(section);
    long long calls = 0;
    const std::vector<std::uint32_t> numbers =
        SortIndex(storedValues_, layout_, order, [&] { report_(step, MulDiv(++calls, 200, Count())); });
    report_(step, 100);
    const int entrySize = BytesForValue(Count());
    body_.reserve(body_.size() + qsizetype(numbers.size()) * entrySize);
    for (std::uint32_t number : numbers) AppendUN(body_, number, entrySize);
}

}  // namespace

TPhoneCreator::TPhoneCreator(std::uint8_t digits, std::uint16_t codePage, std::uint16_t langId, bool listMode)
    : codePage_(codePage), langId_(langId), digits_(digits), listMode_(listMode) {
    if (digits < kMinPhoneLength || digits > kMaxPhoneLength)
        throw InvalidValueError(QString("a directory's phone numbers have %1 to %2 digits, not %3")
                                    .arg(kMinPhoneLength).arg(kMaxPhoneLength).arg(digits));
    if (listMode) return;
    if (digits > kMaxDirectDigits)
        throw InvalidValueError(QString("direct mode holds numbers of at most %1 digits, not %2")
                                    .arg(kMaxDirectDigits).arg(digits));
    slots_ = std::make_unique<TPhoneSlots>(static_cast<std::uint32_t>(PowerOfTen(digits)));
}

TPhoneCreator::~TPhoneCreator() = default;

void TPhoneCreator::AddRecord(const TPhoneRecord& rec) {
    AddItem(static_cast<std::uint32_t>(GetPartInt(rec, rpPhone)), GetPartText(rec, rpLastName),
            GetPartText(rec, rpFirstName), GetPartText(rec, rpMiddleName), GetPartText(rec, rpTown),
            GetPartText(rec, rpStreet), GetPartInt(rec, rpBuilding), GetPartText(rec, rpBuildingC),
            GetPartInt(rec, rpFlat), GetPartText(rec, rpFlatC));
}

void TPhoneCreator::AddItem(std::uint32_t phone, const QString& lastName, const QString& firstName,
                            const QString& middleName, const QString& town, const QString& street,
                            std::int32_t building, const QString& buildingC, std::int32_t flat,
                            const QString& flatC) {
    // A longer number would lie beyond the digits of every phone search of the file.
    if (phone >= PowerOfTen(digits_))
        throw InvalidValueError(QString("phone number %1 has more than the %2 digits of the directory")
                                    .arg(phone).arg(digits_));
    TPhoneItem item{phone, lastName, firstName, middleName, town, street, building, buildingC, flat, flatC};
    if (listMode_) {
        if (items_.size() >= kMaxEntries)
            throw InvalidValueError(QString("a directory file holds at most %1 entries").arg(kMaxEntries));
        listOrder_.push_back(static_cast<std::uint32_t>(items_.size()));
        items_.push_back(std::move(item));
        return;
    }
    const std::uint32_t slot = slots_->Get(phone);
    if (slot == TPhoneSlots::kNone) {
        slots_->Set(phone, static_cast<std::uint32_t>(items_.size()));
        items_.push_back(std::move(item));
    } else if (ReplaceDuplicates) {
        items_[slot] = std::move(item);
    }
}

void TPhoneCreator::Report(const QString& step, int percent) const {
    if (OnProgress) OnProgress(step, percent);
}

void TPhoneCreator::SaveToFile(const QString& fileName) {
    // Also without a single text: the reader refuses a file whose code page it cannot read.
    if (codePage_ != kCodePageUtf16 && !IsCodePageAvailable(codePage_))
        throw InvalidValueError(QString("code page %1 is not one this system can write").arg(codePage_));
    // Slot order: number order in direct mode, the order of the calls in list mode.
    std::vector<TWalkEntry> walk;
    walk.reserve(items_.size());
    if (listMode_) {
        for (std::uint32_t item : listOrder_) walk.push_back({items_[item].Phone, item});
    } else {
        slots_->ForEach([&](std::uint32_t phone, std::uint32_t item) { walk.push_back({phone, item}); });
    }
    const TDataProgressEvent report = [this](const QString& step, int percent) { Report(step, percent); };
    TSaveRun run(items_, std::move(walk), codePage_, report);
    run.ProcessStrings();
    run.ComputeStoredValues();
    run.BuildHeader(digits_, codePage_, langId_);
    if (listMode_) run.SortItems(langId_);
    run.FillRecords();
    run.AppendDictionaries();
    if (HasWidthAmong(run.Layout().widths, kNameParts)) run.AppendIndex(kNameIndexSection, kSortingByName, KeyPartOrder[1]);
    if (HasWidthAmong(run.Layout().widths, kAddressParts)) run.AppendIndex(kAddressIndexSection, kSortingByAddress, KeyPartOrder[2]);
    header_ = run.Header();
    cutCount_ = run.CutCount();
    const QString step = ResStr(kWritingFile);
    Report(step, 0);
    WriteFileWhole(fileName, {header_, run.Body()}, seam_ ? *seam_ : DefaultWriteSeam());
    Report(step, 100);
    // The items stay sorted for the next save, without moving them.
    if (listMode_) listOrder_ = run.WrittenOrder();
}

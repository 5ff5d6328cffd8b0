#include "engine/phonecreator.h"

#include <QFileInfo>
#include <chrono>
#include <numeric>
#include <functional>
#include <random>
#include <span>

#include "engine/bitfields.h"
#include "engine/bytecodec.h"
#include "engine/datafileformat.h"
#include "engine/dictionarywriter.h"
#include "engine/errors.h"
#include "engine/filewriter.h"
#include "engine/muldiv.h"
#include "engine/progresssort.h"
#include "engine/resstrings.h"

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

// Number of binary digits of `value` (0 for 0).
std::uint8_t BinaryDigits(std::uint32_t value) {
    // Counts the shifts until nothing is left: 5 is 101 in binary and gives 3.
    std::uint8_t digits = 0;
    for (; value; value >>= 1) ++digits;
    return digits;
}

// `digits` must be at most 9 for the result to fit: 10^10 would wrap in 32 bits. The constructor
// of TPhoneCreator enforces this for direct mode.
std::uint32_t PowerOfTen(int digits) {
    std::uint32_t power = 1;
    for (int i = 0; i < digits; ++i) power *= 10;
    return power;
}

// The text parts of an item in dictionary order.
const QString& ItemText(const TPhoneItem& item, int dictionary) {
    // The entries must stand in the order of kDictionaryParts, because BuildHeader and
    // ComputeStoredValues pair dictionary d with kDictionaryParts[d].
    static constexpr QString TPhoneItem::*kTexts[kDictionaryCount] = {
        &TPhoneItem::LastName, &TPhoneItem::FirstName, &TPhoneItem::MiddleName, &TPhoneItem::Town,
        &TPhoneItem::Street,   &TPhoneItem::BuildingC, &TPhoneItem::FlatC};
    return item.*kTexts[dictionary];
}

using TDictionaryIds = std::array<std::uint32_t, kDictionaryCount>;

// One run of SaveToFile: everything it builds lives here and goes with it.
class TSaveRun {
public:
    TSaveRun(std::vector<std::unique_ptr<TPhoneItem>>& items, std::vector<std::size_t> walk,
             std::uint16_t codePage, const std::function<void(const QString&, int)>& report)
        : items_(items), walk_(std::move(walk)), report_(report) {
        for (int d = 0; d < kDictionaryCount; ++d) dictionaries_.emplace_back(codePage);
    }

    void ProcessStrings();
    void BuildHeader(std::uint8_t digits, std::uint16_t codePage, std::uint16_t langId);
    const QByteArray& Header() const { return header_; }
    // List mode: leaves the creator's items in the sorted order.
    void ReorderItems();
    void SortItems(std::uint16_t langId);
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
    // The leading stored values of a record in `order`, as many bits of them as 64 hold, first
    // part highest: prefixes that differ order the records as their values do.
    std::uint64_t KeyPrefix(const TRawRecord& values, const TKeyOrder& order) const;

    std::vector<std::unique_ptr<TPhoneItem>>& items_;
    std::vector<std::size_t> walk_;  // item numbers in slot order
    const std::function<void(const QString&, int)>& report_;
    std::vector<TDictionaryWriter> dictionaries_;
    std::vector<TDictionaryIds> idsOfItem_;
    std::uint32_t largestPhone_ = 0, phoneBase_ = 0;
    std::uint32_t largestBuilding_ = 0, largestFlat_ = 0;
    int cutCount_ = 0;
    TRecordLayout layout_;
    QByteArray header_;
    std::vector<TRawRecord> records_;
    QByteArray body_;
};

void TSaveRun::ProcessStrings() {
    const QString step = ResStr(kStringsProcessing);
    idsOfItem_.assign(items_.size(), TDictionaryIds{});
    std::uint32_t smallestPhone = 0;
    for (std::uint32_t k = 0; k < Count(); ++k) {
        report_(step, MulDiv(k, 100, Count()));
        const TPhoneItem& item = *items_[walk_[k]];
        largestPhone_ = std::max(largestPhone_, item.Phone);
        if (item.Phone != 0 && (smallestPhone == 0 || item.Phone < smallestPhone)) smallestPhone = item.Phone;
        largestBuilding_ = std::max(largestBuilding_, std::uint32_t(StoredNumber(item.Building)));
        largestFlat_ = std::max(largestFlat_, std::uint32_t(StoredNumber(item.Flat)));
        for (int d = 0; d < kDictionaryCount; ++d) {
            bool cut = false;
            idsOfItem_[walk_[k]][d] = dictionaries_[d].Add(ItemText(item, d), cut);
            cutCount_ += cut;
        }
    }
    phoneBase_ = largestPhone_ == 0 ? 0 : smallestPhone;
    for (TDictionaryWriter& dictionary : dictionaries_) dictionary.Sort();
}

void TSaveRun::BuildHeader(std::uint8_t digits, std::uint16_t codePage, std::uint16_t langId) {
    std::array<std::uint8_t, kRecordPartCount> widths{};
    // Stored phones run from 0 (none) to largest - base + 1. With phones 200 and 207 the base is
    // 200, the largest stored value 8 and the width 4 bits. The sum cannot wrap, because the base
    // is at least 1 whenever there is a phone.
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
    // Placeholders: PatchSectionOffset fills in each section as it is appended, and the offset of
    // an index that is not written stays 0.
    for (int s = 0; s < kSectionCount; ++s) AppendU32(header_, 0);
    AppendU32(header_, phoneBase_);
    AppendU32(header_, Count());
    AppendU16(header_, codePage);
    AppendU16(header_, langId);
    AppendU8(header_, digits);
    AppendU8(header_, kLayoutBitPacked);
}

void TSaveRun::ReorderItems() {
    std::vector<std::unique_ptr<TPhoneItem>> sorted;
    sorted.reserve(walk_.size());
    for (std::size_t item : walk_) sorted.push_back(std::move(items_[item]));
    items_ = std::move(sorted);
}

void TSaveRun::CheckLayout() const {
    // Negative when every field can be read through the window; otherwise the part to name in the
    // error.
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
        std::uniform_int_distribution<std::size_t> slot(0, Count() - 1);
        for (std::uint32_t n = 0; n < Count() / 2; ++n) std::swap(walk_[slot(random)], walk_[slot(random)]);
    }
    // The phone beside each item number decides nearly every comparison without touching the
    // items; an item compared with itself (the pivot) is equal without comparing its texts.
    struct TPhoneKey {
        std::uint32_t phone;
        std::size_t item;
    };
    std::vector<TPhoneKey> keys;
    keys.reserve(walk_.size());
    for (std::size_t item : walk_) keys.push_back({items_[item]->Phone, item});
    long long calls = 0;
    ProgressQuickSort(
        keys,
        [this](const TPhoneKey& a, const TPhoneKey& b) {
            if (a.phone != b.phone) return a.phone < b.phone ? -1 : 1;
            return a.item == b.item ? 0 : TPhoneItem::Compare(*items_[a.item], *items_[b.item]);
        },
        [&] { report_(step, MulDiv(++calls, 200, Count())); });
    for (std::size_t k = 0; k < keys.size(); ++k) walk_[k] = keys[k].item;
    report_(step, 100);
}

void TSaveRun::FillRecords() {
    const QString step = ResStr(kFillingData);
    QByteArray records(static_cast<qsizetype>(layout_.recordSize) * Count(), '\0');
    records_.resize(Count());
    for (std::uint32_t r = 0; r < Count(); ++r) {
        report_(step, MulDiv(r, 100, Count()));
        const TPhoneItem& item = *items_[walk_[r]];
        TRawRecord& values = records_[r];
        values[rpPhone] = item.Phone;
        for (int d = 0; d < kDictionaryCount; ++d)
            values[kDictionaryParts[d]] = dictionaries_[d].StoredValue(idsOfItem_[walk_[r]][d]);
        values[rpBuilding] = std::uint32_t(std::max(item.Building, 0));
        values[rpFlat] = std::uint32_t(std::max(item.Flat, 0));
        auto* record = reinterpret_cast<std::uint8_t*>(records.data()) + std::size_t(r) * layout_.recordSize;
        for (int p = 0; p < kRecordPartCount; ++p) {
            const std::uint32_t stored = p == rpPhone && values[p] ? values[p] - phoneBase_ + 1 : values[p];
            WriteBitField(record, layout_.recordSize, layout_.bitOffsets[p], layout_.widths[p], stored);
        }
    }
    body_ = std::move(records);
}

std::uint64_t TSaveRun::KeyPrefix(const TRawRecord& values, const TKeyOrder& order) const {
    std::uint64_t prefix = 0;
    int bitsLeft = 64;
    for (TRecordPart part : order) {
        const int width = layout_.widths[part];
        // The phone as stored (0 for none, else its distance from the base plus one) keeps the
        // order of the numbers within the part's width.
        const std::uint32_t value =
            part == rpPhone && values[part] ? values[part] - phoneBase_ + 1 : values[part];
        if (width >= bitsLeft) return (prefix << bitsLeft) | (value >> (width - bitsLeft));
        prefix = (prefix << width) | value;
        bitsLeft -= width;
    }
    return prefix << bitsLeft;
}

void TSaveRun::PatchSectionOffset(int section) {
    // Call this just before appending the section, as it takes the current end of the body. The
    // sum is made in 64 bits so that the limit check sees the true value.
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
        // Dictionary d is also section d of the header.
        PatchSectionOffset(d);
        body_.append(dictionaries_[d].Section());
    }
    report_(step, 100);
}

void TSaveRun::AppendIndex(int section, int stepText, const TKeyOrder& order) {
    const QString step = ResStr(stepText);
    report_(step, 0);
    PatchSectionOffset(section);
    // Each record's leading values in this order, packed into 64 bits beside its number, decide
    // most comparisons from one sequential array; equal prefixes compare the whole records.
    struct TIndexKey {
        std::uint64_t prefix;
        std::uint32_t record;
    };
    std::vector<TIndexKey> keys(Count());
    for (std::uint32_t r = 0; r < Count(); ++r) keys[r] = {KeyPrefix(records_[r], order), r};
    long long calls = 0;
    ProgressQuickSort(
        keys,
        [&](const TIndexKey& a, const TIndexKey& b) {
            if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
            for (TRecordPart part : order)
                if (records_[a.record][part] != records_[b.record][part])
                    return records_[a.record][part] < records_[b.record][part] ? -1 : 1;
            return 0;
        },
        [&] { report_(step, MulDiv(++calls, 200, Count())); });
    report_(step, 100);
    const int entrySize = BytesForValue(Count());
    body_.reserve(body_.size() + qsizetype(keys.size()) * entrySize);
    for (const TIndexKey& key : keys) AppendUN(body_, key.record, entrySize);
}

bool HasWidthAmong(const QByteArray& header, std::span<const TRecordPart> parts) {
    for (TRecordPart part : parts)
        if (header[kWidthsOffset + part] != 0) return true;
    return false;
}

}  // namespace

TPhoneCreator::TPhoneCreator(std::uint8_t digits, std::uint16_t codePage, std::uint16_t langId, bool listMode)
    : codePage_(codePage), langId_(langId), digits_(digits), listMode_(listMode) {
    if (!listMode && digits > kMaxDirectDigits)
        throw InvalidValueError(QString("direct mode holds numbers of at most %1 digits, not %2")
                                    .arg(kMaxDirectDigits).arg(digits));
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
    TPhoneItem* item = nullptr;
    if (listMode_) {
        item = items_.emplace_back(std::make_unique<TPhoneItem>()).get();
    } else {
        if (phone >= PowerOfTen(digits_))
            throw InvalidValueError(QString("phone number %1 has more than the %2 digits of the directory")
                                        .arg(phone).arg(digits_));
        const auto [slot, fresh] = itemOfPhone_.try_emplace(phone, items_.size());
        if (fresh)
            items_.push_back(std::make_unique<TPhoneItem>());
        else if (!ReplaceDuplicates)
            return;
        item = items_[slot->second].get();
    }
    *item = TPhoneItem{phone, lastName, firstName, middleName, town, street, building, buildingC, flat, flatC};
}

void TPhoneCreator::Report(const QString& step, int percent) const {
    if (OnProgress) OnProgress(step, percent);
}

void TPhoneCreator::SaveToFile(const QString& fileName) {
    // Slot order: number order in direct mode, the order of the calls in list mode.
    std::vector<std::size_t> walk(items_.size());
    std::iota(walk.begin(), walk.end(), std::size_t{0});
    if (!listMode_)
        std::sort(walk.begin(), walk.end(), [this](std::size_t a, std::size_t b) { return items_[a]->Phone < items_[b]->Phone; });
    const std::function<void(const QString&, int)> report = [this](const QString& step, int percent) { Report(step, percent); };
    TSaveRun run(items_, std::move(walk), codePage_, report);
    run.ProcessStrings();
    run.BuildHeader(digits_, codePage_, langId_);
    if (listMode_) run.SortItems(langId_);
    run.FillRecords();
    run.AppendDictionaries();
    if (HasWidthAmong(run.Header(), kNameParts)) run.AppendIndex(kNameIndexSection, kSortingByName, KeyPartOrder[1]);
    if (HasWidthAmong(run.Header(), kAddressParts)) run.AppendIndex(kAddressIndexSection, kSortingByAddress, KeyPartOrder[2]);
    header_ = run.Header();
    cutCount_ = run.CutCount();
    const QString step = ResStr(kWritingFile);
    Report(step, 0);
    WriteFileWhole(fileName, {header_, run.Body()}, seam_ ? *seam_ : DefaultWriteSeam());
    Report(step, 100);
    if (listMode_) run.ReorderItems();
}

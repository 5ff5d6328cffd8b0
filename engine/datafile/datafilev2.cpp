#include "engine/datafile/datafilev2.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <vector>

#include "engine/datafile/bitfields.h"
#include "engine/core/bytecodec.h"
#include "engine/datafile/dictionaryreader.h"
#include "engine/core/errors.h"
#include "engine/platform/filewriter.h"
#include "engine/datafile/openbracket.h"
#include "engine/platform/codepages.h"
#include "engine/language/resformat.h"

using namespace datafile;

namespace {

constexpr int kLoadingString = 64415;  // "Loading %s"

}  // namespace

TDataFileV2::TDataFileV2(const QString& fileName) : TDataFile(fileName) {}

TDataFileV2::~TDataFileV2() = default;

bool TDataFileV2::HasField(TRecordPart part) {
    EnsureLoaded();
    return widths_[part] > 0;
}

bool TDataFileV2::HasNameFields() {
    EnsureLoaded();
    return HasWidthAmong(widths_, kNameParts);
}

bool TDataFileV2::HasAddressFields() {
    EnsureLoaded();
    return HasWidthAmong(widths_, kAddressParts);
}

const TWideStringList1* TDataFileV2::Dictionary(TRecordPart part) {
    EnsureLoaded();
    return dictionaries_[part].get();
}

int TDataFileV2::RecordCount() {
    EnsureLoaded();
    return static_cast<int>(recordCount_);
}

int TDataFileV2::PartWidth(TRecordPart part) const { return widths_[part]; }

std::uint32_t TDataFileV2::PhoneBase() const { return phoneBase_; }

bool TDataFileV2::HasStoredOrder(TStoredOrder order) const {
    return order == soRecords || sectionOffsets_[order == soNameIndex ? kNameIndexSection : kAddressIndexSection] > 0;
}

void TDataFileV2::Corrupt(const QString& structure, std::int64_t offset, const QString& fault) const {
    ThrowCorrupt(fileName_, structure, offset, fault);
}

QString TDataFileV2::Structure(int section) const { return QString::fromLatin1(SectionName(section)); }

QString TDataFileV2::ShortName() const { return QFileInfo(fileName_).fileName(); }

void TDataFileV2::ReadHeader() {
    TOpenBracket bracket(*this);
    const std::int64_t fileSize = stream_->Size();
    if (fileSize < kHeaderSize)
        Corrupt("header", 0, QString("the file holds %1 bytes, fewer than the %2 of the header")
                                 .arg(fileSize).arg(kHeaderSize));
    header_.resize(kHeaderSize);
    stream_->ReadAt(0, kHeaderSize, header_.data(), "header");
    const ByteSource source{header_, fileName_};
    ByteCursor cursor(source, "header", 0, kHeaderSize);
    cursor.U8();  // the format number, not checked
    for (int p = 0; p < kRecordPartCount; ++p) widths_[p] = cursor.U8();
    for (int s = 0; s < kSectionCount; ++s) sectionOffsets_[s] = cursor.U32();
    phoneBase_ = cursor.U32();
    recordCount_ = cursor.U32();
    codePage_ = cursor.U16();
    langId_ = cursor.U16();
    phoneLength_ = cursor.U8();
    CheckHeader(fileSize);
    ComputeSections(fileSize);
    indexEntrySize_ = BytesForValue(recordCount_);
}

void TDataFileV2::CheckHeader(std::int64_t fileSize) {
    const std::uint8_t layout = static_cast<std::uint8_t>(header_[kLayoutOffset]);
    if (layout == kLayoutWholeBytes)
        Corrupt("header", kLayoutOffset,
                QString("record layout %1 (parts in whole bytes) is not read; only bit-packed layouts are")
                    .arg(layout));
    for (int p = 0; p < kRecordPartCount; ++p)
        if (widths_[p] > kFieldWindowBits)
            Corrupt("header", kWidthsOffset + p, QString("the %1 is %2 bits wide, more than %3")
                                                     .arg(PartName(TRecordPart(p))).arg(widths_[p]).arg(kFieldWindowBits));
    const TRecordLayout layoutOfParts = TRecordLayout::FromWidths(widths_);
    const int outside = layoutOfParts.FirstFieldOutsideWindow();
    if (outside >= 0)
        Corrupt("header", kWidthsOffset + outside,
                QString("the %1 field (bits %2 to %3 of a record) leaves its %4-bit window")
                    .arg(PartName(TRecordPart(outside)))
                    .arg(layoutOfParts.bitOffsets[outside])
                    .arg(layoutOfParts.bitOffsets[outside] + widths_[outside] - 1)
                    .arg(kFieldWindowBits));
    bitOffsets_ = layoutOfParts.bitOffsets;
    totalBits_ = layoutOfParts.totalBits;
    recordSize_ = layoutOfParts.recordSize;
    if (recordCount_ > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        Corrupt("header", kRecordCountOffset, QString("record count %1 is beyond %2")
                                                  .arg(recordCount_).arg(std::numeric_limits<std::int32_t>::max()));
    if (recordCount_ > 0 && recordSize_ == 0)
        Corrupt("header", kRecordCountOffset, QString("%1 records of no bits: every part is 0 bits wide").arg(recordCount_));
    if (std::int64_t(recordCount_) * recordSize_ > fileSize - kHeaderSize)
        Corrupt("records", kHeaderSize, QString("%1 records of %2 bytes run past the end of the file (%3 bytes)")
                                            .arg(recordCount_).arg(recordSize_).arg(fileSize));
    if (phoneLength_ < kMinPhoneLength || phoneLength_ > kMaxPhoneLength)
        Corrupt("header", kPhoneLengthOffset, QString("phone length %1 lies outside %2 to %3 digits")
                                                  .arg(phoneLength_).arg(kMinPhoneLength).arg(kMaxPhoneLength));
    if (codePage_ != kCodePageUtf16 && !IsCodePageAvailable(codePage_))
        Corrupt("header", kCodePageOffset, QString("code page %1 is not one this system can read").arg(codePage_));
}

void TDataFileV2::ComputeSections(std::int64_t fileSize) {
    // Sections follow the records in a fixed order; each runs to the next present one, and the
    // first begins where the records end.
    const std::int64_t recordsEnd = kHeaderSize + std::int64_t(recordCount_) * recordSize_;
    std::int64_t previous = recordsEnd;
    QString previousName = "records";
    int last = -1;
    for (int s = 0; s < kSectionCount; ++s) {
        if (sectionOffsets_[s] == 0) continue;
        if (sectionOffsets_[s] < previous)
            Corrupt(Structure(s), sectionOffsets_[s], QString("the section starts before the end of the %1 at 0x%2")
                                                         .arg(previousName).arg(previous, 0, 16));
        if (last < 0 && sectionOffsets_[s] != recordsEnd)
            Corrupt(Structure(s), sectionOffsets_[s], QString("the section starts %1 bytes after the end of the records at 0x%2")
                                                         .arg(sectionOffsets_[s] - recordsEnd).arg(recordsEnd, 0, 16));
        if (sectionOffsets_[s] > fileSize)
            Corrupt(Structure(s), sectionOffsets_[s], QString("the section starts past the end of the file (%1 bytes)").arg(fileSize));
        if (last >= 0) sectionSizes_[last] = sectionOffsets_[s] - sectionOffsets_[last];
        previous = sectionOffsets_[s];
        previousName = Structure(s);
        last = s;
    }
    if (last >= 0) sectionSizes_[last] = fileSize - sectionOffsets_[last];
    if (last < 0 && fileSize != recordsEnd)
        Corrupt("records", recordsEnd, QString("%1 bytes follow the records, and no section holds them").arg(fileSize - recordsEnd));
    const std::int64_t indexSize = std::int64_t(recordCount_) * BytesForValue(recordCount_);
    for (int s : {kNameIndexSection, kAddressIndexSection})
        if (sectionOffsets_[s] > 0 && sectionSizes_[s] != indexSize)
            Corrupt(Structure(s), sectionOffsets_[s], QString("the index holds %1 bytes, not the %2 of %3 record numbers")
                                                         .arg(sectionSizes_[s]).arg(indexSize).arg(recordCount_));
    struct Needed {
        bool fields;
        int section;
    };
    for (const Needed& needed : {Needed{HasWidthAmong(widths_, kNameParts), kNameIndexSection},
                                 Needed{HasWidthAmong(widths_, kAddressParts), kAddressIndexSection}})
        if (needed.fields && sectionOffsets_[needed.section] == 0)
            Corrupt("header", SectionOffsetField(needed.section),
                    QString("the file has the parts of the %1 but not the index").arg(Structure(needed.section)));
}

void TDataFileV2::LoadDictionaries() {
    TOpenBracket bracket(*this);
    for (int step = 0; step < kDictionaryCount; ++step) LoadDictionary(step, step);
}

void TDataFileV2::LoadDictionary(int section, int step) {
    const QString progressText = OnProgress ? ResFormat(kLoadingString, {ShortName()}) : QString();
    const int stepPercent = step * 100 / kDictionaryCount;
    if (OnProgress) OnProgress(progressText, stepPercent);
    const std::int64_t offset = sectionOffsets_[section];
    const std::int64_t size = sectionSizes_[section];
    if (offset == 0 || size == 0) return;
    QByteArray bytes(size, Qt::Uninitialized);
    stream_->ReadAt(offset, size, bytes.data(), SectionName(section));
    TDictionaryEntryRead onEntry;
    if (OnProgress)
        onEntry = [&](std::uint32_t entry, std::uint32_t count) {
            OnProgress(progressText,
                       static_cast<int>(std::int64_t(entry) * 100 / (std::int64_t(count) * kDictionaryCount)) + stepPercent);
        };
    auto& dictionary = dictionaries_[kDictionaryParts[section]];
    dictionary = ReadDictionary({bytes, fileName_, offset, Structure(section), codePage_}, onEntry);
    valueLimits_[kDictionaryParts[section]] = static_cast<std::uint32_t>(dictionary->Count());
}

int TDataFileV2::IndexSection(TStoredOrder order, std::int64_t first, std::int64_t last) const {
    const int section = order == soNameIndex ? kNameIndexSection : kAddressIndexSection;
    if (sectionOffsets_[section] == 0)
        throw InvalidValueError(QString("%1: the file has no %2").arg(fileName_, Structure(section)));
    for (const std::int64_t position : {first, last})
        if (position < 0 || position >= recordCount_) PositionOutside(section, position);
    return section;
}

void TDataFileV2::PositionOutside(int section, std::int64_t position) const {
    throw InvalidValueError(QString("%1: position %2 is outside the %3 of %4 entries")
                                .arg(fileName_).arg(position).arg(Structure(section)).arg(recordCount_));
}

void TDataFileV2::EntryNamesNoRecord(int section, std::int64_t position, std::uint32_t record,
                                     std::int64_t entryOffset) const {
    Corrupt(Structure(section), entryOffset,
            QString("entry %1 names record %2 of %3").arg(position).arg(record).arg(recordCount_));
}

template <typename Read>
auto TDataFileV2::WhileOpen(Read read) {
    if (loaded_ && openCount_ > 0) return read();
    EnsureLoaded();
    TOpenBracket bracket(*this);
    return read();
}

int TDataFileV2::RecordAt(int position, TStoredOrder order) {
    if (order == soRecords) {
        EnsureLoaded();
        return position;
    }
    return WhileOpen([&] {
        const int section = IndexSection(order, position, position);
        const char* entry = stream_->View(EntryOffset(section, position), indexEntrySize_, SectionName(section));
        return CheckedRecord(LoadUN(entry, indexEntrySize_), section, position);
    });
}

const TFileReader& TDataFileV2::SharedReader() const {
    if (!stream_) throw InvalidValueError(QString("%1: the file is not open").arg(fileName_));
    return *stream_;
}

bool TDataFileV2::RecordNumbersWithoutIndex(TStoredOrder order, int first, int count,
                                            std::vector<int>& records) const {
    records.resize(static_cast<std::size_t>(std::max(count, 0)));
    if (count <= 0) return true;
    if (order != soRecords) return false;
    const std::int64_t last = std::int64_t(first) + count - 1;
    if (first < 0 || last >= recordCount_)
        throw InvalidValueError(QString("%1: records %2 to %3 are outside the %4 records")
                                    .arg(fileName_).arg(first).arg(last).arg(recordCount_));
    for (int i = 0; i < count; ++i) records[i] = first + i;
    return true;
}

template <int EntrySize>
void TDataFileV2::DecodeEntriesOf(int section, int first, const char* entries, std::vector<int>& records) const {
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i] = CheckedRecord(LoadUN(entries + i * EntrySize, EntrySize), section, first + std::int64_t(i));
}

void TDataFileV2::DecodeRecordNumbers(int section, int first, const char* entries, std::vector<int>& records) const {
    switch (indexEntrySize_) {
        case 1: return DecodeEntriesOf<1>(section, first, entries, records);
        case 2: return DecodeEntriesOf<2>(section, first, entries, records);
        case 3: return DecodeEntriesOf<3>(section, first, entries, records);
        default: return DecodeEntriesOf<4>(section, first, entries, records);
    }
}

void TDataFileV2::ReadRecordNumbers(TStoredOrder order, int first, int count, std::vector<int>& records) {
    EnsureLoaded();
    if (RecordNumbersWithoutIndex(order, first, count, records)) return;
    WhileOpen([&] {
        const int section = IndexSection(order, first, std::int64_t(first) + count - 1);
        const char* entries = stream_->View(EntryOffset(section, first), std::int64_t(count) * indexEntrySize_,
                                            SectionName(section));
        DecodeRecordNumbers(section, first, entries, records);
    });
}

void TDataFileV2::ReadRecordNumbers(TStoredOrder order, int first, int count, std::vector<int>& records,
                                    std::vector<char>& bytes) const {
    if (RecordNumbersWithoutIndex(order, first, count, records)) return;
    const TFileReader& reader = SharedReader();
    const int section = IndexSection(order, first, std::int64_t(first) + count - 1);
    bytes.resize(std::size_t(count) * indexEntrySize_);
    reader.ReadDirect(EntryOffset(section, first), std::int64_t(count) * indexEntrySize_, bytes.data(),
                      SectionName(section));
    DecodeRecordNumbers(section, first, bytes.data(), records);
}

TRecordPart TDataFileV2::KeyPart(TStoredOrder order, int level) { return KeyPartOrder[order][level]; }

void TDataFileV2::NoRecord(int index) const {
    throw InvalidValueError(QString("%1: there is no record %2 (the file holds %3)")
                                .arg(fileName_).arg(index).arg(recordCount_));
}

std::uint32_t TDataFileV2::DecodedPhone(std::uint32_t stored, int index) const {
    if (stored == 0) return 0;
    const std::uint64_t phone = std::uint64_t(stored) + phoneBase_ - 1;
    if (phone > std::numeric_limits<std::uint32_t>::max()) PhonePasses32Bits(index, stored);
    return static_cast<std::uint32_t>(phone);
}

void TDataFileV2::PhonePasses32Bits(int index, std::uint32_t value) const {
    Corrupt("records", RecordOffset(index), QString("record %1: stored phone %2 plus the phone base %3 passes 32 bits")
                                                .arg(index).arg(value).arg(phoneBase_));
}

std::array<std::uint32_t, kRecordPartCount> TDataFileV2::NumbersOnlyLimits() {
    std::array<std::uint32_t, kRecordPartCount> limits{};
    for (TRecordPart part : {rpPhone, rpBuilding, rpFlat}) limits[part] = std::numeric_limits<std::uint32_t>::max();
    return limits;
}

void TDataFileV2::NamesNoEntry(int index, TRecordPart part, std::uint32_t value) const {
    Corrupt("records", RecordOffset(index), QString("record %1: the stored %2 %3 names no entry of the %4 of its dictionary")
                                                .arg(index).arg(PartName(part)).arg(value).arg(valueLimits_[part]));
}

void TDataFileV2::ReadRawRecord(int index, TRawRecord& raw) {
    WhileOpen([&] {
        const std::uint8_t* record = RecordBytes(index);
        for (int p = 0; p < kRecordPartCount; ++p) {
            raw[p] = ReadBitField(record, recordSize_, bitOffsets_[p], widths_[p]);
            CheckStoredValue(index, TRecordPart(p), raw[p]);
        }
        raw[rpPhone] = DecodedPhone(raw[rpPhone], index);
    });
}

std::uint32_t TDataFileV2::ReadRawValue(int index, TRecordPart part) {
    return WhileOpen([&] {
        const std::uint32_t value = ReadBitField(RecordBytes(index), recordSize_, bitOffsets_[part], widths_[part]);
        CheckStoredValue(index, part, value);
        return part == rpPhone ? DecodedPhone(value, index) : value;
    });
}

void TDataFileV2::ReadRawValues(TRecordPart part, int first, int count, std::vector<std::uint32_t>& values,
                                std::vector<char>& bytes) const {
    values.resize(static_cast<std::size_t>(std::max(count, 0)));
    if (count <= 0) return;
    const TFileReader& reader = SharedReader();
    if (first < 0 || std::int64_t(first) + count > recordCount_) NoRecord(first < 0 ? first : first + count - 1);
    bytes.resize(std::size_t(count) * recordSize_);
    reader.ReadDirect(RecordOffset(first), std::int64_t(count) * recordSize_, bytes.data(), "records");
    ReadBitFields(reinterpret_cast<const std::uint8_t*>(bytes.data()), recordSize_, bitOffsets_[part],
                  widths_[part], values);
    if (part == rpPhone)
        for (int i = 0; i < count; ++i) values[std::size_t(i)] = DecodedPhone(values[std::size_t(i)], first + i);
}

void TDataFileV2::ReadRawParts(int index, std::span<const TRecordPart> parts, std::uint32_t* values) {
    WhileOpen([&] {
        const std::uint8_t* record = RecordBytes(index);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const TRecordPart part = parts[i];
            values[i] = ReadBitField(record, recordSize_, bitOffsets_[part], widths_[part]);
            CheckStoredValue(index, part, values[i]);
            if (part == rpPhone) values[i] = DecodedPhone(values[i], index);
        }
    });
}

void TDataFileV2::PrefetchRecords(std::span<const int> records) {
    if (!stream_) return;
    // The cache's look-ups of all of them first, then the records' bytes: the loads overlap.
    for (const int index : records) stream_->PrefetchLookUp(RecordOffset(index));
    for (const int index : records) stream_->Prefetch(RecordOffset(index));
}

void TDataFileV2::ReadRecord(int index, TPhoneRecord& rec) {
    TRawRecord raw;
    ReadRawRecord(index, raw);
    for (int p = 0; p < kRecordPartCount; ++p) {
        const TRecordPart part = TRecordPart(p);
        if (part == rpPhone || part == rpBuilding || part == rpFlat)
            SetPartInt(rec, part, static_cast<std::int32_t>(raw[p]));
        else
            SetPartText(rec, part, PartString(part, raw[p]));
    }
}

void TDataFileV2::Open() {
    if (openCount_ == 0) stream_ = std::make_unique<TFileReader>(fileName_);
    ++openCount_;
}

void TDataFileV2::Close() {
    if (openCount_ == 0) return;
    if (--openCount_ == 0) stream_.reset();
}

void TDataFileV2::Backup() {
    stream_.reset();
    openCount_ = 0;
    WriteFileWhole(fileName_ + ".bak", {ReadFileWhole(fileName_)});
}

void TDataFileV2::ForgetContents() {
    header_.clear();
    widths_ = {};
    bitOffsets_ = {};
    sectionOffsets_ = {};
    sectionSizes_ = {};
    for (auto& dictionary : dictionaries_) dictionary.reset();
    valueLimits_ = NumbersOnlyLimits();
    recordSize_ = totalBits_ = indexEntrySize_ = 0;
    phoneBase_ = recordCount_ = 0;
    codePage_ = langId_ = 0;
    phoneLength_ = 0;
}

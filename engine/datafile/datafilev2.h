#pragma once
// TDataFileV2: the reader of directory data files as TPhoneCreator writes them (datafileformat.h).
// Everything read is checked against the file: a damaged or truncated file raises
// CorruptFileError naming the file, the structure and the offset, and nothing reads outside it.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/bytecodec.h"
#include "engine/datafile/datafile.h"
#include "engine/datafile/datafileformat.h"
#include "engine/datafile/filereader.h"
#include "engine/records/widestringlist.h"

class TDataFileV2 : public TDataFile {
public:
    explicit TDataFileV2(const QString& fileName);
    ~TDataFileV2() override;

    bool HasField(TRecordPart part) override;
    bool HasAddressFields() override;
    bool HasNameFields() override;
    const TWideStringList1* Dictionary(TRecordPart part) override;
    int RecordCount() override;
    void ReadHeader() override;
    void LoadDictionaries() override;
    int RecordAt(int position, TStoredOrder order) override;
    void ReadRecordNumbers(TStoredOrder order, int first, int count, std::vector<int>& records) override;
    void ReadRecordNumbers(TStoredOrder order, int first, int count, std::vector<int>& records,
                           std::vector<char>& bytes) const override;
    TRecordPart KeyPart(TStoredOrder order, int level) override;
    void ReadRawRecord(int index, TRawRecord& raw) override;
    std::uint32_t ReadRawValue(int index, TRecordPart part) override;
    void ReadRawValues(TRecordPart part, int first, int count, std::vector<std::uint32_t>& values,
                       std::vector<char>& bytes) const override;
    void ReadRawParts(int index, std::span<const TRecordPart> parts, std::uint32_t* values) override;
    void PrefetchRecords(std::span<const int> records) override;
    void ReadRecord(int index, TPhoneRecord& rec) override;
    void Open() override;
    void Close() override;
    void Backup() override;

    // The header as read; valid after loading.
    const QByteArray& Header() const { return header_; }
    // Bit width of a part, 0 when the file lacks it.
    int PartWidth(TRecordPart part) const;
    // The smallest phone number of the file (0 when no entry has one).
    std::uint32_t PhoneBase() const;
    int RecordSize() const { return recordSize_; }
    int TotalBits() const { return totalBits_; }
    // Bytes per index entry.
    int IndexEntrySize() const { return indexEntrySize_; }
    // Whether the file has the index of a stored order (the records always exist).
    bool HasStoredOrder(TStoredOrder order) const;

private:
    void ForgetContents() override;
    void LoadDictionary(int section, int step);
    // Runs `read` with the file loaded and open. A file its user holds open (a search holds it for
    // its whole walk) is neither opened again nor checked for loading.
    template <typename Read>
    auto WhileOpen(Read read);
    // The index section of an order; throws InvalidValueError when the file lacks it or when
    // positions first .. last lie outside it.
    int IndexSection(TStoredOrder order, std::int64_t first, std::int64_t last) const;
    // The reader of a file held open, for reads from several threads; throws InvalidValueError
    // when the file is not open.
    const TFileReader& SharedReader() const;
    // Sizes `records` for `count` record numbers from `first` and answers them when the order is
    // the records' own, or when there are none: whether the index need not be read.
    bool RecordNumbersWithoutIndex(TStoredOrder order, int first, int count, std::vector<int>& records) const;
    std::int64_t EntryOffset(int section, std::int64_t position) const {
        return sectionOffsets_[section] + position * indexEntrySize_;
    }
    // The record numbers of the index entries `entries`, those of the positions from `first` of
    // `section`, into `records` (sized for them), checked.
    void DecodeRecordNumbers(int section, int first, const char* entries, std::vector<int>& records) const;
    // DecodeRecordNumbers for entries of `EntrySize` bytes, whose loop the compiler unrolls.
    template <int EntrySize>
    void DecodeEntriesOf(int section, int first, const char* entries, std::vector<int>& records) const;
    // The record number `record` of the entry at `position` of `section`, checked.
    int CheckedRecord(std::uint32_t record, int section, std::int64_t position) const {
        if (record >= recordCount_) EntryNamesNoRecord(section, position, record, EntryOffset(section, position));
        return static_cast<int>(record);
    }
    std::int64_t RecordOffset(int index) const { return datafile::kHeaderSize + std::int64_t(index) * recordSize_; }
    // The bytes of record `index` of a file held open, valid until the next read.
    const std::uint8_t* RecordBytes(int index) {
        if (index < 0 || std::uint32_t(index) >= recordCount_) NoRecord(index);
        return reinterpret_cast<const std::uint8_t*>(stream_->View(RecordOffset(index), recordSize_, "records"));
    }
    // The phone of record `index` whose stored value is `stored`.
    std::uint32_t DecodedPhone(std::uint32_t stored, int index) const;
    void CheckHeader(std::int64_t fileSize);
    void ComputeSections(std::int64_t fileSize);
    // The failures of the reads, built away from their checks.
    [[noreturn]] void PositionOutside(int section, std::int64_t position) const;
    [[noreturn]] void EntryNamesNoRecord(int section, std::int64_t position, std::uint32_t record,
                                         std::int64_t entryOffset) const;
    [[noreturn]] void NoRecord(int index) const;
    [[noreturn]] void PhonePasses32Bits(int index, std::uint32_t value) const;
    // Stored value `value` of a part of record `index` passes the part's largest (valueLimits_).
    [[noreturn]] void NamesNoEntry(int index, TRecordPart part, std::uint32_t value) const;
    void CheckStoredValue(int index, TRecordPart part, std::uint32_t value) const {
        if (value > valueLimits_[part]) NamesNoEntry(index, part, value);
    }
    [[noreturn]] void Corrupt(const QString& structure, std::int64_t offset, const QString& fault) const;
    QString Structure(int section) const;
    QString ShortName() const;

    QByteArray header_;
    std::unique_ptr<TFileReader> stream_;
    int openCount_ = 0;
    int recordSize_ = 0;
    int totalBits_ = 0;
    std::array<std::unique_ptr<TWideStringList1>, kRecordPartCount> dictionaries_;
    int indexEntrySize_ = 0;
    std::array<std::int64_t, datafile::kSectionCount> sectionSizes_{};
    std::array<std::int64_t, datafile::kSectionCount> sectionOffsets_{};
    std::array<std::uint8_t, kRecordPartCount> widths_{};
    std::array<int, kRecordPartCount> bitOffsets_{};
    // The largest stored value of each part: a text part's dictionary count (0 without a
    // dictionary), no limit for the numbers.
    std::array<std::uint32_t, kRecordPartCount> valueLimits_ = NumbersOnlyLimits();
    static std::array<std::uint32_t, kRecordPartCount> NumbersOnlyLimits();
    std::uint32_t phoneBase_ = 0;
    std::uint32_t recordCount_ = 0;
};

#pragma once
// One run of TPhoneCreator::SaveToFile over the collected entries: the dictionaries, the header,
// the list-mode sort and the file's sections in turn, with the writer's progress reports.
// Everything it builds lives here and goes with it, and each section is let go once written.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/dataprogress.h"
#include "engine/datafile/bitfields.h"
#include "engine/datafile/datafileformat.h"
#include "engine/records/textpool.h"
#include "engine/writer/dictionaryprogress.h"
#include "engine/writer/dictionarywriter.h"
#include "engine/writer/phoneentry.h"
#include "engine/writer/textranks.h"

class TWholeFile;

class TSaveRun {
public:
    using TTextPools = std::array<TTextPool, datafile::kDictionaryCount>;

    // The entries in slot order: number order in direct mode, list mode's current order.
    TSaveRun(std::vector<TPhoneEntry>& entries, const TTextPools& texts, std::uint16_t codePage,
             const TDataProgressEvent& report);

    // "Strings processing": the dictionaries built and laid out, the numbers' range found.
    void ProcessStrings();
    // The header: the widths, which the format must hold, and the sections' offsets.
    void BuildHeader(std::uint8_t digits, std::uint16_t codePage, std::uint16_t langId);
    // List mode, "Sorting by phone numbers": the entries put in the order of the records.
    void SortEntries(std::uint16_t langId);
    // The header, then "Filling data", "Saving strings" and the indexes, into `file`.
    void Write(TWholeFile& file);

    const QByteArray& Header() const { return header_; }
    // Texts cut and negative numbers stored as none.
    int CutCount() const { return cutCount_; }

private:
    std::uint32_t Count() const { return static_cast<std::uint32_t>(entries_.size()); }
    // Builds dictionary d in slot order; answers how many of its texts were cut.
    int BuildDictionary(int d);
    void TrackNumbers();
    std::uint32_t StoredNumber(std::int32_t number);
    void CheckLayout() const;
    void PlaceSections();
    std::uint32_t CheckedOffset(int section, std::int64_t offset) const;
    // The list-mode order of two entries, their texts by `ranks` (one per dictionary).
    int CompareEntries(const TPhoneEntry& a, const TPhoneEntry& b, std::vector<TTextRanks>& ranks) const;
    // The values an entry's record stores, the phone from the base.
    TRawRecord StoredValues(const TPhoneEntry& entry) const;
    void WriteRecords(TWholeFile& file);
    void WriteDictionaries(TWholeFile& file);
    void WriteIndex(TWholeFile& file, int stepText, const TKeyOrder& order);

    std::vector<TPhoneEntry>& entries_;
    const TTextPools& texts_;
    const TDataProgressEvent& report_;
    std::vector<TDictionaryWriter> dictionaries_;
    TDictionaryProgress<datafile::kDictionaryCount> dictionaryProgress_;
    std::uint32_t largestPhone_ = 0, phoneBase_ = 0;
    std::uint32_t largestBuilding_ = 0, largestFlat_ = 0;
    int cutCount_ = 0;
    TRecordLayout layout_;
    bool hasNameIndex_ = false, hasAddressIndex_ = false;
    std::array<std::uint32_t, datafile::kSectionCount> sectionOffsets_{};
    QByteArray header_;
};

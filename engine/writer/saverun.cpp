/*
 * Turns the collected entries into the sections of a directory file. ProcessStrings comes first:
 * it builds the dictionaries and finds the number ranges from which BuildHeader derives the field
 * widths, the record layout and the section offsets. SortEntries changes only the order of the
 * entries, so it must be done before Write, which packs them in their current order and takes
 * their positions as record numbers. Write relies on the layout and offsets fixed by then, so each
 * section must come out exactly as long as it was counted.
 */
#include "engine/writer/saverun.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <random>
#include <thread>

#include "engine/core/bytecodec.h"
#include "engine/core/errors.h"
#include "engine/core/muldiv.h"
#include "engine/language/resstrings.h"
#include "engine/platform/filewriter.h"
#include "engine/writer/indexsorter.h"
#include "engine/writer/listorder.h"
#include "engine/writer/progresssort.h"
#include "engine/writer/textranks.h"

using namespace datafile;

namespace {

// Step texts of SaveToFile.
constexpr int kStringsProcessing = 64386;
constexpr int kSortingByPhone = 64387;
constexpr int kSortingByName = 64388;
constexpr int kSortingByAddress = 64389;
constexpr int kFillingData = 64390;
constexpr int kSavingStrings = 64391;

// The records and index entries go to the file in pieces of about this size.
constexpr std::size_t kPieceBytes = 256 * 1024;

// Number of binary digits of `value` (0 for 0).
std::uint8_t BinaryDigits(std::uint32_t value) {
    std::uint8_t digits = 0;
    for (; value; value >>= 1) ++digits;
    return digits;
}

// An entry in the order of the list-mode sort, with its number at hand.
struct TWalkEntry {
    std::uint32_t phone;
    std::uint32_t entry;
};

}  // namespace

// Keeps references to the entries, the pools and the report callback, so all three must outlive
// the run.
TSaveRun::TSaveRun(std::vector<TPhoneEntry>& entries, const TTextPools& texts, std::uint16_t codePage,
                   const TDataProgressEvent& report)
    : entries_(entries), texts_(texts), report_(report) {
    // Dictionary d, pool d and section d belong to the same part; the loops below rely on this
    // shared index.
    for (int d = 0; d < kDictionaryCount; ++d) dictionaries_.emplace_back(codePage, texts_[d]);
}

void TSaveRun::ProcessStrings() {
    // The seven dictionaries do not depend on one another: each is built in slot order on a
    // thread of its own, while this thread tracks the numbers and reports the progress as the
    // workers come on.
    std::array<std::exception_ptr, kDictionaryCount> failures;
    // Each worker writes only its own element, so no lock is needed; cutCount_ itself is touched
    // by this thread alone.
    std::array<int, kDictionaryCount> cuts{};
    {
        // The end of this block joins the workers, also when TrackNumbers throws, so failures and
        // cuts are read only after every worker has ended.
        std::vector<std::jthread> workers;
        for (int d = 0; d < kDictionaryCount; ++d)
            workers.emplace_back([this, d, &failures, &cuts] {
                try {
                    cuts[d] = BuildDictionary(d);
                } catch (...) {
                    failures[d] = std::current_exception();
                    // Counts the failed dictionary as finished, so that TrackNumbers is not left
                    // waiting for a worker that has stopped.
                    dictionaryProgress_.Reached(d, Count());
                }
            });
        TrackNumbers();
    }
    // Only the first failure in dictionary order reaches the caller; any others are dropped.
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
    for (int cut : cuts) cutCount_ += cut;
}

int TSaveRun::BuildDictionary(int d) {
    TDictionaryWriter& dictionary = dictionaries_[d];
    const TRecordPart part = kDictionaryParts[d];
    int cuts = 0;
    // All workers read entries_ at the same time, so nothing may reorder or change the entries
    // until they are joined.
    for (std::uint32_t k = 0; k < Count(); ++k) {
        cuts += dictionary.Add(entries_[k].parts[part]);
        dictionaryProgress_.Reached(d, k + 1);
    }
    dictionary.Finish();
    return cuts;
}

void TSaveRun::TrackNumbers() {
    const QString step = ResStr(kStringsProcessing);
    std::uint32_t smallestPhone = 0;
    for (std::uint32_t k = 0; k < Count(); ++k) {
        // Paces the loop by the workers, so the percentage reported follows the dictionaries and
        // not this much quicker scan.
        dictionaryProgress_.AwaitAll(k);
        report_(step, MulDiv(k, 100, Count()));
        const TPhoneEntry& entry = entries_[k];
        const std::uint32_t phone = entry.Phone();
        largestPhone_ = std::max(largestPhone_, phone);
        // 0 stands for no phone and must not become the base: phones 0, 500 and 720 give base 500
        // and largest 720.
        if (phone != 0 && (smallestPhone == 0 || phone < smallestPhone)) smallestPhone = phone;
        largestBuilding_ = std::max(largestBuilding_, StoredNumber(entry.SignedNumber(rpBuilding)));
        largestFlat_ = std::max(largestFlat_, StoredNumber(entry.SignedNumber(rpFlat)));
    }
    phoneBase_ = largestPhone_ == 0 ? 0 : smallestPhone;
}

// Counts a cut at each call with a negative number, so it is called once per value; StoredValues,
// which runs repeatedly for the same entry, clamps without counting.
std::uint32_t TSaveRun::StoredNumber(std::int32_t number) {
    if (number >= 0) return static_cast<std::uint32_t>(number);
    ++cutCount_;
    return 0;
}

void TSaveRun::BuildHeader(std::uint8_t digits, std::uint16_t codePage, std::uint16_t langId) {
    std::array<std::uint8_t, kRecordPartCount> widths{};
    // The 1 added leaves 0 free for no phone. With base 500 and largest 720 the field must hold
    // 221, which takes 8 bits where 720 itself would take 10. The sum cannot wrap, as the base is
    // at least 1 whenever the largest phone is not 0.
    widths[rpPhone] = BinaryDigits(largestPhone_ - phoneBase_ + 1);
    for (int d = 0; d < kDictionaryCount; ++d)
        widths[kDictionaryParts[d]] = BinaryDigits(static_cast<std::uint32_t>(dictionaries_[d].EntryCount()));
    widths[rpBuilding] = BinaryDigits(largestBuilding_);
    widths[rpFlat] = BinaryDigits(largestFlat_);
    layout_ = TRecordLayout::FromWidths(widths);
    CheckLayout();
    // Both flags must be set before PlaceSections, which reserves room for an index only when its
    // flag is set.
    hasNameIndex_ = HasWidthAmong(widths, kNameParts);
    hasAddressIndex_ = HasWidthAmong(widths, kAddressParts);
    PlaceSections();

    // The bytes appended here must add up to kHeaderSize, because PlaceSections counts the records
    // from there.
    header_.clear();
    AppendU8(header_, kFormatNumber);
    for (std::uint8_t width : widths) AppendU8(header_, width);
    for (std::uint32_t offset : sectionOffsets_) AppendU32(header_, offset);
    AppendU32(header_, phoneBase_);
    AppendU32(header_, Count());
    AppendU16(header_, codePage);
    AppendU16(header_, langId);
    AppendU8(header_, digits);
    AppendU8(header_, kLayoutBitPacked);
}

void TSaveRun::CheckLayout() const {
    const int part = layout_.FirstFieldOutsideWindow();
    if (part < 0) return;
    // The message gives the largest value the width can hold, not the largest one present.
    const std::uint32_t largest = FieldMask(layout_.widths[part]);
    throw InvalidValueError(QString("the %1 needs %2 bits (values up to %3) at bit %4 of a record, "
                                    "which passes the %5-bit window the format reads it from")
                                .arg(PartName(TRecordPart(part)))
                                .arg(layout_.widths[part])
                                .arg(largest)
                                .arg(layout_.bitOffsets[part])
                                .arg(kFieldWindowBits));
}

// The sections follow the records in file order; an index that is not written keeps offset 0.
void TSaveRun::PlaceSections() {
    // Summed in 64 bits, so that a file too large is seen by CheckedOffset instead of wrapping to
    // a small offset.
    std::int64_t at = kHeaderSize + std::int64_t(layout_.recordSize) * Count();
    for (int d = 0; d < kDictionaryCount; ++d) {
        sectionOffsets_[d] = CheckedOffset(d, at);
        at += dictionaries_[d].SectionSize();
    }
    // One record number per entry, in the same byte width that WriteIndex uses: 300 entries take 2
    // bytes each, 600 in all.
    const std::int64_t indexSize = std::int64_t(BytesForValue(Count())) * Count();
    if (hasNameIndex_) {
        sectionOffsets_[kNameIndexSection] = CheckedOffset(kNameIndexSection, at);
        at += indexSize;
    }
    if (hasAddressIndex_) sectionOffsets_[kAddressIndexSection] = CheckedOffset(kAddressIndexSection, at);
}

// Only the start of a section must fit in 32 bits; the last section may run past that limit.
std::uint32_t TSaveRun::CheckedOffset(int section, std::int64_t offset) const {
    if (offset > 0xFFFFFFFFLL)
        throw InvalidValueError(QString("the %1 would start at %2, past the 4 GiB that the format's offsets reach")
                                    .arg(SectionName(section)).arg(offset));
    return static_cast<std::uint32_t>(offset);
}

// Must keep the same order as TPhoneItem::Compare. The ranks are not const because comparing
// counts its calls and may build the ranking on the way.
int TSaveRun::CompareEntries(const TPhoneEntry& a, const TPhoneEntry& b, std::vector<TTextRanks>& ranks) const {
    return CompareInListOrder(
        a, b,
        [](const TPhoneEntry& entry, TRecordPart part) {
            return part == rpPhone ? std::int64_t(entry.Phone()) : std::int64_t(entry.SignedNumber(part));
        },
        [&ranks](const TPhoneEntry& x, const TPhoneEntry& y, TRecordPart part) {
            return ranks[DictionarySection(part)].Compare(x.parts[part], y.parts[part]);
        });
}

void TSaveRun::SortEntries(std::uint16_t langId) {
    const QString step = ResStr(kSortingByPhone);
    report_(step, 0);
    // Must be set before the first text comparison, as the ranks are built and compared in this
    // language.
    ItemCompareLangId = langId;
    std::vector<TWalkEntry> walk(Count());
    for (std::uint32_t e = 0; e < Count(); ++e) walk[e] = {entries_[e].Phone(), e};
    // The seed is the clock and the sort is not stable, so entries that compare equal may come out
    // in a different order at each save.
    std::mt19937 random(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // With no entries, Count() - 1 would wrap and the slots drawn would lie outside the empty
    // vector.
    if (Count() > 0) {
        std::uniform_int_distribution<std::uint32_t> slot(0, Count() - 1);
        for (std::uint32_t n = 0; n < Count() / 2; ++n) std::swap(walk[slot(random)], walk[slot(random)]);
    }
    std::vector<TTextRanks> ranks;
    for (const TTextPool& texts : texts_) ranks.emplace_back(texts);
    long long calls = 0;
    ProgressQuickSort(
        walk,
        [this, &ranks](const TWalkEntry& a, const TWalkEntry& b) {
            // The number decides most comparisons without reaching the entries.
            if (a.phone != b.phone) return a.phone < b.phone ? -1 : 1;
            // The sort also compares the pivot with itself, which is answered here without looking
            // at the entry.
            return a.entry == b.entry ? 0 : CompareEntries(entries_[a.entry], entries_[b.entry], ranks);
        },
        [&] { report_(step, MulDiv(++calls, 200, Count())); });
    report_(step, 100);
    std::vector<std::uint32_t> sourceOf(Count());
    for (std::uint32_t r = 0; r < Count(); ++r) sourceOf[r] = walk[r].entry;
    // The swap gives the memory back before the entries are moved; clear() would keep it
    // allocated.
    std::vector<TWalkEntry>().swap(walk);
    // From here on entry r is record r. The dictionaries stay valid, since each entry carries its
    // text numbers with it.
    ArrangeEntries(entries_, sourceOf);
}

TRawRecord TSaveRun::StoredValues(const TPhoneEntry& entry) const {
    TRawRecord values;
    // With base 500, phone 500 is stored as 1 and 720 as 221, while 0 stays 0.
    values[rpPhone] = entry.Phone() == 0 ? 0 : entry.Phone() - phoneBase_ + 1;
    for (int d = 0; d < kDictionaryCount; ++d) {
        const TRecordPart part = kDictionaryParts[d];
        // Translates the text's number in the pool into the number the file's dictionary uses for
        // it.
        values[part] = dictionaries_[d].StoredValue(entry.parts[part]);
    }
    values[rpBuilding] = std::uint32_t(std::max(entry.SignedNumber(rpBuilding), 0));
    values[rpFlat] = std::uint32_t(std::max(entry.SignedNumber(rpFlat), 0));
    return values;
}

// The order of the calls must match PlaceSections, as the header written first already holds the
// offsets.
void TSaveRun::Write(TWholeFile& file) {
    file.Write(header_);
    WriteRecords(file);
    WriteDictionaries(file);
    if (hasNameIndex_) WriteIndex(file, kSortingByName, KeyPartOrder[1]);
    if (hasAddressIndex_) WriteIndex(file, kSortingByAddress, KeyPartOrder[2]);
}

void TSaveRun::WriteRecords(TWholeFile& file) {
    const QString step = ResStr(kFillingData);
    const auto recordSize = static_cast<std::size_t>(layout_.recordSize);
    // At least one record goes into a piece, or the loop would not advance; records of 20 bytes go
    // 13107 to a piece.
    const std::uint32_t perPiece = static_cast<std::uint32_t>(std::max<std::size_t>(1, kPieceBytes / recordSize));
    QByteArray piece;
    for (std::uint32_t first = 0; first < Count(); first += perPiece) {
        const std::uint32_t end = first + std::min(perPiece, Count() - first);
        // Clears whatever the previous piece left, so bits that no field covers are written as 0.
        piece.fill('\0', qsizetype((end - first) * recordSize));
        for (std::uint32_t r = first; r < end; ++r) {
            report_(step, MulDiv(r, 100, Count()));
            const TRawRecord values = StoredValues(entries_[r]);
            auto* record = reinterpret_cast<std::uint8_t*>(piece.data()) + (r - first) * recordSize;
            for (int p = 0; p < kRecordPartCount; ++p)
                WriteBitField(record, layout_.recordSize, layout_.bitOffsets[p], layout_.widths[p], values[p]);
        }
        file.Write(piece);
    }
}

void TSaveRun::WriteDictionaries(TWholeFile& file) {
    const QString step = ResStr(kSavingStrings);
    for (int d = 0; d < kDictionaryCount; ++d) {
        report_(step, d * 100 / kDictionaryCount);
        file.Write(dictionaries_[d].TakeSection());
    }
    report_(step, 100);
}

void TSaveRun::WriteIndex(TWholeFile& file, int stepText, const TKeyOrder& order) {
    const QString step = ResStr(stepText);
    report_(step, 0);
    long long calls = 0;
    // Sorts record numbers by the values the records store, not by the texts themselves, so the
    // entries must already be in their final order.
    const std::vector<std::uint32_t> numbers = SortIndex(
        Count(), [this](std::uint32_t r) { return StoredValues(entries_[r]); }, layout_, order,
        [&] { report_(step, MulDiv(++calls, 200, Count())); });
    report_(step, 100);
    const int entrySize = BytesForValue(Count());
    // Reckoned at 4 bytes a number, which makes 65536 numbers a piece; with 2-byte entries a piece
    // is only 128 KiB.
    constexpr std::size_t kNumbersPerPiece = kPieceBytes / sizeof(std::uint32_t);
    QByteArray piece;
    for (std::size_t first = 0; first < numbers.size(); first += kNumbersPerPiece) {
        piece.clear();
        const std::size_t end = std::min(numbers.size(), first + kNumbersPerPiece);
        for (std::size_t n = first; n < end; ++n) AppendUN(piece, numbers[n], entrySize);
        file.Write(piece);
    }
}

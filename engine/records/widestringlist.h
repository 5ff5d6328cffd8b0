#pragma once
// TWideStringList1: a list of wide texts that can keep itself sorted, ordered by the UTF-16 code
// units of the texts, upper-cased first unless the list is case-sensitive. This is the order of
// every dictionary of a directory file; it does not depend on any locale. The texts lie one after
// the other in one array of code units with a table of starts: a dictionary of a directory costs
// little more than its bytes in the file. The upper-cased form of a text (its key) is never kept:
// a look-up upper-cases only the entries it probes, so that the first search on a file just
// opened costs no more than the next one. A sorted list samples the leading units of every few
// keys as look-ups first probe them. The texts of a dictionary in an 8-bit code page may be kept
// as their bytes, a unit each, and decoded when read.

#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>
#include <compare>
#include <cstdint>
#include <vector>

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TWideStringList1 {
public:
    // Room for the key of one entry (KeyInto): a dictionary's texts hold at most 255 units.
    using TKeyBuffer = QVarLengthArray<char16_t, 256>;

    // The list's comparison of two texts: negative, 0 or positive.
    int Compare(const QString& a, const QString& b) const;

    int Count() const { return static_cast<int>(starts_.size()) - 1; }
    QString Strings(int index) const;
    // The form of entry `index` that the comparison sees (upper-cased unless case-sensitive).
    QString Key(int index) const;
    // The same formed in `buffer`, or the text itself in a case-sensitive list: valid while the
    // list and the buffer are unchanged.
    QStringView KeyInto(int index, TKeyBuffer& buffer) const;
    // Whether the key of entry `index` starts with the units of `key`, told without forming it.
    bool KeyStartsWith(int index, QStringView key) const;
    // The first entry of from .. end - 1 whose key holds at least `least` units and ends with the
    // units of `tail`, or `end` when none does. Told without forming the keys.
    int NextKeyEndingWith(int from, int end, QStringView tail, qsizetype least) const;
    // The form of any text that the comparison sees.
    QString KeyOf(const QString& text) const;

    // Unsorted: appends. Sorted: inserts at its place; an equal entry already there makes
    // dupIgnore answer that entry's position without adding, dupError throw InvalidValueError.
    // Answers the position of the text.
    int Add(const QString& text);
    // Binary search of a sorted list: true when an equal entry exists; `index` is the position of
    // the first entry not less than `text`.
    bool Find(const QString& text, int& index) const;
    // Binary search by an already formed key (see KeyOf).
    bool FindKey(QStringView key, int& index) const;
    // The first position whose entry is not above the one before it, or -1 when every entry is
    // strictly above its predecessor.
    int FirstOutOfOrder() const;

    bool Sorted() const { return sorted_; }
    // Turning sorting on sorts the entries (stably, so an ordered list keeps its order).
    void SetSorted(bool sorted);
    bool CaseSensitive() const { return caseSensitive_; }
    // Only on an empty list: changes the comparison.
    void SetCaseSensitive(bool caseSensitive);
    // Only on an empty list that ignores case: the texts that AddBytes appends are kept as bytes
    // of an 8-bit code page, byte b standing for `units`[b] (256 units).
    void SetByteUnits(const QString& units);
    // Only on an unsorted list after SetByteUnits: appends the text of these bytes.
    void AddBytes(QByteArrayView bytes);
    TDuplicates Duplicates = dupIgnore;

    void Clear();
    // Room for `count` entries of `units` code units in all.
    void Reserve(int count, std::size_t units);

private:
    // Entries per sampled key of a sorted list.
    static constexpr int kSampleStep = 8;
    // The first eight code units of a key, the first in the highest bits of `high`, missing units
    // as 0: a key above another never has smaller leading units. All zero in a slot of the
    // sample not formed yet.
    struct TLeadingUnits {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        auto operator<=>(const TLeadingUnits&) const = default;
    };
    static TLeadingUnits LeadingUnits(QStringView key);
    // How many leading units, none of them 0, two keys surely share.
    static std::size_t SharedUnits(const TLeadingUnits& a, const TLeadingUnits& b);
    QStringView EntryOf(int index) const {
        const std::uint32_t start = starts_[static_cast<std::size_t>(index)];
        return QStringView(textUnits_.data() + start, starts_[static_cast<std::size_t>(index) + 1] - start);
    }
    // Code unit `unit` of the texts, whether they are kept as units or as bytes.
    QChar TextUnit(std::size_t unit) const {
        return byteUnits_.isEmpty() ? QChar(textUnits_[unit]) : byteUnits_[static_cast<std::uint8_t>(textBytes_[unit])];
    }
    // Turns texts kept as bytes into units, before a change that inserts or moves texts.
    void KeepTextsAsUnits();
    // Inserts the text as entry `index`.
    void Insert(int index, QStringView text);

    // Calls `visit` with the function that gives unit u of the stored texts as the comparison
    // sees it, the one of this list's kind (case-sensitive, units, bytes).
    template <class Visit>
    decltype(auto) WithKeyUnits(Visit visit) const;
    // Whether the key units from `from` on are those of `key`; the entry holds them.
    bool KeyUnitsAre(std::size_t from, QStringView key) const;
    // FindKey's binary search over the entries low .. high - 1, whose keys and `key` all begin
    // with the same `shared` units.
    template <class KeyUnit>
    bool FindIn(int low, int high, QStringView key, std::size_t shared, const KeyUnit& keyUnit, int& index) const;

    // Slot `slot` of the sample (the leading units of key slot * kSampleStep), formed on first
    // use, and the first slot from `from` on for which `below` does not hold, as a binary search
    // finds it over a sample in which it holds for the slots before some slot and for none after.
    TLeadingUnits SampleAt(std::size_t slot) const {
        const TLeadingUnits& units = sample_[slot];
        // A key whose leading units are all 0 is formed again each time, to the same units.
        return units == TLeadingUnits{} ? FormSample(slot) : units;
    }
    TLeadingUnits FormSample(std::size_t slot) const;
    template <class Below>
    std::size_t FirstSampleNot(std::size_t from, Below below) const;
    // The sample's slots of the entries from `index` on are formed anew when next read.
    void ForgetSampleFrom(int index);

    // Entry i: the units starts_[i] .. starts_[i + 1] - 1 of textUnits_.
    std::vector<char16_t> textUnits_;
    // With byteUnits_ given, the texts' units are the bytes of textBytes_ through that table, and
    // textUnits_ is empty; byteKeys_ holds the 256 units upper-cased.
    QString byteUnits_;
    QString byteKeys_;
    std::vector<char> textBytes_;
    std::vector<std::uint32_t> starts_{0};
    // The leading code units of every kSampleStep-th key of a sorted list: a binary search first
    // looks at this small array, in cache, and then at the few keys around its place. Its slots
    // are made on a look-up's first need and formed as they are probed, by the const readers
    // above; a list is read by one thread at a time.
    mutable std::vector<TLeadingUnits> sample_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
};

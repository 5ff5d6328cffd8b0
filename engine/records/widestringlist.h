#pragma once
// TWideStringList1: a list of wide texts that can keep itself sorted, ordered by the UTF-16 code
// units of the texts, upper-cased first unless the list is case-sensitive. This is the order of
// every dictionary of a directory file; it does not depend on any locale. The texts and their
// upper-cased keys lie one after the other in two arrays of code units (upper-casing keeps the
// length, so one table of starts serves both): a dictionary of a directory costs little more than
// its bytes in the file. Texts appended to an unsorted list get their keys, and a sorted list its
// sample of keys, only when a key is first asked for: a list that is only read by position (the
// lookup lists, an export) never holds them. The texts of a dictionary in an 8-bit code page may
// be kept as their bytes, a unit each, and decoded when read.

#include <QByteArrayView>
#include <QString>
#include <compare>
#include <cstdint>
#include <vector>

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TWideStringList1 {
public:
    // The list's comparison of two texts: negative, 0 or positive.
    int Compare(const QString& a, const QString& b) const;

    int Count() const { return static_cast<int>(starts_.size()) - 1; }
    QString Strings(int index) const;
    // The form of entry `index` that the comparison sees (upper-cased unless case-sensitive),
    // valid until the list changes.
    QStringView Key(int index) const {
        if (!keysFormed_) FormKeys();
        return KeyAt(index);
    }
    // The form of any text that the comparison sees.
    QString KeyOf(const QString& text) const;

    // Unsorted: appends. Sorted: inserts at its place; an equal entry already there makes
    // dupIgnore answer that entry's position without adding, dupError throw InvalidValueError.
    // Answers the position of the text.
    int Add(const QString& text);
    // Binary search of a sorted list: true when an equal entry exists; `index` is the position of
    // the first entry not less than `text`.
    bool Find(const QString& text, int& index) const;
    // Binary search by an already formed key (see Key).
    bool FindKey(QStringView key, int& index) const;
    // The first position whose entry is not above the one before it, or -1 when every entry is
    // strictly above its predecessor. Forms no keys.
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
    // as 0: a key above another never has smaller leading units.
    struct TLeadingUnits {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        auto operator<=>(const TLeadingUnits&) const = default;
    };
    static TLeadingUnits LeadingUnits(QStringView key);
    QStringView EntryOf(const std::vector<char16_t>& units, int index) const {
        const std::uint32_t start = starts_[static_cast<std::size_t>(index)];
        return QStringView(units.data() + start, starts_[static_cast<std::size_t>(index) + 1] - start);
    }
    QStringView KeyAt(int index) const { return EntryOf(caseSensitive_ ? textUnits_ : keyUnits_, index); }
    // Code unit `unit` of the texts, whether they are kept as units or as bytes.
    QChar TextUnit(std::size_t unit) const {
        return byteUnits_.isEmpty() ? QChar(textUnits_[unit]) : byteUnits_[static_cast<std::uint8_t>(textBytes_[unit])];
    }
    std::size_t TextUnitCount() const { return byteUnits_.isEmpty() ? textUnits_.size() : textBytes_.size(); }
    // Turns texts kept as bytes into units, before a change that inserts or moves texts.
    void KeepTextsAsUnits();
    // Inserts the text as entry `index`, with its key when the keys are formed; an entry before
    // the end goes only into a list whose keys are formed.
    void Insert(int index, QStringView text);
    // Forms the keys of the texts appended since the keys were last formed, and the sample of a
    // sorted list.
    void FormKeys() const;

    // Samples every kSampleStep-th key of a sorted list from key `from` on (the keys before it
    // are sampled already), or drops the sample of an unsorted one. Only with the keys formed.
    void Resample(std::size_t from) const;

    // Entry i: the units starts_[i] .. starts_[i + 1] - 1 of textUnits_, its key the same units of
    // keyUnits_ (empty in a case-sensitive list, whose keys are the texts). While keysFormed_ is
    // false, keyUnits_ holds the keys of the first texts only and the sample is not taken.
    std::vector<char16_t> textUnits_;
    // With byteUnits_ given, the texts' units are the bytes of textBytes_ through that table, and
    // textUnits_ is empty.
    QString byteUnits_;
    std::vector<char> textBytes_;
    mutable std::vector<char16_t> keyUnits_;
    std::vector<std::uint32_t> starts_{0};
    // The leading code units of every kSampleStep-th key: a binary search first looks at this
    // small array, in cache, and then at the few keys around its place.
    mutable std::vector<TLeadingUnits> sample_;
    // Formed on first use by the const readers above; a list is read by one thread at a time.
    mutable bool keysFormed_ = true;
    bool sorted_ = false;
    bool caseSensitive_ = false;
};

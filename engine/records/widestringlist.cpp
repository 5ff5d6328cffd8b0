/*
 * Keeps texts end to end in one array, either as UTF-16 units or as bytes that a table of 256
 * units turns into text, with starts_ marking where each begins. Comparison goes by keys, the
 * texts themselves or their upper case, which are made unit by unit when needed. A sorted list is
 * searched in two steps: a sample of leading units narrows the range, then a binary search
 * compares keys. Inserting a text drops the sample from that place on, and Add first turns a byte
 * list into units.
 */
#include "engine/records/widestringlist.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/errors.h"
#include "engine/platform/textcase.h"
#include "engine/records/records.h"

// Packs the first eight units, the first in the highest bits, so that comparing high and then low
// as numbers orders keys as their units do. "AB" gives high = 0x0041004200000000 and low = 0.
TWideStringList1::TLeadingUnits TWideStringList1::LeadingUnits(QStringView key) {
    const auto unit = [&key](qsizetype i) -> std::uint64_t { return i < key.size() ? key[i].unicode() : 0u; };
    TLeadingUnits units;
    for (qsizetype i = 0; i < 4; ++i) {
        units.high = units.high << 16 | unit(i);
        units.low = units.low << 16 | unit(i + 4);
    }
    return units;
}

// For "IVANOV" and "IVANENKO" the high halves agree in four units and the low ones differ at once,
// O against E, so the result is 4; 8 is the most.
std::size_t TWideStringList1::SharedUnits(const TLeadingUnits& a, const TLeadingUnits& b) {
    // A unit 0 may stand for no unit.
    std::size_t shared = 0;
    for (const auto& [x, y] : {std::pair(a.high, b.high), std::pair(a.low, b.low)}) {
        for (int shift = 48; shift >= 0; shift -= 16, ++shared) {
            const std::uint64_t unit = x >> shift & 0xFFFF;
            if (unit == 0 || unit != (y >> shift & 0xFFFF)) return shared;
        }
    }
    return shared;
}

int TWideStringList1::Compare(const QString& a, const QString& b) const {
    return CompareOrdinal(KeyOf(a), KeyOf(b));
}

QString TWideStringList1::KeyOf(const QString& text) const {
    return caseSensitive_ ? text : WideUpperCase(text);
}

QString TWideStringList1::Strings(int index) const {
    if (byteUnits_.isEmpty()) return EntryOf(index).toString();
    const std::uint32_t start = starts_[static_cast<std::size_t>(index)];
    QString text(starts_[static_cast<std::size_t>(index) + 1] - start, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) text[i] = TextUnit(start + static_cast<std::size_t>(i));
    return text;
}

QString TWideStringList1::Key(int index) const {
    TKeyBuffer buffer;
    // The view may point into the local buffer, so it is copied before the buffer goes.
    return KeyInto(index, buffer).toString();
}

namespace {

// The units of the stored texts as the comparison sees them, one at a time: as they are, upper-
// cased, or the upper-cased units of bytes.
struct TTextUnits {
    const char16_t* units;
    char16_t operator()(std::size_t unit) const { return units[unit]; }
};

struct TUpperTextUnits {
    const char16_t* units;
    TWideUpper upper;
    char16_t operator()(std::size_t unit) const { return upper(units[unit]); }
};

struct TByteKeyUnits {
    const char* bytes;
    const char16_t* keys;  // of the 256 bytes
    // A plain char may be signed; without the cast, byte 0xC0 could index the table at -64.
    char16_t operator()(std::size_t unit) const { return keys[static_cast<std::uint8_t>(bytes[unit])]; }
};

// The sign of CompareOrdinal between the key units from .. to - 1 and `key`, whose first `shared`
// units are known to be equal.
template <class KeyUnit>
int CompareKey(std::size_t from, std::size_t to, QStringView key, std::size_t shared, const KeyUnit& keyUnit) {
    const std::size_t length = to - from, wanted = static_cast<std::size_t>(key.size());
    const std::size_t common = std::min(length, wanted);
    for (std::size_t i = shared; i < common; ++i) {
        const char16_t unit = keyUnit(from + i), other = key[static_cast<qsizetype>(i)].unicode();
        if (unit != other) return unit < other ? -1 : 1;
    }
    return length < wanted ? -1 : length > wanted ? 1 : 0;
}

// Whether the key units from `from` on are those of `key`.
template <class KeyUnit>
bool UnitsAre(const KeyUnit& keyUnit, std::size_t from, QStringView key) {
    // Lengths are not checked here: the caller makes sure the entry holds enough units, or the
    // reading would run on into the next entry.
    for (qsizetype i = 0; i < key.size(); ++i)
        if (keyUnit(from + static_cast<std::size_t>(i)) != key[i].unicode()) return false;
    return true;
}

}  // namespace

template <class Visit>
decltype(auto) TWideStringList1::WithKeyUnits(Visit visit) const {
    // The form of the texts is chosen once for a whole loop and not for each unit. This branch
    // reads textUnits_ without a look at byteUnits_, which holds because SetCaseSensitive and
    // SetByteUnits keep a case-sensitive list from having byte texts.
    if (caseSensitive_) return visit(TTextUnits{textUnits_.data()});
    if (byteUnits_.isEmpty()) return visit(TUpperTextUnits{textUnits_.data(), {}});
    return visit(TByteKeyUnits{textBytes_.data(), reinterpret_cast<const char16_t*>(byteKeys_.constData())});
}

QStringView TWideStringList1::KeyInto(int index, TKeyBuffer& buffer) const {
    // The result views the list itself here and the buffer below, so it lasts only until that one
    // changes.
    if (caseSensitive_) return EntryOf(index);
    const std::uint32_t start = starts_[static_cast<std::size_t>(index)];
    buffer.resize(starts_[static_cast<std::size_t>(index) + 1] - start);
    WithKeyUnits([&](const auto& keyUnit) {
        for (qsizetype i = 0; i < buffer.size(); ++i) buffer[i] = keyUnit(start + static_cast<std::size_t>(i));
    });
    return QStringView(buffer.data(), buffer.size());
}

bool TWideStringList1::KeyStartsWith(int index, QStringView key) const {
    const std::uint32_t start = starts_[static_cast<std::size_t>(index)];
    return starts_[static_cast<std::size_t>(index) + 1] - start >= key.size() && KeyUnitsAre(start, key);
}

int TWideStringList1::NextKeyEndingWith(int from, int end, QStringView tail, qsizetype least) const {
    // An entry must hold the whole tail, or the comparison would begin in the entry before it. For
    // units 10 to 13, a tail of 2 and least = 3, the length 4 suffices and units 12 and 13 are
    // compared.
    const auto shortest = static_cast<std::size_t>(std::max(least, tail.size()));
    return WithKeyUnits([&](const auto& keyUnit) {
        int entry = from;
        for (; entry < end; ++entry) {
            const std::uint32_t after = starts_[static_cast<std::size_t>(entry) + 1];
            if (after - starts_[static_cast<std::size_t>(entry)] >= shortest &&
                UnitsAre(keyUnit, after - tail.size(), tail))
                break;
        }
        return entry;
    });
}

bool TWideStringList1::KeyUnitsAre(std::size_t from, QStringView key) const {
    return WithKeyUnits([&](const auto& keyUnit) { return UnitsAre(keyUnit, from, key); });
}

int TWideStringList1::Add(const QString& text) {
    KeepTextsAsUnits();
    if (!sorted_) {
        Insert(Count(), text);
        return Count() - 1;
    }
    int index = 0;
    // FindKey sets the index also when the key is absent, to the place that keeps the order. With
    // dupAccept an equal text goes in before those already there.
    if (FindKey(KeyOf(text), index) && Duplicates != dupAccept) {
        if (Duplicates == dupError)
            throw InvalidValueError(QString("the list already holds \"%1\"").arg(text));
        return index;
    }
    Insert(index, text);
    return index;
}

void TWideStringList1::AddBytes(QByteArrayView bytes) {
    if (byteUnits_.isEmpty() || sorted_)
        throw InvalidValueError("texts are added as bytes only to an unsorted list that keeps them so");
    textBytes_.insert(textBytes_.end(), bytes.begin(), bytes.end());
    starts_.push_back(static_cast<std::uint32_t>(textBytes_.size()));
}

void TWideStringList1::KeepTextsAsUnits() {
    if (byteUnits_.isEmpty()) return;
    textUnits_.resize(textBytes_.size());
    // One byte becomes one unit, so starts_ stays right. The bytes and their table are dropped
    // only after this loop has read them.
    for (std::size_t unit = 0; unit < textUnits_.size(); ++unit) textUnits_[unit] = TextUnit(unit).unicode();
    byteUnits_.clear();
    byteKeys_.clear();
    textBytes_ = {};
}

void TWideStringList1::Insert(int index, QStringView text) {
    const auto at = static_cast<std::size_t>(index);
    const std::uint32_t start = starts_[at];
    const auto length = static_cast<std::uint32_t>(text.size());
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    // `text` must not view this list's own textUnits_: a vector cannot insert a range of itself.
    textUnits_.insert(textUnits_.begin() + start, units, units + length);
    // The entries from `index` on move up by the text's length.
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(at) + 1, start + length);
    // With starts {0, 3, 5}, 2 units put in at index 1 give {0, 3, 5, 5} and, after this loop, {0,
    // 3, 5, 7}.
    for (std::size_t i = at + 2; i < starts_.size(); ++i) starts_[i] += length;
    ForgetSampleFrom(index);
}

bool TWideStringList1::Find(const QString& text, int& index) const {
    return FindKey(KeyOf(text), index);
}

// Slot s stands for entry s * kSampleStep. Const searches write the sample too, so threads that
// search one list must take turns.
TWideStringList1::TLeadingUnits TWideStringList1::FormSample(std::size_t slot) const {
    TKeyBuffer buffer;
    return sample_[slot] = LeadingUnits(KeyInto(static_cast<int>(slot) * kSampleStep, buffer));
}

template <class Below>
std::size_t TWideStringList1::FirstSampleNot(std::size_t from, Below below) const {
    // `below` must hold for a first stretch of the sample and fail from there on; if it holds
    // throughout, the result is the sample's size.
    std::size_t low = from, high = sample_.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (below(SampleAt(middle)))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void TWideStringList1::ForgetSampleFrom(int index) {
    // Slots of entries before `index` stay. If the step were 16, index 20 would keep slots 0 and
    // 1, for entries 0 and 16, and index 16 slot 0 alone.
    const auto kept = (static_cast<std::size_t>(index) + kSampleStep - 1) / kSampleStep;
    if (kept < sample_.size()) sample_.resize(kept);
}

bool TWideStringList1::FindKey(QStringView key, int& index) const {
    int low = 0, high = Count();
    std::size_t shared = 0;
    // The sampled keys below the key's leading units are below the key, those above them above
    // it: the key's place lies between the last of the first kind and the first of the second.
    if (sorted_) {
        sample_.resize((static_cast<std::size_t>(Count()) + kSampleStep - 1) / kSampleStep);
        const TLeadingUnits units = LeadingUnits(key);
        const std::size_t below = FirstSampleNot(0, [&units](const TLeadingUnits& s) { return s < units; });
        // Sampled keys that share the leading units are rare, but a list may hold many.
        const std::size_t above =
            below < sample_.size() && SampleAt(below) == units
                ? FirstSampleNot(below, [&units](const TLeadingUnits& s) { return s <= units; })
                : below;
        // If the step were 16, below = 3 and above = 5 would leave entries 32 to 79 to search,
        // with 80 as the answer when all of them are below the key.
        if (below > 0) low = static_cast<int>(below - 1) * kSampleStep;
        if (above < sample_.size()) high = static_cast<int>(above) * kSampleStep;
        // Every key between two keys that begin alike begins so too, the key sought among them.
        if (below > 0 && above < sample_.size()) shared = SharedUnits(SampleAt(below - 1), SampleAt(above));
    }
    return WithKeyUnits([&](const auto& keyUnit) { return FindIn(low, high, key, shared, keyUnit, index); });
}

template <class KeyUnit>
bool TWideStringList1::FindIn(int low, int high, QStringView key, std::size_t shared, const KeyUnit& keyUnit,
                              int& index) const {
    const auto compare = [&](int entry) {
        return CompareKey(starts_[static_cast<std::size_t>(entry)], starts_[static_cast<std::size_t>(entry) + 1], key,
                          shared, keyUnit);
    };
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (compare(middle) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    // Among equal keys this is the first; when none is equal, it is where the key would go,
    // Count() for one above all.
    index = low;
    return low < Count() && compare(low) == 0;
}

int TWideStringList1::FirstOutOfOrder() const {
    // Each entry's key is made in turn in one of two buffers.
    TKeyBuffer buffers[2];
    // Equal neighbours count as out of order too, so -1 means strictly ascending keys or fewer
    // than two entries.
    for (int i = 1; i < Count(); ++i)
        if (CompareOrdinal(KeyInto(i - 1, buffers[0]), KeyInto(i, buffers[1])) >= 0) return i;
    return -1;
}

void TWideStringList1::SetSorted(bool sorted) {
    if (sorted && !sorted_ && FirstOutOfOrder() >= 0) {
        KeepTextsAsUnits();
        std::vector<int> order(static_cast<std::size_t>(Count()));
        std::iota(order.begin(), order.end(), 0);
        // Only indexes are sorted; stability keeps texts with equal keys, such as "Ivan" and
        // "IVAN" when case is ignored, in the order they had.
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            TKeyBuffer keys[2];
            return CompareOrdinal(KeyInto(a, keys[0]), KeyInto(b, keys[1])) < 0;
        });
        TWideStringList1 sortedList;
        sortedList.Reserve(Count(), textUnits_.size());
        for (int i : order) sortedList.Insert(sortedList.Count(), EntryOf(i));
        textUnits_ = std::move(sortedList.textUnits_);
        starts_ = std::move(sortedList.starts_);
    }
    sorted_ = sorted;
    textUnits_.shrink_to_fit();
    textBytes_.shrink_to_fit();
    starts_.shrink_to_fit();
    sample_.clear();
}

void TWideStringList1::SetCaseSensitive(bool caseSensitive) {
    if (Count() > 0 || (caseSensitive && !byteUnits_.isEmpty()))
        throw InvalidValueError("the comparison of a list cannot change while it holds texts or keeps them as bytes");
    caseSensitive_ = caseSensitive;
}

void TWideStringList1::Clear() {
    textUnits_.clear();
    byteUnits_.clear();
    byteKeys_.clear();
    textBytes_.clear();
    // The single 0 is the start of the first text to come, which Insert reads even in an empty
    // list. The byte form is given up here, while the sorted state and the comparison stay.
    starts_.assign(1, 0);
    sample_.clear();
}

void TWideStringList1::Reserve(int count, std::size_t units) {
    starts_.reserve(static_cast<std::size_t>(count) + 1);
    // `units` counts bytes once SetByteUnits has been called, so that call belongs before this
    // one.
    if (byteUnits_.isEmpty())
        textUnits_.reserve(units);
    else
        textBytes_.reserve(units);
}

void TWideStringList1::SetByteUnits(const QString& units) {
    if (Count() > 0 || caseSensitive_ || units.size() != 256)
        throw InvalidValueError("only an empty list that ignores case keeps its texts as bytes, through 256 units");
    // A non-empty byteUnits_ marks a byte list throughout; 256 units give every byte value an
    // entry.
    byteUnits_ = units;
    byteKeys_ = WideUpperCase(units);
}

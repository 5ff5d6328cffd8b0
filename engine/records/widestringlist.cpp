#include "engine/records/widestringlist.h"

#include <QVarLengthArray>
#include <algorithm>
#include <numeric>

#include "engine/core/errors.h"
#include "engine/platform/textcase.h"
#include "engine/records/records.h"

namespace {

bool KeyBelow(QStringView entry, QStringView wanted) { return CompareOrdinal(entry, wanted) < 0; }

}  // namespace

TWideStringList1::TLeadingUnits TWideStringList1::LeadingUnits(QStringView key) {
    const auto unit = [&key](qsizetype i) -> std::uint64_t { return i < key.size() ? key[i].unicode() : 0u; };
    TLeadingUnits units;
    for (qsizetype i = 0; i < 4; ++i) {
        units.high = units.high << 16 | unit(i);
        units.low = units.low << 16 | unit(i + 4);
    }
    return units;
}

int TWideStringList1::Compare(const QString& a, const QString& b) const {
    return CompareOrdinal(KeyOf(a), KeyOf(b));
}

QString TWideStringList1::KeyOf(const QString& text) const {
    return caseSensitive_ ? text : WideUpperCase(text);
}

QString TWideStringList1::Strings(int index) const {
    if (byteUnits_.isEmpty()) return EntryOf(textUnits_, index).toString();
    const std::uint32_t start = starts_[static_cast<std::size_t>(index)];
    QString text(starts_[static_cast<std::size_t>(index) + 1] - start, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) text[i] = TextUnit(start + static_cast<std::size_t>(i));
    return text;
}

int TWideStringList1::Add(const QString& text) {
    KeepTextsAsUnits();
    if (!sorted_) {
        keysFormed_ = false;
        Insert(Count(), text);
        return Count() - 1;
    }
    const QString key = KeyOf(text);
    int index = 0;
    if (FindKey(key, index) && Duplicates != dupAccept) {
        if (Duplicates == dupError)
            throw InvalidValueError(QString("the list already holds \"%1\"").arg(text));
        return index;
    }
    Insert(index, text);
    Resample(static_cast<std::size_t>(index));
    return index;
}

void TWideStringList1::AddBytes(QByteArrayView bytes) {
    if (byteUnits_.isEmpty() || sorted_)
        throw InvalidValueError("texts are added as bytes only to an unsorted list that keeps them so");
    keysFormed_ = false;
    textBytes_.insert(textBytes_.end(), bytes.begin(), bytes.end());
    starts_.push_back(static_cast<std::uint32_t>(textBytes_.size()));
}

void TWideStringList1::KeepTextsAsUnits() {
    if (byteUnits_.isEmpty()) return;
    textUnits_.resize(textBytes_.size());
    for (std::size_t unit = 0; unit < textUnits_.size(); ++unit) textUnits_[unit] = TextUnit(unit).unicode();
    byteUnits_.clear();
    textBytes_ = {};
}

void TWideStringList1::Insert(int index, QStringView text) {
    const auto at = static_cast<std::size_t>(index);
    const std::uint32_t start = starts_[at];
    const auto length = static_cast<std::uint32_t>(text.size());
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    textUnits_.insert(textUnits_.begin() + start, units, units + length);
    // The key as KeyOf forms it, unit by unit.
    if (keysFormed_ && !caseSensitive_) {
        keyUnits_.insert(keyUnits_.begin() + start, length, u'\0');
        for (std::uint32_t i = 0; i < length; ++i) keyUnits_[start + i] = WideUpperChar(text[i]).unicode();
    }
    // The entries from `index` on move up by the text's length.
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(at) + 1, start + length);
    for (std::size_t i = at + 2; i < starts_.size(); ++i) starts_[i] += length;
}

void TWideStringList1::FormKeys() const {
    if (!caseSensitive_) {
        std::size_t unit = keyUnits_.size();
        keyUnits_.resize(TextUnitCount());
        if (byteUnits_.isEmpty()) {
            WideUpperUnits(textUnits_.data() + unit, textUnits_.size() - unit, keyUnits_.data() + unit);
        } else {
            // Bytes through the code page's units upper-cased once.
            char16_t upper[256];
            WideUpperUnits(reinterpret_cast<const char16_t*>(byteUnits_.utf16()), 256, upper);
            for (; unit < keyUnits_.size(); ++unit) keyUnits_[unit] = upper[static_cast<std::uint8_t>(textBytes_[unit])];
        }
    }
    keysFormed_ = true;
    Resample(0);
}

bool TWideStringList1::Find(const QString& text, int& index) const {
    return FindKey(KeyOf(text), index);
}

bool TWideStringList1::FindKey(QStringView key, int& index) const {
    // The sampled keys below the key's leading units are below the key, those above them above
    // it: the key's place lies between the last of the first kind and the first of the second.
    if (!keysFormed_) FormKeys();
    int low = 0, high = Count();
    if (!sample_.empty()) {
        const TLeadingUnits units = LeadingUnits(key);
        const auto below = std::lower_bound(sample_.begin(), sample_.end(), units);
        // Sampled keys that share the leading units are rare, but a list may hold many.
        const auto above =
            below != sample_.end() && *below == units ? std::upper_bound(below, sample_.end(), units) : below;
        if (below != sample_.begin()) low = static_cast<int>(below - sample_.begin() - 1) * kSampleStep;
        if (above != sample_.end()) high = static_cast<int>(above - sample_.begin()) * kSampleStep;
    }
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (KeyBelow(KeyAt(middle), key))
            low = middle + 1;
        else
            high = middle;
    }
    index = low;
    return low < Count() && CompareOrdinal(KeyAt(low), key) == 0;
}

int TWideStringList1::FirstOutOfOrder() const {
    if (Count() < 2) return -1;
    // Without formed keys, each entry's key is made in turn in one of two buffers.
    QVarLengthArray<QChar, 256> buffers[2];
    const auto keyOf = [&](int index) -> QStringView {
        if (keysFormed_ || caseSensitive_) return KeyAt(index);
        const std::uint32_t start = starts_[static_cast<std::size_t>(index)];
        auto& buffer = buffers[index & 1];
        buffer.resize(starts_[static_cast<std::size_t>(index) + 1] - start);
        for (qsizetype i = 0; i < buffer.size(); ++i) buffer[i] = WideUpperChar(TextUnit(start + static_cast<std::size_t>(i)));
        return QStringView(buffer.data(), buffer.size());
    };
    QStringView previous = keyOf(0);
    for (int i = 1; i < Count(); ++i) {
        const QStringView key = keyOf(i);
        if (CompareOrdinal(previous, key) >= 0) return i;
        previous = key;
    }
    return -1;
}

void TWideStringList1::SetSorted(bool sorted) {
    if (sorted && !sorted_ && FirstOutOfOrder() >= 0) {
        KeepTextsAsUnits();
        std::vector<int> order(static_cast<std::size_t>(Count()));
        std::iota(order.begin(), order.end(), 0);
        FormKeys();
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return KeyBelow(KeyAt(a), KeyAt(b)); });
        TWideStringList1 sortedList;
        sortedList.caseSensitive_ = caseSensitive_;
        sortedList.Reserve(Count(), textUnits_.size());
        for (int i : order) sortedList.Insert(sortedList.Count(), EntryOf(textUnits_, i));
        textUnits_ = std::move(sortedList.textUnits_);
        keyUnits_ = std::move(sortedList.keyUnits_);
        starts_ = std::move(sortedList.starts_);
    }
    sorted_ = sorted;
    textUnits_.shrink_to_fit();
    textBytes_.shrink_to_fit();
    keyUnits_.shrink_to_fit();
    starts_.shrink_to_fit();
    if (keysFormed_) Resample(0);
}

void TWideStringList1::Resample(std::size_t from) const {
    if (!sorted_) return sample_.clear();
    sample_.resize((static_cast<std::size_t>(Count()) + kSampleStep - 1) / kSampleStep);
    for (std::size_t s = (from + kSampleStep - 1) / kSampleStep; s < sample_.size(); ++s)
        sample_[s] = LeadingUnits(KeyAt(static_cast<int>(s * kSampleStep)));
}

void TWideStringList1::SetCaseSensitive(bool caseSensitive) {
    if (Count() > 0 || (caseSensitive && !byteUnits_.isEmpty()))
        throw InvalidValueError("the comparison of a list cannot change while it holds texts or keeps them as bytes");
    caseSensitive_ = caseSensitive;
}

void TWideStringList1::Clear() {
    textUnits_.clear();
    byteUnits_.clear();
    textBytes_.clear();
    keyUnits_.clear();
    starts_.assign(1, 0);
    sample_.clear();
    keysFormed_ = true;
}

void TWideStringList1::Reserve(int count, std::size_t units) {
    starts_.reserve(static_cast<std::size_t>(count) + 1);
    if (byteUnits_.isEmpty())
        textUnits_.reserve(units);
    else
        textBytes_.reserve(units);
}

void TWideStringList1::SetByteUnits(const QString& units) {
    if (Count() > 0 || caseSensitive_ || units.size() != 256)
        throw InvalidValueError("only an empty list that ignores case keeps its texts as bytes, through 256 units");
    byteUnits_ = units;
}

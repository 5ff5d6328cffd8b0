#include "engine/records/widestringlist.h"

#include <algorithm>
#include <numeric>

#include "engine/core/errors.h"
#include "engine/platform/textcase.h"
#include "engine/records/records.h"

namespace {

bool KeyBelow(const QString& entry, const QString& wanted) { return CompareOrdinal(entry, wanted) < 0; }

}  // namespace

TWideStringList1::TLeadingUnits TWideStringList1::LeadingUnits(const QString& key) {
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

int TWideStringList1::Add(const QString& text) {
    QString key = KeyOf(text);
    if (!sorted_) {
        texts_.push_back(text);
        keys_.push_back(std::move(key));
        return Count() - 1;
    }
    int index = 0;
    if (FindKey(key, index) && Duplicates != dupAccept) {
        if (Duplicates == dupError)
            throw InvalidValueError(QString("the list already holds \"%1\"").arg(text));
        return index;
    }
    texts_.insert(texts_.begin() + index, text);
    keys_.insert(keys_.begin() + index, std::move(key));
    Resample(static_cast<std::size_t>(index));
    return index;
}

bool TWideStringList1::Find(const QString& text, int& index) const {
    return FindKey(KeyOf(text), index);
}

bool TWideStringList1::FindKey(const QString& key, int& index) const {
    // The sampled keys below the key's leading units are below the key, those above them above
    // it: the key's place lies between the last of the first kind and the first of the second.
    auto low = keys_.begin(), high = keys_.end();
    if (!sample_.empty()) {
        const TLeadingUnits units = LeadingUnits(key);
        const auto below = std::lower_bound(sample_.begin(), sample_.end(), units);
        // Sampled keys that share the leading units are rare, but a list may hold many.
        const auto above =
            below != sample_.end() && *below == units ? std::upper_bound(below, sample_.end(), units) : below;
        if (below != sample_.begin()) low += (below - sample_.begin() - 1) * kSampleStep;
        if (above != sample_.end()) high = keys_.begin() + (above - sample_.begin()) * kSampleStep;
    }
    const auto first = std::lower_bound(low, high, key, KeyBelow);
    index = static_cast<int>(first - keys_.begin());
    return first != keys_.end() && CompareOrdinal(*first, key) == 0;
}

int TWideStringList1::FirstOutOfOrder() const {
    for (std::size_t i = 1; i < keys_.size(); ++i)
        if (CompareOrdinal(keys_[i - 1], keys_[i]) >= 0) return static_cast<int>(i);
    return -1;
}

void TWideStringList1::SetSorted(bool sorted) {
    if (sorted && !sorted_ && FirstOutOfOrder() >= 0) {
        std::vector<int> order(texts_.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [this](int a, int b) { return KeyBelow(keys_[a], keys_[b]); });
        std::vector<QString> texts, keys;
        texts.reserve(order.size());
        keys.reserve(order.size());
        for (int i : order) {
            texts.push_back(std::move(texts_[i]));
            keys.push_back(std::move(keys_[i]));
        }
        texts_ = std::move(texts);
        keys_ = std::move(keys);
    }
    sorted_ = sorted;
    Resample(0);
}

void TWideStringList1::Resample(std::size_t from) {
    if (!sorted_) return sample_.clear();
    sample_.resize((keys_.size() + kSampleStep - 1) / kSampleStep);
    for (std::size_t s = (from + kSampleStep - 1) / kSampleStep; s < sample_.size(); ++s)
        sample_[s] = LeadingUnits(keys_[s * kSampleStep]);
}

void TWideStringList1::SetCaseSensitive(bool caseSensitive) {
    if (!texts_.empty())
        throw InvalidValueError("the comparison of a list cannot change while it holds texts");
    caseSensitive_ = caseSensitive;
}

void TWideStringList1::Clear() {
    texts_.clear();
    keys_.clear();
    sample_.clear();
}

void TWideStringList1::Reserve(int count) {
    texts_.reserve(count);
    keys_.reserve(count);
}

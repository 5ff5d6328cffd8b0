/*
 * Keeps texts in one array and their comparison keys in a parallel one, so that searches and
 * sorting compare ready-made keys. Entry i of keys_ belongs to entry i of texts_, and each change
 * must touch both. In a sorted list Add places a text by binary search and applies Duplicates; in
 * an unsorted one it appends without looking for duplicates.
 */
#include "engine/widestringlist.h"

#include <algorithm>
#include <numeric>

#include "engine/errors.h"
#include "engine/platform/textcase.h"
#include "engine/records.h"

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
    // With dupAccept a text equal to existing ones goes in front of them, since the search answers
    // the first position that is not smaller.
    texts_.insert(texts_.begin() + index, text);
    keys_.insert(keys_.begin() + index, std::move(key));
    return index;
}

bool TWideStringList1::Find(const QString& text, int& index) const {
    return FindKey(KeyOf(text), index);
}

bool TWideStringList1::FindKey(const QString& key, int& index) const {
    // The binary search needs keys_ in ascending order. When the key is missing, `index` is where
    // it would be inserted, which is the count if all keys are smaller.
    const auto first = std::lower_bound(keys_.begin(), keys_.end(), key,
        [](const QString& entry, const QString& wanted) { return CompareOrdinal(entry, wanted) < 0; });
    index = static_cast<int>(first - keys_.begin());
    return first != keys_.end() && CompareOrdinal(*first, key) == 0;
}

int TWideStringList1::FirstOutOfOrder() const {
    // Equal neighbours count as out of order too; an empty list or a single text gives -1.
    for (std::size_t i = 1; i < keys_.size(); ++i)
        if (CompareOrdinal(keys_[i - 1], keys_[i]) >= 0) return static_cast<int>(i);
    return -1;
}

void TWideStringList1::SetSorted(bool sorted) {
    if (sorted && !sorted_ && FirstOutOfOrder() >= 0) {
        // Sorts positions rather than texts, so that both arrays can be rearranged alike
        // afterwards. Equal keys keep their present order.
        std::vector<int> order(texts_.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [this](int a, int b) { return CompareOrdinal(keys_[a], keys_[b]) < 0; });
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
}

void TWideStringList1::SetCaseSensitive(bool caseSensitive) {
    // The stored keys were made under the present setting and would no longer match newly made
    // ones.
    if (!texts_.empty())
        throw InvalidValueError("the comparison of a list cannot change while it holds texts");
    caseSensitive_ = caseSensitive;
}

void TWideStringList1::Clear() {
    texts_.clear();
    keys_.clear();
}

void TWideStringList1::Reserve(int count) {
    texts_.reserve(count);
    keys_.reserve(count);
}

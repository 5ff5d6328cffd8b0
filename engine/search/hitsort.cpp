/*
 * Sorts hits through rows of unsigned keys: SortByKeys orders a list of hit positions by comparing
 * their rows, then rebuilds the two parallel hit vectors in that order. SortHitsByRecordNumber
 * fills its rows from the hits alone. SortHitsByParts goes through PartsSorter, which first reads
 * the stored values and, when the hits span several files, turns texts into ranks that can be
 * compared across files. Rows must be complete before the quicksort starts, since comparisons look
 * at nothing else.
 */
#include "engine/search/hitsort.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/datafile/datafile.h"
#include "engine/core/errors.h"
#include "engine/search/hittexts.h"
#include "engine/datafile/openbracket.h"
#include "engine/language/resstrings.h"

namespace {

// A quicksort over positions that partitions around the middle element, as the result set has
// always sorted, but recursing into the smaller side only, so its depth stays logarithmic.
template <class Less>
void QuickSort(std::vector<int>& items, int left, int right, const Less& less,
               TSortProgress& progress) {
    // An empty list arrives as left 0, right -1 and a single item as left == right, so neither is
    // touched nor counted as a step.
    while (left < right) {
        progress.Step();
        int i = left, j = right;
        // The pivot is copied by value because the swaps below may move the middle item. The scans
        // have no bounds check: the pivot stops them at first, and later the items already swapped
        // do.
        const int pivot = items[left + (right - left) / 2];
        do {
            while (less(items[i], pivot)) ++i;
            while (less(pivot, items[j])) --j;
            // Both indexes move even when the two items equal the pivot; otherwise the loop would
            // never end on equal items.
            if (i <= j) std::swap(items[i++], items[j--]);
        } while (i <= j);
        // With left 0, right 9, j 2 and i 3, the call sorts 0 to 2 and the loop goes on with 3 to
        // 9.
        if (j - left < right - i) {
            QuickSort(items, left, j, less, progress);
            left = i;
        } else {
            QuickSort(items, i, right, less, progress);
            right = j;
        }
    }
}

// Sorts the hits by their rows of `width` keys in `keys` (row h for hit h), compared in turn.
void SortByKeys(THitList hits, const std::vector<std::uint32_t>& keys, std::size_t width,
                TSortProgress& progress) {
    std::vector<int> order(hits.Records.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    const auto less = [&](int a, int b) {
        const auto rowA = keys.begin() + a * width, rowB = keys.begin() + b * width;
        return std::lexicographical_compare(rowA, rowA + width, rowB, rowB + width);
    };
    QuickSort(order, 0, static_cast<int>(order.size()) - 1, less, progress);
    // The result is built in new vectors because order[i] is the old position of the hit that goes
    // to i; writing in place would overwrite hits still to be copied.
    std::vector<std::int32_t> files(order.size());
    std::vector<std::uint32_t> records(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        files[i] = hits.Files[order[i]];
        records[i] = hits.Records[order[i]];
    }
    // THitList holds references, so these moves change the caller's vectors although the list was
    // passed by value.
    hits.Files = std::move(files);
    hits.Records = std::move(records);
}

class PartsSorter {
public:
    // If any two hits differ in file, some pair of neighbours does too, so one pass settles
    // severalFiles_; no hits or one hit gives false. The fields are copied, but dataFiles must
    // outlive the sorter.
    PartsSorter(const std::vector<IPtr<IDataFile>>& dataFiles, THitList hits,
                std::span<const TRecordPart> fields)
        : dataFiles_(dataFiles),
          hits_(hits),
          fields_(fields.begin(), fields.end()),
          severalFiles_(std::adjacent_find(hits.Files.begin(), hits.Files.end(),
                                           std::not_equal_to<>()) != hits.Files.end()) {}

    void Run(TSortProgress& progress) {
        ReadValues();
        // With two fields, a row has 3 keys for one file (two values, record number) and 6 for
        // several (two shared keys, file position, two values, record number). It must equal the
        // number of pushes per hit below.
        const std::size_t width = (severalFiles_ ? fields_.size() + 1 : 0) + fields_.size() + 1;
        std::vector<std::uint32_t> keys;
        keys.reserve(HitCount() * width);
        const auto ranks = severalFiles_ ? TextRanks() : std::vector<std::unordered_map<std::uint64_t, std::uint32_t>>();
        for (std::size_t hit = 0; hit < HitCount(); ++hit) {
            if (severalFiles_) {
                for (std::size_t f = 0; f < fields_.size(); ++f)
                    keys.push_back(IsNumberPart(fields_[f]) ? Value(hit, f)
                                                            : ranks[f].at(TextId(hit, f)));
                // The file position stands before the stored values because text values of
                // different files come from separate dictionaries; from here on only hits of the
                // same file are still tied.
                keys.push_back(static_cast<std::uint32_t>(hits_.Files[hit]));
            }
            for (std::size_t f = 0; f < fields_.size(); ++f)
                keys.push_back(fields_[f] == rpPhone ? hits_.Records[hit] : Value(hit, f));
            // Separates hits of one file that agree in every field.
            keys.push_back(hits_.Records[hit]);
        }
        SortByKeys(hits_, keys, width, progress);
    }

private:
    std::size_t HitCount() const { return hits_.Records.size(); }
    std::uint32_t Value(std::size_t hit, std::size_t field) const {
        return values_[hit * fields_.size() + field];
    }
    // A text of one file: its file position and its stored value.
    std::uint64_t TextId(std::size_t hit, std::size_t field) const {
        // File 2 with value 5 gives 2 * 2^32 + 5, so the same value in two files stays two
        // different texts.
        return (std::uint64_t{static_cast<std::uint32_t>(hits_.Files[hit])} << 32) | Value(hit, field);
    }

    TDataFile& FileAt(int position) {
        TDataFile* file = InternalObject<TDataFile>(dataFiles_[position]);
        if (!file)
            throw InvalidValueError(QString("the hits of listed file %1 cannot be sorted: it is not "
                                            "a directory data file").arg(position));
        return *file;
    }

    // The stored values of the fields of every hit. Within one file the phone order is the
    // record order, so a sort by phone alone needs no reads. Each file's records are read in
    // ascending order, so the file is read forwards.
    void ReadValues() {
        values_.assign(HitCount() * fields_.size(), 0);
        // An empty field list also counts as phone only, so within one file it is sorted by record
        // number without reads.
        const bool phoneOnly = std::all_of(fields_.begin(), fields_.end(),
                                           [](TRecordPart p) { return p == rpPhone; });
        if (phoneOnly && !severalFiles_) return;
        std::vector<int> byFile(HitCount());
        for (std::size_t i = 0; i < byFile.size(); ++i) byFile[i] = static_cast<int>(i);
        std::sort(byFile.begin(), byFile.end(), [this](int a, int b) {
            // The file compares first, which makes the hits of a file contiguous; the grouping
            // loop below relies on that.
            return std::pair(hits_.Files[a], hits_.Records[a]) < std::pair(hits_.Files[b], hits_.Records[b]);
        });
        for (std::size_t begin = 0; begin < byFile.size();) {
            const int position = hits_.Files[byFile[begin]];
            std::size_t end = begin;
            while (end < byFile.size() && hits_.Files[byFile[end]] == position) ++end;
            ReadFileValues(FileAt(position), std::span(byFile).subspan(begin, end - begin));
            begin = end;
        }
    }

    void ReadFileValues(TDataFile& file, std::span<const int> hits) {
        const TOpenBracket open(file);
        TRawRecord raw{};
        for (int hit : hits) {
            file.ReadRawRecord(static_cast<int>(hits_.Records[hit]), raw);
            // Values are stored under the hit's own position, not in reading order, because Value
            // looks them up that way.
            for (std::size_t f = 0; f < fields_.size(); ++f)
                values_[hit * fields_.size() + f] = raw[fields_[f]];
        }
    }

    // Per text field, the rank of each text in the interface language; equal texts share a rank.
    std::vector<std::unordered_map<std::uint64_t, std::uint32_t>> TextRanks() {
        std::vector<std::unordered_map<std::uint64_t, std::uint32_t>> ranks(fields_.size());
        for (std::size_t f = 0; f < fields_.size(); ++f) {
            if (IsNumberPart(fields_[f])) continue;
            std::vector<std::pair<QString, std::uint64_t>> texts;
            for (std::size_t hit = 0; hit < HitCount(); ++hit) {
                // The 0 is a placeholder until the ranks are known; a text already entered is
                // skipped, so each distinct file and value pair is decoded once.
                if (!ranks[f].try_emplace(TextId(hit, f), 0).second) continue;
                texts.emplace_back(FileAt(hits_.Files[hit]).PartString(fields_[f], Value(hit, f)),
                                   TextId(hit, f));
            }
            std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
                return CompareHitTexts(a.first, b.first) < 0;
            });
            std::uint32_t rank = 0;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                // Three sorted texts of which the first two compare equal get ranks 0, 0 and 1, so
                // equal texts from different files tie and the next field decides.
                if (i > 0 && CompareHitTexts(texts[i - 1].first, texts[i].first) != 0) ++rank;
                ranks[f][texts[i].second] = rank;
            }
        }
        return ranks;
    }

    const std::vector<IPtr<IDataFile>>& dataFiles_;
    THitList hits_;
    std::vector<TRecordPart> fields_;
    bool severalFiles_;
    std::vector<std::uint32_t> values_;
};

}  // namespace

void TSortProgress::Step() {
    ++counter_;
    ++stepsOfThisSort_;
    if (!onProgress_) return;
    // With 1000 hits, step 250 reports 50 and step 500 reports 100, where the value then stays.
    // The caller's counter may start above 0, so the share comes from this sort's own steps; max
    // avoids a division by zero.
    const std::int64_t percent = std::int64_t{stepsOfThisSort_} * 200 / std::max(hitCount_, 1);
    onProgress_(ResStr(kSortingStringId), static_cast<int>(std::min<std::int64_t>(percent, 100)));
}

void SortHitsByRecordNumber(THitList hits, TSortProgress& progress) {
    std::vector<std::uint32_t> keys;
    keys.reserve(hits.Records.size() * 2);
    for (std::size_t hit = 0; hit < hits.Records.size(); ++hit) {
        keys.push_back(hits.Records[hit]);
        keys.push_back(static_cast<std::uint32_t>(hits.Files[hit]));
    }
    // The width of 2 matches the two keys pushed per hit.
    SortByKeys(hits, keys, 2, progress);
}

void SortHitsByParts(const std::vector<IPtr<IDataFile>>& dataFiles, THitList hits,
                     std::span<const TRecordPart> fields, TSortProgress& progress) {
    PartsSorter(dataFiles, hits, fields).Run(progress);
}

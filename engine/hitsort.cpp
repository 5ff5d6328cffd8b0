#include "engine/hitsort.h"

#include <algorithm>
#include <map>
#include <queue>
#include <utility>

#include "engine/datafile.h"
#include "engine/errors.h"
#include "engine/hittexts.h"
#include "engine/resstrings.h"

namespace {

constexpr int kSortingText = 64414;

// A quicksort over positions that partitions around the middle element, as the result set has
// always sorted, but recursing into the smaller side only, so its depth stays logarithmic.
template <class Less>
void QuickSort(std::vector<int>& items, int left, int right, const Less& less,
               TSortProgress& progress) {
    while (left < right) {
        progress.Step();
        int i = left, j = right;
        // The pivot is a copied hit number, so swaps cannot change it. In the first pass the
        // pivot's own element stops both scans, later the swapped elements do, which is why the
        // scans have no bounds test. This needs a strict order, where no item is less than itself.
        const int pivot = items[left + (right - left) / 2];
        do {
            while (less(items[i], pivot)) ++i;
            while (less(pivot, items[j])) --j;
            if (i <= j) std::swap(items[i++], items[j--]);
        } while (i <= j);
        // The smaller side holds at most half of the range, so a million hits nest about 20 calls
        // deep; the loop handles the larger side without recursion.
        if (j - left < right - i) {
            QuickSort(items, left, j, less, progress);
            left = i;
        } else {
            QuickSort(items, i, right, less, progress);
            right = j;
        }
    }
}

template <class Less>
void QuickSortAll(std::vector<int>& items, const Less& less, TSortProgress& progress) {
    QuickSort(items, 0, static_cast<int>(items.size()) - 1, less, progress);
}

bool IsNumberPart(TRecordPart part) { return part == rpPhone || part == rpBuilding || part == rpFlat; }

// Keeps a data file open while its records are read.
class OpenBracket {
public:
    explicit OpenBracket(TDataFile& file) : file_(file) { file_.Open(); }
    ~OpenBracket() { file_.Close(); }
    OpenBracket(const OpenBracket&) = delete;
    OpenBracket& operator=(const OpenBracket&) = delete;

private:
    TDataFile& file_;
};

// The hits of one listed file, as positions in the hit list.
struct FileRun {
    int filePosition = 0;
    TDataFile* file = nullptr;
    std::vector<int> hits;
};

// Rearranges the hits so that hit i becomes the one at order[i].
void ApplyOrder(THitList hits, const std::vector<int>& order) {
    std::vector<std::int32_t> files(order.size());
    std::vector<std::uint32_t> records(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        files[i] = hits.Files[order[i]];
        records[i] = hits.Records[order[i]];
    }
    hits.Files = std::move(files);
    hits.Records = std::move(records);
}

class PartsSorter {
public:
    PartsSorter(const std::vector<IPtr<IDataFile>>& dataFiles, THitList hits,
                std::span<const TRecordPart> fields, TSortProgress& progress)
        : dataFiles_(dataFiles), hits_(hits), fields_(fields.begin(), fields.end()),
          progress_(progress) {}

    void Run() {
        GroupByFile();
        values_.resize(hits_.Records.size() * fields_.size());
        for (FileRun& run : runs_) {
            if (NeedsRecords()) ReadValues(run);
            SortRun(run);
        }
        ApplyOrder(hits_, runs_.size() == 1 ? runs_.front().hits : MergeRuns());
    }

private:
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    // Within one file the phone order is the record order; only other parts, and comparisons
    // across files, need the stored values.
    bool NeedsRecords() const {
        return runs_.size() > 1 || std::any_of(fields_.begin(), fields_.end(),
                                               [](TRecordPart p) { return p != rpPhone; });
    }

    void GroupByFile() {
        std::map<int, std::size_t> runOfFile;
        for (int hit = 0; hit < static_cast<int>(hits_.Records.size()); ++hit) {
            const int position = hits_.Files[hit];
            auto [it, added] = runOfFile.try_emplace(position, runs_.size());
            if (added) runs_.push_back(FileRun{position, nullptr, {}, {}});
            runs_[it->second].hits.push_back(hit);
        }
    }

    // The stored values of the fields of every hit, hit h's at values[h * FieldCount()], read in
    // ascending record order so the file is read forwards.
    void ReadValues(FileRun& run) {
        run.file = InternalObject<TDataFile>(dataFiles_[run.filePosition]);
        if (!run.file)
            throw InvalidValueError(QString("the hits of listed file %1 cannot be sorted: it is not "
                                            "a directory data file").arg(run.filePosition));
        std::vector<int> byRecord = run.hits;
        std::sort(byRecord.begin(), byRecord.end(),
                  [&](int a, int b) { return hits_.Records[a] < hits_.Records[b]; });
        OpenBracket open(*run.file);
        TRawRecord raw{};
        for (int hit : byRecord) {
            run.file->ReadRawRecord(static_cast<int>(hits_.Records[hit]), raw);
            for (int f = 0; f < FieldCount(); ++f) values_[hit * fields_.size() + f] = raw[fields_[f]];
        }
    }

    std::uint32_t SameFileKey(int hit, int field) const {
        return fields_[field] == rpPhone ? hits_.Records[hit] : values_[hit * fields_.size() + field];
    }

    void SortRun(FileRun& run) {
        const auto less = [this](int a, int b) {
            for (int f = 0; f < FieldCount(); ++f) {
                const std::uint32_t ka = SameFileKey(a, f), kb = SameFileKey(b, f);
                if (ka != kb) return ka < kb;
            }
            return hits_.Records[a] < hits_.Records[b];
        };
        QuickSortAll(run.hits, less, progress_);
    }

    // The texts of a hit's text fields, read when the hit heads its run.
    std::vector<QString> TextsOf(const FileRun& run, int hit) const {
        std::vector<QString> texts(fields_.size());
        for (int f = 0; f < FieldCount(); ++f)
            if (!IsNumberPart(fields_[f]))
                texts[f] = run.file->PartString(fields_[f], values_[hit * fields_.size() + f]);
        return texts;
    }

    struct Head {
        std::size_t run;
        std::size_t next;
        std::vector<QString> texts;
    };

    // Negative, 0 or positive: hits of different files by numbers and texts, then file position.
    int CompareAcross(const Head& a, const Head& b) const {
        const int hitA = runs_[a.run].hits[a.next], hitB = runs_[b.run].hits[b.next];
        for (int f = 0; f < FieldCount(); ++f) {
            int result = 0;
            if (IsNumberPart(fields_[f])) {
                const std::uint32_t va = values_[hitA * fields_.size() + f];
                const std::uint32_t vb = values_[hitB * fields_.size() + f];
                result = (va > vb) - (va < vb);
            } else {
                result = CompareHitTexts(a.texts[f], b.texts[f]);
            }
            if (result != 0) return result;
        }
        return runs_[a.run].filePosition - runs_[b.run].filePosition;
    }

    // Each run stays in its own order; the runs are interleaved by CompareAcross.
    std::vector<int> MergeRuns() {
        const auto after = [this](const Head& a, const Head& b) { return CompareAcross(a, b) > 0; };
        std::priority_queue<Head, std::vector<Head>, decltype(after)> heads(after);
        for (std::size_t r = 0; r < runs_.size(); ++r)
            heads.push(Head{r, 0, TextsOf(runs_[r], runs_[r].hits[0])});
        std::vector<int> merged;
        merged.reserve(hits_.Records.size());
        while (!heads.empty()) {
            Head head = heads.top();
            heads.pop();
            const FileRun& run = runs_[head.run];
            merged.push_back(run.hits[head.next]);
            if (++head.next < run.hits.size()) {
                head.texts = TextsOf(run, run.hits[head.next]);
                heads.push(std::move(head));
            }
        }
        return merged;
    }

    const std::vector<IPtr<IDataFile>>& dataFiles_;
    THitList hits_;
    std::vector<TRecordPart> fields_;
    TSortProgress& progress_;
    std::vector<FileRun> runs_;
    std::vector<std::uint32_t> values_;
};

}  // namespace

void TSortProgress::Step() {
    ++counter_;
    ++stepsOfThisSort_;
    if (!onProgress_) return;
    const int percent = static_cast<int>(std::int64_t{stepsOfThisSort_} * 200 / std::max(hitCount_, 1));
    onProgress_(ResStr(kSortingText), std::min(percent, 100));
}

void SortHitsByRecordNumber(THitList hits, TSortProgress& progress) {
    std::vector<int> order(hits.Records.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    const auto less = [&](int a, int b) {
        if (hits.Records[a] != hits.Records[b]) return hits.Records[a] < hits.Records[b];
        return hits.Files[a] < hits.Files[b];
    };
    QuickSortAll(order, less, progress);
    ApplyOrder(hits, order);
}

void SortHitsByParts(const std::vector<IPtr<IDataFile>>& dataFiles, THitList hits,
                     std::span<const TRecordPart> fields, TSortProgress& progress) {
    PartsSorter(dataFiles, hits, fields, progress).Run();
}

#include "engine/search/recordscan.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/platform/workerpool.h"

namespace {

// The items from First up to End, not included.
struct TRange {
    int First;
    int End;
};

// Contiguous ranges of whole runs of `run` items over `count` items, as many as `split` allows,
// as even as the runs allow.
std::vector<TRange> SplitIntoRuns(int count, int run, const TScanSplit& split) {
    const std::int64_t runs = (std::int64_t{count} + run - 1) / run;
    const std::int64_t wanted =
        std::clamp(count / std::max(split.RecordsPerRange, 1), 1, std::max(split.Ranges, 1));
    const std::int64_t parts = std::min(wanted, runs);
    std::vector<TRange> ranges;
    std::int64_t from = 0;
    for (std::int64_t part = 0; part < parts; ++part) {
        const std::int64_t partRuns = runs / parts + (part < runs % parts ? 1 : 0);
        const std::int64_t end = std::min<std::int64_t>(count, from + partRuns * run);
        ranges.push_back({static_cast<int>(from), static_cast<int>(end)});
        from = end;
    }
    return ranges;
}

class TRecordScan {
public:
    TRecordScan(TDataFile& file, TStoredOrder order, std::span<const TRecordPart> parts,
                const TRunTest& test, const TScanSplit& split)
        : file_(file),
          order_(order),
          parts_(parts),
          test_(test),
          run_(std::max(split.Run / 64, 1) * 64),
          ranges_(SplitIntoRuns(file.RecordCount(), run_, split)),
          passed_(ranges_.empty() ? 0 : (static_cast<std::size_t>(ranges_.back().End) + 63) / 64) {}

    void Scan(const THitsTaken& take) {
        TestRecords();
        std::vector<TRangeHits> hits(ranges_.size());
        RunOnRanges([&](std::size_t range) { FindHits(ranges_[range], hits[range]); });
        for (const TRangeHits& found : hits) {
            take(found.Records);
            if (found.Failure)
                std::rethrow_exception(found.Failure);
        }
    }

private:
    // The hits of a range of positions, up to the run that failed to read, if one did.
    struct TRangeHits {
        std::vector<int> Records;
        std::exception_ptr Failure;
    };

    template <typename Task>
    void RunOnRanges(Task task) {
        TWorkerPool::Shared().Run(static_cast<int>(ranges_.size()),
                                  [&](int range) { task(static_cast<std::size_t>(range)); });
    }

    // Phase one: the bits of the records that pass, range by range on the pool's threads; the
    // failure of the first range that failed is thrown.
    void TestRecords() {
        RunOnRanges([&](std::size_t range) { TestRange(ranges_[range]); });
    }

    void TestRange(TRange range) {
        std::vector<std::uint32_t> values;
        std::vector<char> bytes;
        for (int from = range.First; from < range.End; from += run_) {
            const int count = std::min(run_, range.End - from);
            const std::span<std::uint64_t> words(passed_.data() + from / 64,
                                                 static_cast<std::size_t>(count + 63) / 64);
            // The bits past the last record stay clear.
            std::fill(words.begin(), words.end(), ~std::uint64_t{0});
            if (count % 64 != 0)
                words.back() = (std::uint64_t{1} << (count % 64)) - 1;
            for (const TRecordPart part : parts_) {
                file_.ReadRawValues(part, from, count, values, bytes);
                test_(part, values, words);
            }
        }
    }

    // Phase two: the records at the positions of `range` whose bits are set, in order.
    void FindHits(TRange range, TRangeHits& hits) const {
        std::vector<int> records;
        std::vector<char> bytes;
        try {
            for (int from = range.First; from < range.End; from += run_) {
                file_.ReadRecordNumbers(order_, from, std::min(run_, range.End - from), records,
                                        bytes);
                // Each record is written and kept when its bit is set, without a branch.
                std::size_t found = hits.Records.size();
                hits.Records.resize(found + records.size());
                for (const int record : records) {
                    const auto bit = static_cast<std::size_t>(record);
                    hits.Records[found] = record;
                    found += (passed_[bit / 64] >> (bit % 64)) & 1u;
                }
                hits.Records.resize(found);
            }
        } catch (...) {
            hits.Failure = std::current_exception();
        }
    }

    TDataFile& file_;
    TStoredOrder order_;
    std::span<const TRecordPart> parts_;
    const TRunTest& test_;
    int run_;
    std::vector<TRange> ranges_;
    // One bit per record, so that the walk over the order finds them in cache.
    std::vector<std::uint64_t> passed_;
};

}  // namespace

void ScanEveryRecord(TDataFile& file, TStoredOrder order, std::span<const TRecordPart> parts,
                     const TRunTest& test, const THitsTaken& take, const TScanSplit& split) {
    TRecordScan(file, order, parts, test, split).Scan(take);
}

// bench_datafile: writing and reading directory files, against SQLite on the same generated rows.
// Build with -DCMAKE_BUILD_TYPE=Release and run build/bench/bench_datafile (Google Benchmark's
// options apply, such as --benchmark_filter). After the runs it prints, for each size, our figures
// beside SQLite's, the ratios, the targets and the sizes of the files.

#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <optional>

#include "bench/benchcorpus.h"
#include "bench/benchdirectoryfile.h"
#include "bench/sqlitedirectory.h"
#include "bench/summaryreporter.h"
#include "engine/datafile/datafile.h"

namespace {

// Times eight operations on a shared corpus of generated rows, each at every size listed here, and
// judges the results against fixed targets. The size travels as the benchmark argument:
// RegisterBenchmarks passes it in, CorpusOf turns it back into the corpus, and PrintSummary uses
// it with the benchmark's name to find the measured time. Loading a file for the read benchmarks,
// opening a database and drawing record numbers stand before the timed loops, so only the work
// inside the loops counts. A benchmark that did not run yields NaN, which passes through the
// arithmetic and ends as a line or verdict left out.
constexpr std::int64_t kSizes[] = {100'000, 1'000'000};
constexpr std::size_t kRandomReads = 100'000;
// Each benchmark runs this often and the fastest run counts, so other work on the machine
// disturbs the figures less.
constexpr int kRepetitions = 3;

// Targets: our list-mode write against SQLite's import, our file size against SQLite's, and
// absolute bounds for loading and for one random record read.
// The targets of writing and loading hold for the largest size.
constexpr std::int64_t kTargetSize = 1'000'000;
// The target texts in PrintSummary and PrintSizes repeat these bounds as literals, so a changed
// bound needs its text changed too. The first two are ratios, the last two seconds.
constexpr double kWriteRatioTarget = 0.5;
constexpr double kSizeRatioTarget = 0.1;
constexpr double kOpenAndLoadTarget = 0.3;
constexpr double kRandomReadTarget = 2e-6;

BenchCorpus& CorpusOf(const benchmark::State& state) {
    return BenchCorpus::Of(static_cast<std::size_t>(state.range(0)));
}

// Shows the time per record beside the time per iteration.
void CountRecords(benchmark::State& state, std::size_t records) {
    // The rate is records times iterations over the elapsed time, and kInvert turns it into
    // seconds per record: 2 iterations over 1,000,000 records in 1 s give 0.5 µs.
    state.counters["per_record"] = benchmark::Counter(
        static_cast<double>(records), benchmark::Counter::kIsIterationInvariantRate |
                                          benchmark::Counter::kInvert);
}

void WriteFile(benchmark::State& state, bool listMode) {
    BenchCorpus& corpus = CorpusOf(state);
    // Each mode has its own file, which every iteration writes again under the same path.
    const QString path = corpus.PathFor(listMode ? "written-list.dat" : "written-direct.dat");
    for (auto _ : state) WriteDirectoryFile(corpus.Rows(), path, listMode);
}

void WriteListMode(benchmark::State& state) {
    WriteFile(state, true);
}

void WriteDirectMode(benchmark::State& state) {
    WriteFile(state, false);
}

void SqliteImport(benchmark::State& state) {
    BenchCorpus& corpus = CorpusOf(state);
    const QString path = corpus.PathFor("imported.sqlite");
    for (auto _ : state) {
        // Each import must start without the database of the iteration before, and deleting it is
        // kept out of the time. On the first iteration there may be nothing to remove, and the
        // result is ignored.
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
        ImportIntoSqlite(corpus.Rows(), path);
    }
}

void OpenAndLoad(benchmark::State& state) {
    // The path is fetched before the loop, so that any work of making the file stays out of the
    // load time.
    const QString& path = CorpusOf(state).DirectoryFile();
    for (auto _ : state) {
        // The handle ends with each iteration, so letting go of the file is part of the measured
        // time.
        const IPtr<TDataFile> file = TDataFile::CreateDataFile(path);
        file->EnsureLoaded();
        benchmark::DoNotOptimize(file.get());
    }
}

IPtr<TDataFile> LoadedFile(BenchCorpus& corpus) {
    IPtr<TDataFile> file = TDataFile::CreateDataFile(corpus.DirectoryFile());
    file->EnsureLoaded();
    return file;
}

void ReadInOrder(benchmark::State& state) {
    BenchCorpus& corpus = CorpusOf(state);
    const IPtr<TDataFile> file = LoadedFile(corpus);
    const int count = file->RecordCount();
    TPhoneRecord rec;
    for (auto _ : state) {
        // Opening and closing are timed, but once per pass, so their cost is spread over all the
        // records read.
        file->Open();
        for (int index = 0; index < count; ++index) {
            file->ReadRecord(index, rec);
            benchmark::DoNotOptimize(rec);
        }
        file->Close();
    }
    CountRecords(state, count);
}

void SqliteReadInOrder(benchmark::State& state) {
    const auto db = OpenSqliteDirectory(CorpusOf(state).SqliteFile());
    // Prepared once for all iterations, so the cost of compiling the SQL is not in the figures.
    const auto select = db->Prepare(std::string("SELECT ") + kSqliteEntryColumns + " FROM entries");
    TPhoneRecord rec;
    // One read transaction around the reads, as the file is opened once around ours.
    for (auto _ : state) {
        db->Execute("BEGIN");
        while (select->Step()) {
            ReadSqliteEntry(*select, rec);
            benchmark::DoNotOptimize(rec);
        }
        // Puts the statement back to its start, so the next iteration can step through the whole
        // table again.
        select->Reset();
        db->Execute("COMMIT");
    }
    CountRecords(state, CorpusOf(state).Count());
}

void ReadAtRandom(benchmark::State& state) {
    BenchCorpus& corpus = CorpusOf(state);
    const IPtr<TDataFile> file = LoadedFile(corpus);
    // Drawn once, so every iteration reads the same records in the same order.
    const std::vector<int> numbers = corpus.RandomRecordNumbers(kRandomReads);
    TPhoneRecord rec;
    for (auto _ : state) {
        file->Open();
        for (const int index : numbers) {
            file->ReadRecord(index, rec);
            benchmark::DoNotOptimize(rec);
        }
        file->Close();
    }
    CountRecords(state, kRandomReads);
}

void SqliteReadAtRandom(benchmark::State& state) {
    BenchCorpus& corpus = CorpusOf(state);
    const auto db = OpenSqliteDirectory(corpus.SqliteFile());
    const auto select = db->Prepare(std::string("SELECT ") + kSqliteEntryColumns +
                                   " FROM entries WHERE rowid = ?1");
    const std::vector<int> numbers = corpus.RandomRecordNumbers(kRandomReads);
    TPhoneRecord rec;
    for (auto _ : state) {
        db->Execute("BEGIN");
        for (const int index : numbers) {
            // Record numbers start at 0 and rowids at 1: number 0 asks for rowid 1, and the last
            // number, Count() - 1, for rowid Count().
            select->BindNumber(1, index + 1);
            // The result is not looked at, so every number drawn must name an existing row;
            // ReadSqliteEntry reads the row this step stands on.
            select->Step();
            ReadSqliteEntry(*select, rec);
            benchmark::DoNotOptimize(rec);
            // SQLite refuses to bind a parameter while a stepped statement has not been reset, so
            // this must come before the next number.
            select->Reset();
        }
        db->Execute("COMMIT");
    }
    CountRecords(state, kRandomReads);
}

// Name serves both to register the function and to look up its time, so the strings in
// PrintSummary must match those in the table below.
struct BenchmarkEntry {
    const char* Name;
    void (*Function)(benchmark::State&);
};

constexpr BenchmarkEntry kBenchmarks[] = {
    {"WriteListMode", WriteListMode},
    {"WriteDirectMode", WriteDirectMode},
    {"SqliteImport", SqliteImport},
    {"OpenAndLoad", OpenAndLoad},
    {"ReadInOrder", ReadInOrder},
    {"SqliteReadInOrder", SqliteReadInOrder},
    {"ReadAtRandom", ReadAtRandom},
    {"SqliteReadAtRandom", SqliteReadAtRandom},
};

void RegisterBenchmarks() {
    for (const BenchmarkEntry& entry : kBenchmarks) {
        benchmark::internal::Benchmark* registered =
            benchmark::RegisterBenchmark(entry.Name, entry.Function);
        for (const std::int64_t size : kSizes) registered->Arg(size);
        // Real time counts waiting for the disk, which processor time would leave out. The unit
        // changes only how the library shows the times.
        registered->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
    }
}

// Lets the summary skip a size that --benchmark_filter left out altogether; one timed benchmark of
// that size is enough to keep it.
bool AnyRan(const SummaryReporter& reporter, std::int64_t size) {
    for (const BenchmarkEntry& entry : kBenchmarks)
        if (!std::isnan(reporter.Seconds(entry.Name, size))) return true;
    return false;
}

const char* Verdict(std::optional<bool> met) {
    if (!met) return "";
    return *met ? "met" : "MISSED";
}

// NaN must be caught first: it compares false with any bound, and a benchmark that did not run
// would be shown as MISSED.
std::optional<bool> Within(double value, double bound) {
    if (std::isnan(value)) return std::nullopt;
    return value <= bound;
}

void PrintLine(const char* label, const std::string& ours, const std::string& theirs,
               const std::string& ratio, const char* target, std::optional<bool> met) {
    std::printf("  %-30s %12s %12s %8s   %-18s %s\n", label, ours.c_str(), theirs.c_str(),
                ratio.c_str(), target, Verdict(met));
}

void PrintTimes(const char* label, double ours, double theirs, const char* target = "",
                std::optional<bool> met = std::nullopt) {
    // One known side is enough for a line, as with loading, which has no SQLite counterpart.
    if (std::isnan(ours) && std::isnan(theirs)) return;
    PrintLine(label, FormatDuration(ours), FormatDuration(theirs), FormatRatio(ours, theirs),
              target, met);
}

void PrintSizes(BenchCorpus& corpus) {
    const std::int64_t ours = QFileInfo(corpus.DirectoryFile()).size();
    const std::int64_t theirs = QFileInfo(corpus.SqliteFile()).size();
    // Both sizes become double first, since integer division would cut a ratio such as 8 MB to 100
    // MB to 0 instead of 0.08.
    const double ratio = static_cast<double>(ours) / static_cast<double>(theirs);
    PrintLine("file size", FormatSize(ours), FormatSize(theirs), FormatRatio(ours, theirs),
              "<= 0.1 x SQLite", Within(ratio, kSizeRatioTarget));
    PrintLine("input TSV size", FormatSize(QFileInfo(corpus.TsvFile()).size()), "", "", "",
              std::nullopt);
}

void PrintSummary(const SummaryReporter& reporter) {
    for (const std::int64_t size : kSizes) {
        if (!AnyRan(reporter, size)) continue;
        const auto seconds = [&](const char* name) { return reporter.Seconds(name, size); };
        // The reporter's times are for a whole iteration. An in-order pass reads `size` records, a
        // random pass kRandomReads at either size: 0.15 s for 100,000 random reads is 1.5 µs each,
        // within the target.
        const double perRecord = 1.0 / static_cast<double>(size);
        const double perRandomRead = 1.0 / static_cast<double>(kRandomReads);
        const double import = seconds("SqliteImport");
        const double writeList = seconds("WriteListMode");
        const double load = seconds("OpenAndLoad");
        const double random = seconds("ReadAtRandom") * perRandomRead;
        std::printf("\n%lld generated entries             %12s %12s %8s   %s\n",
                    static_cast<long long>(size), "ours", "SQLite", "ratio", "target");
        // Only this size gets a verdict on writing and loading, so kTargetSize must stay one of
        // kSizes or those verdicts vanish.
        const bool targetSize = size == kTargetSize;
        // If either time is missing the quotient is NaN and no verdict appears; 4 s against 10 s
        // gives 0.4, which meets the target.
        PrintTimes("write, list mode", writeList, import, targetSize ? "<= 0.5 x SQLite" : "",
                   targetSize ? Within(writeList / import, kWriteRatioTarget) : std::nullopt);
        PrintTimes("write, direct mode", seconds("WriteDirectMode"), import);
        PrintTimes("open, load dictionaries", load, NAN, targetSize ? "< 0.3 s" : "",
                   targetSize ? Within(load, kOpenAndLoadTarget) : std::nullopt);
        PrintTimes("read in order, per record", seconds("ReadInOrder") * perRecord,
                   seconds("SqliteReadInOrder") * perRecord);
        // Unlike writing and loading, a random read is held to its bound at every size.
        PrintTimes("read at random, per record", random,
                   seconds("SqliteReadAtRandom") * perRandomRead, "< 2 µs",
                   Within(random, kRandomReadTarget));
        // File sizes come from the corpus and not from a run, so they are printed even if a filter
        // let just one benchmark through.
        PrintSizes(BenchCorpus::Of(static_cast<std::size_t>(size)));
    }
}

}  // namespace

int main(int argc, char** argv) { return RunBenchmarkProgram(argc, argv, RegisterBenchmarks, PrintSummary); }

// bench_corrector: applying corrections to a directory file against writing the same file from
// scratch. The corrections are one update that matches 10 000 records (a range of numbers), one
// deletion by a name query and 100 additions. Build with -DCMAKE_BUILD_TYPE=Release and run
// build/bench/bench_corrector; after the runs it prints both times, their ratio and the target.

#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>

#include "bench/benchcorpus.h"
#include "bench/benchdirectoryfile.h"
#include "bench/summaryreporter.h"
#include "engine/corrections/corrector.h"
#include "engine/datafile/datafile.h"
#include "engine/platform/programfolder.h"
#include "engine/maindata/qvdata.h"
#include "engine/search/searchresults.h"

namespace {

constexpr std::int64_t kSizes[] = {100'000, 1'000'000};
constexpr int kUpdatedRecords = 10'000;
constexpr int kAdditions = 100;
// The longest time Apply may take, as a multiple of the time for a full write.
constexpr double kApplyRatioTarget = 1.5;

// The benchmark's argument is the corpus size, so both benchmarks work on the same corpus for a
// given size.
BenchCorpus& CorpusOf(const benchmark::State& state) {
    return BenchCorpus::Of(static_cast<std::size_t>(state.range(0)));
}

void WriteFromScratch(benchmark::State& state) {
    BenchCorpus& corpus = CorpusOf(state);
    const QString path = corpus.PathFor("written.dat");
    for (auto _ : state) WriteDirectoryFile(corpus.Rows(), path, true);
}

// Lets AddCorrections turn record positions into the phone numbers that bound its range.
int PhoneOf(IDataFile& file, int record) {
    TPhoneRecord rec;
    file.ReadRecord(record, rec);
    return GetPartInt(rec, rpPhone);
}

// The corrections of the benchmark on the corpus's directory file.
void AddCorrections(TCorrector& corrector) {
    // Works on the file the corrector already holds, so that file must be loaded and set before
    // this is called.
    IDataFile& file = *corrector.DataFile;
    const int first = file.RecordCount() / 3;

    auto& update = static_cast<TUpdateCorrection&>(corrector.AddCorrection(ckUpdate));
    update.Query.RangeFrom = PhoneOf(file, first);
    // The - 1 makes the two ends span kUpdatedRecords records: in a file of 100 000, first is 33
    // 333 and the last is 43 332.
    update.Query.RangeTo = PhoneOf(file, first + kUpdatedRecords - 1);
    // ChangedFields is a bit set indexed by record part; here the street alone is marked as
    // changed.
    update.ChangedFields = 1u << rpStreet;
    SetPartText(update.NewValues, rpStreet, QStringLiteral("Новая"));

    TPhoneRecord sample;
    // Taking the names and street from an existing record gives the deletion something to find.
    // The middle record lies outside the updated span (50 000 against 33 333 to 43 332), so the
    // update does not change the street this query looks for.
    file.ReadRecord(file.RecordCount() / 2, sample);
    // Must stay the second correction added: CheckCorrectedFile fetches it as item 1 and casts it
    // to TDeleteCorrection.
    auto& deletion = static_cast<TDeleteCorrection&>(corrector.AddCorrection(ckDelete));
    SetPartText(deletion.Query.Conditions, rpLastName, GetPartText(sample, rpLastName));
    SetPartText(deletion.Query.Conditions, rpFirstName, GetPartText(sample, rpFirstName));
    SetPartText(deletion.Query.Conditions, rpStreet, GetPartText(sample, rpStreet));

    for (int i = 0; i < kAdditions; ++i) {
        auto& addition = static_cast<TAddCorrection&>(corrector.AddCorrection(ckAdd));
        // Gives each addition its own number, 1 000 000 to 1 000 099, with buildings 1 to 100.
        SetPartInt(addition.Values, rpPhone, 1'000'000 + i);
        SetPartText(addition.Values, rpLastName, QStringLiteral("Новиков"));
        SetPartText(addition.Values, rpStreet, QStringLiteral("Новая"));
        SetPartInt(addition.Values, rpBuilding, i + 1);
    }
}

// The corrected file must hold the source's records less the deleted ones, plus the additions.
void CheckCorrectedFile(benchmark::State& state, TCorrector& corrector) {
    // The deletion may match more records than the sample, so its query is run again on the source
    // file to count them.
    const IPtr<TSearchResults> deleted = MakeCounted(new TSearchResults);
    deleted->AddDataFile(corrector.DataFile);
    corrector.DataFile->Search(static_cast<TDeleteCorrection&>(corrector.GetItem(1)).Query, IPtr<ISearchResults>(deleted));
    // The update changes no count. With one record deleted from 100 000, the result must hold 100
    // 000 - 1 + 100 = 100 099.
    const int expected = corrector.DataFile->RecordCount() - deleted->Count() + kAdditions;
    const IPtr<TDataFile> corrected =
        TDataFile::CreateDataFile(SaveDataPath() + QFileInfo(corrector.DataFile->FileName()).fileName());
    if (deleted->Count() == 0 || corrected->RecordCount() != expected)
        state.SkipWithError("the corrected file does not hold the expected records");
}

void ApplyCorrections(benchmark::State& state) {
    BenchCorpus& corpus = CorpusOf(state);
    const QString source = corpus.DirectoryFile();
    // The corpus folder stands for the program folder and its Data folder, so the corrected file
    // goes to its SaveData.
    const QString folder = QFileInfo(source).absolutePath() + u'/';
    SetProgramFolder(folder);
    DataPath = folder;
    // Opening and loading the file and adding the corrections stay outside the timed loop, so the
    // figure covers Apply alone.
    const IPtr<TDataFile> file = TDataFile::CreateDataFile(source);
    file->EnsureLoaded();
    TCorrector corrector{IPtr<IDataFile>(file)};
    AddCorrections(corrector);
    // The same corrections are applied afresh in each iteration; the check follows the loop, so it
    // costs no measured time and sees the last result.
    for (auto _ : state) corrector.Apply();
    CheckCorrectedFile(state, corrector);
}

struct BenchmarkEntry {
    const char* Name;
    void (*Function)(benchmark::State&);
};

// PrintSummary looks the results up by these names, so a change here must be made there too.
constexpr BenchmarkEntry kBenchmarks[] = {
    {"WriteFromScratch", WriteFromScratch},
    {"ApplyCorrections", ApplyCorrections},
};

void RegisterBenchmarks() {
    for (const BenchmarkEntry& entry : kBenchmarks) {
        benchmark::internal::Benchmark* registered = benchmark::RegisterBenchmark(entry.Name, entry.Function);
        // Each size becomes the range(0) that CorpusOf reads and the key under which PrintSummary
        // finds the time.
        for (const std::int64_t size : kSizes) registered->Arg(size);
        registered->Unit(benchmark::kMillisecond)->UseRealTime();
    }
}

void PrintSummary(const SummaryReporter& reporter) {
    std::printf("\n%-12s %14s %14s %8s   %s\n", "entries", "write", "apply", "ratio", "target");
    for (const std::int64_t size : kSizes) {
        const double write = reporter.Seconds("WriteFromScratch", size);
        const double apply = reporter.Seconds("ApplyCorrections", size);
        // A time is NaN when that benchmark has no result, for example when a filter left it out.
        // With both missing the row is dropped; with one missing the verdict stays empty, since a
        // comparison with NaN is false and would print MISSED. A write of 2 s and an apply of 2.8
        // s give 1.4, which is met; 3.2 s gives 1.6, which is missed.
        if (std::isnan(write) && std::isnan(apply)) continue;
        const char* verdict = std::isnan(write) || std::isnan(apply) ? ""
                              : apply / write <= kApplyRatioTarget  ? "met"
                                                                    : "MISSED";
        // The 1.5 in this text is written out, so it has to change together with
        // kApplyRatioTarget.
        std::printf("%-12lld %14s %14s %8s   <= 1.5 x write %s\n", static_cast<long long>(size),
                    FormatDuration(write).c_str(), FormatDuration(apply).c_str(), FormatRatio(apply, write).c_str(),
                    verdict);
    }
}

}  // namespace

int main(int argc, char** argv) { return RunBenchmarkProgram(argc, argv, RegisterBenchmarks, PrintSummary); }

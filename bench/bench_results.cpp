// bench_results: the results tab and the main window's road of one search, headless on the
// offscreen platform. Build with -DCMAKE_BUILD_TYPE=Release and run build/bench/bench_results
// (Google Benchmark's options apply). After the runs it prints the time to open a tab over
// 1 000 000 hits, the time to show another page of it, the memory the tab takes per hit beyond
// the result set, and the time from a search that finds 10 000 of 1 000 000 entries to its
// shown tab, each beside its target.

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/search/directorytree.h"
#include "app/frame/mainform.h"
#include "app/search/querysearch.h"
#include "app/results/resultsform.h"
#include "bench/benchcorpus.h"
#include "bench/summaryreporter.h"
#include "engine/address/addressfactory.h"
#include "engine/datafile/datafile.h"
#include "engine/phonedata/phonedatamodule.h"
#include "engine/platform/programfolder.h"
#include "engine/maindata/qvdata.h"
#include "engine/regions/regioncache.h"
#include "engine/search/searchresults.h"
#include "tools/builders/maindataplan.h"
#include "tools/builders/maindatawriter.h"

namespace {

constexpr std::size_t kRows = 1'000'000;
constexpr int kFoundRows = 10'000;
constexpr double kOpenTabTarget = 0.1;
constexpr double kPageTarget = 0.016;
constexpr double kBytesPerHitTarget = 12;
constexpr double kSearchToTabTarget = 0.2;

const char kPlan[] = R"(
region 0 bits=3 codes=375
name 0 1033 "Belarus"
region 1 parent=0 codes=37517
name 0 1033 "Minsk"
interval 37517 37517 37517 1 3
)";

// A program folder with the corpus installed as Minsk's directory, and the engine started on
// it for the whole run.
class BenchProgram {
public:
    BenchProgram() {
        const QString folder = dir_.path() + u'/';
        QDir(folder).mkpath(QStringLiteral("Data"));
        WriteMainDataFile(ReadMainDataPlan(QString::fromUtf8(kPlan), QStringLiteral("bench plan")),
                          folder + QStringLiteral("Data/") + kMainDataFileName);
        QFile::copy(BenchCorpus::Of(kRows).DirectoryFile(), folder + QStringLiteral("Data/37517.dat"));
        SetProgramFolder(folder);
        StartAddressFormatting();
        StartPhoneDataModule();
        LoadDataFiles();
    }
    ~BenchProgram() {
        StopPhoneDataModule();
        StopAddressFormatting();
    }

    TfrmMain& Window() {
        if (!window_) {
            window_ = std::make_unique<TfrmMain>();
            window_->resize(1280, 900);
            window_->show();
            window_->DirectoryTree->SelectRegion(0);
        }
        return *window_;
    }
    // The first `count` hits of the directory, in record order.
    TSearchResults* Hits(std::size_t count = kRows) {
        auto* results = new TSearchResults;
        results->AddDataFile(GetRegion(0)->GetDataFile(0));
        results->AddRange(0, 0, static_cast<std::int32_t>(count) - 1);
        return results;
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<TfrmMain> window_;
};

BenchProgram* Program = nullptr;
double BytesPerHit = 0;

void ShowAndPaint(QWidget& widget) {
    widget.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    widget.repaint();
}

void OpenTab(benchmark::State& state) {
    const IPtr<ISearchResults> results(Program->Hits());
    for (auto _ : state) {
        TfrmResults form;
        form.resize(1200, 800);
        form.SetResults(InternalObject<TSearchResults>(results));
        ShowAndPaint(form);
    }
}

void NextPage(benchmark::State& state) {
    const IPtr<ISearchResults> results(Program->Hits());
    TfrmResults form;
    form.resize(1200, 800);
    form.SetResults(InternalObject<TSearchResults>(results));
    ShowAndPaint(form);
    QScrollBar* bar = form.tvResults->verticalScrollBar();
    int position = 0;
    for (auto _ : state) {
        position = (position + bar->pageStep()) % bar->maximum();
        bar->setValue(position);
        form.tvResults->viewport()->repaint();
    }
}

// The heap a shown tab over `count` hits takes beyond its result set.
double TabHeap(std::size_t count) {
    const IPtr<ISearchResults> results(Program->Hits(count));
    const std::size_t before = mallinfo2().uordblks;
    auto form = std::make_unique<TfrmResults>();
    form->resize(1200, 800);
    form->SetResults(InternalObject<TSearchResults>(results));
    ShowAndPaint(*form);
    return static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
}

// What each further hit costs: the growth of the tab's heap from a tenth of the hits to all of
// them, so that what every tab takes whatever its size (drawing buffers, fonts) counts not.
void MeasureBytesPerHit() {
    TabHeap(kRows);  // fills the caches every tab shares
    const double tenth = TabHeap(kRows / 10);
    const double all = TabHeap(kRows);
    BytesPerHit = (all - tenth) / static_cast<double>(kRows - kRows / 10);
}

// A range of phones that holds exactly kFoundRows entries.
TQuery TenThousandPhones() {
    std::vector<std::uint32_t> phones;
    for (const DirectoryRow& row : BenchCorpus::Of(kRows).Rows()) phones.push_back(row.Phone);
    std::sort(phones.begin(), phones.end());
    TQuery query;
    ClearRecord(query.Conditions);
    query.RangeFrom = static_cast<std::int32_t>(phones[phones.size() / 2]);
    query.RangeTo = static_cast<std::int32_t>(phones[phones.size() / 2 + kFoundRows - 1]);
    return query;
}

void SearchToTab(benchmark::State& state) {
    TfrmMain& window = Program->Window();
    const TQuery query = TenThousandPhones();
    for (auto _ : state) {
        window.QuerySearch->RunSearch(query, 0);
        QCoreApplication::processEvents();
        window.pcResults->currentWidget()->repaint();
        state.PauseTiming();
        if (window.pcResults->count() != 1 ||
            window.pcResults->currentWidget()->findChild<TfrmResults*>()->Results()->Count() !=
                kFoundRows)
            state.SkipWithError("the search did not show one tab of the expected hits");
        delete window.pcResults->widget(0);
        state.ResumeTiming();
    }
}

void PrintLine(const char* what, double value, double target, const std::string& shown,
               const std::string& targetShown) {
    std::printf("%-44s %12s   target %10s   %s\n", what, shown.c_str(), targetShown.c_str(),
                value <= target ? "met" : "MISSED");
}

void PrintSummary(const SummaryReporter& reporter) {
    std::printf("\nResults tab and search road, %zu entries\n", kRows);
    const double open = reporter.Seconds("OpenTab", kRows);
    const double page = reporter.Seconds("NextPage", kRows);
    const double search = reporter.Seconds("SearchToTab", kRows);
    PrintLine("open a tab over all hits", open, kOpenTabTarget, FormatDuration(open),
              FormatDuration(kOpenTabTarget));
    PrintLine("show the next page", page, kPageTarget, FormatDuration(page),
              FormatDuration(kPageTarget));
    PrintLine("heap per hit beyond the result set (bytes)", BytesPerHit, kBytesPerHitTarget,
              std::to_string(BytesPerHit).substr(0, 5), std::to_string(kBytesPerHitTarget).substr(0, 4));
    PrintLine("search finding 10000 rows to its shown tab", search, kSearchToTabTarget,
              FormatDuration(search), FormatDuration(kSearchToTabTarget));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    BenchProgram program;
    Program = &program;
    MeasureBytesPerHit();
    benchmark::RegisterBenchmark("OpenTab", OpenTab)
        ->Arg(kRows)
        ->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("NextPage", NextPage)
        ->Arg(kRows)
        ->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SearchToTab", SearchToTab)
        ->Arg(kRows)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter);
    benchmark::Shutdown();
    return 0;
}

// bench_codes: the dialling-code search filling its grid, headless on the offscreen platform,
// over a generated numbering plan of about 7 000 regions (bench/numberingplan.h). Build with
// -DCMAKE_BUILD_TYPE=Release and run build/bench/bench_codes (Google Benchmark's options apply).
// After the runs it prints the time from the search to the painted grid for a name search of
// the commonest first syllable and for the code search with the widest answer, with their row
// counts, each beside its target.

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>

#include "app/codes/codesdatasource.h"
#include "app/codes/codesform.h"
#include "bench/numberingplan.h"
#include "bench/summaryreporter.h"
#include "engine/address/addressfactory.h"
#include "engine/maindata/qvdata.h"
#include "engine/phonedata/phonedatamodule.h"
#include "engine/platform/programfolder.h"
#include "tools/builders/maindataplan.h"
#include "tools/builders/maindatawriter.h"

namespace {

constexpr double kFillTarget = 0.05;

// A program folder with the generated plan as its main data file, the engine started on it for
// the whole run.
class BenchProgram {
public:
    BenchProgram() : plan_(GenerateNumberingPlan()) {
        const QString folder = dir_.path() + u'/';
        QDir(folder).mkpath(QStringLiteral("Data"));
        WriteMainDataFile(ReadMainDataPlan(plan_.PlanText, QStringLiteral("numbering plan")),
                          folder + QStringLiteral("Data/") + kMainDataFileName);
        SetProgramFolder(folder);
        StartAddressFormatting();
        StartPhoneDataModule();
    }
    ~BenchProgram() {
        StopPhoneDataModule();
        StopAddressFormatting();
    }
    const NumberingPlan& Plan() const { return plan_; }

private:
    QTemporaryDir dir_;
    NumberingPlan plan_;
};

BenchProgram* Program = nullptr;
int NameRows = 0;
int CodeRows = 0;

// Searches `text` on a shown form until the grid is painted, and notes the row count.
void SearchAndPaint(benchmark::State& state, const QString& text, int& rows) {
    TfrmCodes form;
    form.resize(1200, 800);
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        if (!form.Search(text, -1))
            state.SkipWithError("the search found nothing");
        QCoreApplication::processEvents();
        form.tvCodes->viewport()->repaint();
    }
    rows = form.DataSource()->FCodes.Count();
}

void NameSearch(benchmark::State& state) {
    SearchAndPaint(state, Program->Plan().CommonNamePrefix, NameRows);
}

void CodeSearch(benchmark::State& state) {
    SearchAndPaint(state, Program->Plan().WidestCode, CodeRows);
}

void PrintLine(const char* what, int rows, double seconds) {
    std::printf("%-36s %5d rows %12s   target %8s   %s\n", what, rows,
                FormatDuration(seconds).c_str(), FormatDuration(kFillTarget).c_str(),
                seconds <= kFillTarget ? "met" : "MISSED");
}

void PrintSummary(const SummaryReporter& reporter) {
    std::printf("\nDialling-code search over %d regions, search to painted grid\n",
                Program->Plan().RegionCount);
    PrintLine("name search of the commonest prefix", NameRows, reporter.Seconds("NameSearch", 0));
    PrintLine("code search of the widest code", CodeRows, reporter.Seconds("CodeSearch", 0));
}

void RegisterBenchmarks() {
    benchmark::RegisterBenchmark("NameSearch", NameSearch)
        ->Arg(0)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CodeSearch", CodeSearch)
        ->Arg(0)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    BenchProgram program;
    Program = &program;
    return RunBenchmarkProgram(argc, argv, RegisterBenchmarks, PrintSummary);
}

// bench_country: a whole country on the main window's road, headless on the offscreen platform.
//   bench_country CACHE-FOLDER [--files=N] [--entries-total=N]
// Builds (or finds in CACHE-FOLDER) a program folder of N directory files (200 by default) of
// Zipf-like sizes totalling N entries (20 000 000 by default; bench/countryfolder.h), then
// measures in one process: the discovery of the installed files at start; the first and a
// repeated search of all directories by an exact last name and by a phone, each answered at the
// window's question and shown in a tab; the peak memory (getrusage) and the heap the searches
// leave; and, on a fresh discovery, choosing the largest directory in the tree (its loading and
// lookup lists). A run that generates the folder measures in a fresh process it starts, so that
// the peak is the window's alone. Each figure is printed beside its target. Build with
// -DCMAKE_BUILD_TYPE=Release.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTimer>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "app/frame/mainform.h"
#include "app/results/resultsform.h"
#include "app/search/directorytree.h"
#include "app/search/querysearch.h"
#include "app/widgets/msgdlg.h"
#include "bench/countryfolder.h"
#include "bench/summaryreporter.h"
#include "engine/address/addressfactory.h"
#include "engine/phonedata/phonedatamodule.h"
#include "engine/platform/programfolder.h"
#include "engine/regions/region.h"
#include "engine/regions/regioncache.h"
#include "engine/search/searchresults.h"

namespace {

constexpr double kDiscoveryTarget = 0.5;
constexpr double kFirstSearchTarget = 2;
constexpr std::int64_t kFirstSearchMemoryTarget = 600'000'000;
constexpr double kRepeatedSearchTarget = 0.2;
constexpr double kChooseTarget = 0.3;

struct Options {
    QString cacheFolder;
    std::size_t files = 200;
    std::size_t entriesTotal = 20'000'000;
};

// Takes "--name=N" from the argument; false when it is not that option.
bool TakeOption(const std::string& argument, const std::string& name, std::size_t& value) {
    const std::string prefix = "--" + name + "=";
    if (argument.rfind(prefix, 0) != 0) return false;
    value = std::stoull(argument.substr(prefix.size()));
    return true;
}

Options ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (TakeOption(argument, "files", options.files) ||
            TakeOption(argument, "entries-total", options.entriesTotal))
            continue;
        if (argument.rfind("--", 0) == 0 || !options.cacheFolder.isEmpty())
            throw std::invalid_argument("unknown argument " + argument);
        options.cacheFolder = QString::fromLocal8Bit(argv[i]);
    }
    if (options.cacheFolder.isEmpty())
        throw std::invalid_argument(
            "usage: bench_country CACHE-FOLDER [--files=N] [--entries-total=N]");
    return options;
}

std::int64_t PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::int64_t>(usage.ru_maxrss) * 1024;
}

std::int64_t HeapBytes() { return static_cast<std::int64_t>(mallinfo2().uordblks); }

double SecondsOf(const std::function<void()>& step) {
    QElapsedTimer timer;
    timer.start();
    step();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

void PrintTime(const char* what, double seconds, double target) {
    std::printf("%-52s %10s   target %8s   %s\n", what, FormatDuration(seconds).c_str(),
                FormatDuration(target).c_str(), seconds <= target ? "met" : "MISSED");
}

void PrintMemory(const char* what, std::int64_t bytes, std::int64_t target) {
    std::printf("%-52s %10s   target %8s   %s\n", what, FormatSize(bytes).c_str(),
                FormatSize(target).c_str(), bytes <= target ? "met" : "MISSED");
}

void PrintFigure(const char* what, const std::string& shown) {
    std::printf("%-52s %10s\n", what, shown.c_str());
}

// Answers the window's question before a search of all directories with Yes as soon as it is
// shown.
void AnswerYesWhenAsked() {
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
            if (button->property("modalResult").toInt() != mrYes) continue;
            timer->stop();
            timer->deleteLater();
            button->click();
            return;
        }
    });
    timer->start();
}

TQuery QueryOf(TRecordPart part, const QString& text) {
    TQuery query;
    ClearRecord(query.Conditions);
    SetPartText(query.Conditions, part, text);
    return query;
}

// Searches all directories the way Find does, until the tab of its hits is painted; answers the
// hits, and closes the tab.
int SearchAllDirectories(TfrmMain& window, const TQuery& query, double& seconds) {
    seconds = SecondsOf([&] {
        AnswerYesWhenAsked();
        window.QuerySearch->RunSearch(query, RegionCount());
        QCoreApplication::processEvents();
        if (window.pcResults->count() == 1) window.pcResults->currentWidget()->repaint();
    });
    if (window.pcResults->count() != 1) return 0;
    const auto* form = window.pcResults->currentWidget()->findChild<TfrmResults*>();
    const int hits = form->Results()->Count();
    delete window.pcResults->widget(0);
    return hits;
}

std::unique_ptr<TfrmMain> ShownWindow() {
    auto window = std::make_unique<TfrmMain>();
    window->resize(1280, 900);
    window->show();
    QCoreApplication::processEvents();
    return window;
}

void MeasureSearches(TfrmMain& window, const char* by, const TQuery& query) {
    double first = 0, repeated = 0;
    const int hits = SearchAllDirectories(window, query, first);
    SearchAllDirectories(window, query, repeated);
    std::printf("by %s: %d hits\n", by, hits);
    PrintTime("  first all-directories search", first, kFirstSearchTarget);
    PrintTime("  repeated all-directories search", repeated, kRepeatedSearchTarget);
}

// The index in RegionCache of the region that owns the file named by `code`.
int RegionOwning(const QString& code) {
    const QString fileName = code + QStringLiteral(".dat");
    for (int index = 0; index < RegionCount(); ++index) {
        const IPtr<IRegion> region = GetRegion(index);
        if (!InternalObject<TRegion>(region)->HasOwnDataFiles()) continue;
        for (int file = 0; file < region->DataFileCount(); ++file)
            if (region->GetDataFile(file)->FileName().endsWith(fileName)) return index;
    }
    throw std::runtime_error("no region owns " + fileName.toStdString());
}

void Measure(const Options& options, const CountryFolder& country) {
    std::printf("\nCountry: %zu directory files, %zu entries, the largest %zu (%s), the "
                "smallest %zu\n",
                options.files, options.entriesTotal, country.Largest.Rows,
                qPrintable(country.Largest.Code), country.Files.back().Rows);
    SetProgramFolder(country.Path);
    StartAddressFormatting();
    StartPhoneDataModule();
    const std::int64_t heapAtStart = HeapBytes();
    PrintTime("discovery at start", SecondsOf(LoadDataFiles), kDiscoveryTarget);
    {
        const std::unique_ptr<TfrmMain> window = ShownWindow();
        PrintFigure("peak resident memory before the searches", FormatSize(PeakResidentBytes()));
        MeasureSearches(*window, "exact last name", QueryOf(rpLastName, country.LargestLastName));
        MeasureSearches(*window, "phone",
                        QueryOf(rpPhone, QString::number(country.LargestPhone)));
        PrintMemory("peak resident memory after the searches", PeakResidentBytes(),
                    kFirstSearchMemoryTarget);
        PrintFigure("heap held after the searches", FormatSize(HeapBytes() - heapAtStart));
    }
    LoadDataFiles();
    const std::unique_ptr<TfrmMain> window = ShownWindow();
    const int largest = RegionOwning(country.Largest.Code);
    PrintTime("choosing the largest directory (fresh discovery)",
              SecondsOf([&] { window->DirectoryTree->SelectRegion(largest); }), kChooseTarget);
    if (window->FCurrentRegion != largest)
        throw std::runtime_error("choosing the largest directory did not make it current");
    PrintFigure("peak resident memory at the end", FormatSize(PeakResidentBytes()));
    StopPhoneDataModule();
    StopAddressFormatting();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    try {
        const Options options = ReadOptions(argc, argv);
        const CountryFolder country =
            PrepareCountryFolder(options.cacheFolder, options.files, options.entriesTotal);
        if (country.Generated) {
            // The generator's memory would count in the peak: measure in a fresh process.
            execv("/proc/self/exe", argv);
            throw std::runtime_error("cannot start itself again for the measurements");
        }
        Measure(options, country);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_country: %s\n", e.what());
        return 1;
    }
    return 0;
}

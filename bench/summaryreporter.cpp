/*
 * Collects benchmark times while the console output goes on as usual, then formats them for a
 * closing summary. RunBenchmarkProgram hands a SummaryReporter to the library, whose ReportRuns
 * calls fill a map that Seconds later reads by function name and argument. A missing time travels
 * as NaN and is printed as "-".
 */
#include "bench/summaryreporter.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Aggregates such as the mean are no iteration runs and would distort the minimum; zero
        // iterations would divide by zero.
        if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0)
            continue;
        // The accumulated time covers all iterations: 2 s over 1000 iterations is kept as 0.002.
        const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        const auto key = std::make_pair(run.run_name.function_name, run.run_name.args);
        const auto it = seconds_.find(key);
        seconds_[key] = it == seconds_.end() ? seconds : std::min(it->second, seconds);
    }
    ConsoleReporter::ReportRuns(runs);
}

double SummaryReporter::Seconds(const std::string& function, std::int64_t argument) const {
    // The key holds the arguments as text, so only a run whose argument text is this plain decimal
    // number is found.
    const auto it = seconds_.find({function, std::to_string(argument)});
    return it == seconds_.end() ? std::numeric_limits<double>::quiet_NaN() : it->second;
}

std::string FormatDuration(double seconds) {
    if (std::isnan(seconds)) return "-";
    if (seconds >= 1) return QString("%1 s").arg(seconds, 0, 'f', 2).toStdString();
    if (seconds >= 1e-3) return QString("%1 ms").arg(seconds * 1e3, 0, 'f', 1).toStdString();
    // From 10 µs up one decimal is enough; below that three are kept, so 2.1e-7 s reads "0.210 µs"
    // and not "0.2 µs".
    if (seconds >= 1e-5) return QString("%1 µs").arg(seconds * 1e6, 0, 'f', 1).toStdString();
    return QString("%1 µs").arg(seconds * 1e6, 0, 'f', 3).toStdString();
}

std::string FormatSize(std::int64_t bytes) {
    return QString("%1 MB").arg(static_cast<double>(bytes) / 1e6, 0, 'f', 1).toStdString();
}

std::string FormatRatio(double ours, double theirs) {
    if (std::isnan(ours) || std::isnan(theirs)) return "-";
    return QString::number(ours / theirs, 'f', 2).toStdString();
}

// Compacts argv in place: with "prog --rows=500 --x" it returns 500 and leaves "prog --x" with
// argc 2. The last of several options wins, and a value that does not start with a number makes
// std::stoull throw.
std::size_t TakeRowsOption(int& argc, char** argv, std::size_t fallback) {
    constexpr std::string_view kOption = "--rows=";
    std::size_t rows = fallback;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(kOption))
            rows = std::stoull(std::string(arg.substr(kOption.size())));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return rows;
}

int RunBenchmarkProgram(int argc, char** argv, void (*registerBenchmarks)(),
                        void (*printSummary)(const SummaryReporter&)) {
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows, so a "--rows=N" still present here would end the
    // program with 1; TakeRowsOption has to run earlier.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    registerBenchmarks();
    SummaryReporter reporter;
    if (benchmark::RunSpecifiedBenchmarks(&reporter) == 0) return 0;
    printSummary(reporter);
    benchmark::Shutdown();
    return 0;
}

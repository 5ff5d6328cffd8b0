#pragma once
// The console reporter of Google Benchmark that also keeps the time of every benchmark run, so a
// benchmark program can print its figures side by side after the runs, and the formatting of
// those figures.

#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Real seconds per iteration of benchmark `function` run with argument `argument`, the
    // fastest of its repetitions; NaN when it did not run.
    double Seconds(const std::string& function, std::int64_t argument) const;

private:
    std::map<std::pair<std::string, std::string>, double> seconds_;
};

// "1.23 s", "456 ms", "78.9 µs", "0.210 µs"; "-" for NaN.
std::string FormatDuration(double seconds);
// "18.4 MB" (10^6 bytes).
std::string FormatSize(std::int64_t bytes);
// "0.25"; "-" when either side is NaN.
std::string FormatRatio(double ours, double theirs);

// The value of a "--rows=N" argument, which is taken out of the arguments; `fallback` without one.
std::size_t TakeRowsOption(int& argc, char** argv, std::size_t fallback);

// The whole of a benchmark program's main(): runs the benchmarks `registerBenchmarks` registers
// (with the command line's filters), then prints their side-by-side figures with `printSummary`.
int RunBenchmarkProgram(int argc, char** argv, void (*registerBenchmarks)(),
                        void (*printSummary)(const SummaryReporter&));

/*
 * Builds, or finds in the cache, a program folder with one main data file and many directory files
 * of uneven size. The numbering plan comes first, because the names of the directory files are
 * town codes read out of its text; sizes and seeds are then assigned by position in that list.
 * Everything about the files is computed from the two scale numbers on each call, and only the
 * writing is skipped when the folder already carries its completion mark.
 */
#include "bench/countryfolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "bench/benchdirectoryfile.h"
#include "bench/directorygenerator.h"
#include "bench/numberingplan.h"
#include "engine/maindata/qvdata.h"
#include "tools/builders/maindataplan.h"
#include "tools/builders/maindatawriter.h"

namespace {

constexpr char kCompleteMark[] = "complete";
constexpr std::uint64_t kFirstFileSeed = 20261231;

// The sum of largest * k^-skew over k = 1 .. files.
double ZipfSum(std::size_t files, double largest, double skew) {
    // With skew 0 each term equals the largest size, and a higher skew shrinks every term but the
    // first, which is what the bisection in CountryFileSizes relies on.
    double sum = 0;
    for (std::size_t k = 1; k <= files; ++k)
        sum += largest * std::pow(static_cast<double>(k), -skew);
    return sum;
}

// The dialling codes of the plan's towns (its intervals), `count` of them spread evenly.
QStringList TownCodes(const QString& planText, std::size_t count) {
    // Reads the first number of each interval line, so it depends on the line format that the
    // plan's Text method writes.
    static const QRegularExpression interval(QStringLiteral("^interval (\\d+) "),
                                             QRegularExpression::MultilineOption);
    QStringList all;
    for (auto match = interval.globalMatch(planText); match.hasNext();)
        all << match.next().captured(1);
    if (count > static_cast<std::size_t>(all.size()))
        throw std::invalid_argument("the numbering plan has only " + std::to_string(all.size()) +
                                    " towns");
    // Multiplying before dividing spreads the picks over the whole list: 3 of 10 towns gives
    // indexes 0, 3 and 6. As count is at most the list size, no town is picked twice, so no two
    // files get the same name.
    QStringList chosen;
    for (std::size_t i = 0; i < count; ++i)
        chosen << all[static_cast<qsizetype>(i * static_cast<std::size_t>(all.size()) / count)];
    return chosen;
}

std::vector<CountryFile> PlanFiles(const QString& planText, std::size_t files,
                                   std::size_t entriesTotal) {
    const std::vector<std::size_t> sizes = CountryFileSizes(files, entriesTotal);
    const QStringList codes = TownCodes(planText, files);
    std::vector<CountryFile> planned;
    // Each file has its own seed, so files differ in content yet come out the same on every run.
    for (std::size_t i = 0; i < files; ++i)
        planned.push_back({codes[static_cast<qsizetype>(i)], sizes[i], kFirstFileSeed + i});
    return planned;
}

void GenerateFolder(const QString& folder, const NumberingPlan& plan,
                    const std::vector<CountryFile>& files) {
    // The folder must end in "/", since the names are appended to it directly.
    if (!QDir().mkpath(folder + QStringLiteral("Data")))
        throw std::runtime_error("cannot create " + folder.toStdString() + "Data");
    WriteMainDataFile(ReadMainDataPlan(plan.PlanText, QStringLiteral("numbering plan")),
                      folder + QStringLiteral("Data/") + kMainDataFileName);
    std::size_t done = 0, written = 0;
    for (const CountryFile& file : files) {
        WriteDirectoryFile(GenerateDirectoryRows(file.Rows, file.Seed),
                           folder + QStringLiteral("Data/") + file.Code + QStringLiteral(".dat"),
                           false);
        written += file.Rows;
        std::fprintf(stderr, "\rgenerated %zu files, %zu entries", ++done, written);
    }
    std::fprintf(stderr, "\n");
    // The mark is written last, so a run that stops halfway leaves none and the next call
    // generates the folder again. Its presence is all that counts; it stays empty.
    QFile mark(folder + kCompleteMark);
    if (!mark.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + mark.fileName().toStdString());
}

}  // namespace

std::vector<std::size_t> CountryFileSizes(std::size_t files, std::size_t entriesTotal) {
    // Besides rejecting impossible scales, the upper limit keeps the average size within
    // kMaxCountryFileRows, which std::clamp below needs for its lower bound not to exceed its
    // upper one.
    if (files == 0 || entriesTotal < files || entriesTotal > files * kMaxCountryFileRows)
        throw std::invalid_argument("cannot spread " + std::to_string(entriesTotal) +
                                    " entries over " + std::to_string(files) + " files");
    const double total = static_cast<double>(entriesTotal);
    // A tenth of the total is raised to the average when there are few files: 1000 entries in 5
    // files give 200 rather than 100, and the skew then stays at 0. With 20 files the largest is
    // 100.
    const double largest = std::clamp(total / 10, std::ceil(total / static_cast<double>(files)),
                                      static_cast<double>(kMaxCountryFileRows));
    // The skew that makes the sizes add up to the total, by bisection: the sum falls as it grows.
    double low = 0, high = 8;
    // Sixty halvings narrow the range of 8 to about the precision of a double.
    for (int step = 0; step < 60; ++step) {
        const double mid = (low + high) / 2;
        (ZipfSum(files, largest, mid) > total ? low : high) = mid;
    }
    std::vector<std::size_t> sizes;
    // Compared with the total after the loop: if the total is 1000, the sum 1002 and the first
    // size 100, the first becomes 98.
    std::size_t sum = 0;
    for (std::size_t k = 1; k <= files; ++k) {
        const double size = largest * std::pow(static_cast<double>(k), -low);
        sizes.push_back(std::max<std::size_t>(1, static_cast<std::size_t>(std::llround(size))));
        sum += sizes.back();
    }
    // Rounding leaves a few entries over or short; the largest file takes them.
    sizes.front() = std::min(sizes.front() + entriesTotal - sum, kMaxCountryFileRows);
    return sizes;
}

CountryFolder PrepareCountryFolder(const QString& cacheFolder, std::size_t files,
                                   std::size_t entriesTotal) {
    // Needed even when the folder is cached, as the file codes are taken from the plan's text and
    // not from the disk.
    const NumberingPlan plan = GenerateNumberingPlan();
    CountryFolder country;
    country.Path =
        QStringLiteral("%1/country-%2-%3/").arg(cacheFolder).arg(files).arg(entriesTotal);
    country.Files = PlanFiles(plan.PlanText, files, entriesTotal);
    country.Generated = !QFile::exists(country.Path + kCompleteMark);
    if (country.Generated) GenerateFolder(country.Path, plan, country.Files);
    country.Largest = *std::max_element(
        country.Files.begin(), country.Files.end(),
        [](const CountryFile& a, const CountryFile& b) { return a.Rows < b.Rows; });
    // Generates a single row instead of the whole file, which relies on the first row depending on
    // the seed and not on the count.
    const DirectoryRow first = GenerateDirectoryRows(1, country.Largest.Seed).front();
    country.LargestLastName = first.LastName;
    country.LargestPhone = first.Phone;
    return country;
}

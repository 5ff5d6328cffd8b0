/*
 * Keeps one corpus per row count for the whole run, so benchmarks asking for the same size share
 * its rows and files. Building a corpus generates the rows and creates a subfolder named after the
 * count. The directory, SQLite and tab-separated files are written from those rows when first
 * asked for, and later requests return the stored path.
 */
#include "bench/benchcorpus.h"

#include <QDir>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <stdexcept>

#include "bench/benchdirectoryfile.h"
#include "bench/randomsource.h"
#include "bench/sqlitedirectory.h"
#include "bench/tsvrows.h"

namespace {

constexpr std::uint64_t kRecordNumberSeed = 7;

const QString& RootFolder() {
    static const QTemporaryDir root(QDir::tempPath() + "/tdx-bench-XXXXXX");
    if (!root.isValid()) throw std::runtime_error("cannot create a temporary folder");
    static const QString path = root.path();
    return path;
}

// The file at `path` once `make` has made it there; `made` remembers it.
template <typename Make>
const QString& MadeOnce(QString& made, const QString& path, Make make) {
    // An empty path means not made yet. It is set after `make` returns, so if writing or checking
    // throws, the next request tries again.
    if (made.isEmpty()) {
        make(path);
        made = path;
    }
    return made;
}

}  // namespace

BenchCorpus& BenchCorpus::Of(std::size_t count) {
    static std::map<std::size_t, std::unique_ptr<BenchCorpus>> corpora;
    std::unique_ptr<BenchCorpus>& corpus = corpora[count];
    // The lookup has put a null pointer in for a new count; if the constructor throws it stays
    // null, and a later call builds the corpus.
    if (!corpus) corpus.reset(new BenchCorpus(count));
    return *corpus;
}

BenchCorpus::BenchCorpus(std::size_t count)
    : rows_(GenerateDirectoryRows(count)), folder_(RootFolder() + QString("/%1").arg(count)) {
    if (!QDir().mkpath(folder_)) throw std::runtime_error("cannot create " + folder_.toStdString());
}

QString BenchCorpus::PathFor(const QString& fileName) const {
    return folder_ + '/' + fileName;
}

const QString& BenchCorpus::DirectoryFile() {
    return MadeOnce(directoryFile_, PathFor("directory.dat"), [this](const QString& path) {
        WriteDirectoryFile(rows_, path, true);
        CheckDirectoryFile(rows_, path);
    });
}

const QString& BenchCorpus::SqliteFile() {
    return MadeOnce(sqliteFile_, PathFor("directory.sqlite"),
                    [this](const QString& path) { ImportIntoSqlite(rows_, path); });
}

const QString& BenchCorpus::TsvFile() {
    return MadeOnce(tsvFile_, PathFor("directory.tsv"),
                    [this](const QString& path) { WriteRowsAsTsv(rows_, path); });
}

std::vector<int> BenchCorpus::RandomRecordNumbers(std::size_t count) const {
    // A fresh source per call makes repeated calls return the same numbers, so runs stay
    // comparable.
    RandomSource random(kRecordNumberSeed);
    std::vector<int> numbers(count);
    for (int& number : numbers) number = static_cast<int>(random.Below(rows_.size()));
    return numbers;
}

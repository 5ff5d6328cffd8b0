#pragma once
// The data of one benchmark size: the generated rows and the files made from them (a directory
// file in list mode, checked against the rows; the SQLite peer; the tab-separated input), kept
// in a temporary folder that is removed when the program ends. Each is made on first request,
// outside any timed loop.

#include <QString>
#include <cstddef>
#include <vector>

#include "bench/directorygenerator.h"

class BenchCorpus {
public:
    // The corpus of `count` rows with the default seed, made once per run.
    static BenchCorpus& Of(std::size_t count);

    const std::vector<DirectoryRow>& Rows() const { return rows_; }
    std::size_t Count() const { return rows_.size(); }
    // A path in the corpus's folder for a file a benchmark writes itself.
    QString PathFor(const QString& fileName) const;

    const QString& DirectoryFile();
    const QString& SqliteFile();
    const QString& TsvFile();

    // `count` record numbers in 0 .. Count() - 1, drawn uniformly with a fixed seed.
    std::vector<int> RandomRecordNumbers(std::size_t count) const;

private:
    explicit BenchCorpus(std::size_t count);

    std::vector<DirectoryRow> rows_;
    QString folder_;
    QString directoryFile_;
    QString sqliteFile_;
    QString tsvFile_;
};

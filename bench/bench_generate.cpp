// bench_generate: writes generated directory rows as a tab-separated file for `tdxtool build`.
//   bench_generate COUNT OUT.tsv [SEED]

#include <cstdio>
#include <exception>
#include <string>

#include "bench/directorygenerator.h"
#include "bench/tsvrows.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: bench_generate COUNT OUT.tsv [SEED]\n");
        return 2;
    }
    try {
        const std::size_t count = std::stoull(argv[1]);
        const std::uint64_t seed = argc == 4 ? std::stoull(argv[3]) : kDefaultGeneratorSeed;
        WriteRowsAsTsv(GenerateDirectoryRows(count, seed), QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_generate: %s\n", e.what());
        return 1;
    }
    return 0;
}

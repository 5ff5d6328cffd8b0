// bench_search: searching a directory file and sorting its hits, against SQLite's indexed queries
// on the same generated rows. Build with -DCMAKE_BUILD_TYPE=Release and run
// build/bench/bench_search (Google Benchmark's options apply). After the runs it prints one line
// per query class: our time per query, SQLite's, the ratio and the hits found by each.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <unordered_map>

#include "bench/benchcorpus.h"
#include "bench/sqlitedatabase.h"
#include "bench/summaryreporter.h"
#include "engine/datafile/datafile.h"
#include "engine/search/searchresults.h"

namespace {

constexpr std::size_t kRows = 1'000'000;
// Each query class runs over this many different queries, drawn from the rows.
constexpr std::size_t kVariants = 64;
constexpr std::size_t kSortedHits = 100'000;
// A search must take at most this share of SQLite's time; a sort at most SQLite's time.
constexpr double kSearchTarget = 1.0 / 3.0;
constexpr double kSortTarget = 1.0;

// One query in both forms: our query, and SQLite's statement with its parameters bound.
struct BenchQuery {
    TQuery ours;
    std::function<void(SqliteStatement&)> bind;
};

struct QueryClass {
    const char* name;
    const char* where;  // SQLite's condition on the table `entries`
    // The query built from a row of the corpus, or nothing when the row does not suit.
    std::function<std::optional<BenchQuery>(const DirectoryRow&)> make;
};

TQuery QueryOf(std::initializer_list<std::pair<TRecordPart, QString>> conditions) {
    TQuery query;
    ClearRecord(query.Conditions);
    for (const auto& [part, text] : conditions) SetPartText(query.Conditions, part, text);
    return query;
}

// The first text after every text that starts with `prefix`.
QString AfterPrefix(const QString& prefix) {
    QString after = prefix;
    after.back() = QChar(after.back().unicode() + 1);
    return after;
}

const std::vector<QueryClass>& QueryClasses() {
    static const std::vector<QueryClass> classes{
        {"phone number", "phone = ?1",
         [](const DirectoryRow& row) -> std::optional<BenchQuery> {
             return BenchQuery{QueryOf({{rpPhone, QString::number(row.Phone)}}),
                               [p = row.Phone](SqliteStatement& s) { s.BindNumber(1, p); }};
         }},
        {"phone, two digits missing", "phone BETWEEN ?1 AND ?2",
         [](const DirectoryRow& row) -> std::optional<BenchQuery> {
             const std::uint32_t leading = row.Phone / 100;
             return BenchQuery{QueryOf({{rpPhone, QString::number(leading)}}),
                               [leading](SqliteStatement& s) {
                                   s.BindNumber(1, leading * 100);
                                   s.BindNumber(2, leading * 100 + 99);
                               }};
         }},
        {"phone range", "phone BETWEEN ?1 AND ?2",
         [](const DirectoryRow& row) -> std::optional<BenchQuery> {
             TQuery query = QueryOf({});
             query.RangeFrom = static_cast<std::int32_t>(row.Phone);
             query.RangeTo = query.RangeFrom + 9999;
             return BenchQuery{query, [query](SqliteStatement& s) {
                                   s.BindNumber(1, query.RangeFrom);
                                   s.BindNumber(2, query.RangeTo);
                               }};
         }},
        {"exact last name", "last_name = ?1",
         [](const DirectoryRow& row) -> std::optional<BenchQuery> {
             return BenchQuery{QueryOf({{rpLastName, row.LastName}}),
                               [t = row.LastName](SqliteStatement& s) { s.BindText(1, t); }};
         }},
        {"last-name prefix with *", "last_name >= ?1 AND last_name < ?2",
         [](const DirectoryRow& row) -> std::optional<BenchQuery> {
             if (row.LastName.size() < 4) return std::nullopt;
             const QString prefix = row.LastName.left(3);
             return BenchQuery{QueryOf({{rpLastName, prefix + u'*'}}),
                               [prefix, after = AfterPrefix(prefix)](SqliteStatement& s) {
                                   s.BindText(1, prefix);
                                   s.BindText(2, after);
                               }};
         }},
        {"suffix *ов", "last_name LIKE '%ов'",
         [](const DirectoryRow&) -> std::optional<BenchQuery> {
             return BenchQuery{QueryOf({{rpLastName, "*ов"}}), [](SqliteStatement&) {}};
         }},
        {"last name with first name", "last_name = ?1 AND first_name = ?2",
         [](const DirectoryRow& row) -> std::optional<BenchQuery> {
             if (row.FirstName.isEmpty()) return std::nullopt;
             return BenchQuery{QueryOf({{rpLastName, row.LastName}, {rpFirstName, row.FirstName}}),
                               [l = row.LastName, f = row.FirstName](SqliteStatement& s) {
                                   s.BindText(1, l);
                                   s.BindText(2, f);
                               }};
         }},
        {"street with building", "street = ?1 AND building = ?2",
         [](const DirectoryRow& row) -> std::optional<BenchQuery> {
             if (row.Street.isEmpty() || row.Building == 0) return std::nullopt;
             return BenchQuery{
                 QueryOf({{rpStreet, row.Street}, {rpBuilding, QString::number(row.Building)}}),
                 [t = row.Street, b = row.Building](SqliteStatement& s) {
                     s.BindText(1, t);
                     s.BindNumber(2, b);
                 }};
         }},
        {"town with street", "town = ?1 AND street = ?2",
         [](const DirectoryRow& row) -> std::optional<BenchQuery> {
             if (row.Town.isEmpty() || row.Street.isEmpty()) return std::nullopt;
             return BenchQuery{QueryOf({{rpTown, row.Town}, {rpStreet, row.Street}}),
                               [t = row.Town, s = row.Street](SqliteStatement& st) {
                                   st.BindText(1, t);
                                   st.BindText(2, s);
                               }};
         }},
    };
    return classes;
}

// The queries of a class: drawn from rows spread over the corpus.
std::vector<BenchQuery> QueriesOf(const QueryClass& queryClass) {
    const std::vector<DirectoryRow>& rows = BenchCorpus::Of(kRows).Rows();
    std::vector<BenchQuery> queries;
    for (std::size_t i = 0; queries.size() < kVariants && i < rows.size(); i += 7919)
        if (auto query = queryClass.make(rows[i])) queries.push_back(*query);
    return queries;
}

IPtr<TDataFile> OpenedFile() {
    IPtr<TDataFile> file = TDataFile::CreateDataFile(BenchCorpus::Of(kRows).DirectoryFile());
    file->EnsureLoaded();
    return file;
}

// Hits per query, averaged over the variants (each run once, untimed), for the summary.
std::unordered_map<std::string, double>& HitCounts() {
    static std::unordered_map<std::string, double> counts;
    return counts;
}

std::size_t SearchOurs(TDataFile& file, TSearchResults& results, const BenchQuery& query) {
    results.Clear();
    file.Search(query.ours, IPtr<ISearchResults>(&results));
    return static_cast<std::size_t>(results.Count());
}

void Ours(benchmark::State& state) {
    const QueryClass& queryClass = QueryClasses()[state.range(0)];
    const std::vector<BenchQuery> queries = QueriesOf(queryClass);
    const IPtr<TDataFile> file = OpenedFile();
    // Held open as SQLite holds its connection.
    file->Open();
    const IPtr<TSearchResults> results = MakeCounted(new TSearchResults);
    results->AddDataFile(IPtr<IDataFile>(file.get()));
    std::size_t hits = 0;
    for (const BenchQuery& query : queries) hits += SearchOurs(*file, *results, query);
    HitCounts()[std::string("ours ") + queryClass.name] = double(hits) / double(queries.size());
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SearchOurs(*file, *results, queries[next]));
        next = (next + 1) % queries.size();
    }
    file->Close();
}

std::size_t SearchSqlite(SqliteStatement& select, const BenchQuery& query) {
    query.bind(select);
    std::size_t hits = 0;
    while (select.Step()) {
        benchmark::DoNotOptimize(select.ColumnNumber(0));
        ++hits;
    }
    select.Reset();
    return hits;
}

void Sqlite(benchmark::State& state) {
    const QueryClass& queryClass = QueryClasses()[state.range(0)];
    const std::vector<BenchQuery> queries = QueriesOf(queryClass);
    SqliteDatabase db(BenchCorpus::Of(kRows).SqliteFile());
    const auto select = db.Prepare(std::string("SELECT rowid FROM entries WHERE ") + queryClass.where);
    db.Execute("BEGIN");
    std::size_t hits = 0;
    for (const BenchQuery& query : queries) hits += SearchSqlite(*select, query);
    HitCounts()[std::string("sqlite ") + queryClass.name] = double(hits) / double(queries.size());
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SearchSqlite(*select, queries[next]));
        next = (next + 1) % queries.size();
    }
    db.Execute("COMMIT");
}

// The sorts: every tenth record of the file as hits, and the same rows in SQLite.
constexpr std::array<TSortKind, 2> kSortKinds{skNames, skAddress};
constexpr const char* kSortOrders[] = {
    "e.last_name, e.first_name, e.middle_name",
    "e.town, e.street, e.building, e.building_part, e.flat, e.flat_letter"};

void OursSort(benchmark::State& state) {
    const IPtr<TDataFile> file = OpenedFile();
    file->Open();
    const IPtr<TSearchResults> results = MakeCounted(new TSearchResults);
    results->AddDataFile(IPtr<IDataFile>(file.get()));
    const int step = file->RecordCount() / static_cast<int>(kSortedHits);
    for (auto _ : state) {
        state.PauseTiming();
        results->Clear();
        for (int record = 0; record < file->RecordCount(); record += step)
            results->AddRange(0, record, record);
        state.ResumeTiming();
        results->Sort(kSortKinds[state.range(0)]);
    }
    file->Close();
}

void SqliteSort(benchmark::State& state) {
    BenchCorpus& corpus = BenchCorpus::Of(kRows);
    const IPtr<TDataFile> file = OpenedFile();
    std::unordered_map<std::uint32_t, std::int64_t> rowidOfPhone;
    for (std::size_t i = 0; i < corpus.Rows().size(); ++i)
        rowidOfPhone[corpus.Rows()[i].Phone] = static_cast<std::int64_t>(i) + 1;
    SqliteDatabase db(corpus.SqliteFile());
    db.Execute("CREATE TEMP TABLE hits (id INTEGER PRIMARY KEY)");
    {
        const auto insert = db.Prepare("INSERT INTO hits VALUES (?1)");
        const int step = file->RecordCount() / static_cast<int>(kSortedHits);
        TPhoneRecord rec;
        for (int record = 0; record < file->RecordCount(); record += step) {
            file->ReadRecord(record, rec);
            insert->BindNumber(1, rowidOfPhone.at(static_cast<std::uint32_t>(GetPartInt(rec, rpPhone))));
            insert->Step();
            insert->Reset();
        }
    }
    const auto select = db.Prepare(
        std::string("SELECT e.rowid FROM hits h JOIN entries e ON e.rowid = h.id ORDER BY ") +
        kSortOrders[state.range(0)]);
    for (auto _ : state) {
        while (select->Step()) benchmark::DoNotOptimize(select->ColumnNumber(0));
        select->Reset();
    }
}

void PrintSummary(const SummaryReporter& reporter) {
    std::printf("\nSearch on %zu entries (time per query; ratio = ours / SQLite, target <= %.2f)\n",
                kRows, kSearchTarget);
    for (std::size_t c = 0; c < QueryClasses().size(); ++c) {
        const std::string name = QueryClasses()[c].name;
        const double ours = reporter.Seconds("Ours", c), theirs = reporter.Seconds("Sqlite", c);
        std::printf("%-28s ours %10s  SQLite %10s  ratio %5s  %s  hits %.0f / %.0f\n", name.c_str(),
                    FormatDuration(ours).c_str(), FormatDuration(theirs).c_str(),
                    FormatRatio(ours, theirs).c_str(), ours <= theirs * kSearchTarget ? "ok  " : "MISS",
                    HitCounts()["ours " + name], HitCounts()["sqlite " + name]);
    }
    const char* sortNames[] = {"sort 100 000 by names", "sort 100 000 by address"};
    for (std::size_t k = 0; k < kSortKinds.size(); ++k) {
        const double ours = reporter.Seconds("OursSort", k), theirs = reporter.Seconds("SqliteSort", k);
        std::printf("%-28s ours %10s  SQLite %10s  ratio %5s  %s\n", sortNames[k],
                    FormatDuration(ours).c_str(), FormatDuration(theirs).c_str(),
                    FormatRatio(ours, theirs).c_str(),
                    k == 0 ? (ours <= theirs * kSortTarget ? "ok" : "MISS") : "");
    }
}

void RegisterBenchmarks() {
    for (std::size_t c = 0; c < QueryClasses().size(); ++c) {
        benchmark::RegisterBenchmark("Ours", Ours)->Arg(static_cast<std::int64_t>(c))->UseRealTime();
        benchmark::RegisterBenchmark("Sqlite", Sqlite)->Arg(static_cast<std::int64_t>(c))->UseRealTime();
    }
    for (std::size_t k = 0; k < kSortKinds.size(); ++k) {
        benchmark::RegisterBenchmark("OursSort", OursSort)
            ->Arg(static_cast<std::int64_t>(k))->UseRealTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("SqliteSort", SqliteSort)
            ->Arg(static_cast<std::int64_t>(k))->UseRealTime()->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) { return RunBenchmarkProgram(argc, argv, RegisterBenchmarks, PrintSummary); }

// bench_search: searching a directory file and sorting its hits, against SQLite's indexed queries
// on the same generated rows (the peer's set-up: sqlitedirectory.h). Build with
// -DCMAKE_BUILD_TYPE=Release and run
//     build/bench/bench_search [--rows=N]
// for N entries (1 000 000 unless given; the targets hold for 100 000, 1 000 000 and 4 000 000).
// Google Benchmark's options apply. After the runs it prints one line per query class: the warm
// time per query (file or database open, searched before) of ours and of SQLite, their ratio, the
// cold time (the first search on a file or database just opened in this process) of each, and
// the hits found by each; then the heap that a loaded file and its searches hold beside SQLite's.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "bench/benchcorpus.h"
#include "bench/sqlitedirectory.h"
#include "bench/summaryreporter.h"
#include "engine/datafile/datafile.h"
#include "engine/search/filesearch.h"
#include "engine/search/searchresults.h"

namespace {

std::size_t gRows = 1'000'000;
// Each query class runs over this many different queries, drawn from the rows.
constexpr std::size_t kVariants = 64;
// Cold searches per class, each on a file or database opened anew.
constexpr int kColdRuns = 8;
constexpr std::size_t kSortedHits = 100'000;
// A search must take at most this share of SQLite's time, warm; a sort at most SQLite's time.
constexpr double kSearchTarget = 1.0 / 3.0;
constexpr double kSortTarget = 1.0;
// The first search on a file just opened, and the heap of a loaded file, at most.
constexpr double kColdTarget = 2e-3;
constexpr double kHeapTarget = 12e6;
// The generated directory's region: its city, the most frequent town.
const QString kRegionName = QString::fromUtf8("Краснодар");
// A rare last name has at most this many entries.
constexpr int kRareEntries = 2;

// One query in both forms: our query, and SQLite's statement with its parameters bound.
struct BenchQuery {
    // Both members must describe the same search, or the two times cannot be compared; the hit
    // counts in the summary show whether they agree. The function sets the parameters of a
    // statement prepared from the class's condition, so its parameter numbers must match the ?1
    // and ?2 there.
    TQuery ours;
    std::function<void(SqliteStatement&)> bind;
};

// The position of a class in QueryClasses is the argument its benchmarks are registered with, and
// its name is part of the key in HitCounts, so names must differ from each other.
struct QueryClass {
    const char* name;
    const char* where;  // SQLite's condition on the table `entries`
    // The query built from a row of the corpus, or nothing when the row does not suit.
    std::function<std::optional<BenchQuery>(const DirectoryRow&)> make;
};

// The conditions are cleared before the given parts are set, so nothing but the listed parts
// restricts the search. An empty list gives a query without text conditions, which the phone range
// class then limits by its bounds.
TQuery QueryOf(std::initializer_list<std::pair<TRecordPart, QString>> conditions) {
    TQuery query;
    ClearRecord(query.Conditions);
    for (const auto& [part, text] : conditions) SetPartText(query.Conditions, part, text);
    return query;
}

// Binds the key forms of texts to the parameters 1, 2, ...
std::function<void(SqliteStatement&)> BindKeys(std::vector<QString> texts) {
    for (QString& text : texts) text = KeyText(text);
    return [texts](SqliteStatement& s) {
        for (std::size_t i = 0; i < texts.size(); ++i) s.BindText(static_cast<int>(i) + 1, texts[i]);
    };
}

// The first text after every text that starts with `prefix`.
QString AfterPrefix(const QString& prefix) {
    // Raising the last character by one gives an exclusive upper bound: "Ива" becomes "Ивб", and
    // every text starting with "Ива" sorts below it. The prefix must not be empty, because its
    // last character is read and changed.
    QString after = prefix;
    after.back() = QChar(after.back().unicode() + 1);
    return after;
}

// How many entries of the corpus have each last name.
const std::unordered_map<QString, int>& LastNameCounts() {
    static const std::unordered_map<QString, int> counts = [] {
        std::unordered_map<QString, int> made;
        for (const DirectoryRow& row : BenchCorpus::Of(gRows).Rows()) ++made[row.LastName];
        return made;
    }();
    return counts;
}

std::optional<BenchQuery> ByTexts(std::initializer_list<std::pair<TRecordPart, QString>> conditions) {
    std::vector<QString> texts;
    for (const auto& condition : conditions) {
        if (condition.second.isEmpty()) return std::nullopt;
        texts.push_back(condition.second);
    }
    return BenchQuery{QueryOf(conditions), BindKeys(texts)};
}

std::optional<BenchQuery> ByPhone(std::uint32_t from, std::uint32_t to, const QString& typed) {
    return BenchQuery{QueryOf({{rpPhone, typed}}), [from, to](SqliteStatement& s) {
                          s.BindNumber(1, from);
                          s.BindNumber(2, to);
                      }};
}

const std::vector<QueryClass>& QueryClasses() {
    static const std::vector<QueryClass> classes{
        {"phone number", "phone BETWEEN ?1 AND ?2",
         [](const DirectoryRow& row) { return ByPhone(row.Phone, row.Phone, QString::number(row.Phone)); }},
        {"phone, two digits missing", "phone BETWEEN ?1 AND ?2",
         [](const DirectoryRow& row) {
             const std::uint32_t leading = row.Phone / 100;
             return ByPhone(leading * 100, leading * 100 + 99, QString::number(leading));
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
        {"exact last name", "last_key = ?1",
         [](const DirectoryRow& row) { return ByTexts({{rpLastName, row.LastName}}); }},
        {"rare last name", "last_key = ?1",
         [](const DirectoryRow& row) -> std::optional<BenchQuery> {
             if (LastNameCounts().at(row.LastName) > kRareEntries) return std::nullopt;
             return ByTexts({{rpLastName, row.LastName}});
         }},
        {"last-name prefix with *", "last_key >= ?1 AND last_key < ?2",
         [](const DirectoryRow& row) -> std::optional<BenchQuery> {
             if (row.LastName.size() < 4) return std::nullopt;
             const QString prefix = row.LastName.left(3);
             return BenchQuery{QueryOf({{rpLastName, prefix + u'*'}}),
                               BindKeys({prefix, AfterPrefix(KeyText(prefix))})};
         }},
        {"suffix *ов", "last_key LIKE '%ОВ'",
         [](const DirectoryRow&) -> std::optional<BenchQuery> {
             return BenchQuery{QueryOf({{rpLastName, "*ов"}}), [](SqliteStatement&) {}};
         }},
        {"last name with first name", "last_key = ?1 AND first_key = ?2",
         [](const DirectoryRow& row) { return ByTexts({{rpLastName, row.LastName}, {rpFirstName, row.FirstName}}); }},
        {"first name only", "first_key = ?1",
         [](const DirectoryRow& row) { return ByTexts({{rpFirstName, row.FirstName}}); }},
        {"street only", "street_key = ?1",
         [](const DirectoryRow& row) { return ByTexts({{rpStreet, row.Street}}); }},
        {"street with building", "street_key = ?1 AND building = ?2",
         [](const DirectoryRow& row) -> std::optional<BenchQuery> {
             if (row.Street.isEmpty() || row.Building == 0) return std::nullopt;
             return BenchQuery{
                 QueryOf({{rpStreet, row.Street}, {rpBuilding, QString::number(row.Building)}}),
                 [t = KeyText(row.Street), b = row.Building](SqliteStatement& s) {
                     s.BindText(1, t);
                     s.BindNumber(2, b);
                 }};
         }},
        {"building only", "building = ?1",
         [](const DirectoryRow& row) -> std::optional<BenchQuery> {
             if (row.Building == 0) return std::nullopt;
             return BenchQuery{QueryOf({{rpBuilding, QString::number(row.Building)}}),
                               [b = row.Building](SqliteStatement& s) { s.BindNumber(1, b); }};
         }},
        // Another town than the region's own, whose name would be no condition (the next class).
        {"town with street", "town_key = ?1 AND street_key = ?2",
         [](const DirectoryRow& row) -> std::optional<BenchQuery> {
             if (row.Town == kRegionName) return std::nullopt;
             return ByTexts({{rpTown, row.Town}, {rpStreet, row.Street}});
         }},
        // The town is the directory's own region, so it is no condition: SQLite asks the street.
        {"town rule with street", "street_key = ?1",
         [](const DirectoryRow& row) -> std::optional<BenchQuery> {
             if (row.Street.isEmpty()) return std::nullopt;
             return BenchQuery{QueryOf({{rpTown, kRegionName}, {rpStreet, row.Street}}), BindKeys({row.Street})};
         }},
    };
    return classes;
}

// The queries of a class: drawn from rows spread over the corpus.
std::vector<BenchQuery> QueriesOf(const QueryClass& queryClass) {
    const std::vector<DirectoryRow>& rows = BenchCorpus::Of(gRows).Rows();
    std::vector<BenchQuery> queries;
    for (std::size_t i = 0; queries.size() < kVariants && i < rows.size(); i += 7919)
        if (auto query = queryClass.make(rows[i])) queries.push_back(*query);
    // Rare values are few: the rest of the rows are searched for them.
    for (std::size_t i = 1; queries.size() < kVariants && i < rows.size(); i += 31)
        if (auto query = queryClass.make(rows[i])) queries.push_back(*query);
    return queries;
}

IPtr<TDataFile> OpenedFile() {
    IPtr<TDataFile> file = TDataFile::CreateDataFile(BenchCorpus::Of(gRows).DirectoryFile());
    file->EnsureLoaded();
    return file;
}

std::unique_ptr<SqliteDatabase> OpenedDatabase() {
    return OpenSqliteDirectory(BenchCorpus::Of(gRows).SqliteFile());
}

// Hits per query, averaged over the variants (each run once, untimed), for the summary.
std::unordered_map<std::string, double>& HitCounts() {
    // The benchmarks fill this and PrintSummary reads it after the runs. The keys are "ours " or
    // "sqlite " followed by the class name, and the spelling must agree in all three places.
    static std::unordered_map<std::string, double> counts;
    return counts;
}

// A result set that lists the file, for its searches.
IPtr<TSearchResults> ResultsFor(TDataFile& file) {
    const IPtr<TSearchResults> results = MakeCounted(new TSearchResults);
    results->AddDataFile(IPtr<IDataFile>(&file));
    return results;
}

// The result set as a caller of the search holds it, taken once rather than per search.
IPtr<ISearchResults> SearchResultsFor(TDataFile& file) {
    return IPtr<ISearchResults>(ResultsFor(file).get());
}

std::size_t SearchOurs(TDataFile& file, const IPtr<ISearchResults>& results, const BenchQuery& query) {
    results->Clear();
    SearchDataFile(file, query.ours, results, kRegionName);
    return static_cast<std::size_t>(results->Count());
}

void Ours(benchmark::State& state) {
    const QueryClass& queryClass = QueryClasses()[state.range(0)];
    const std::vector<BenchQuery> queries = QueriesOf(queryClass);
    const IPtr<TDataFile> file = OpenedFile();
    // Held open as SQLite holds its connection.
    file->Open();
    const IPtr<ISearchResults> results = SearchResultsFor(*file);
    std::size_t hits = 0;
    for (const BenchQuery& query : queries) hits += SearchOurs(*file, results, query);
    HitCounts()[std::string("ours ") + queryClass.name] = double(hits) / double(queries.size());
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SearchOurs(*file, results, queries[next]));
        next = (next + 1) % queries.size();
    }
    file->Close();
}

// Each run: a file just opened and loaded (not timed), then its first search.
void OursCold(benchmark::State& state) {
    const std::vector<BenchQuery> queries = QueriesOf(QueryClasses()[state.range(0)]);
    std::size_t next = 0;
    IPtr<TDataFile> file;
    IPtr<ISearchResults> results;
    for (auto _ : state) {
        state.PauseTiming();
        // The file before is freed here, outside the time.
        results.reset();
        file = OpenedFile();
        results = SearchResultsFor(*file);
        state.ResumeTiming();
        benchmark::DoNotOptimize(SearchOurs(*file, results, queries[next]));
        next = (next + 1) % queries.size();
    }
}

void OursLoad(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(OpenedFile().get());
}

// The rows are stepped through to the end because SQLite finds them one at a time; stopping at the
// first would leave most of the search undone. Reset then makes the statement ready for the next
// query's parameters.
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

std::unique_ptr<SqliteStatement> SelectOf(SqliteDatabase& db, const QueryClass& queryClass) {
    return db.Prepare(std::string("SELECT rowid FROM entries WHERE ") + queryClass.where);
}

void Sqlite(benchmark::State& state) {
    const QueryClass& queryClass = QueryClasses()[state.range(0)];
    const std::vector<BenchQuery> queries = QueriesOf(queryClass);
    const auto db = OpenedDatabase();
    const auto select = SelectOf(*db, queryClass);
    db->Execute("BEGIN");
    std::size_t hits = 0;
    for (const BenchQuery& query : queries) hits += SearchSqlite(*select, query);
    HitCounts()[std::string("sqlite ") + queryClass.name] = double(hits) / double(queries.size());
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SearchSqlite(*select, queries[next]));
        next = (next + 1) % queries.size();
    }
    db->Execute("COMMIT");
}

// Each run: a database just opened (not timed), then its first query, prepared and run.
void SqliteCold(benchmark::State& state) {
    const QueryClass& queryClass = QueryClasses()[state.range(0)];
    const std::vector<BenchQuery> queries = QueriesOf(queryClass);
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = OpenedDatabase();
        state.ResumeTiming();
        benchmark::DoNotOptimize(SearchSqlite(*SelectOf(*db, queryClass), queries[next]));
        next = (next + 1) % queries.size();
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
}

// The heap that a search's data holds: a loaded file, then the same after one search of every
// class with the file held open; SQLite's heap after the same queries.
struct HeapFigures {
    double loaded = 0;
    double searched = 0;
    double sqlite = 0;
};

HeapFigures& Heap() {
    static HeapFigures figures;
    return figures;
}

double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

void MeasureHeap() {
    std::vector<std::vector<BenchQuery>> queries;
    for (const QueryClass& queryClass : QueryClasses()) queries.push_back(QueriesOf(queryClass));
    OpenedFile();  // makes the corpus's files outside the figures
    OpenedDatabase();
    const double before = HeapInUse();
    const IPtr<TDataFile> file = OpenedFile();
    Heap().loaded = HeapInUse() - before;
    file->Open();
    const IPtr<ISearchResults> results = SearchResultsFor(*file);
    for (const auto& ofClass : queries) SearchOurs(*file, results, ofClass.front());
    results->Clear();
    Heap().searched = HeapInUse() - before;
    file->Close();
    const std::int64_t sqliteBefore = SqliteHeapBytes();
    const auto db = OpenedDatabase();
    for (std::size_t c = 0; c < queries.size(); ++c) SearchSqlite(*SelectOf(*db, QueryClasses()[c]), queries[c].front());
    Heap().sqlite = static_cast<double>(SqliteHeapBytes() - sqliteBefore);
}

// The sorts: every tenth record of the file as hits, and the same rows in SQLite.
constexpr std::array<TSortKind, 2> kSortKinds{skNames, skAddress};
constexpr const char* kSortOrders[] = {
    "e.last_key, e.first_key, e.middle_key",
    "e.town_key, e.street_key, e.building, e.building_part, e.flat, e.flat_letter"};

void OursSort(benchmark::State& state) {
    const IPtr<TDataFile> file = OpenedFile();
    file->Open();
    const IPtr<TSearchResults> results = ResultsFor(*file);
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
    BenchCorpus& corpus = BenchCorpus::Of(gRows);
    const IPtr<TDataFile> file = OpenedFile();
    std::unordered_map<std::uint32_t, std::int64_t> rowidOfPhone;
    for (std::size_t i = 0; i < corpus.Rows().size(); ++i)
        rowidOfPhone[corpus.Rows()[i].Phone] = static_cast<std::int64_t>(i) + 1;
    const auto db = OpenedDatabase();
    db->Execute("CREATE TEMP TABLE hits (id INTEGER PRIMARY KEY)");
    {
        const auto insert = db->Prepare("INSERT INTO hits VALUES (?1)");
        const int step = file->RecordCount() / static_cast<int>(kSortedHits);
        TPhoneRecord rec;
        for (int record = 0; record < file->RecordCount(); record += step) {
            file->ReadRecord(record, rec);
            insert->BindNumber(1, rowidOfPhone.at(static_cast<std::uint32_t>(GetPartInt(rec, rpPhone))));
            insert->Step();
            insert->Reset();
        }
    }
    const auto select = db->Prepare(
        std::string("SELECT e.rowid FROM hits h JOIN entries e ON e.rowid = h.id ORDER BY ") +
        kSortOrders[state.range(0)]);
    for (auto _ : state) {
        while (select->Step()) benchmark::DoNotOptimize(select->ColumnNumber(0));
        select->Reset();
    }
}

const char* Verdict(bool met) { return met ? "ok  " : "MISS"; }

void PrintSummary(const SummaryReporter& reporter) {
    std::printf("\nSearch on %zu entries: warm = per query, file or database open and searched before; "
                "ratio = ours / SQLite, target <= %.2f; cold = the first search on a file or database "
                "just opened, target <= %s\n",
                gRows, kSearchTarget, FormatDuration(kColdTarget).c_str());
    for (std::size_t c = 0; c < QueryClasses().size(); ++c) {
        const std::string name = QueryClasses()[c].name;
        const double ours = reporter.Seconds("Ours", c), theirs = reporter.Seconds("Sqlite", c);
        const double oursCold = reporter.Seconds("OursCold", c), theirsCold = reporter.Seconds("SqliteCold", c);
        const double oursHits = HitCounts()["ours " + name], theirHits = HitCounts()["sqlite " + name];
        std::printf("%-26s warm ours %10s SQLite %10s ratio %5s %s  cold ours %10s %s SQLite %10s  hits %.1f / %.1f%s\n",
                    name.c_str(), FormatDuration(ours).c_str(), FormatDuration(theirs).c_str(),
                    FormatRatio(ours, theirs).c_str(), Verdict(ours <= theirs * kSearchTarget),
                    FormatDuration(oursCold).c_str(), Verdict(oursCold <= kColdTarget),
                    FormatDuration(theirsCold).c_str(), oursHits, theirHits,
                    oursHits == theirHits ? "" : "  HITS DIFFER");
    }
    std::printf("%-26s ours %s\n", "open and load the file", FormatDuration(reporter.Seconds("OursLoad", 0)).c_str());
    std::printf("%-26s ours %s %s, after a search of each class %s; SQLite %s (beside its memory map)\n",
                "heap", FormatSize(static_cast<std::int64_t>(Heap().loaded)).c_str(),
                Verdict(Heap().loaded <= kHeapTarget),
                FormatSize(static_cast<std::int64_t>(Heap().searched)).c_str(),
                FormatSize(static_cast<std::int64_t>(Heap().sqlite)).c_str());
    const char* sortNames[] = {"sort 100 000 by names", "sort 100 000 by address"};
    for (std::size_t k = 0; k < kSortKinds.size(); ++k) {
        const double ours = reporter.Seconds("OursSort", k), theirs = reporter.Seconds("SqliteSort", k);
        std::printf("%-26s ours %10s  SQLite %10s  ratio %5s  %s\n", sortNames[k],
                    FormatDuration(ours).c_str(), FormatDuration(theirs).c_str(),
                    FormatRatio(ours, theirs).c_str(),
                    k == 0 ? Verdict(ours <= theirs * kSortTarget) : "");
    }
}

void RegisterBenchmarks() {
    MeasureHeap();
    for (std::size_t c = 0; c < QueryClasses().size(); ++c) {
        const auto arg = static_cast<std::int64_t>(c);
        benchmark::RegisterBenchmark("Ours", Ours)->Arg(arg)->UseRealTime();
        benchmark::RegisterBenchmark("Sqlite", Sqlite)->Arg(arg)->UseRealTime();
        benchmark::RegisterBenchmark("OursCold", OursCold)->Arg(arg)->UseRealTime()->Iterations(kColdRuns);
        benchmark::RegisterBenchmark("SqliteCold", SqliteCold)->Arg(arg)->UseRealTime()->Iterations(kColdRuns);
    }
    benchmark::RegisterBenchmark("OursLoad", OursLoad)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
    for (std::size_t k = 0; k < kSortKinds.size(); ++k) {
        benchmark::RegisterBenchmark("OursSort", OursSort)
            ->Arg(static_cast<std::int64_t>(k))->UseRealTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("SqliteSort", SqliteSort)
            ->Arg(static_cast<std::int64_t>(k))->UseRealTime()->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    gRows = TakeRowsOption(argc, argv, gRows);
    return RunBenchmarkProgram(argc, argv, RegisterBenchmarks, PrintSummary);
}

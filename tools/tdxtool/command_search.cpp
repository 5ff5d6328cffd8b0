// tdxtool search: runs a directory file's search with a query built as the query fields would
// build it, and prints the hits' record numbers one per line in hit order, or their number. With
// --folder it searches a region of a program folder instead (foldersearch.h).

#include "engine/datafile/datafile.h"
#include "engine/search/filesearch.h"
#include "engine/search/searchresults.h"
#include "tools/tdxtool/command.h"
#include "tools/tdxtool/foldersearch.h"
#include "tools/tdxtool/queryoptions.h"

namespace {

// After ParseArguments exactly one of fileName and folder.Folder is set, and RunSearch chooses its
// mode by that.
struct SearchArguments {
    QString fileName;
    QString regionName;
    QueryOptions options;
    bool countOnly = false;
    // The folder mode: a region of a program folder instead of one file.
    FolderSearch folder;
};

// Sorts the arguments in three steps: flags without a value, then the file name, then options that
// take the next argument as their value. The checks on combinations wait until all arguments are
// read, so their order on the command line does not matter.
SearchArguments ParseArguments(const QStringList& args) {
    SearchArguments parsed;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == "--count") {
            parsed.countOnly = true;
            continue;
        }
        if (arg == "--own") {
            parsed.folder.OwnFilesOnly = true;
            continue;
        }
        if (!arg.startsWith("--")) {
            if (!parsed.fileName.isEmpty()) throw UsageError("more than one file named");
            parsed.fileName = arg;
            continue;
        }
        // The flags without a value were dealt with above, so whatever reaches this point needs
        // one.
        if (i + 1 >= args.size()) throw UsageError((arg + " wants a value").toStdString());
        const QString value = args[++i];
        // The query conditions are tried first; the options below are those TakeQueryOption does
        // not take.
        if (TakeQueryOption(arg, value, parsed.options)) continue;
        if (arg == "--folder") {
            parsed.folder.Folder = value;
        } else if (arg == "--region") {
            parsed.folder.Region = value;
        } else if (arg == "--region-name") {
            parsed.regionName = value;
        } else {
            throw UsageError(("unknown option " + arg).toStdString());
        }
    }
    // Unequal emptiness means that one of the pair was given alone.
    if (parsed.folder.Folder.isEmpty() != parsed.folder.Region.isEmpty())
        throw UsageError("--folder and --region go together");
    // Equal emptiness means that both a file and a folder were named, or neither.
    if (parsed.fileName.isEmpty() == parsed.folder.Folder.isEmpty())
        throw UsageError("name either a file or a program folder");
    if (!parsed.folder.Folder.isEmpty() && (parsed.countOnly || parsed.options.SortKind || !parsed.regionName.isEmpty()))
        throw UsageError("--count, --sort and --region-name go with a file, not with --folder");
    if (parsed.folder.Folder.isEmpty() && parsed.folder.OwnFilesOnly)
        throw UsageError("--own goes with --folder, not with a file");
    return parsed;
}

// The folder mode leaves early and prints its own lines. In the file mode the result set gets its
// data file and query before SearchDataFile fills it, and sorting follows because it needs the
// hits to be there.
int RunSearch(const QStringList& args) {
    const SearchArguments parsed = ParseArguments(args);
    const TQuery& query = parsed.options.Query;
    if (!parsed.folder.Folder.isEmpty()) return RunFolderSearch(parsed.folder, query);
    const IPtr<TDataFile> file = TDataFile::CreateDataFile(parsed.fileName);
    const IPtr<TSearchResults> results = MakeCounted(new TSearchResults);
    results->AddDataFile(IPtr<IDataFile>(file.get()));
    results->Query = query;
    SearchDataFile(*file, query, IPtr<ISearchResults>(results.get()), parsed.regionName);
    if (parsed.options.SortKind) results->Sort(*parsed.options.SortKind);
    if (parsed.countOnly) {
        PrintOut(QString("%1\n").arg(results->Count()));
        return 0;
    }
    QString lines;
    // Here i is the place in the hit list, while the printed number is the record's index in the
    // file. After --sort the lines follow the sorted order, so the numbers need not rise.
    for (int i = 0; i < results->Count(); ++i) lines += QString("%1\n").arg(results->HitRecordIndex(i));
    PrintOut(lines);
    return 0;
}

const TdxCommand kSearch(
    "search",
    "search FILE.dat [--region-name NAME] [--phone T] [--last T] [--first T] [--middle T] "
    "[--town T] [--street T] [--building T] [--buildingc T] [--flat T] [--flatc T] "
    "[--range FROM-TO] [--sort KIND] [--count]; or search --folder PROGRAM_FOLDER "
    "--region INDEX|all [--own] with the same conditions, printing FILE<tab>RECORD per hit",
    RunSearch);

}  // namespace

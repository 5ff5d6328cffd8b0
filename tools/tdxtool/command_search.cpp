// tdxtool search: runs a directory file's search with a query built as the query fields would
// build it, and prints the hits' record numbers one per line in hit order, or their number. With
// --folder it searches a region of a program folder instead (foldersearch.h).

#include <QHash>
#include <optional>
#include <utility>

#include "engine/datafile/datafile.h"
#include "engine/search/filesearch.h"
#include "engine/search/searchresults.h"
#include "tools/tdxtool/command.h"
#include "tools/tdxtool/foldersearch.h"

namespace {

const QHash<QString, TRecordPart>& PartOptions() {
    static const QHash<QString, TRecordPart> options{
        {"--phone", rpPhone},   {"--last", rpLastName},     {"--first", rpFirstName},
        {"--middle", rpMiddleName}, {"--town", rpTown},     {"--street", rpStreet},
        {"--building", rpBuilding}, {"--buildingc", rpBuildingC}, {"--flat", rpFlat},
        {"--flatc", rpFlatC}};
    return options;
}

const QHash<QString, std::uint8_t>& SortKinds() {
    static const QHash<QString, std::uint8_t> kinds{
        {"0", skPhone}, {"1", skNames}, {"2", skAddress}, {"3", skRecordNumber},
        {"phone", skPhone}, {"names", skNames}, {"address", skAddress},
        {"record", skRecordNumber}};
    return kinds;
}

struct SearchArguments {
    QString fileName;
    QString regionName;
    TQuery query;
    std::optional<std::uint8_t> sortKind;
    bool countOnly = false;
    // The folder mode: a region of a program folder instead of one file.
    FolderSearch folder;
};

// FROM-TO, both whole numbers from 1 upwards.
std::pair<std::int32_t, std::int32_t> ParseRange(const QString& text) {
    const QStringList ends = text.split(u'-');
    bool fromOk = false, toOk = false;
    const int from = ends.value(0).toInt(&fromOk), to = ends.value(1).toInt(&toOk);
    if (ends.size() != 2 || !fromOk || !toOk || from < 1)
        throw UsageError(QString("--range wants FROM-TO, got \"%1\"").arg(text).toStdString());
    return {from, to};
}

SearchArguments ParseArguments(const QStringList& args) {
    SearchArguments parsed;
    TPhoneRecord conditions;
    ClearRecord(conditions);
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
        if (i + 1 >= args.size()) throw UsageError((arg + " wants a value").toStdString());
        const QString value = args[++i];
        if (PartOptions().contains(arg)) {
            SetPartText(conditions, PartOptions().value(arg), value);
        } else if (arg == "--folder") {
            parsed.folder.Folder = value;
        } else if (arg == "--region") {
            parsed.folder.Region = value;
        } else if (arg == "--region-name") {
            parsed.regionName = value;
        } else if (arg == "--range") {
            std::tie(parsed.query.RangeFrom, parsed.query.RangeTo) = ParseRange(value);
        } else if (arg == "--sort") {
            if (!SortKinds().contains(value))
                throw UsageError(("unknown sort kind " + value).toStdString());
            parsed.sortKind = SortKinds().value(value);
        } else {
            throw UsageError(("unknown option " + arg).toStdString());
        }
    }
    if (parsed.folder.Folder.isEmpty() != parsed.folder.Region.isEmpty())
        throw UsageError("--folder and --region go together");
    if (parsed.fileName.isEmpty() == parsed.folder.Folder.isEmpty())
        throw UsageError("name either a file or a program folder");
    if (!parsed.folder.Folder.isEmpty() && (parsed.countOnly || parsed.sortKind || !parsed.regionName.isEmpty()))
        throw UsageError("--count, --sort and --region-name go with a file, not with --folder");
    if (parsed.folder.Folder.isEmpty() && parsed.folder.OwnFilesOnly)
        throw UsageError("--own goes with --folder, not with a file");
    parsed.query.Conditions = conditions;
    return parsed;
}

int RunSearch(const QStringList& args) {
    const SearchArguments parsed = ParseArguments(args);
    if (!parsed.folder.Folder.isEmpty()) return RunFolderSearch(parsed.folder, parsed.query);
    const IPtr<TDataFile> file = TDataFile::CreateDataFile(parsed.fileName);
    const IPtr<TSearchResults> results = MakeCounted(new TSearchResults);
    results->AddDataFile(IPtr<IDataFile>(file.get()));
    results->Query = parsed.query;
    SearchDataFile(*file, parsed.query, IPtr<ISearchResults>(results.get()), parsed.regionName);
    if (parsed.sortKind) results->Sort(*parsed.sortKind);
    if (parsed.countOnly) {
        PrintOut(QString("%1\n").arg(results->Count()));
        return 0;
    }
    QString lines;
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

// tdxtool export: writes the hits of a search over one or more directory files (all their
// records in record order when no condition is given) as text, XML or DBF in a code page,
// through the writers the program uses; or prints the encodings the export offers for them.

#include <QHash>
#include <optional>
#include <vector>

#include "app/export/writers/exportencodings.h"
#include "app/export/writers/resultsexport.h"
#include "engine/datafile/datafile.h"
#include "engine/search/filesearch.h"
#include "engine/search/searchresults.h"
#include "tools/tdxtool/command.h"
#include "tools/tdxtool/queryoptions.h"

namespace {

const QHash<QString, TExportFormat>& Formats() {
    static const QHash<QString, TExportFormat> formats{
        {"text", efText}, {"xml", efXml}, {"dbf", efDbf}};
    return formats;
}

struct ExportArguments {
    QStringList fileNames;
    QueryOptions options;
    bool listEncodings = false;
    std::optional<TExportFormat> format;
    std::optional<int> codePage;
    QString output;
};

void TakeExportOption(const QString& option, const QString& value, ExportArguments& parsed) {
    if (TakeQueryOption(option, value, parsed.options)) return;
    if (option == "--format") {
        if (!Formats().contains(value)) throw UsageError(("unknown format " + value).toStdString());
        parsed.format = Formats().value(value);
    } else if (option == "--codepage") {
        bool ok = false;
        parsed.codePage = value.toInt(&ok);
        if (!ok) throw UsageError(("--codepage wants a number, got " + value).toStdString());
    } else {
        throw UsageError(("unknown option " + option).toStdString());
    }
}

ExportArguments ParseArguments(const QStringList& args) {
    ExportArguments parsed;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == "--encodings") {
            parsed.listEncodings = true;
        } else if (!arg.startsWith("--")) {
            parsed.fileNames << arg;
        } else {
            if (i + 1 >= args.size()) throw UsageError((arg + " wants a value").toStdString());
            TakeExportOption(arg, args[++i], parsed);
        }
    }
    if (!parsed.listEncodings) {
        if (!parsed.format || !parsed.codePage) throw UsageError("--format and --codepage are wanted");
        if (!parsed.fileNames.isEmpty()) parsed.output = parsed.fileNames.takeLast();
    }
    if (parsed.fileNames.isEmpty()) throw UsageError("name the directory files and the output file");
    return parsed;
}

// The named directory files, not read yet.
std::vector<IPtr<IDataFile>> DataFiles(const ExportArguments& parsed) {
    std::vector<IPtr<IDataFile>> files;
    for (const QString& fileName : parsed.fileNames)
        files.emplace_back(IPtr<IDataFile>(TDataFile::CreateDataFile(fileName).get()));
    return files;
}

// A result set listing the files, with the hits of the search when `options` are given.
IPtr<TSearchResults> Results(const std::vector<IPtr<IDataFile>>& files, const QueryOptions* options) {
    const IPtr<TSearchResults> results = MakeCounted(new TSearchResults);
    if (options) results->Query = options->Query;
    for (const IPtr<IDataFile>& file : files) {
        results->AddDataFile(file);
        if (options)
            SearchDataFile(*InternalObject<TDataFile>(file), options->Query, IPtr<ISearchResults>(results.get()), {});
    }
    if (options && options->SortKind) results->Sort(*options->SortKind);
    return results;
}

// Every record in record order: the files are exported as they are, without a search.
bool TakesEveryRecord(const QueryOptions& options) {
    return IsRecordEmpty(options.Query.Conditions) && options.Query.RangeFrom == 0 &&
           options.Query.RangeTo == kNoRangeEnd && !options.SortKind;
}

int RunExport(const QStringList& args) {
    const ExportArguments parsed = ParseArguments(args);
    const std::vector<IPtr<IDataFile>> files = DataFiles(parsed);
    if (parsed.listEncodings) {
        QString lines;
        for (const TExportEncoding& encoding : ExportEncodings(*Results(files, nullptr)))
            lines += QString("%1\t%2\n").arg(encoding.CodePage).arg(encoding.Description);
        PrintOut(lines);
    } else if (TakesEveryRecord(parsed.options)) {
        ExportRecords(files, *parsed.format, parsed.output, *parsed.codePage);
    } else {
        ExportResults(*Results(files, &parsed.options), *parsed.format, parsed.output, *parsed.codePage);
    }
    return 0;
}

const TdxCommand kExport(
    "export",
    "export FILE.dat... [--phone T] [--last T] [--first T] [--middle T] [--town T] [--street T] "
    "[--building T] [--buildingc T] [--flat T] [--flatc T] [--range FROM-TO] [--sort KIND] "
    "--format text|xml|dbf --codepage N OUT; or export FILE.dat... --encodings, printing "
    "CODEPAGE<tab>DESCRIPTION per encoding offered",
    RunExport);

}  // namespace

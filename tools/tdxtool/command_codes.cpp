// tdxtool codes: runs the dialling-code search of the code tab on a main data file and prints
// "found" or "not found", then one line per row in the order of the search's collection (before
// the grid groups it): the country cell, the region id, the region cell, the path cell and the
// code cell, TAB-separated, each cell as the grid gets it. With --countries it prints the
// country choice instead, one "text<TAB>id" line per entry. Region names and paths are in the
// language of --lang (1033 by default); the other texts are the built-in English ones; the
// address builders are the built-in one and, with --program-dir, those of that folder's
// language folders.

#include <QTemporaryDir>
#include <optional>

#include "app/codes/search/codeitems.h"
#include "app/codes/search/codequery.h"
#include "app/codes/search/countrylist.h"
#include "engine/address/addressfactory.h"
#include "engine/maindata/qvdata.h"
#include "engine/platform/programfolder.h"
#include "tools/tdxtool/command.h"

namespace {

struct CodesArguments {
    QString mainData;
    std::uint16_t langId = 1033;
    int countryId = kAllCountries;
    QString programDir;
    bool countries = false;
    std::optional<QString> text;
};

int NumberOption(const QString& option, const QString& value) {
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok)
        throw UsageError(QString("%1 wants a number, got \"%2\"").arg(option, value).toStdString());
    return number;
}

CodesArguments ParseArguments(const QStringList& args) {
    CodesArguments parsed;
    bool optionsEnded = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (optionsEnded || !arg.startsWith("--")) {
            if (parsed.mainData.isEmpty())
                parsed.mainData = arg;
            else if (!parsed.text)
                parsed.text = arg;
            else
                throw UsageError("more than one text named");
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--countries") {
            parsed.countries = true;
            continue;
        }
        if (i + 1 >= args.size())
            throw UsageError((arg + " wants a value").toStdString());
        const QString value = args[++i];
        if (arg == "--lang") {
            const int langId = NumberOption(arg, value);
            if (langId < 0 || langId > 0xFFFF)
                throw UsageError("--lang wants a language id from 0 to 65535");
            parsed.langId = static_cast<std::uint16_t>(langId);
        } else if (arg == "--country") {
            parsed.countryId = NumberOption(arg, value);
        } else if (arg == "--program-dir") {
            parsed.programDir = value;
        } else {
            throw UsageError(("unknown option " + arg).toStdString());
        }
    }
    if (parsed.mainData.isEmpty())
        throw UsageError("name a main data file");
    if (parsed.countries == parsed.text.has_value())
        throw UsageError("name either a text to search or --countries");
    return parsed;
}

void PrintCountries(std::uint16_t langId) {
    QString lines;
    for (const TCountryEntry& entry : CountryList(langId))
        lines += entry.Text + u'\t' + QString::number(entry.Id) + u'\n';
    PrintOut(lines);
}

QString RowLine(const TCodeItem& item) {
    return CodeCellValue(item, colCountry) + u'\t' + QString::number(item.RegionId) + u'\t' +
           CodeCellValue(item, colRegion) + u'\t' + CodeCellValue(item, colPath) + u'\t' +
           CodeCellValue(item, colCode) + u'\n';
}

void PrintSearch(const CodesArguments& parsed) {
    TQVRegionsArray regions;
    QByteArray searchCode;
    TCodes codes;
    if (FindCodeRegions(*parsed.text, parsed.countryId, regions, searchCode))
        codes.Fill(regions, searchCode, parsed.langId);
    QString lines = codes.Count() > 0 ? QStringLiteral("found\n") : QStringLiteral("not found\n");
    for (int i = 0; i < codes.Count(); ++i)
        lines += RowLine(codes.GetItem(i));
    PrintOut(lines);
}

int RunCodes(const QStringList& args) {
    const CodesArguments parsed = ParseArguments(args);
    MainData = std::make_unique<TQVData>(parsed.mainData);
    MainData->ReadHeader();
    // Without a program folder of its own the tool looks into an empty one: only the built-in
    // address builder exists.
    const QTemporaryDir noLanguages;
    SetProgramFolder(parsed.programDir.isEmpty() ? noLanguages.path() : parsed.programDir);
    StartAddressFormatting();
    if (parsed.countries)
        PrintCountries(parsed.langId);
    else
        PrintSearch(parsed);
    StopAddressFormatting();
    return 0;
}

const TdxCommand kCodes("codes",
                        "codes MAIN.dat [--lang N] [--country ID] [--program-dir DIR] [--] TEXT; "
                        "or codes MAIN.dat --countries [--lang N]",
                        RunCodes);

}  // namespace

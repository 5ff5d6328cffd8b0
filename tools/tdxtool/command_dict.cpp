// tdxtool dict FILE.dat PART: the dictionary of a text part, one entry per line in stored order.

#include "engine/datafile/datafilev2.h"
#include "tools/tdxtool/command.h"
#include "tools/builders/directorynames.h"

namespace {

int RunDict(const QStringList& args) {
    if (args.size() != 2) throw UsageError("dict takes a file and a part");
    const std::optional<TRecordPart> part = ToolPartByName(args[1]);
    if (!part || datafile::DictionarySection(*part) < 0)
        throw UsageError(QString("\"%1\" is not a text part (last, first, middle, town, street, buildingc, flatc)")
                             .arg(args[1]).toStdString());
    TDataFileV2 file(args[0]);
    QString out;
    if (const TWideStringList1* dictionary = file.Dictionary(*part))
        for (int i = 0; i < dictionary->Count(); ++i) out += dictionary->Strings(i) + u'\n';
    PrintOut(out);
    return 0;
}

const TdxCommand kDict("dict", "dict FILE.dat last|first|middle|town|street|buildingc|flatc", RunDict);

}  // namespace

// tdxtool records FILE.dat: every record, one tab-separated line each: the record number, then
// the ten parts in row column order; numbers in decimal (0 for none).

#include "engine/datafile/datafilev2.h"
#include "tools/tdxtool/command.h"
#include "tools/builders/directorynames.h"

namespace {

constexpr int kLinesPerPrint = 4096;

int RunRecords(const QStringList& args) {
    if (args.size() != 1) throw UsageError("records takes one file");
    TDataFileV2 file(args[0]);
    file.EnsureLoaded();
    file.Open();
    QString out;
    TRawRecord raw;
    for (int r = 0; r < file.RecordCount(); ++r) {
        file.ReadRawRecord(r, raw);
        out += QString::number(r);
        for (TRecordPart part : RowColumns()) out += u'\t' + file.RawPartText(raw, part);
        out += u'\n';
        if ((r + 1) % kLinesPerPrint == 0) {
            PrintOut(out);
            out.clear();
        }
    }
    file.Close();
    PrintOut(out);
    return 0;
}

const TdxCommand kRecords("records", "records FILE.dat", RunRecords);

}  // namespace

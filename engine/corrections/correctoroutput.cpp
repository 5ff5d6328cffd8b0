#include "engine/corrections/correctoroutput.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

#include "engine/corrections/corrector.h"
#include "engine/corrections/outputfilename.h"
#include "engine/datafile/datafile.h"
#include "engine/core/errors.h"
#include "engine/core/muldiv.h"
#include "engine/datafile/openbracket.h"
#include "engine/maindata/qvdata.h"
#include "engine/language/resstrings.h"

namespace {

constexpr int kLoadingDataString = 64424;  // "Loading data"

// One file to write and the writers whose entries go into it, in ascending digit count.
struct TOutputFile {
    QString Name;
    std::vector<int> Writers;
};

QString OutputName(int k, TDigitWriters& writers, TCorrector& corrector) {
    if (k == 0) return QFileInfo(corrector.DataFile->FileName()).fileName();
    QString name;
    if (corrector.OnNewDigits) corrector.OnNewDigits(writers.PhoneLength() + k, corrector, name);
    return name;
}

std::vector<TOutputFile> NameOutputs(TDigitWriters& writers, TCorrector& corrector) {
    std::vector<TOutputFile> outputs;
    for (int k = 0; k < TDigitWriters::kCount; ++k) {
        if (writers.EntryCount(k) == 0) continue;
        const QString name = OutputName(k, writers, corrector);
        if (name.isEmpty()) continue;
        CheckOutputFileName(name, "a corrected file");
        const auto same = std::ranges::find_if(outputs, [&name](const TOutputFile& output) {
            return output.Name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (same != outputs.end())
            same->Writers.push_back(k);
        else
            outputs.push_back({name, {k}});
    }
    return outputs;
}

// Moves the entries of `from` into `to` (both in list mode, which sorts them anyway).
void MoveEntries(const TPhoneCreator& from, TPhoneCreator& to) {
    for (int i = 0; i < from.Count(); ++i) {
        const TPhoneItem& item = from.Item(i);
        to.AddItem(item.Phone, item.LastName, item.FirstName, item.MiddleName, item.Town, item.Street, item.Building,
                   item.BuildingC, item.Flat, item.FlatC);
    }
}

bool IsSameFile(IDataFile& a, IDataFile& b) {
    if (&a == &b) return true;
    const QString pathA = QFileInfo(a.FileName()).canonicalFilePath();
    return !pathA.isEmpty() && pathA == QFileInfo(b.FileName()).canonicalFilePath();
}

// Adds the records of the file of that name in Data, unless it is the corrected file itself.
void MergeInstalledFile(const QString& name, TCorrector& corrector, TPhoneCreator& writer) {
    if (!TDataFile::FileExists(name)) return;
    IPtr<IDataFile> installed = TDataFile::FindLoaded(name);
    if (!installed) installed = TDataFile::CreateDataFile(DataPath + name);
    if (IsSameFile(*installed, *corrector.DataFile)) return;
    installed->EnsureLoaded();
    const TOpenBracket open(*installed);
    const QString step = ResStr(kLoadingDataString);
    const int count = installed->RecordCount();
    TPhoneRecord rec;
    for (int r = 0; r < count; ++r) {
        installed->ReadRecord(r, rec);
        writer.AddRecord(rec);
        if (corrector.OnProgress) corrector.OnProgress(step, MulDiv(r, 100, count));
    }
}

}  // namespace

void WriteCorrectedFiles(TDigitWriters& writers, TCorrector& corrector) {
    const std::vector<TOutputFile> outputs = NameOutputs(writers, corrector);
    if (outputs.empty()) return;
    QDir().mkpath(SaveDataPath());
    for (const TOutputFile& output : outputs) {
        TPhoneCreator& target = writers.Writer(output.Writers.back());
        for (std::size_t i = 0; i + 1 < output.Writers.size(); ++i) MoveEntries(writers.Writer(output.Writers[i]), target);
        MergeInstalledFile(output.Name, corrector, target);
        target.SaveToFile(SaveDataPath() + output.Name);
    }
}

#include "app/export/writers/resultsexport.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "app/export/writers/dbfexport.h"
#include "app/export/writers/exporthits.h"
#include "app/export/writers/textexport.h"
#include "app/export/writers/xmlexport.h"
#include "engine/core/errors.h"
#include "engine/core/muldiv.h"
#include "engine/language/resstrings.h"
#include "engine/platform/codepages.h"
#include "engine/records/idatafile.h"

namespace {

constexpr int kExportStep = 64425;  // "Export"
// Progress is reported after every this many hits.
constexpr int kProgressEvery = 10;

std::unique_ptr<TExportWriter> CreateWriter(TExportFormat format, const QString& fileName, int codePage) {
    switch (format) {
        case efDbf: return CreateDbfExport(fileName, codePage);
        case efXml: return CreateXmlExport(fileName, codePage);
        case efText: break;
    }
    return CreateTextExport(fileName, codePage);
}

// The files of a result set, in its list's order.
std::vector<IPtr<IDataFile>> FilesOf(ISearchResults& results) {
    std::vector<IPtr<IDataFile>> files;
    for (int i = 0; i < results.DataFileCount(); ++i) files.push_back(results.GetDataFile(i));
    return files;
}

// Every listed data file open (a counted open) for the length of the export.
class TOpenDataFiles {
public:
    explicit TOpenDataFiles(const std::vector<IPtr<IDataFile>>& files) {
        for (const IPtr<IDataFile>& file : files) {
            file->Open();
            files_.push_back(file);
        }
    }
    ~TOpenDataFiles() {
        for (const IPtr<IDataFile>& file : files_) file->Close();
    }
    TOpenDataFiles(const TOpenDataFiles&) = delete;
    TOpenDataFiles& operator=(const TOpenDataFiles&) = delete;

private:
    std::vector<IPtr<IDataFile>> files_;
};

// Where hit `index` of an export is: the position of its file in the list and its record.
struct THitPlace {
    int file;
    int record;
};

// Writes `count` hits, hit i read from placeOf(i), as ExportResults says.
void ExportHits(const std::vector<IPtr<IDataFile>>& files, int count, const std::function<THitPlace(int)>& placeOf,
                TExportFormat format, const QString& fileName, int codePage, const TDataProgressEvent& progress) {
    if (!IsCodePageAvailable(codePage))
        throw InvalidValueError(QStringLiteral("%1: code page %2 is not available").arg(fileName).arg(codePage));
    const std::unique_ptr<TExportWriter> writer = CreateWriter(format, fileName, codePage);
    TExportHits hits(files, [&writer](TRecordPart part, const QString& text) { return writer->TextForm(part, text); });
    const QString step = ResStr(kExportStep);
    const TOpenDataFiles openFiles(files);
    for (int i = 0; i < count; ++i) {
        const THitPlace place = placeOf(i);
        hits.Read(place.file, place.record);
        writer->WriteHit(hits);
        if (i % kProgressEvery == 0 && progress) progress(step, MulDiv(i, 100, count));
    }
    writer->Finish();
}

}  // namespace

void ExportResults(ISearchResults& results, TExportFormat format, const QString& fileName,
                   int codePage, const TDataProgressEvent& progress) {
    const auto placeOf = [&results](int index) {
        return THitPlace{results.HitDataFileIndex(index), results.HitRecordIndex(index)};
    };
    ExportHits(FilesOf(results), results.Count(), placeOf, format, fileName, codePage, progress);
}

void ExportRecords(const std::vector<IPtr<IDataFile>>& files, TExportFormat format, const QString& fileName,
                   int codePage, const TDataProgressEvent& progress) {
    std::vector<int> counts;
    std::int64_t total = 0;
    for (const IPtr<IDataFile>& file : files) {
        counts.push_back(file->RecordCount());
        total += counts.back();
    }
    if (total > std::numeric_limits<int>::max())
        throw InvalidValueError(QStringLiteral("%1: the files hold more records than an export takes").arg(fileName));
    // The hits come in order, so the place of the next one follows from the last.
    THitPlace next{0, 0};
    const auto placeOf = [&counts, &next](int) {
        while (next.record >= counts[static_cast<std::size_t>(next.file)]) next = {next.file + 1, 0};
        return THitPlace{next.file, next.record++};
    };
    ExportHits(files, static_cast<int>(total), placeOf, format, fileName, codePage, progress);
}

#include "app/export/writers/resultsexport.h"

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

// Every listed data file open (a counted open) for the length of the export.
class TOpenDataFiles {
public:
    explicit TOpenDataFiles(ISearchResults& results) {
        for (int i = 0; i < results.DataFileCount(); ++i) {
            IPtr<IDataFile> file = results.GetDataFile(i);
            file->Open();
            files_.push_back(std::move(file));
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

}  // namespace

void ExportResults(ISearchResults& results, TExportFormat format, const QString& fileName,
                   int codePage, const TDataProgressEvent& progress) {
    if (!IsCodePageAvailable(codePage))
        throw InvalidValueError(QStringLiteral("%1: code page %2 is not available").arg(fileName).arg(codePage));
    const std::unique_ptr<TExportWriter> writer = CreateWriter(format, fileName, codePage);
    TExportHits hits(results, [&writer](TRecordPart part, const QString& text) { return writer->TextForm(part, text); });
    const QString step = ResStr(kExportStep);
    const TOpenDataFiles openFiles(results);
    const int count = hits.Count();
    for (int i = 0; i < count; ++i) {
        hits.Read(i);
        writer->WriteHit(hits);
        if (i % kProgressEvery == 0 && progress) progress(step, MulDiv(i, 100, count));
    }
    writer->Finish();
}

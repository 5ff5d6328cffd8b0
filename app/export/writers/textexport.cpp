/*
 * Writes the header line on construction, then turns each hit into one line built in the reused
 * line_ buffer, and commits the file in Finish.
 */
#include "app/export/writers/textexport.h"

#include "app/export/writers/exporthits.h"
#include "app/export/writers/exportline.h"
#include "engine/language/resstrings.h"
#include "engine/platform/codepages.h"

namespace {

constexpr int kTextHeader = 64399;  // the column names, separated by TABs

class TTextExport : public TLineExport {
public:
    TTextExport(const QString& fileName, int codePage) : TLineExport(fileName, codePage), codePage_(codePage) {
        lines_.WriteExportLine(EncodeText(ResStr(kTextHeader), codePage));
    }

    // TExportHits keeps these bytes, so WriteHit appends them without converting again.
    QByteArray TextForm(TRecordPart, const QString& text) const override { return EncodeText(text, codePage_); }

    void WriteHit(const TExportHits& hit) override {
        line_.clear();
        for (const TRecordPart part : KeyPartOrder[0]) {
            if (IsNumberPart(part))
                lines_.AppendNumber(line_, hit.Number(part));
            else
                line_.append(hit.Text(part));
            // Follows the last part too; a number not given leaves 0 and a TAB, so later columns
            // keep their place.
            lines_.AppendAscii(line_, "\t");
        }
        lines_.WriteExportLine(line_);
    }

    void Finish() override { file_.Commit(); }

private:
    int codePage_;
};

}  // namespace

std::unique_ptr<TExportWriter> CreateTextExport(const QString& fileName, int codePage) {
    return std::make_unique<TTextExport>(fileName, codePage);
}

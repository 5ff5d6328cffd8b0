/*
 * Writes the text export: the header line on creation, one line per record, and the file put in
 * place by Finish.
 */
#include "app/export/textexport.h"

#include "app/export/exportline.h"
#include "engine/language/resstrings.h"

namespace {

constexpr int kTextHeader = 64399;  // the column names, separated by TABs

class TTextExport : public TLineExport {
public:
    TTextExport(const QString& fileName, int codePage)
        : TLineExport(fileName, codePage, TExportLineWriter::Unmappable::DefaultCharacter) {
        lines_.WriteExportLine(ResStr(kTextHeader));
    }

    void WriteRecord(const TPhoneRecord& rec) override {
        line_.clear();
        // The columns follow KeyPartOrder[0], so the names in kTextHeader must stand in the same
        // order.
        for (const TRecordPart part : KeyPartOrder[0]) {
            if (IsNumberPart(part))
                line_ += QString::number(PartNumber(rec, part));
            else
                line_ += GetPartText(rec, part);
            // The last field gets its TAB too, so a record's line ends in TAB CR LF.
            line_ += u'\t';
        }
        lines_.WriteExportLine(line_);
    }

    void Finish() override { file_.Commit(); }
};

}  // namespace

std::unique_ptr<TExportWriter> CreateTextExport(const QString& fileName, int codePage) {
    return std::make_unique<TTextExport>(fileName, codePage);
}

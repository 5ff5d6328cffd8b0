/*
 * Fills a DBF table from hits, with kFields as the common plan: the constructor adds the fields in
 * its order, and WriteHit uses the index there as the field number. TextForm encodes a text and
 * cuts it to its field; WriteHit does no cutting, so a hit's texts must already have that form.
 */
#include "app/export/writers/dbfexport.h"

#include "app/export/writers/dbftablewriter.h"
#include "app/export/writers/exporthits.h"
#include <algorithm>
#include <iterator>

#include "engine/core/errors.h"
#include "engine/platform/codepages.h"

namespace {

struct Field {
    const char* name;
    TRecordPart part;
    // Bytes in the export's code page for a text, digits for a number.
    int width;
};

// In the order of the table.
constexpr Field kFields[] = {
    {"PHONE", rpPhone, 10},           {"LASTNAME", rpLastName, 255}, {"FIRSTNAME", rpFirstName, 255},
    {"MIDDLENAME", rpMiddleName, 255}, {"TOWN", rpTown, 255},        {"STREET", rpStreet, 255},
    {"BUILDINGN", rpBuilding, 9},     {"BUILDINGC", rpBuildingC, 16}, {"APARTN", rpFlat, 9},
    {"APARTC", rpFlatC, 16},
};

// The text in the code page, cut to at most `width` bytes without splitting a character.
QByteArray WideToCodePage(const QString& text, int codePage, int width) {
    QByteArray bytes = EncodeText(text, codePage);
    // Drops one character at a time until the bytes fit. With width 16 and 20 characters of two
    // bytes each, it tries 16 characters (32 bytes), then 15, and stops at 8 (16 bytes).
    for (qsizetype length = std::min<qsizetype>(text.size(), width); bytes.size() > width; --length) {
        // A cut behind the first half of a surrogate pair would leave that half alone, so it goes
        // too.
        if (length > 0 && text[length - 1].isHighSurrogate()) --length;
        bytes = EncodeText(text.first(length), codePage);
    }
    return bytes;
}

const Field& FieldOf(TRecordPart part) {
    return *std::find_if(std::begin(kFields), std::end(kFields),
                         [part](const Field& field) { return field.part == part; });
}

class TDbfExport : public TExportWriter {
public:
    TDbfExport(const QString& fileName, int codePage) : table_(fileName, codePage), codePage_(codePage) {
        for (const Field& field : kFields)
            table_.AddField(field.name, IsNumberPart(field.part) ? FTInteger : FTString, field.width);
    }

    QByteArray TextForm(TRecordPart part, const QString& text) const override {
        return WideToCodePage(text, codePage_, FieldOf(part).width);
    }

    void WriteHit(const TExportHits& hit) override {
        table_.AppendRecord();
        for (int i = 0; i < int(std::size(kFields)); ++i) {
            const TRecordPart part = kFields[i].part;
            // SetText reads up to a NUL; TExportHits::Build puts one behind each stored text, so
            // the view's data can be passed as it is.
            if (IsNumberPart(part))
                table_.SetNumber(i, hit.Number(part));
            else
                table_.SetText(i, hit.Text(part).data());
        }
    }

    void Finish() override { table_.Commit(); }

private:
    TDbfTableWriter table_;
    int codePage_;
};

}  // namespace

std::unique_ptr<TExportWriter> CreateDbfExport(const QString& fileName, int codePage) {
    if (IsUtf16CodePage(codePage))
        throw InvalidValueError(
            QStringLiteral("%1: a DBF table cannot hold UTF-16 texts (code page %2); choose another encoding")
                .arg(fileName)
                .arg(codePage));
    return std::make_unique<TDbfExport>(fileName, codePage);
}

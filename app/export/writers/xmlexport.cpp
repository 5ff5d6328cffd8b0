/*
 * Writes the declaration and the opening tag on construction, an element for each hit, and the
 * closing tag in Finish before the commit. Texts are prepared through TextForm, which TExportHits
 * uses for its dictionaries, so WriteHit only joins ready bytes with ASCII markup. line_ serves
 * hits and fixed lines alike; each use clears it first.
 */
#include "app/export/writers/xmlexport.h"

#include "app/export/writers/exporthits.h"
#include "app/export/writers/exportline.h"
#include "app/export/writers/xmlescape.h"
#include "engine/platform/codepages.h"

namespace {

// The web charset names the declaration in at most this many characters.
constexpr qsizetype kCharsetLength = 50;

struct Attribute {
    // ASCII only, since AppendAscii does no conversion beyond widening to UTF-16.
    const char* name;
    TRecordPart part;
};

// In the order they are written.
constexpr Attribute kAttributes[] = {
    {"number", rpPhone},       {"lastname", rpLastName},   {"firstname", rpFirstName},
    {"middlename", rpMiddleName}, {"town", rpTown},        {"street", rpStreet},
    {"buildingn", rpBuilding}, {"buildingc", rpBuildingC}, {"apartn", rpFlat},
    {"apartc", rpFlatC},
};

class TXmlExport : public TLineExport {
public:
    TXmlExport(const QString& fileName, int codePage) : TLineExport(fileName, codePage), codePage_(codePage) {
        // The entry is used directly, so codePage must be one that FindCodePage knows.
        const QString charset = FindCodePage(codePage)->webCharset.left(kCharsetLength);
        WriteAsciiLine("<?xml version=\"1.0\" encoding=\"" + charset.toLatin1() + "\"?>");
        WriteAsciiLine("<phones>");
    }

    // Escaped, and what the code page lacks as character references.
    QByteArray TextForm(TRecordPart, const QString& text) const override {
        // Escaping comes first; done afterwards it would turn the & of each new character
        // reference into &amp;.
        return EncodeTextWithReferences(XmlEscape(text), codePage_);
    }

    void WriteHit(const TExportHits& hit) override {
        line_.clear();
        lines_.AppendAscii(line_, "\t<phone");
        for (const Attribute& attribute : kAttributes) {
            const bool number = IsNumberPart(attribute.part);
            // A number of 0 or an empty text leaves no attribute: building 12 without a flat gives
            // buildingn="12" and no apartn.
            if (number ? hit.Number(attribute.part) == 0 : hit.Text(attribute.part).isEmpty()) continue;
            lines_.AppendAscii(line_, " ");
            lines_.AppendAscii(line_, attribute.name);
            lines_.AppendAscii(line_, "=\"");
            if (number)
                lines_.AppendNumber(line_, hit.Number(attribute.part));
            else
                line_.append(hit.Text(attribute.part));
            lines_.AppendAscii(line_, "\"");
        }
        lines_.AppendAscii(line_, "/>");
        lines_.WriteExportLine(line_);
    }

    void Finish() override {
        WriteAsciiLine("</phones>");
        file_.Commit();
    }

private:
    void WriteAsciiLine(QByteArrayView ascii) {
        line_.clear();
        lines_.AppendAscii(line_, ascii);
        lines_.WriteExportLine(line_);
    }

    int codePage_;
};

}  // namespace

std::unique_ptr<TExportWriter> CreateXmlExport(const QString& fileName, int codePage) {
    return std::make_unique<TXmlExport>(fileName, codePage);
}

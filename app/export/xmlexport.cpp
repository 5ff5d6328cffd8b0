/*
 * Builds each line as a QString and hands it to the line writer. The constructor writes the
 * declaration and the opening tag, WriteRecord an element per record, and Finish the closing tag
 * before it commits the file. AttributeValue gives the escaped value of a part, and an empty one
 * means no attribute.
 */
#include "app/export/xmlexport.h"

#include "app/export/exportline.h"
#include "app/export/xmlescape.h"
#include "engine/platform/codepages.h"

namespace {

// The web charset names the declaration in at most this many characters.
constexpr qsizetype kCharsetLength = 50;

struct Attribute {
    const char16_t* name;
    TRecordPart part;
};

// In the order they are written.
constexpr Attribute kAttributes[] = {
    {u"number", rpPhone},     {u"lastname", rpLastName}, {u"firstname", rpFirstName},
    {u"middlename", rpMiddleName}, {u"town", rpTown},    {u"street", rpStreet},
    {u"buildingn", rpBuilding}, {u"buildingc", rpBuildingC}, {u"apartn", rpFlat},
    {u"apartc", rpFlatC},
};

// The part's attribute value, empty when the record does not have the part.
QString AttributeValue(const TPhoneRecord& rec, TRecordPart part) {
    // Only texts need escaping; digits hold no markup.
    if (!IsNumberPart(part)) return XmlEscape(GetPartText(rec, part));
    const std::uint32_t number = PartNumber(rec, part);
    // 0 stands for a number not given: flat 0 yields no apartn, flat 7 yields 7.
    return number == 0 ? QString() : QString::number(number);
}

class TXmlExport : public TLineExport {
public:
    // Asks the line writer for character references where the code page lacks a character.
    TXmlExport(const QString& fileName, int codePage)
        : TLineExport(fileName, codePage, TExportLineWriter::Unmappable::CharacterReference) {
        const QString charset = FindCodePage(codePage)->webCharset.left(kCharsetLength);
        lines_.WriteExportLine(QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(charset));
        lines_.WriteExportLine(QStringLiteral("<phones>"));
    }

    void WriteRecord(const TPhoneRecord& rec) override {
        line_ = QStringLiteral("\t<phone");
        for (const Attribute& attribute : kAttributes) {
            const QString value = AttributeValue(rec, attribute.part);
            if (value.isEmpty()) continue;
            line_ += u' ';
            line_ += QStringView(attribute.name);
            line_ += u"=\"";
            line_ += value;
            line_ += u'"';
        }
        line_ += u"/>";
        lines_.WriteExportLine(line_);
    }

    void Finish() override {
        // Without this line the root element would stay open, and a commit before it would put an
        // incomplete file in place.
        lines_.WriteExportLine(QStringLiteral("</phones>"));
        file_.Commit();
    }
};

}  // namespace

std::unique_ptr<TExportWriter> CreateXmlExport(const QString& fileName, int codePage) {
    return std::make_unique<TXmlExport>(fileName, codePage);
}

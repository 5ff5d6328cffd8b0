/*
 * Reads an address template file as a stream and writes each setting straight into the builder as
 * it is met. ApplyAddressBuilderFile walks the root's children, and ReadRootChild passes each one
 * to the code for its name. Each of these steps must leave the reader at the end of the element it
 * was given, because the loops advance with readNextStartElement, which stops at the parent's end.
 */
#include "engine/address/addressbuilderfile.h"

#include <QFile>
#include <QXmlStreamReader>

#include "engine/core/errors.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void SetIfPresent(const QXmlStreamAttributes& attributes, QLatin1String name, QString& field) {
    if (attributes.hasAttribute(name)) field = attributes.value(name).toString();
}

// References to three fields of the builder, so that ReadNumberElement serves buildings and
// apartments alike and its writes land in the builder itself.
struct SeparatorFields {
    QString& number;
    QString& letter;
    QString& text;
};

// A "building" or "apartment" element: its template, then each "separator" child in order.
void ReadNumberElement(QXmlStreamReader& xml, QString& tmpl, const SeparatorFields& separators) {
    // The attributes have to be read first, since the loop below moves the reader off this
    // element.
    SetIfPresent(xml.attributes(), "template"_L1, tmpl);
    while (xml.readNextStartElement()) {
        if (xml.qualifiedName() == u"separator") {
            const QXmlStreamAttributes attributes = xml.attributes();
            SetIfPresent(attributes, "number"_L1, separators.number);
            SetIfPresent(attributes, "letter"_L1, separators.letter);
            SetIfPresent(attributes, "text"_L1, separators.text);
        }
        // Moves to the end of the child, whatever its name; otherwise elements nested in it would
        // be read as children of the building or apartment.
        xml.skipCurrentElement();
    }
}

void ReadPathElement(const QXmlStreamAttributes& attributes, TQVAddressBuilder& builder) {
    // The element's mere presence changes the builder's default of false: without "order" the
    // result is true. With it, only the exact text "down" gives true, so "up" and "Down" both give
    // false.
    builder.PathOrderDown =
        !attributes.hasAttribute("order"_L1) || attributes.value("order"_L1) == u"down";
    SetIfPresent(attributes, "separator"_L1, builder.PathSeparator);
}

void ReadRootChild(QXmlStreamReader& xml, TQVAddressBuilder& builder) {
    const QStringView name = xml.qualifiedName();
    const QXmlStreamAttributes attributes = xml.attributes();
    if (name == u"building") {
        ReadNumberElement(xml, builder.BuildingTemplate,
                          {builder.BuildingNumberSeparator, builder.BuildingLetterSeparator,
                           builder.BuildingTextSeparator});
        // ReadNumberElement has already consumed the whole element. Going on to skipCurrentElement
        // would skip the rest of the root and lose the settings that follow.
        return;
    }
    if (name == u"apartment") {
        ReadNumberElement(xml, builder.ApartmentTemplate,
                          {builder.ApartmentNumberSeparator, builder.ApartmentLetterSeparator,
                           builder.ApartmentTextSeparator});
        return;
    }
    if (name == u"town") SetIfPresent(attributes, "template"_L1, builder.TownTemplate);
    if (name == u"street") SetIfPresent(attributes, "template"_L1, builder.StreetTemplate);
    if (name == u"address") SetIfPresent(attributes, "template"_L1, builder.AddressTemplate);
    if (name == u"full") SetIfPresent(attributes, "template"_L1, builder.FullTemplate);
    if (name == u"path") ReadPathElement(attributes, builder);
    xml.skipCurrentElement();
}

}  // namespace

void ApplyAddressBuilderFile(const QString& path, TQVAddressBuilder& builder) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileAccessError(QStringLiteral("%1: %2").arg(path, file.errorString()));
    QXmlStreamReader xml(&file);
    // An XML error also makes readNextStartElement return false, so the loops simply end and the
    // check at the bottom reports it. An empty file takes the same way.
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) ReadRootChild(xml, builder);
    }
    // Read on to the end, so that damage after the root element is found as well.
    while (!xml.atEnd()) xml.readNext();
    if (xml.hasError()) {
        throw CorruptFileError(QStringLiteral("%1: line %2, column %3: %4")
                                   .arg(path)
                                   .arg(xml.lineNumber())
                                   .arg(xml.columnNumber())
                                   .arg(xml.errorString()));
    }
}

#pragma once
// The line writer of the text and XML exports: each line converted to the export's code page,
// followed by CR LF. Nothing marks the start of an 8-bit or UTF-8 file; a UTF-16 file starts
// with its byte-order mark, and its line ends are UTF-16 too. A line is written whole however
// long it is.

#include <QByteArray>
#include <QString>

#include "app/export/exportwriter.h"
#include "engine/platform/filewriter.h"

class TExportLineWriter {
public:
    // How characters the code page lacks are written: as its default character, or as XML
    // character references.
    enum class Unmappable { DefaultCharacter, CharacterReference };

    TExportLineWriter(TWholeFile& file, int codePage, Unmappable unmappable);

    void WriteExportLine(const QString& line);

private:
    TWholeFile& file_;
    int codePage_;
    Unmappable unmappable_;
    QByteArray lineEnd_;
};

// The base of the text and XML exports: their file, written whole, and its line writer.
class TLineExport : public TExportWriter {
protected:
    TLineExport(const QString& fileName, int codePage, TExportLineWriter::Unmappable unmappable)
        : file_(fileName), lines_(file_, codePage, unmappable) {}

    TWholeFile file_;
    TExportLineWriter lines_;
    // The line being built, kept between records.
    QString line_;
};

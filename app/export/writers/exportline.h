#pragma once
// The line writer of the text and XML exports: each line, already in the export's code page,
// followed by CR LF. Nothing marks the start of an 8-bit or UTF-8 file; a UTF-16 file starts
// with its byte-order mark, and its line ends are UTF-16 too. A line is written whole however
// long it is.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

#include "app/export/writers/exportwriter.h"
#include "engine/platform/filewriter.h"

class TExportLineWriter {
public:
    TExportLineWriter(TWholeFile& file, int codePage);

    void WriteExportLine(QByteArrayView line);
    // Appends ASCII text (digits, tags, separators) to a line, in the code page.
    void AppendAscii(QByteArray& line, QByteArrayView ascii) const;
    void AppendNumber(QByteArray& line, std::uint32_t number) const;

private:
    TWholeFile& file_;
    int codePage_;
    QByteArray lineEnd_;
};

// The base of the text and XML exports: their file, written whole, and its line writer.
class TLineExport : public TExportWriter {
protected:
    TLineExport(const QString& fileName, int codePage) : file_(fileName), lines_(file_, codePage) {}

    TWholeFile file_;
    TExportLineWriter lines_;
    // The line being built, kept between hits.
    QByteArray line_;
};

/*
 * Encodes lines and appends them to the export's file; the line end is encoded once and reused.
 */
#include "app/export/exportline.h"

#include "engine/platform/codepages.h"
#include "engine/platform/filewriter.h"

TExportLineWriter::TExportLineWriter(TWholeFile& file, int codePage, Unmappable unmappable)
    : file_(file),
      codePage_(codePage),
      unmappable_(unmappable),
      lineEnd_(EncodeText(QStringLiteral("\r\n"), codePage)) {
    // Encoded like any text, so the mark comes out in the code page's own byte order.
    if (IsUtf16CodePage(codePage)) file_.Write(EncodeText(QString(QChar(0xFEFF)), codePage));
}

void TExportLineWriter::WriteExportLine(const QString& line) {
    file_.Write(unmappable_ == Unmappable::CharacterReference
                    ? EncodeTextWithReferences(line, codePage_)
                    : EncodeText(line, codePage_));
    file_.Write(lineEnd_);
}

/*
 * Gathers the pieces of a line as bytes in the export's code page and writes each finished line
 * followed by the line end, which is encoded once.
 */
#include "app/export/writers/exportline.h"

#include <charconv>

#include "engine/platform/codepages.h"

TExportLineWriter::TExportLineWriter(TWholeFile& file, int codePage)
    : file_(file), codePage_(codePage), lineEnd_(EncodeText(QStringLiteral("\r\n"), codePage)) {
    // Written on construction, so it precedes the first line.
    if (IsUtf16CodePage(codePage)) file_.Write(EncodeText(QString(QChar(0xFEFF)), codePage));
}

void TExportLineWriter::WriteExportLine(QByteArrayView line) {
    file_.Write(line);
    file_.Write(lineEnd_);
}

void TExportLineWriter::AppendAscii(QByteArray& line, QByteArrayView ascii) const {
    // Every code page offered but UTF-16 holds ASCII as it is.
    if (!IsUtf16CodePage(codePage_)) {
        line.append(ascii);
        return;
    }
    for (const char c : ascii) {
        // '<' becomes 00 3C in UTF-16BE and 3C 00 in UTF-16.
        if (codePage_ == kCodePageUtf16BE) line.append('\0');
        line.append(c);
        if (codePage_ == kCodePageUtf16) line.append('\0');
    }
}

void TExportLineWriter::AppendNumber(QByteArray& line, std::uint32_t number) const {
    // Ten digits hold 4294967295, the largest number.
    char digits[10];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    AppendAscii(line, QByteArrayView(digits, end - digits));
}

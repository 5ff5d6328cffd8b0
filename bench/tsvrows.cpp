/*
 * Formats rows into a memory buffer and writes it out in large pieces through QSaveFile. The
 * target is replaced only by the final commit, so an exception before that leaves an existing file
 * as it was.
 */
#include "bench/tsvrows.h"

#include <QSaveFile>
#include <stdexcept>

namespace {

// Checked after each row, so a chunk can exceed this by part of a row.
constexpr qsizetype kFlushBytes = 1 << 20;

void AppendNumber(QByteArray& line, qint64 number) {
    if (number != 0) line += QByteArray::number(number);
}

// Every row gets nine tabs even where values are absent, so a column keeps its position.
void AppendRow(QByteArray& out, const DirectoryRow& row) {
    AppendNumber(out, row.Phone);
    for (const QString* text : {&row.LastName, &row.FirstName, &row.MiddleName, &row.Town,
                                &row.Street}) {
        out += '\t';
        out += text->toUtf8();
    }
    out += '\t';
    AppendNumber(out, row.Building);
    out += '\t';
    out += row.BuildingC.toUtf8();
    out += '\t';
    AppendNumber(out, row.Flat);
    out += '\t';
    out += row.FlatC.toUtf8();
    out += '\n';
}

void Fail(const QString& path, const QString& reason) {
    throw std::runtime_error(QString("%1: %2").arg(path, reason).toStdString());
}

void WriteAll(QSaveFile& file, const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size()) Fail(file.fileName(), file.errorString());
}

}  // namespace

void WriteRowsAsTsv(const std::vector<DirectoryRow>& rows, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) Fail(path, file.errorString());
    QByteArray chunk;
    for (const DirectoryRow& row : rows) {
        AppendRow(chunk, row);
        if (chunk.size() >= kFlushBytes) {
            WriteAll(file, chunk);
            chunk.clear();
        }
    }
    // Writes the remainder below the flush size; with no rows this is empty and the file ends up
    // empty.
    WriteAll(file, chunk);
    if (!file.commit()) Fail(path, file.errorString());
}

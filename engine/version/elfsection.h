#pragma once
// The bytes of a named section of an ELF file (32- or 64-bit, little-endian), found through the
// file's section headers and its section-name table, every offset and length checked against
// the file.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// The section's bytes inside `file`, or nullopt when `file` is not a little-endian ELF file or
// has no section of that name with bytes in the file. Throws CorruptFileError naming
// `fileName` when the file says it is ELF but its headers lie outside it or contradict it.
std::optional<QByteArrayView> FindElfSection(const QByteArray& file, const QString& fileName,
                                             QByteArrayView name);

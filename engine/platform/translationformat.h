#pragma once
// The translation file (`.qm`) that `lrelease` writes, checked before a QTranslator is given
// it: QTranslator checks the block lengths, but follows the offsets of its hash table and the
// lengths inside messages and contexts without bounds.
//
// Layout (big-endian): a 16-byte magic number, then blocks of a tag (1), a length (4) and the
// bytes: 0x42 the hash table (pairs of hash and message offset, 4 bytes each), 0x69 the
// messages, 0x2f the context table, 0x88 the plural rules, 0x96 the files it depends on, 0xa7
// the language. A message is a list of fields, a tag (1) and for most a length (4) and bytes,
// ended by tag 1.

#include <QByteArrayView>
#include <QString>

// Throws CorruptFileError naming `where`, the structure and the offset unless `qm` is a
// translation file whose every hash entry, message and context lies inside it. A translation
// file that depends on other files is refused: it would make QTranslator load them.
void CheckTranslationTable(QByteArrayView qm, const QString& where);

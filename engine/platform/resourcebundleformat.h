#pragma once
// The binary resource bundle that `rcc -binary` writes, checked before Qt's resource system
// is given it: Qt walks the tree of every registered bundle on every resource lookup and trusts
// every offset in it, so a damaged bundle must never reach it.
//
// Layout (big-endian): "qres", version (1 to 3), offsets of the tree, the payloads and the
// names, and from version 3 the compression flags used. The tree is an array of nodes of 14
// bytes (22 from version 2, with a modification time), node 0 the root folder:
//   name offset (4), flags (2: 1 zlib, 2 folder, 4 zstd), then for a folder the child count (4)
//   and the index of the first child (4), for a file country (2), language (2) and payload
//   offset (4).
// A name is its length in UTF-16 units (2), its hash (4) and the UTF-16 units; a payload is its
// length (4) and its bytes.

#include <QByteArrayView>
#include <QString>

// Throws CorruptFileError naming `fileName`, the structure and the offset unless every node of
// the tree, every name and every payload it refers to lies inside `bytes`.
void CheckResourceBundle(QByteArrayView bytes, const QString& fileName);

#pragma once
// Decodes a dictionary section as the dictionary writer (dictionarywriter.h) lays it out: the
// count, the entry offsets, the entries. Every count, offset and length is checked against the
// section: the entries follow one another from the end of the offsets and fill the section to its
// end. They must be strictly ascending under the dictionary comparison, so that stored value v
// keeps naming entry v - 1.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/records/widestringlist.h"

struct TDictionarySource {
    const QByteArray& section;  // the whole section
    const QString& fileName;
    std::int64_t sectionOffset;  // in the file, for the messages
    QString structure;           // "street dictionary"
    std::uint16_t codePage;
};

// Called after each entry with its number (from 0) and the entry count.
using TDictionaryEntryRead = std::function<void(std::uint32_t entry, std::uint32_t count)>;

// The sorted dictionary of the section. Throws CorruptFileError naming the file, the dictionary
// and the offset of the fault.
std::unique_ptr<TWideStringList1> ReadDictionary(const TDictionarySource& source,
                                                 const TDictionaryEntryRead& onEntry);

#include "engine/datafile/dictionaryreader.h"

#include <algorithm>

#include "engine/core/bytecodec.h"
#include "engine/datafile/datafileformat.h"
#include "engine/platform/codepages.h"

namespace {

// Decodes one entry's bytes into `text`, whose room is reused from entry to entry.
void DecodeEntry(QByteArrayView bytes, std::uint16_t codePage, QString& text) {
    if (codePage == kCodePageUtf16) {
        text.resize(bytes.size() / 2);
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = QChar(static_cast<char16_t>(LoadUN(bytes.data() + 2 * i, 2)));
    } else {
        text = DecodeText(bytes.toByteArray(), codePage);
    }
}

}  // namespace

std::unique_ptr<TWideStringList1> ReadDictionary(const TDictionarySource& source,
                                                 const TDictionaryEntryRead& onEntry) {
    const ByteSource bytes{source.section, source.fileName, source.sectionOffset};
    const std::int64_t size = source.section.size();
    ByteCursor cursor(bytes, source.structure, 0, size);
    const std::uint32_t count = cursor.U32();
    const int offsetWidth = BytesForValue(static_cast<std::uint32_t>(std::min<std::int64_t>(size, 0xFFFFFFFF)));
    cursor.Require(count, offsetWidth);
    const std::int64_t entriesStart = datafile::kDictionaryCountSize + std::int64_t(count) * offsetWidth;
    const int unitSize = source.codePage == kCodePageUtf16 ? 2 : 1;

    const QString& singleBytes = SingleByteUnits(source.codePage);
    QString text;
    auto list = std::make_unique<TWideStringList1>();
    // A code page of one unit per byte keeps the texts as their bytes.
    if (!singleBytes.isEmpty()) list->SetByteUnits(singleBytes);
    // The entries' bytes bound their code units: one unit per byte at most, and per two bytes in
    // UTF-16 (an 8-bit code page may give two units for a byte only rarely; the arrays grow then).
    const std::int64_t entryBytes = std::max<std::int64_t>(size - entriesStart - count, 0);
    list->Reserve(static_cast<int>(count), static_cast<std::size_t>(entryBytes / unitSize));
    // The entries follow one another from the end of the offsets to the end of the section, as
    // the writer lays them out: a count or an offset that leaves bytes over is damage.
    std::int64_t entryEnd = entriesStart;
    for (std::uint32_t i = 0; i < count; ++i) {
        cursor.Seek(datafile::kDictionaryCountSize + std::int64_t(i) * offsetWidth);
        const std::uint32_t entryOffset = cursor.UN(offsetWidth);
        if (entryOffset != entryEnd)
            cursor.Fail(QString("entry %1 starts at 0x%2, not at 0x%3 where the %4 end")
                            .arg(i)
                            .arg(source.sectionOffset + entryOffset, 0, 16)
                            .arg(source.sectionOffset + entryEnd, 0, 16)
                            .arg(i == 0 ? "offsets" : "entries before it"));
        cursor.Seek(entryOffset);
        const std::uint8_t length = cursor.U8();
        if (std::int64_t(length) * unitSize > cursor.Left())
            cursor.Fail(QString("entry %1 of %2 units runs past the section").arg(i).arg(length));
        const QByteArrayView entry = cursor.Bytes(std::int64_t(length) * unitSize);
        if (singleBytes.isEmpty()) {
            DecodeEntry(entry, source.codePage, text);
            list->Add(text);
        } else {
            list->AddBytes(entry);
        }
        entryEnd = cursor.Offset();
        if (onEntry) onEntry(i, count);
    }
    if (entryEnd != size)
        cursor.FailAt(entryEnd, QString("the %1 entries end %2 bytes before the section does")
                                    .arg(count)
                                    .arg(size - entryEnd));
    const int disorder = list->FirstOutOfOrder();
    if (disorder >= 0)
        ThrowCorrupt(source.fileName, source.structure, source.sectionOffset,
                     QString("entry %1 \"%2\" does not sort above entry %3 \"%4\"")
                         .arg(disorder).arg(list->Strings(disorder))
                         .arg(disorder - 1).arg(list->Strings(disorder - 1)));
    list->SetSorted(true);
    return list;
}

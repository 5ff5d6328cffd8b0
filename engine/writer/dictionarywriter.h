#pragma once
// Builds the dictionary of one text part for the directory file writer, and lays out its section
// (datafileformat.h; read back by dictionaryreader.h).
//
// A text enters as the file will give it back: with a code page other than 1200 it is converted
// to that code page and back, and any text is cut to the longest prefix of whole characters that
// fits 255 units (code units for 1200, bytes otherwise). Texts equal when upper-cased are one
// entry, spelled as the first one added.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

class TDictionaryWriter {
public:
    explicit TDictionaryWriter(std::uint16_t codePage) : codePage_(codePage) {}

    // Adds a text; answers its entry id (0 for a text that is or becomes empty). `cut` is set
    // when the text had to be cut to fit.
    std::uint32_t Add(const QString& text, bool& cut);
    // Entries without the empty text.
    int EntryCount() const { return static_cast<int>(entries_.size()); }

    // Sorts the entries; from then on StoredValue maps entry ids to stored values.
    void Sort();
    // 0 for the empty text, else 1 + the entry's position in the sorted dictionary.
    std::uint32_t StoredValue(std::uint32_t id) const { return id == 0 ? 0 : storedValueOfId_[id - 1]; }

    // The section: count, entry offsets, entries. Needs Sort. Throws InvalidValueError when the
    // section would pass what 32-bit offsets reach.
    QByteArray Section() const;

private:
    struct Entry {
        QString text;
        QByteArray bytes;  // as stored, without the length byte
        QString key;
    };
    struct Known {
        std::uint32_t id;
        bool cut;
    };
    Known Enter(const QString& text);

    std::uint16_t codePage_;
    std::vector<Entry> entries_;
    QHash<QString, Known> knownTexts_;
    QHash<QString, std::uint32_t> idOfKey_;
    std::vector<std::uint32_t> sortedIds_;
    std::vector<std::uint32_t> storedValueOfId_;
};

// The longest prefix of `text` of at most `maxUnits` UTF-16 units that does not split a
// surrogate pair.
QString CutToUnits(const QString& text, int maxUnits);
// The bytes of the longest prefix of whole characters of `text` whose encoding in `codePage`
// takes at most `maxBytes` bytes; `cut` tells whether the text had to be shortened.
QByteArray EncodeCutToBytes(const QString& text, int codePage, int maxBytes, bool& cut);

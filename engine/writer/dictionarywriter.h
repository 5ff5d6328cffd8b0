#pragma once
// Builds the dictionary of one text part for the directory file writer, and lays out its section
// (datafileformat.h; read back by dictionaryreader.h). The texts come as their numbers in the
// text pool of the part, so a text repeated by many entries is looked at once.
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

#include "engine/records/textpool.h"

class TDictionaryWriter {
public:
    // The texts are those of `texts`, named by their numbers there.
    TDictionaryWriter(std::uint16_t codePage, const TTextPool& texts) : codePage_(codePage), texts_(texts) {}

    // Adds text `textId` of the pool; answers whether it had to be cut to fit.
    bool Add(std::uint32_t textId);
    // After Finish: the entries without the empty text.
    int EntryCount() const { return entryCount_; }

    // Sorts the entries and lays out the section (count, entry offsets, entries); the texts are
    // let go. Throws InvalidValueError when the section would pass what 32-bit offsets reach.
    void Finish();
    // After Finish: 0 for a text that is or became empty, else 1 + the position of its entry in
    // the sorted dictionary.
    std::uint32_t StoredValue(std::uint32_t textId) const { return storedValueOfText_[textId]; }
    qsizetype SectionSize() const { return section_.size(); }
    // After Finish: the section, handed over once.
    QByteArray TakeSection() { return std::move(section_); }

private:
    struct Entry {
        QString text;
        QByteArray bytes;  // as stored, without the length byte
        QString key;
    };
    struct Known {
        std::uint32_t id;  // 0 for the empty text, else 1 + the entry's position in entries_
        bool cut;
    };
    static constexpr std::uint32_t kUnknown = 0xFFFFFFFF;
    Known Enter(const QString& text);
    // The sorted entries as ids.
    std::vector<std::uint32_t> SortedIds() const;
    void LayOutSection(const std::vector<std::uint32_t>& sortedIds);

    std::uint16_t codePage_;
    const TTextPool& texts_;
    std::vector<Entry> entries_;
    std::vector<Known> knownTexts_;  // by text number; id kUnknown until the text comes
    QHash<QString, std::uint32_t> idOfKey_;
    int entryCount_ = 0;
    std::vector<std::uint32_t> storedValueOfText_;
    QByteArray section_;
};

// The longest prefix of `text` of at most `maxUnits` UTF-16 units that does not split a
// surrogate pair.
QString CutToUnits(const QString& text, int maxUnits);
// The bytes of the longest prefix of whole characters of `text` whose encoding in `codePage`
// takes at most `maxBytes` bytes; `cut` tells whether the text had to be shortened.
QByteArray EncodeCutToBytes(const QString& text, int codePage, int maxBytes, bool& cut);

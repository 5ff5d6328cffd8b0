/*
 * Collects the distinct texts of one part and turns them into a sorted dictionary section. Add
 * looks at each pool text once: Enter cuts and converts it, finds or creates its entry and gives
 * it a provisional id in order of arrival. Finish sorts the entries, lays out the section and
 * translates the provisional ids into final ranks for StoredValue. It then frees the entries, so
 * all Add calls must come before it.
 */
#include "engine/writer/dictionarywriter.h"

#include <algorithm>
#include <numeric>

#include "engine/core/bytecodec.h"
#include "engine/datafile/datafileformat.h"
#include "engine/core/errors.h"
#include "engine/platform/codepages.h"
#include "engine/platform/textcase.h"

QString CutToUnits(const QString& text, int maxUnits) {
    if (text.size() <= maxUnits) return text;
    int length = maxUnits;
    // With a limit of 255, a high surrogate as the 255th unit would lose its partner, so the cut
    // falls back to 254 units.
    if (length > 0 && text[length - 1].isHighSurrogate()) --length;
    return text.left(length);
}

QByteArray EncodeCutToBytes(const QString& text, int codePage, int maxBytes, bool& cut) {
    QByteArray bytes = EncodeText(text, codePage);
    cut = bytes.size() > maxBytes;
    if (!cut) return bytes;
    // Encodings grow with the prefix: search the longest prefix of whole code points that fits.
    const auto splitsPair = [&](qsizetype at) { return text[at].isLowSurrogate() && text[at - 1].isHighSurrogate(); };
    qsizetype fits = 0, tooLong = text.size();
    // The prefix of `fits` units is known to fit and that of `tooLong` units is known not to; the
    // loop narrows the gap between them.
    while (tooLong - fits > 1) {
        qsizetype middle = (fits + tooLong) / 2;
        // A middle inside a surrogate pair moves to a neighbour strictly between the bounds. With
        // 4 and 7 the middle 5 can become 6; with 4 and 6 there is no such neighbour, and 4 is the
        // answer.
        if (splitsPair(middle)) {
            if (middle + 1 < tooLong)
                ++middle;
            else if (middle - 1 > fits)
                --middle;
            else
                break;
        }
        if (EncodeText(text.left(middle), codePage).size() <= maxBytes)
            fits = middle;
        else
            tooLong = middle;
    }
    return EncodeText(text.left(fits), codePage);
}

TDictionaryWriter::Known TDictionaryWriter::Enter(const QString& text) {
    QString stored;
    QByteArray bytes;
    bool cut = false;
    if (codePage_ == kCodePageUtf16) {
        stored = CutToUnits(text, datafile::kMaxStoredTextLength);
        cut = stored.size() != text.size();
    } else {
        bytes = EncodeCutToBytes(text, codePage_, datafile::kMaxStoredTextLength, cut);
        stored = DecodeText(bytes, codePage_);
    }
    if (stored.isEmpty()) return {0, cut};
    // The key comes from the stored form, so two long texts that differ only beyond the cut share
    // one entry.
    QString key = WideUpperCase(stored);
    const auto known = idOfKey_.constFind(key);
    if (known != idOfKey_.cend()) return {known.value(), cut};
    // Ids start at 1, as 0 stands for the empty text.
    const auto id = static_cast<std::uint32_t>(entries_.size() + 1);
    idOfKey_.insert(key, id);
    entries_.push_back({std::move(stored), std::move(bytes), std::move(key)});
    return {id, cut};
}

bool TDictionaryWriter::Add(std::uint32_t textId) {
    if (textId == 0) return false;
    // The pool may have grown since the last call, so the table follows its count. Enter does not
    // touch this table, which keeps the reference below valid.
    if (knownTexts_.size() < texts_.Count()) knownTexts_.resize(texts_.Count(), {kUnknown, false});
    Known& known = knownTexts_[textId];
    if (known.id == kUnknown) known = Enter(texts_.Text(textId));
    return known.cut;
}

std::vector<std::uint32_t> TDictionaryWriter::SortedIds() const {
    std::vector<std::uint32_t> sortedIds(entries_.size());
    std::iota(sortedIds.begin(), sortedIds.end(), 1u);
    // No two entries have equal keys, so the order is fully determined without a stable sort.
    std::sort(sortedIds.begin(), sortedIds.end(), [this](std::uint32_t a, std::uint32_t b) {
        return CompareOrdinal(entries_[a - 1].key, entries_[b - 1].key) < 0;
    });
    return sortedIds;
}

void TDictionaryWriter::Finish() {
    entryCount_ = static_cast<int>(entries_.size());
    const std::vector<std::uint32_t> sortedIds = SortedIds();
    LayOutSection(sortedIds);
    std::vector<std::uint32_t> storedValueOfId(entries_.size() + 1, 0);
    // Inverts the order: sorted ids 3, 1, 2 give id 3 the value 1, id 1 the value 2 and id 2 the
    // value 3. Position 0 stays 0 for the empty text.
    for (std::size_t rank = 0; rank < sortedIds.size(); ++rank)
        storedValueOfId[sortedIds[rank]] = static_cast<std::uint32_t>(rank + 1);
    storedValueOfText_.assign(texts_.Count(), 0);
    for (std::size_t t = 0; t < knownTexts_.size(); ++t)
        if (knownTexts_[t].id != kUnknown) storedValueOfText_[t] = storedValueOfId[knownTexts_[t].id];
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<Entry>().swap(entries_);
    std::vector<Known>().swap(knownTexts_);
    idOfKey_ = {};
}

namespace {

// The entry's length byte and units.
void AppendEntry(QByteArray& block, const QString& text, const QByteArray& bytes, std::uint16_t codePage) {
    if (codePage == kCodePageUtf16) {
        // The length counts units, not bytes, and fits one byte because Enter cut the text to the
        // stored maximum.
        AppendU8(block, static_cast<std::uint8_t>(text.size()));
        for (QChar unit : text) AppendU16(block, unit.unicode());
    } else {
        AppendU8(block, static_cast<std::uint8_t>(bytes.size()));
        block.append(bytes);
    }
}

// The width of the entry offsets: that of the section's size, which grows with the width.
int OffsetWidth(std::int64_t entries, std::int64_t blockSize) {
    auto widthFor = [](std::int64_t size) {
        if (size > 0xFFFFFFFFLL) throw InvalidValueError(QString("a dictionary of %1 bytes passes 4 GiB").arg(size));
        return int(BytesForValue(static_cast<std::uint32_t>(size)));
    };
    // With 100 entries and 200 bytes of texts, one-byte offsets make 4 + 100 + 200 = 304 bytes,
    // which needs two; two-byte offsets make 404, which still needs two, and the loop ends.
    int width = widthFor(blockSize);
    for (int next; (next = widthFor(datafile::kDictionaryCountSize + entries * width + blockSize)) != width;)
        width = next;
    return width;
}

}  // namespace

void TDictionaryWriter::LayOutSection(const std::vector<std::uint32_t>& sortedIds) {
    QByteArray block;
    std::vector<qsizetype> positions;
    positions.reserve(sortedIds.size());
    for (std::uint32_t id : sortedIds) {
        positions.push_back(block.size());
        const Entry& entry = entries_[id - 1];
        AppendEntry(block, entry.text, entry.bytes, codePage_);
    }
    const auto count = static_cast<std::int64_t>(positions.size());
    const int width = OffsetWidth(count, block.size());
    // Stored offsets count from the start of the section: three entries with one-byte offsets put
    // the first text at 4 + 3 = 7.
    const std::int64_t tableEnd = datafile::kDictionaryCountSize + count * width;
    section_.clear();
    section_.reserve(tableEnd + block.size());
    AppendU32(section_, static_cast<std::uint32_t>(count));
    for (qsizetype position : positions) AppendUN(section_, static_cast<std::uint32_t>(tableEnd + position), width);
    section_.append(block);
}

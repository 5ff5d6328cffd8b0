#include "engine/platform/translationformat.h"

#include <algorithm>
#include <vector>

#include "engine/platform/bigendianreader.h"

namespace {

constexpr QByteArrayView kMagic("\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd",
                                16);
constexpr qint64 kBlockHeaderSize = 5;
constexpr qint64 kHashEntrySize = 8;
// The length lrelease writes for a message without translation; the lookup gives up there.
constexpr std::uint32_t kNoTranslation = 0xFFFFFFFF;

enum BlockTag : std::uint8_t {
    kContexts = 0x2f,
    kHashes = 0x42,
    kMessages = 0x69,
    kDependencies = 0x96,
};

enum MessageTag : std::uint8_t {
    kTranslation = 3,
    kObsolete1 = 5,
    kSourceText = 6,
    kContext = 7,
    kComment = 8,
};

struct Block {
    qint64 offset = 0;
    qint64 length = 0;
};

struct Blocks {
    Block contexts;
    Block hashes;
    Block messages;
};

// The same walk over the blocks as QTranslator's loader, which stops at a zero tag or length.
Blocks ReadBlocks(const BigEndianReader& r, QByteArrayView qm) {
    r.Need(0, kMagic.size(), "header");
    if (qm.first(kMagic.size()) != kMagic)
        r.Fail(0, "header", QStringLiteral("is not a translation file"));
    Blocks blocks;
    for (qint64 at = kMagic.size(); at < r.Size() - kBlockHeaderSize;) {
        const std::uint8_t tag = r.U8(at, "block");
        const std::uint32_t length = r.U32(at + 1, "block");
        if (tag == 0 || length == 0)
            break;
        r.Need(at + kBlockHeaderSize, length, "block");
        const Block block{at + kBlockHeaderSize, length};
        if (tag == kContexts)
            blocks.contexts = block;
        if (tag == kHashes)
            blocks.hashes = block;
        if (tag == kMessages)
            blocks.messages = block;
        if (tag == kDependencies)
            r.Fail(at, "block", QStringLiteral("depends on other translation files"));
        at = block.offset + block.length;
    }
    return blocks;
}

void NeedInside(const BigEndianReader& r, const Block& block, qint64 at, qint64 count,
                const char* structure) {
    if (at < block.offset || count > block.offset + block.length - at)
        r.Fail(at, structure, QStringLiteral("runs past its block"));
}

bool HasLength(std::uint8_t tag) {
    return tag == kTranslation || tag == kSourceText || tag == kContext || tag == kComment;
}

// Follows a message from `start` the way the lookup does. `checked` marks the positions known
// to lead to a sound end, so no part of the block is walked twice.
void CheckMessage(const BigEndianReader& r, const Block& messages, qint64 start,
                  std::vector<bool>& checked) {
    const qint64 end = messages.offset + messages.length;
    for (qint64 at = start; at < end && !checked[at - messages.offset];) {
        checked[at - messages.offset] = true;
        const std::uint8_t tag = r.U8(at++, "message");
        if (tag == kObsolete1) {
            NeedInside(r, messages, at, 4, "message field");
            at += 4;
        } else if (HasLength(tag)) {
            NeedInside(r, messages, at, 4, "message field");
            const qint64 length = r.U32(at, "message field");
            if (tag == kTranslation && length == kNoTranslation)
                return;
            at += 4;
            // The lookup reads the first byte of a comment even when the comment is empty.
            NeedInside(r, messages, at, tag == kComment ? std::max<qint64>(length, 1) : length,
                       "message field");
            at += length;
        } else {
            return;  // the end tag, or a tag at which the lookup gives up
        }
    }
}

void CheckHashes(const BigEndianReader& r, const Blocks& blocks) {
    if (blocks.hashes.length % kHashEntrySize != 0)
        r.Fail(blocks.hashes.offset, "hash table", QStringLiteral("holds a partial entry"));
    std::vector<bool> checked(blocks.messages.length);
    const qint64 end = blocks.hashes.offset + blocks.hashes.length;
    for (qint64 entry = blocks.hashes.offset; entry < end; entry += kHashEntrySize) {
        const std::uint32_t message = r.U32(entry + 4, "hash entry");
        if (message >= blocks.messages.length)
            r.Fail(entry, "hash entry", QStringLiteral("points past the messages"));
        CheckMessage(r, blocks.messages, blocks.messages.offset + message, checked);
    }
}

// The context table: a bucket count (2), the buckets (2 each: 0 for none, else the position of
// a list in 2-byte units after the buckets), then the lists of contexts, each a length (1) and
// the bytes, ended by a length 0.
void CheckContexts(const BigEndianReader& r, const Block& contexts) {
    if (contexts.length == 0)
        return;
    NeedInside(r, contexts, contexts.offset, 2, "context table");
    const qint64 buckets = r.U16(contexts.offset, "context table");
    if (buckets == 0)
        r.Fail(contexts.offset, "context table", QStringLiteral("has no buckets"));
    const qint64 lists = contexts.offset + 2 + 2 * buckets;
    NeedInside(r, contexts, contexts.offset, lists - contexts.offset, "context table");
    std::vector<bool> checked(contexts.length);
    for (qint64 bucket = 0; bucket < buckets; ++bucket) {
        const qint64 list = r.U16(contexts.offset + 2 + 2 * bucket, "context bucket");
        if (list == 0)
            continue;
        for (qint64 at = lists + 2 * list;;) {
            NeedInside(r, contexts, at, 1, "context list");
            if (checked[at - contexts.offset])
                break;
            checked[at - contexts.offset] = true;
            const std::uint8_t length = r.U8(at, "context list");
            if (length == 0)
                break;
            at += 1 + length;
        }
    }
}

}  // namespace

void CheckTranslationTable(QByteArrayView qm, const QString& where) {
    const BigEndianReader r(qm, where);
    const Blocks blocks = ReadBlocks(r, qm);
    CheckHashes(r, blocks);
    CheckContexts(r, blocks.contexts);
}

/*
 * Walks the node tree of a bundle by index and checks that each node, name and payload lies inside
 * the bytes, relying on BigEndianReader to end the check at the first bad range. ReadHeader has to
 * come first, because the table offsets and node size it returns locate everything else. Folders
 * extend the range still to be walked, so one flat loop covers a nested tree without recursion.
 */
#include "engine/platform/resourcebundleformat.h"

#include <algorithm>

#include "engine/platform/bigendianreader.h"

namespace {

constexpr QByteArrayView kMagic("qres");
constexpr qint64 kVersionOffset = 4;
constexpr qint64 kTreeOffsetField = 8;
constexpr qint64 kPayloadsOffsetField = 12;
constexpr qint64 kNamesOffsetField = 16;
constexpr qint64 kFlagsField = 20;
constexpr std::uint32_t kFirstVersion = 1;
constexpr std::uint32_t kVersionWithTimes = 2;
constexpr std::uint32_t kVersionWithFlags = 3;

constexpr std::uint16_t kFolder = 0x02;
constexpr std::uint16_t kZstd = 0x04;

constexpr qint64 kNodeFlags = 4;
constexpr qint64 kChildCount = 6;
// Bytes 10 to 13 of a node hold the first child of a folder but the payload offset of a file, so
// kFolder must be tested before either is read.
constexpr qint64 kFirstChild = 10;
constexpr qint64 kPayloadOffset = 10;
constexpr qint64 kNameHeaderSize = 6;  // length and hash
constexpr qint64 kPayloadHeaderSize = 4;

struct BundleLayout {
    qint64 tree;
    qint64 payloads;
    qint64 names;
    qint64 nodeSize;
    // Stays 0 before version 3, whose header has no such field, so CheckPayload then refuses every
    // payload marked zstd.
    std::uint32_t declaredCompression;
};

BundleLayout ReadHeader(const BigEndianReader& r, QByteArrayView bytes) {
    r.Need(0, kMagic.size(), "header");
    if (bytes.first(kMagic.size()) != kMagic)
        r.Fail(0, "header", QStringLiteral("is not a Qt resource bundle"));
    const std::uint32_t version = r.U32(kVersionOffset, "header version");
    if (version < kFirstVersion || version > kVersionWithFlags)
        r.Fail(kVersionOffset, "header version", QStringLiteral("unknown version %1").arg(version));
    BundleLayout layout;
    layout.tree = r.NonNegative32(kTreeOffsetField, "tree offset");
    layout.payloads = r.NonNegative32(kPayloadsOffsetField, "payload offset");
    layout.names = r.NonNegative32(kNamesOffsetField, "name offset");
    layout.nodeSize = version >= kVersionWithTimes ? 22 : 14;
    layout.declaredCompression =
        version >= kVersionWithFlags ? r.U32(kFlagsField, "header flags") : 0;
    return layout;
}

void CheckName(const BigEndianReader& r, const BundleLayout& layout, qint64 node) {
    const qint64 at = layout.names + r.NonNegative32(node, "tree node name");
    const std::uint16_t length = r.U16(at, "name");
    // The length counts UTF-16 units of two bytes: a name of length 4 needs 8 bytes after its
    // 6-byte header.
    r.Need(at + kNameHeaderSize, 2 * qint64(length), "name");
}

void CheckPayload(const BigEndianReader& r, const BundleLayout& layout, qint64 node,
                  std::uint16_t flags) {
    // Qt only refuses zstd payloads it cannot unpack when the header declares them.
    if ((flags & kZstd) && !(layout.declaredCompression & kZstd))
        r.Fail(node, "tree node", QStringLiteral("zstd payload the header does not declare"));
    const qint64 at = layout.payloads + r.NonNegative32(node + kPayloadOffset, "payload offset");
    r.Need(at + kPayloadHeaderSize, r.U32(at, "payload length"), "payload");
}

// Answers the index after the folder's last child.
qint64 CheckChildren(const BigEndianReader& r, const BundleLayout& layout, qint64 node) {
    const qint64 count = r.NonNegative32(node + kChildCount, "child count");
    const qint64 first = r.NonNegative32(node + kFirstChild, "first child");
    // The products are formed in 64 bits, so large counts cannot wrap. With first 3, count 2 and
    // 22-byte nodes, the 44 bytes from tree + 66 must exist, and the answer is 5.
    r.Need(layout.tree + first * layout.nodeSize, count * layout.nodeSize, "child nodes");
    return first + count;
}

}  // namespace

void CheckResourceBundle(QByteArrayView bytes, const QString& fileName) {
    const BigEndianReader r(bytes, fileName);
    const BundleLayout layout = ReadHeader(r, bytes);
    // Every node up to the last child of any folder is checked once, in index order; the
    // nodes that lookups can reach are among them.
    qint64 end = 1;
    // The index only rises, so a folder that names itself or an earlier node as its child cannot
    // cause an endless walk. A root with children 1 to 3 sets end to 4; if node 2 is a folder with
    // children 4 and 5, end grows to 6.
    for (qint64 index = 0; index < end; ++index) {
        const qint64 node = layout.tree + index * layout.nodeSize;
        r.Need(node, layout.nodeSize, "tree node");
        const std::uint16_t flags = r.U16(node + kNodeFlags, "tree node flags");
        if (index == 0 && !(flags & kFolder))
            r.Fail(node, "root node", QStringLiteral("is not a folder"));
        if (index != 0)
            CheckName(r, layout, node);
        if (flags & kFolder)
            end = std::max(end, CheckChildren(r, layout, node));
        else
            CheckPayload(r, layout, node, flags);
    }
}

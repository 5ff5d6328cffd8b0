/*
 * Writes a version block as nested nodes and parses one back into a tree that path queries walk.
 * Writing goes from the inside out: BuildVersionBlock makes the text values first, wraps them in
 * tables and those in the root, because a node's length covers its children. Reading goes from the
 * root down: the TVersionBlock constructor lets NodeReader descend, each node confined to its
 * parent's bytes, and fill root_. Find then follows a path through that tree for both QueryValue
 * and QueryText. Both sides treat padding alike: it follows a node without counting in that node's
 * length.
 */
#include "engine/version/versionblock.h"

#include <QStringList>

#include "engine/core/bytecodec.h"

namespace {

constexpr std::uint16_t kBinary = 0, kText = 1;
constexpr int kNodeHeaderSize = 6;
// Root, string tables and their values: three levels below the root; more is damage.
constexpr int kMaxDepth = 4;

void AlignTo4(QByteArray& out) {
    while (out.size() % 4 != 0) out.append('\0');
}

QByteArray Utf16z(const QString& text) {
    QByteArray bytes;
    for (QChar c : text) AppendU16(bytes, c.unicode());
    AppendU16(bytes, 0);
    return bytes;
}

// One node: its header, key and value, then its children, each aligned. `valueLength` is the
// value's length as the layout counts it: bytes for a binary value, characters for a text.
QByteArray Node(const QString& key, std::uint16_t type, const QByteArray& value,
                std::uint16_t valueLength, const QByteArray& children = {}) {
    QByteArray out;
    // Holds the place of the length, which is known only once the children are in. A text node
    // "Comments" with the value "ok" takes 6 header bytes, 18 for the key and 6 for the value, so
    // its length becomes 30; the padding to 32 is added after that and counts only in the parent's
    // length.
    AppendU16(out, 0);
    AppendU16(out, valueLength);
    AppendU16(out, type);
    out += Utf16z(key);
    AlignTo4(out);
    out += value;
    if (!children.isEmpty()) {
        AlignTo4(out);
        out += children;
    }
    out[0] = char(out.size() & 0xFF);
    out[1] = char(out.size() >> 8);
    AlignTo4(out);
    return out;
}

QByteArray TextNode(const QString& key, const QString& value) {
    return Node(key, kText, Utf16z(value), std::uint16_t(value.size() + 1));
}

QByteArray FixedPart(const VS_FIXEDFILEINFO& fixed) {
    // Thirteen words of four bytes make the 52 bytes that BuildVersionBlock states as the root's
    // value length, so the list must name each field of the structure in its declared order.
    QByteArray out;
    for (std::uint32_t word :
         {fixed.dwSignature, fixed.dwStrucVersion, fixed.dwFileVersionMS, fixed.dwFileVersionLS,
          fixed.dwProductVersionMS, fixed.dwProductVersionLS, fixed.dwFileFlagsMask,
          fixed.dwFileFlags, fixed.dwFileOS, fixed.dwFileType, fixed.dwFileSubtype,
          fixed.dwFileDateMS, fixed.dwFileDateLS})
        AppendU32(out, word);
    return out;
}

QString TranslationKey(const TVersionTranslation& translation) {
    // Both numbers are filled to four digits so that the key splits at a fixed place: language
    // 0x0407 with code page 0x04B0 gives "040704B0".
    return QString("%1%2")
        .arg(translation.LanguageId, 4, 16, QChar('0'))
        .arg(translation.CodePage, 4, 16, QChar('0'))
        .toUpper();
}

}  // namespace

QByteArray BuildVersionBlock(const VS_FIXEDFILEINFO& fixed,
                             const std::vector<TVersionTranslation>& translations) {
    QByteArray tables, list;
    for (const TVersionTranslation& translation : translations) {
        QByteArray values;
        for (const auto& [name, value] : translation.Values) values += TextNode(name, value);
        tables += Node(TranslationKey(translation), kText, {}, 0, values);
        // The list gets the same pair, language first, that names the table above, so a reader can
        // go from a list item to its table.
        AppendU16(list, translation.LanguageId);
        AppendU16(list, translation.CodePage);
    }
    const QByteArray children =
        Node("StringFileInfo", kText, {}, 0, tables) +
        Node("VarFileInfo", kText, {}, 0, Node("Translation", kBinary, list, std::uint16_t(list.size())));
    QByteArray block = Node("VS_VERSION_INFO", kBinary, FixedPart(fixed), sizeof(VS_FIXEDFILEINFO), children);
    return block;
}

namespace {

// Fills a tree of nodes by recursion. The node type is a template parameter because
// TVersionBlock::Node is private and cannot be named here.
struct NodeReader {
    const ByteSource& source;

    // Reads the node at `begin`, which must end by `limit`; answers its end.
    template <typename NodeT>
    std::int64_t Read(std::int64_t begin, std::int64_t limit, int depth, NodeT& node) const {
        ByteCursor header(source, "version block node", begin, limit);
        if (header.Left() < kNodeHeaderSize) header.Fail("the node header does not fit");
        const std::int64_t length = header.U16();
        const std::uint16_t valueLength = header.U16();
        const std::uint16_t type = header.U16();
        // The lower bound keeps the key's range from ending before it begins; the upper one keeps
        // a child inside its parent, whose end is passed down as `limit`.
        if (length < kNodeHeaderSize || length > limit - begin)
            header.FailAt(begin, QString("a node of %1 bytes does not fit in the %2 bytes of its parent")
                                     .arg(length)
                                     .arg(limit - begin));
        const std::int64_t end = begin + length;
        ByteCursor cursor(source, "version block node", begin + kNodeHeaderSize, end);
        node.key = ReadKey(cursor);
        node.text = type == kText;
        Align(cursor);
        // A writer that counts bytes states 6 for a text of three units; doubled that is 12, and
        // the cut to what is left in the node brings it back to 6.
        const std::int64_t valueBytes = node.text ? std::int64_t(valueLength) * 2 : valueLength;
        // Writers differ in counting a text's length; a text never reaches past its node.
        node.value = cursor.Bytes(node.text ? qMin(valueBytes, cursor.Left()) : valueBytes);
        Align(cursor);
        while (cursor.Left() > 0) {
            // The root has depth 0 and a text value depth 3, so only bytes left over behind a text
            // value, or a deeper tree, get here. The limit also bounds the recursion on damaged
            // input.
            if (depth + 1 >= kMaxDepth) cursor.Fail("the nodes nest too deep");
            node.children.emplace_back();
            // The child's end lies at least six bytes past its start, so the loop advances. The
            // reference to the new child stays valid during the call, since the recursion appends
            // to the child's own list.
            cursor.Seek(Read(cursor.Offset(), end, depth + 1, node.children.back()));
            Align(cursor);
        }
        return end;
    }

    static QString ReadKey(ByteCursor& cursor) {
        QString key;
        for (std::uint16_t c = cursor.U16(); c != 0; c = cursor.U16()) key.append(QChar(c));
        return key;
    }

    static void Align(ByteCursor& cursor) {
        // The last node of a parent may end unpadded: at offset 30 of a node that ends at 30, the
        // rounded 32 would lie outside, so the end is taken instead.
        const std::int64_t aligned = (cursor.Offset() + 3) & ~std::int64_t(3);
        cursor.Seek(qMin(aligned, cursor.Offset() + cursor.Left()));
    }
};

}  // namespace

TVersionBlock::TVersionBlock(QByteArrayView block, const QString& fileName) {
    // The cursors read a byte array; this one shares the bytes of the view.
    const QByteArray bytes = QByteArray::fromRawData(block.data(), block.size());
    // Offsets count from the start of the block, which the alignment relies on. The caller must
    // keep the block's bytes alive as long as this object, because the nodes refer to them.
    const ByteSource source{bytes, fileName};
    NodeReader{source}.Read(0, bytes.size(), 0, root_);
}

const TVersionBlock::Node* TVersionBlock::Find(const QString& path) const {
    const Node* node = &root_;
    // Empty parts are skipped, so "\" leaves no key and the root itself is the answer. Among
    // children with equal keys the first one wins.
    for (const QString& key : path.split('\\', Qt::SkipEmptyParts)) {
        const Node* child = nullptr;
        for (const Node& candidate : node->children)
            if (candidate.key.compare(key, Qt::CaseInsensitive) == 0) {
                child = &candidate;
                break;
            }
        if (child == nullptr) return nullptr;
        node = child;
    }
    return node;
}

std::optional<QByteArrayView> TVersionBlock::QueryValue(const QString& path) const {
    const Node* node = Find(path);
    if (node == nullptr) return std::nullopt;
    // A node without a value answers an empty view, which is distinct from the nullopt of a
    // missing node.
    return node->value;
}

std::optional<QString> TVersionBlock::QueryText(const QString& path) const {
    const Node* node = Find(path);
    if (node == nullptr) return std::nullopt;
    QString text;
    // Stops at the first zero unit or at the end of the value, so a missing terminator does no
    // harm; an odd last byte is left out.
    for (qsizetype i = 0; i + 1 < node->value.size(); i += 2) {
        const auto c = std::uint16_t(LoadUN(node->value.data() + i, 2));
        if (c == 0) break;
        text.append(QChar(c));
    }
    return text;
}

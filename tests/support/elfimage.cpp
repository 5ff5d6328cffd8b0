/*
 * Builds a small little-endian ELF file in memory from named blocks of bytes, in the 32-bit or
 * 64-bit form. The file header comes first, then the section contents, the section name table and
 * last the section headers. Offsets are fixed while the body grows, so each must be taken before
 * its bytes are appended. LayoutOf tells where the fields of such an image lie, so that they can
 * be found and changed.
 */
#include "tests/support/elfimage.h"

#include "engine/core/bytecodec.h"

namespace {

constexpr std::uint32_t kProgBits = 1, kStringTable = 3;

// The low half goes first, as little-endian order needs. The 32-bit form keeps just the low four
// bytes.
void AppendAddress(QByteArray& out, std::uint64_t value, ElfClass elfClass) {
    AppendU32(out, std::uint32_t(value));
    if (elfClass == ElfClass::Elf64) AppendU32(out, std::uint32_t(value >> 32));
}

// The name is an offset into the name table, and the offset counts from the start of the file.
struct Placed {
    std::uint32_t name;
    std::uint32_t type;
    std::uint64_t offset;
    std::uint64_t size;
};

// Both classes share this field order and differ only in the width of six fields: 16 + 6 * 4 = 40
// bytes or 16 + 6 * 8 = 64, which must agree with entrySize in ElfImage.
void AppendSectionHeader(QByteArray& out, const Placed& section, ElfClass elfClass) {
    AppendU32(out, section.name);
    AppendU32(out, section.type);
    AppendAddress(out, 0, elfClass);               // flags
    AppendAddress(out, 0, elfClass);               // address
    AppendAddress(out, section.offset, elfClass);
    AppendAddress(out, section.size, elfClass);
    AppendU32(out, 0);                             // link
    AppendU32(out, 0);                             // info
    AppendAddress(out, 1, elfClass);               // alignment
    AppendAddress(out, 0, elfClass);               // entry size
}

}  // namespace

QByteArray ElfImage(const std::vector<ElfSectionBytes>& sections, ElfClass elfClass) {
    const bool wide = elfClass == ElfClass::Elf64;
    const int headerSize = wide ? 0x40 : 0x34;
    const int entrySize = wide ? 0x40 : 0x28;
    // The leading zero byte makes name offset 0 the empty name, used by the null section that ELF
    // requires first.
    QByteArray body, names("\0", 1);
    std::vector<Placed> placed{{0, 0, 0, 0}};
    for (const ElfSectionBytes& section : sections) {
        // In a 64-bit image a first section ".data" of 10 bytes gets name 1 and offset 64; the
        // next gets name 7 and offset 74.
        placed.push_back({std::uint32_t(names.size()), kProgBits, std::uint64_t(headerSize + body.size()),
                          std::uint64_t(section.bytes.size())});
        names += section.name + '\0';
        body += section.bytes;
    }
    const std::uint32_t tableName = std::uint32_t(names.size());
    names += ".shstrtab";
    names += '\0';
    // Placed after its own name was added, so the size covers the whole table.
    placed.push_back({tableName, kStringTable, std::uint64_t(headerSize + body.size()), std::uint64_t(names.size())});
    body += names;
    while (body.size() % 8 != 0) body += '\0';

    QByteArray out("\x7f" "ELF", 4);
    AppendU8(out, wide ? 2 : 1);
    AppendU8(out, 1);  // little-endian
    AppendU8(out, 1);  // version
    out.append(9, '\0');
    AppendU16(out, 2);                 // an executable
    AppendU16(out, wide ? 62 : 3);     // x86-64 or i386
    AppendU32(out, 1);
    AppendAddress(out, 0, elfClass);   // entry
    AppendAddress(out, 0, elfClass);   // program headers
    // The section headers follow the body, so this offset is right only once the body has its
    // padding.
    AppendAddress(out, std::uint64_t(headerSize + body.size()), elfClass);
    AppendU32(out, 0);                 // flags
    AppendU16(out, std::uint16_t(headerSize));
    AppendU16(out, 0);                 // program header size
    AppendU16(out, 0);                 // program headers
    AppendU16(out, std::uint16_t(entrySize));
    AppendU16(out, std::uint16_t(placed.size()));
    // The name table was placed last: with two sections given there are four headers, and its
    // index is 3.
    AppendU16(out, std::uint16_t(placed.size() - 1));
    out += body;
    for (const Placed& section : placed) AppendSectionHeader(out, section, elfClass);
    return out;
}

ElfImageLayout LayoutOf(const QByteArray& image, ElfClass elfClass) {
    const bool wide = elfClass == ElfClass::Elf64;
    const qsizetype field = wide ? 0x28 : 0x20;
    // Four bytes are enough in both classes, as the low half of the 64-bit offset comes first and
    // the image is far below 4 GB.
    const qsizetype headers = qsizetype(LoadUN(image.constData() + field, 4));
    return {headers, wide ? 0x40 : 0x28, wide ? 0x18 : 0x10, wide ? 0x20 : 0x14, wide ? 0x3C : 0x30};
}

#include "engine/version/elfsection.h"

#include <cstdint>

#include "engine/core/bytecodec.h"

namespace {

constexpr char kMagic[] = "\x7f" "ELF";
constexpr int kIdentSize = 16;
constexpr int kClassOffset = 4, kDataOffset = 5;
constexpr std::uint8_t kClass32 = 1, kClass64 = 2, kLittleEndian = 1;
constexpr std::uint32_t kNoBits = 8;           // a section that takes no room in the file
constexpr std::uint32_t kExtendedIndex = 0xFFFF;  // the name table's index is in section 0

// Where the fields of the file header and of a section header lie in each class.
struct ElfLayout {
    bool wide;
    int sectionOffsetField;  // e_shoff
    int headerSize;          // e_ehsize, where e_shentsize .. e_shstrndx follow at the end
    int entrySize;           // the smallest section header
    int entryOffsetField;    // sh_offset
    int entrySizeField;      // sh_size
    int entryLinkField;      // sh_link
};
constexpr ElfLayout kElf32{false, 0x20, 0x34, 0x28, 0x10, 0x14, 0x18};
constexpr ElfLayout kElf64{true, 0x28, 0x40, 0x40, 0x18, 0x20, 0x28};

struct SectionHeader {
    std::uint32_t name;
    std::uint32_t type;
    std::uint64_t offset;
    std::uint64_t size;
    std::uint32_t link;
};

class ElfReader {
public:
    ElfReader(const QByteArray& file, const QString& fileName, const ElfLayout& layout)
        : source_{file, fileName}, layout_(layout) {}

    std::optional<QByteArrayView> Find(QByteArrayView name) {
        ReadFileHeader();
        const SectionHeader names = Section(NameTableIndex());
        const QByteArrayView table = Bytes(names, "section-name table");
        for (std::uint64_t index = 1; index < count_; ++index) {
            const SectionHeader section = Section(index);
            if (section.type != kNoBits && NameAt(table, section.name) == name)
                return Bytes(section, "section");
        }
        return std::nullopt;
    }

private:
    std::uint64_t Address(ByteCursor& cursor) {
        if (!layout_.wide) return cursor.U32();
        const std::uint64_t low = cursor.U32();
        return low | std::uint64_t(cursor.U32()) << 32;
    }

    void ReadFileHeader() {
        ByteCursor header(source_, "ELF file header", 0, layout_.headerSize);
        header.Seek(layout_.sectionOffsetField);
        tableOffset_ = Address(header);
        header.Seek(layout_.headerSize - 6);
        entrySize_ = header.U16();
        count_ = header.U16();
        nameIndex_ = header.U16();
        if (tableOffset_ == 0) header.FailAt(layout_.sectionOffsetField, "the file has no section headers");
        if (entrySize_ < std::uint64_t(layout_.entrySize))
            header.FailAt(layout_.headerSize - 6, QString("section headers of %1 bytes are too small").arg(entrySize_));
        // With many sections the count and the name table's index stand in section 0.
        if (count_ == 0) count_ = Section(0).size;
        const std::uint64_t room = std::uint64_t(source_.Bytes.size());
        if (tableOffset_ > room || count_ > (room - tableOffset_) / entrySize_)
            header.FailAt(layout_.sectionOffsetField,
                          QString("%1 section headers at 0x%2 run past the end of the file")
                              .arg(count_)
                              .arg(tableOffset_, 0, 16));
    }

    std::uint64_t NameTableIndex() {
        const std::uint64_t index = nameIndex_ == kExtendedIndex ? Section(0).link : nameIndex_;
        if (index == 0 || index >= count_)
            ThrowCorrupt(source_.FileName, "ELF file header", layout_.headerSize - 2,
                         QString("the section-name table %1 is not one of the %2 sections").arg(index).arg(count_));
        return index;
    }

    SectionHeader Section(std::uint64_t index) {
        const std::uint64_t room = std::uint64_t(source_.Bytes.size());
        if (tableOffset_ > room || index >= (room - tableOffset_) / entrySize_)
            ThrowCorrupt(source_.FileName, "section header", std::int64_t(tableOffset_),
                         QString("section %1 lies outside the file").arg(index));
        const auto begin = std::int64_t(tableOffset_ + index * entrySize_);
        ByteCursor entry(source_, QString("section header %1").arg(index), begin, begin + layout_.entrySize);
        SectionHeader section{};
        section.name = entry.U32();
        section.type = entry.U32();
        entry.Seek(begin + layout_.entryOffsetField);
        section.offset = Address(entry);
        entry.Seek(begin + layout_.entrySizeField);
        section.size = Address(entry);
        entry.Seek(begin + layout_.entryLinkField);
        section.link = entry.U32();
        return section;
    }

    QByteArrayView Bytes(const SectionHeader& section, const char* what) const {
        const std::uint64_t room = std::uint64_t(source_.Bytes.size());
        if (section.offset > room || section.size > room - section.offset)
            ThrowCorrupt(source_.FileName, what, std::int64_t(qMin(section.offset, room)),
                         QString("%1 bytes at 0x%2 run past the end of the file (%3 bytes)")
                             .arg(section.size)
                             .arg(section.offset, 0, 16)
                             .arg(room));
        return QByteArrayView(source_.Bytes).sliced(qsizetype(section.offset), qsizetype(section.size));
    }

    // The zero-terminated name at `offset` of the name table; an empty view past its end.
    static QByteArrayView NameAt(QByteArrayView table, std::uint32_t offset) {
        if (offset >= std::uint64_t(table.size())) return {};
        const QByteArrayView rest = table.sliced(offset);
        const qsizetype end = rest.indexOf('\0');
        return end < 0 ? QByteArrayView() : rest.first(end);
    }

    ByteSource source_;
    const ElfLayout& layout_;
    std::uint64_t tableOffset_ = 0;
    std::uint64_t entrySize_ = 0;
    std::uint64_t count_ = 0;
    std::uint32_t nameIndex_ = 0;
};

}  // namespace

std::optional<QByteArrayView> FindElfSection(const QByteArray& file, const QString& fileName,
                                             QByteArrayView name) {
    if (file.size() < kIdentSize || !file.startsWith(kMagic) || file[kDataOffset] != kLittleEndian)
        return std::nullopt;
    const auto elfClass = std::uint8_t(file[kClassOffset]);
    if (elfClass != kClass32 && elfClass != kClass64) return std::nullopt;
    ElfReader reader(file, fileName, elfClass == kClass64 ? kElf64 : kElf32);
    return reader.Find(name);
}

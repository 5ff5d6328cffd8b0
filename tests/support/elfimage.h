#pragma once
// Small little-endian ELF files made by the tests: the file header, the sections' bytes, the
// section-name table, then the section headers, in the 32- or 64-bit layout.

#include <QByteArray>
#include <vector>

struct ElfSectionBytes {
    QByteArray name;
    QByteArray bytes;
};

enum class ElfClass { Elf32, Elf64 };

QByteArray ElfImage(const std::vector<ElfSectionBytes>& sections, ElfClass elfClass = ElfClass::Elf64);

// Where the fields of an image made by ElfImage lie, for tests that damage them.
struct ElfImageLayout {
    qsizetype sectionHeaders;  // e_shoff's value: the first section header
    qsizetype sectionHeaderSize;
    qsizetype offsetField;     // sh_offset within a section header
    qsizetype sizeField;       // sh_size within a section header
    qsizetype countField;      // e_shnum within the file header
};
ElfImageLayout LayoutOf(const QByteArray& image, ElfClass elfClass = ElfClass::Elf64);

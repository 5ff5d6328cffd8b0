#pragma once
// The version block of a program file in the layout of the Windows VS_VERSIONINFO resource: a
// tree of nodes, each a length, a value length, a type (0 binary, 1 text), a zero-terminated
// UTF-16 key and a value, children after the value, every part aligned to four bytes. The root
// "VS_VERSION_INFO" holds the fixed part (VS_FIXEDFILEINFO); its child "StringFileInfo" holds
// one table of text values per translation, named by language id and code page in hexadecimal
// ("040904E4"), and its child "VarFileInfo" the list of translations ("Translation").

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The section of an ELF program file that holds its version block.
inline constexpr char kVersionSectionName[] = ".tdx_version";

struct VS_FIXEDFILEINFO {
    std::uint32_t dwSignature;
    std::uint32_t dwStrucVersion;
    std::uint32_t dwFileVersionMS;
    std::uint32_t dwFileVersionLS;
    std::uint32_t dwProductVersionMS;
    std::uint32_t dwProductVersionLS;
    std::uint32_t dwFileFlagsMask;
    std::uint32_t dwFileFlags;
    std::uint32_t dwFileOS;
    std::uint32_t dwFileType;
    std::uint32_t dwFileSubtype;
    std::uint32_t dwFileDateMS;
    std::uint32_t dwFileDateLS;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

inline constexpr std::uint32_t VS_FFI_SIGNATURE = 0xFEEF04BD;
inline constexpr std::uint32_t VS_FFI_STRUCVERSION = 0x00010000;
inline constexpr std::uint32_t VS_FF_PRIVATEBUILD = 0x08;
inline constexpr std::uint32_t VS_FF_SPECIALBUILD = 0x20;

// One translation of a block to be written: its text values in the order given.
struct TVersionTranslation {
    std::uint16_t LanguageId = 0;
    std::uint16_t CodePage = 0;
    std::vector<std::pair<QString, QString>> Values;
};

// The block with the fixed part `fixed` and the translations in their order.
QByteArray BuildVersionBlock(const VS_FIXEDFILEINFO& fixed,
                             const std::vector<TVersionTranslation>& translations);

// A version block read from bytes; it keeps views into them.
class TVersionBlock {
public:
    // Throws CorruptFileError naming `fileName` when a node lies outside the block or its
    // parent, or the nodes nest deeper than any version block does.
    TVersionBlock(QByteArrayView block, const QString& fileName);

    // The value at `path`, as the platform's query names it: "\" the root's value,
    // "\VarFileInfo\Translation", "\StringFileInfo\040904E4\CompanyName"; keys compare
    // ignoring case. nullopt when there is no such node.
    std::optional<QByteArrayView> QueryValue(const QString& path) const;
    // The text value at `path` up to its terminator; nullopt when there is no such node.
    std::optional<QString> QueryText(const QString& path) const;

private:
    struct Node {
        QString key;
        bool text = false;
        QByteArrayView value;
        std::vector<Node> children;
    };
    const Node* Find(const QString& path) const;

    Node root_;
};

#pragma once
// Little-endian numbers in byte buffers: appenders for the writers, and a cursor for the readers
// that stays inside a limit and raises CorruptFileError naming the file, the structure and the
// offset when a read would pass it.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

void AppendU8(QByteArray& out, std::uint8_t value);
void AppendU16(QByteArray& out, std::uint16_t value);
void AppendU32(QByteArray& out, std::uint32_t value);
void AppendI32(QByteArray& out, std::int32_t value);
// Appends the lowest `bytes` bytes (0 to 4) of `value`, lowest first.
void AppendUN(QByteArray& out, std::uint32_t value, int bytes);
// Overwrites four bytes at `offset` (a field whose value is known only later).
void PatchU32(QByteArray& out, qsizetype offset, std::uint32_t value);

// The unsigned number of `bytes` bytes (0 to 4) at `data`, lowest byte first.
inline std::uint32_t LoadUN(const char* data, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[i])) << (8 * i);
    return value;
}

// The context a cursor names in its errors: "<file>: <structure> at offset 0x1A2C: <fault>".
// BaseOffset is the file offset of Bytes[0], for sources that hold one part of a file.
struct ByteSource {
    const QByteArray& Bytes;
    const QString& FileName;
    std::int64_t BaseOffset = 0;
};

class ByteCursor {
public:
    // Reads the bytes [begin, end) of the source; a range outside the source fails at once.
    ByteCursor(const ByteSource& source, QString structure, std::int64_t begin, std::int64_t end);

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::int32_t I32();
    // An unsigned number of 0 to 4 bytes.
    std::uint32_t UN(int bytes);
    QByteArrayView Bytes(std::int64_t count);
    // Fails unless `count` items of `size` bytes each fit in what is left.
    void Require(std::int64_t count, std::int64_t size) const;

    // The position in the source's bytes.
    std::int64_t Offset() const { return offset_; }
    // Moves the cursor inside its range; a position outside it fails.
    void Seek(std::int64_t offset);
    std::int64_t Left() const { return end_ - offset_; }
    // Raise CorruptFileError at the cursor's offset / at position `offset` of the source.
    [[noreturn]] void Fail(const QString& fault) const;
    [[noreturn]] void FailAt(std::int64_t offset, const QString& fault) const;

private:
    const char* Take(std::int64_t count);

    const ByteSource& source_;
    QString structure_;
    std::int64_t begin_;
    std::int64_t offset_;
    std::int64_t end_;
};

// "<file>: <structure> at offset 0x1A2C: <fault>"
[[noreturn]] void ThrowCorrupt(const QString& fileName, const QString& structure, std::int64_t offset,
                               const QString& fault);

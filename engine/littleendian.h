#pragma once
// The little-endian codec of the directory files, shared by reader and writer: appenders that
// write unsigned numbers of 1 to 4 bytes into a QByteArray, and a reader over a byte range with
// a cursor and a limit that throws CorruptFileError instead of reading past the range.

#include <QByteArray>
#include <QString>
#include <cstdint>

// Appends the lowest `bytes` bytes (0 to 4) of `value`, lowest first.
void AppendLittleEndian(QByteArray& out, std::uint32_t value, int bytes);
inline void AppendU8(QByteArray& out, std::uint8_t value) { AppendLittleEndian(out, value, 1); }
inline void AppendU16(QByteArray& out, std::uint16_t value) { AppendLittleEndian(out, value, 2); }
inline void AppendU32(QByteArray& out, std::uint32_t value) { AppendLittleEndian(out, value, 4); }
// Stores the lowest `bytes` bytes of `value` at `at` in `out`, which must hold them.
void StoreLittleEndian(QByteArray& out, qsizetype at, std::uint32_t value, int bytes);

// The unsigned number of `bytes` bytes (0 to 4) at `data`, lowest byte first.
std::uint32_t LoadLittleEndian(const char* data, int bytes);

// Reads a byte range. `where` names the file and the structure for the messages; `baseOffset`
// is the range's offset in the file, so messages give file offsets.
class TByteReader {
public:
    TByteReader(const char* data, qsizetype size, QString where, std::int64_t baseOffset);

    qsizetype Position() const { return pos_; }
    qsizetype Size() const { return size_; }
    qsizetype Remaining() const { return size_ - pos_; }
    std::int64_t FileOffset() const { return baseOffset_ + pos_; }
    // Moves the cursor; throws when `position` lies past the range.
    void Seek(qsizetype position, const QString& what);

    std::uint32_t ReadUnsigned(int bytes, const QString& what);
    std::uint8_t ReadU8(const QString& what) { return static_cast<std::uint8_t>(ReadUnsigned(1, what)); }
    std::uint16_t ReadU16(const QString& what) { return static_cast<std::uint16_t>(ReadUnsigned(2, what)); }
    std::uint32_t ReadU32(const QString& what) { return ReadUnsigned(4, what); }
    // The next `count` bytes, without copying (valid while the range is).
    const char* ReadBytes(qsizetype count, const QString& what);
    // Throws unless `count` items of `itemSize` bytes fit in what is left.
    void Need(std::int64_t count, std::int64_t itemSize, const QString& what) const;

    // Throws CorruptFileError "<where> at offset 0x..: <fault>" at the cursor or at `offset`.
    [[noreturn]] void Fail(const QString& fault) const;
    [[noreturn]] void FailAt(std::int64_t fileOffset, const QString& fault) const;

private:
    const char* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    QString where_;
    std::int64_t baseOffset_;
};

// The message of a corruption: "<where> at offset 0x1A2C: <fault>".
QString CorruptionMessage(const QString& where, std::int64_t fileOffset, const QString& fault);

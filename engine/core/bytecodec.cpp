#include "engine/core/bytecodec.h"

#include "engine/core/errors.h"

namespace {

template <class T>
void AppendLittleEndian(QByteArray& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.append(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF));
}

template <class T>
T ReadLittleEndian(const char* bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes[i])) << (8 * i);
    return static_cast<T>(value);
}

}  // namespace

void AppendU8(QByteArray& out, std::uint8_t value) { out.append(static_cast<char>(value)); }
void AppendU16(QByteArray& out, std::uint16_t value) { AppendLittleEndian(out, value); }
void AppendU32(QByteArray& out, std::uint32_t value) { AppendLittleEndian(out, value); }
void AppendI32(QByteArray& out, std::int32_t value) {
    AppendLittleEndian(out, static_cast<std::uint32_t>(value));
}

void AppendUN(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PatchU32(QByteArray& out, qsizetype offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void ThrowCorrupt(const QString& fileName, const QString& structure, std::int64_t offset,
                  const QString& fault) {
    throw CorruptFileError(QString("%1: %2 at offset 0x%3: %4")
                               .arg(fileName, structure)
                               .arg(offset, 0, 16)
                               .arg(fault));
}

ByteCursor::ByteCursor(const ByteSource& source, QString structure, std::int64_t begin,
                       std::int64_t end)
    : source_(source), structure_(std::move(structure)), begin_(begin), offset_(begin), end_(end) {
    if (begin < 0 || begin > source.Bytes.size())
        ThrowCorrupt(source.FileName, structure_, source.BaseOffset + begin, "starts outside the file");
    if (end < begin || end > source.Bytes.size())
        Fail(QString("runs past the end of the file (%1 bytes)").arg(source.Bytes.size()));
}

void ByteCursor::Fail(const QString& fault) const { FailAt(offset_, fault); }

void ByteCursor::FailAt(std::int64_t offset, const QString& fault) const {
    ThrowCorrupt(source_.FileName, structure_, source_.BaseOffset + offset, fault);
}

void ByteCursor::Seek(std::int64_t offset) {
    if (offset < begin_ || offset > end_)
        Fail(QString("position 0x%1 lies outside").arg(source_.BaseOffset + offset, 0, 16));
    offset_ = offset;
}

void ByteCursor::Require(std::int64_t count, std::int64_t size) const {
    if (count < 0 || count > Left() / size)
        Fail(QString("%1 entries of %2 bytes do not fit in the %3 bytes left")
                 .arg(count)
                 .arg(size)
                 .arg(Left()));
}

const char* ByteCursor::Take(std::int64_t count) {
    if (count < 0 || count > Left())
        Fail(QString("%1 bytes wanted, %2 left").arg(count).arg(Left()));
    const char* bytes = source_.Bytes.constData() + offset_;
    offset_ += count;
    return bytes;
}

std::uint8_t ByteCursor::U8() { return ReadLittleEndian<std::uint8_t>(Take(1)); }
std::uint16_t ByteCursor::U16() { return ReadLittleEndian<std::uint16_t>(Take(2)); }
std::uint32_t ByteCursor::U32() { return ReadLittleEndian<std::uint32_t>(Take(4)); }
std::int32_t ByteCursor::I32() { return static_cast<std::int32_t>(U32()); }
std::uint32_t ByteCursor::UN(int bytes) { return LoadUN(Take(bytes), bytes); }

QByteArrayView ByteCursor::Bytes(std::int64_t count) {
    const char* bytes = Take(count);
    return QByteArrayView(bytes, count);
}

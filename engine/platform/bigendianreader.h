#pragma once
// Bounded big-endian reads over bytes from outside (the Qt resource and translation formats):
// every read names the structure it belongs to, and a read past the end throws a
// CorruptFileError naming the file, the structure and the offset.

#include <QByteArrayView>
#include <QString>
#include <cstdint>

class BigEndianReader {
public:
    // `where` names the bytes in error messages: a file, or a part of one.
    BigEndianReader(QByteArrayView bytes, QString where);

    qint64 Size() const { return bytes_.size(); }
    // Throws unless the `count` bytes at `offset` lie inside.
    void Need(qint64 offset, qint64 count, const char* structure) const;
    std::uint8_t U8(qint64 offset, const char* structure) const;
    std::uint16_t U16(qint64 offset, const char* structure) const;
    std::uint32_t U32(qint64 offset, const char* structure) const;
    // A 32-bit field that the readers of the format take as a signed count or offset.
    qint64 NonNegative32(qint64 offset, const char* structure) const;

    [[noreturn]] void Fail(qint64 offset, const char* structure, const QString& problem) const;

private:
    QByteArrayView bytes_;
    QString where_;
};

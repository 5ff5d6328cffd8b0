/*
 * Each fixed-width read passes through Need before it touches the bytes, and a failed check ends
 * in Fail, which throws.
 */
#include "engine/platform/bigendianreader.h"

#include <QtEndian>

#include "engine/core/errors.h"

// The reader only views the bytes, so their owner must outlive it.
BigEndianReader::BigEndianReader(QByteArrayView bytes, QString where)
    : bytes_(bytes), where_(std::move(where)) {}

void BigEndianReader::Need(qint64 offset, qint64 count, const char* structure) const {
    // The count is compared with what remains after the offset, because offset + count could
    // overflow. Of 10 bytes, offset 8 with count 4 fails (4 > 2), while offset 10 with count 0
    // passes.
    if (offset < 0 || count < 0 || offset > bytes_.size() || count > bytes_.size() - offset)
        Fail(offset, structure, QStringLiteral("runs past the end (%1 bytes)").arg(bytes_.size()));
}

std::uint8_t BigEndianReader::U8(qint64 offset, const char* structure) const {
    Need(offset, 1, structure);
    return static_cast<std::uint8_t>(bytes_[offset]);
}

std::uint16_t BigEndianReader::U16(qint64 offset, const char* structure) const {
    Need(offset, 2, structure);
    return qFromBigEndian<quint16>(bytes_.data() + offset);
}

std::uint32_t BigEndianReader::U32(qint64 offset, const char* structure) const {
    Need(offset, 4, structure);
    return qFromBigEndian<quint32>(bytes_.data() + offset);
}

qint64 BigEndianReader::NonNegative32(qint64 offset, const char* structure) const {
    // Read as signed, 0xFFFFFFFF becomes -1 and is refused.
    const auto value = static_cast<std::int32_t>(U32(offset, structure));
    if (value < 0)
        Fail(offset, structure, QStringLiteral("negative value %1").arg(value));
    return value;
}

void BigEndianReader::Fail(qint64 offset, const char* structure, const QString& problem) const {
    throw CorruptFileError(QStringLiteral("%1: %2 at offset 0x%3: %4")
                               .arg(where_, QLatin1StringView(structure),
                                    QString::number(offset, 16).toUpper(), problem));
}

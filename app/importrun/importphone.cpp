/*
 * Reduces a phone value to a magnitude and a sign, whether it comes as text or as an integer, and
 * lets FromMagnitude decide whether 32 bits can hold it. No value means out of range, while 0
 * means no number was found.
 */
#include "app/importrun/importphone.h"

#include <QString>
#include <limits>

namespace {

constexpr std::uint64_t kLargestNumber = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t kLargestNegative = std::uint64_t(1) << 31;  // the magnitude of -2147483648
constexpr int kMostDigits = 10;

std::optional<std::uint32_t> FromMagnitude(std::uint64_t magnitude, bool negative) {
    if (!negative) return magnitude <= kLargestNumber ? std::optional(static_cast<std::uint32_t>(magnitude)) : std::nullopt;
    if (magnitude > kLargestNegative) return std::nullopt;
    // The cast wraps modulo 2^32, so a magnitude of 1 with a minus sign gives 4294967295.
    return static_cast<std::uint32_t>(-static_cast<std::int64_t>(magnitude));
}

}  // namespace

std::optional<std::uint32_t> ImportPhoneNumber(QStringView value) {
    const QStringView text = value.trimmed();
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+')) ++i;
    // Empty, blank, or a sign alone.
    if (i == text.size()) return 0;
    while (i + 1 < text.size() && text[i] == u'0') ++i;  // leading zeros add no digits
    std::uint64_t magnitude = 0;
    for (int digits = 0; i < text.size(); ++i, ++digits) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return 0;
        // Held one above the limit, so no length overflows 64 bits. The loop still runs on,
        // because a later character that is no digit makes the result 0.
        if (digits >= kMostDigits) magnitude = kLargestNumber + 1;  // too long, whatever follows
        else magnitude = magnitude * 10 + (c - u'0');
    }
    return FromMagnitude(magnitude, negative);
}

std::optional<std::uint32_t> ImportPhoneNumber(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int: case QMetaType::Short: case QMetaType::Char: case QMetaType::SChar:
        case QMetaType::Long: case QMetaType::LongLong: {
            const qlonglong number = value.toLongLong();
            // Subtracting as unsigned gives the magnitude even of the smallest qlonglong, which
            // cannot be negated as signed.
            return FromMagnitude(number < 0 ? 0 - static_cast<std::uint64_t>(number) : std::uint64_t(number), number < 0);
        }
        case QMetaType::UInt: case QMetaType::UShort: case QMetaType::UChar: case QMetaType::ULong:
        case QMetaType::ULongLong:
            return FromMagnitude(value.toULongLong(), false);
        case QMetaType::QString:
            return ImportPhoneNumber(QStringView(value.toString()));
        default:
            return 0;
    }
}

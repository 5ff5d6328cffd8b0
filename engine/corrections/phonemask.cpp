#include "engine/corrections/phonemask.h"

#include <limits>

#include "engine/core/errors.h"

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The number of a text of decimal digits, or -1 when it is not one within the 32-bit range.
std::int64_t DecimalValue(const QString& text) {
    std::int64_t value = 0;
    for (QChar c : text) {
        if (!IsDigit(c)) return -1;
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<std::int32_t>::max()) return -1;
    }
    return value;
}

}  // namespace

std::int32_t ApplyPhoneMask(std::uint32_t phone, const QString& mask) {
    QString digits = QString::number(phone);
    if (mask.size() > digits.size()) digits.prepend(mask.left(mask.size() - digits.size()));
    for (qsizetype k = 0; k < digits.size() && k < mask.size(); ++k)
        if (IsDigit(mask[k])) digits[k] = mask[k];
    const std::int64_t value = DecimalValue(digits);
    if (value < 0)
        throw InvalidValueError(QString("The mask \"%1\" turns the phone %2 into \"%3\", which is not a phone number")
                                    .arg(mask)
                                    .arg(phone)
                                    .arg(digits));
    return static_cast<std::int32_t>(value);
}

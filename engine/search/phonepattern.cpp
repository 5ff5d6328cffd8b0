/*
 * Turns typed phone text into digits and '?' marks, tests numbers against it position by position,
 * and computes the numeric range that a run of leading digits covers.
 */
#include "engine/search/phonepattern.h"

#include <algorithm>

namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Bounds at or above this value lie beyond every stored phone number (32 bits unsigned).
constexpr std::int64_t kBeyondEveryPhone = std::int64_t{1} << 32;

// value * 10^exponent, saturated at kBeyondEveryPhone.
std::int64_t ScaleSaturated(std::int64_t value, int exponent) {
    // Stopping at the limit keeps the product within 64 bits however large the exponent is.
    for (int i = 0; i < exponent && value < kBeyondEveryPhone; ++i) value *= 10;
    return std::min(value, kBeyondEveryPhone);
}

}  // namespace

bool MatchPhoneDigits(std::string_view number, std::string_view typed) {
    if (typed.size() > number.size()) return false;
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (IsAsciiDigit(number[i]) && IsAsciiDigit(typed[i]) && number[i] != typed[i])
            return false;
    return true;
}

int CountAsciiDigits(const QString& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    }));
}

TPhonePattern::TPhonePattern(const QString& typed, int phoneLength)
    : phoneLength_(std::max(phoneLength, 0)) {
    const QStringView cut = QStringView(typed).left(phoneLength_);
    pattern_.resize(static_cast<std::size_t>(cut.size()));
    std::transform(cut.begin(), cut.end(), pattern_.begin(), [](QChar c) {
        return c >= u'0' && c <= u'9' ? static_cast<char>(c.unicode()) : '?';
    });
    while (!pattern_.empty() && !IsAsciiDigit(pattern_.back())) pattern_.pop_back();
}

int TPhonePattern::WildcardCount(int position) const {
    return static_cast<int>(std::count_if(pattern_.begin() + position, pattern_.end(),
                                          [](char c) { return !IsAsciiDigit(c); }));
}

bool TPhonePattern::Matches(std::uint32_t phone) const {
    if (phone == 0) return false;
    const std::string digits = std::to_string(phone);
    if (static_cast<int>(digits.size()) > phoneLength_) return false;
    // With phoneLength 6, phone 1234 is compared as "001234", so positions line up with the
    // pattern.
    const std::string padded = std::string(phoneLength_ - digits.size(), '0') + digits;
    return MatchPhoneDigits(padded, pattern_);
}

TPhoneBounds TPhonePattern::LeadingDigitsBounds(std::int64_t leading, int count) const {
    const int rest = phoneLength_ - count;
    // With phoneLength 7, leading 23 and count 2, the range is 2300000 to 2399999.
    return {ScaleSaturated(leading, rest), ScaleSaturated(leading + 1, rest) - 1};
}

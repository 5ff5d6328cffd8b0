#pragma once
// The phone condition of a search. The typed text gives the leading digits of the number; any
// character other than an ASCII digit stands for any one digit.

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

// Whether a phone number written in decimal fits a typed text digit by digit: false when the
// typed text is longer than the number; otherwise true unless at some position both characters
// are ASCII digits and differ.
bool MatchPhoneDigits(std::string_view number, std::string_view typed);

// Number of ASCII digits in a text.
int CountAsciiDigits(const QString& text);

// A range of phone numbers, both ends included; wide enough that no bound overflows.
struct TPhoneBounds {
    std::int64_t From;
    std::int64_t To;
};

// The typed phone text of a query as it applies to the numbers of one file (`phoneLength`
// digits each): cut to `phoneLength` characters, with the trailing characters that are not
// ASCII digits removed. A number matches when it is not 0 and, written with `phoneLength`
// digits (leading zeros included), has the pattern's digit wherever the pattern has a digit.
class TPhonePattern {
public:
    TPhonePattern(const QString& typed, int phoneLength);

    // The pattern as cut, in ASCII ('?' for every character that is not a digit).
    const std::string& Text() const { return pattern_; }
    int Length() const { return static_cast<int>(pattern_.size()); }
    bool IsDigitAt(int position) const { return pattern_[position] >= '0' && pattern_[position] <= '9'; }
    int DigitAt(int position) const { return pattern_[position] - '0'; }
    // How many positions of the pattern from `position` on are not digits.
    int WildcardCount(int position = 0) const;

    bool Matches(std::uint32_t phone) const;

    // The numbers whose first `count` digits (of `phoneLength`) read as `leading`.
    TPhoneBounds LeadingDigitsBounds(std::int64_t leading, int count) const;

private:
    int phoneLength_;
    std::string pattern_;
};

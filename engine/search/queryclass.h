#pragma once
// How a search reads the conditions of a query: which of them are given, and which stored order
// of a directory file answers them best.

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "engine/records/records.h"

// The stored order a search walks, by the conditions it is given.
enum TQueryClass : std::uint8_t {
    qcPhone = 0,    // the records themselves, in phone order
    qcNames = 1,    // the name index
    qcAddress = 2,  // the address index
    qcNone = 3,     // no condition: every record of the window, in record order
};

// The condition on a part as the text that was typed. A number stored as an integer (a record
// used as a query) gives its text, and none for 0.
QString ConditionText(const TPhoneRecord& conditions, TRecordPart part);

// Whether the conditions give a non-empty condition for the part.
bool IsConditionGiven(const TPhoneRecord& conditions, TRecordPart part);

// The conditions of all ten parts as texts (ConditionText), read once. Conditions held as texts
// are not copied: the conditions must outlive this object.
class TConditionTexts {
public:
    explicit TConditionTexts(const TPhoneRecord& conditions);
    // It points into itself.
    TConditionTexts(const TConditionTexts&) = delete;
    TConditionTexts& operator=(const TConditionTexts&) = delete;

    const QString& operator[](int part) const { return *texts_[static_cast<std::size_t>(part)]; }
    // Whether the text of `part` is not empty.
    bool IsGiven(int part) const { return (given_ >> part) & 1u; }
    // Bit p: whether part p is given.
    std::uint16_t GivenParts() const { return given_; }
    // Drops the condition on `part`.
    void Clear(TRecordPart part);

private:
    std::array<const QString*, kRecordPartCount> texts_;
    // The texts of conditions not held as texts, made when the first of them is met.
    std::unique_ptr<std::array<QString, kRecordPartCount>> converted_;
    // Bit p: whether part p is given.
    std::uint16_t given_ = 0;
};

// The class of a query in a file whose numbers have `phoneLength` digits: the phone order when at
// most three digits of the phone are missing; otherwise the last name, then town or street, then
// the phone, then first or middle name, then the rest of the address decide.
TQueryClass ClassifyQuery(int phoneLength, const TPhoneRecord& conditions);
// The same for conditions already read as texts; an empty text is no condition.
TQueryClass ClassifyQuery(int phoneLength, const TConditionTexts& conditions);

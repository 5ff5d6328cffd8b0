/*
 * Reads the conditions of a query as texts and picks the stored order to walk. TConditionTexts
 * resolves each part once and keeps a bit for each non-empty text; ClassifyQuery then tests the
 * parts in a fixed priority, where the first match decides.
 */
#include "engine/search/queryclass.h"

#include <initializer_list>

#include "engine/search/phonepattern.h"

namespace {

// Digits of the phone that may be missing while the phone order still answers best.
constexpr int kMostMissingPhoneDigits = 3;

bool AnyGiven(const TConditionTexts& conditions, std::initializer_list<TRecordPart> parts) {
    for (TRecordPart part : parts)
        if (conditions.IsGiven(part)) return true;
    return false;
}

}  // namespace

QString ConditionText(const TPhoneRecord& conditions, TRecordPart part) {
    const QVariant& value = conditions.Values[part];
    switch (value.typeId()) {
        case QMetaType::UnknownType:
            return {};
        case QMetaType::QString:
            return *static_cast<const QString*>(value.constData());
        default:
            return GetPartText(conditions, part);
    }
}

bool IsConditionGiven(const TPhoneRecord& conditions, TRecordPart part) {
    return !ConditionText(conditions, part).isEmpty();
}

TConditionTexts::TConditionTexts(const TPhoneRecord& conditions) {
    for (std::size_t part = 0; part < kRecordPartCount; ++part) {
        const QVariant& value = conditions.Values[part];
        if (value.typeId() == QMetaType::QString) {
            texts_[part] = static_cast<const QString*>(value.constData());
        } else {
            // The array is allocated once and never resized, so the pointers into it stay valid.
            if (!converted_) converted_ = std::make_unique<std::array<QString, kRecordPartCount>>();
            (*converted_)[part] = ConditionText(conditions, static_cast<TRecordPart>(part));
            texts_[part] = &(*converted_)[part];
        }
        if (!texts_[part]->isEmpty()) given_ |= static_cast<std::uint16_t>(1u << part);
    }
}

void TConditionTexts::Clear(TRecordPart part) {
    // Static, because texts_ keeps a pointer to it after the call returns.
    static const QString noText;
    texts_[part] = &noText;
    given_ &= static_cast<std::uint16_t>(~(1u << part));
}

TQueryClass ClassifyQuery(int phoneLength, const TPhoneRecord& conditions) {
    return ClassifyQuery(phoneLength, TConditionTexts(conditions));
}

TQueryClass ClassifyQuery(int phoneLength, const TConditionTexts& conditions) {
    const int typedDigits = CountAsciiDigits(conditions[rpPhone]);
    // With phoneLength 7, four typed digits leave 3 missing and choose the phone order, even
    // beside a last name; three digits go on to the tests below. A phoneLength of 3 or less ends
    // here even with no phone typed.
    if (phoneLength - typedDigits <= kMostMissingPhoneDigits) return qcPhone;
    if (AnyGiven(conditions, {rpLastName})) return qcNames;
    if (AnyGiven(conditions, {rpTown, rpStreet})) return qcAddress;
    // Reached with too few digits; phone text without any digit still counts as given.
    if (AnyGiven(conditions, {rpPhone})) return qcPhone;
    if (AnyGiven(conditions, {rpFirstName, rpMiddleName})) return qcNames;
    if (AnyGiven(conditions, {rpBuilding, rpBuildingC, rpFlat, rpFlatC})) return qcAddress;
    return qcNone;
}

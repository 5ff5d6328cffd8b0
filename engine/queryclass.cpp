/*
 * Picks the class of a search by a list of rules in which the first that holds decides, so the
 * order of the rules is their ranking.
 */
#include "engine/queryclass.h"

#include <initializer_list>

#include "engine/phonepattern.h"

namespace {

// Digits of the phone that may be missing while the phone order still answers best.
constexpr int kMostMissingPhoneDigits = 3;

bool AnyGiven(const TPhoneRecord& conditions, std::initializer_list<TRecordPart> parts) {
    for (TRecordPart part : parts)
        if (IsConditionGiven(conditions, part)) return true;
    return false;
}

}  // namespace

QString ConditionText(const TPhoneRecord& conditions, TRecordPart part) {
    const QVariant value = GetPartValue(conditions, part);
    // Text is taken as it stands: through GetPartText a building typed as "12a" would count as
    // number 0 and come back empty.
    if (value.typeId() == QMetaType::QString) return value.toString();
    return GetPartText(conditions, part);
}

bool IsConditionGiven(const TPhoneRecord& conditions, TRecordPart part) {
    return !ConditionText(conditions, part).isEmpty();
}

TQueryClass ClassifyQuery(int phoneLength, const TPhoneRecord& conditions) {
    const int typedDigits = CountAsciiDigits(ConditionText(conditions, rpPhone));
    // With 7-digit phones, 4 typed digits leave 3 missing and give qcPhone; 3 leave 4, so a last
    // name, town or street goes first.
    if (phoneLength - typedDigits <= kMostMissingPhoneDigits) return qcPhone;
    if (AnyGiven(conditions, {rpLastName})) return qcNames;
    if (AnyGiven(conditions, {rpTown, rpStreet})) return qcAddress;
    if (AnyGiven(conditions, {rpPhone})) return qcPhone;
    if (AnyGiven(conditions, {rpFirstName, rpMiddleName})) return qcNames;
    if (AnyGiven(conditions, {rpBuilding, rpBuildingC, rpFlat, rpFlatC})) return qcAddress;
    return qcNone;
}

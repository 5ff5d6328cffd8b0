#pragma once
// One source row under the field map, and the rules that turn it into the names and the address
// of a directory entry.

#include <QString>
#include <QVariant>

#include "app/importrun/importtargets.h"
#include "app/importrun/qvdatasource.h"
#include "engine/records/records.h"

class TImportRow {
public:
    TImportRow(TQVDataSource& source, const TFieldMap& map) : source_(source), map_(map) {}

    bool Assigned(TImportTarget target) const { return map_[target] != kNoField; }
    // The value of the target's field in the current row; null when no field is assigned.
    QVariant Value(TImportTarget target) const;
    // That value as text; the empty text for a null value.
    QString Text(TImportTarget target) const;
    // Assigned and its text is not empty.
    bool NonEmpty(TImportTarget target) const { return Assigned(target) && !Text(target).isEmpty(); }

private:
    TQVDataSource& source_;
    const TFieldMap& map_;
};

// Last, first and middle name, by the first rule that applies: a non-empty "Full Name" through
// ParseFullNameAll; a non-empty "Organization" as it is; otherwise a non-empty "Full Name or
// Organization" through ParseFullName, then "Last name or Organization", "First Name" and
// "Middle Name" where assigned, each normalised (proper case as ProperCaseNames says), a first or
// middle name of one character and a full stop becoming that character alone, in capitals.
void SetImportedNames(TPhoneRecord& rec, const TImportRow& row);

// Town and street, normalised without proper case; then building and apartment, each from its
// full text first, its main number, part and letter (building) or addition (apartment) after
// it, so that a later target overrides what an earlier one set and the letter is appended.
void SetImportedAddress(TPhoneRecord& rec, const TImportRow& row);

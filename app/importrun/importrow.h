#pragma once
// One source row under the field map: the values of the fields assigned to the targets.

#include <QString>
#include <QStringView>
#include <QVariant>
#include <array>
#include <cstdint>
#include <optional>

#include "app/importrun/importtargets.h"
#include "app/importrun/qvdatasource.h"

class TImportRow {
public:
    TImportRow(TQVDataSource& source, const TFieldMap& map) : source_(source), map_(map) {}

    bool Assigned(TImportTarget target) const { return map_[target] != kNoField; }
    // The value of the target's field in the current row; null when no field is assigned.
    QVariant Value(TImportTarget target) const;
    // That value as text, the empty text for a null value; valid until the source moves on or
    // the same target's text is asked for again.
    QStringView Text(TImportTarget target) const;
    // Assigned and its text is not empty.
    bool NonEmpty(TImportTarget target) const { return Assigned(target) && !Text(target).isEmpty(); }
    // The phone number of the row as ImportPhoneNumber reads the phone target's value.
    std::optional<std::uint32_t> PhoneNumber() const;
    // The target's value as a whole number (VarToIntDef), 0 when it is none.
    int Number(TImportTarget target) const;

private:
    // The target's value when the source holds it as text.
    std::optional<QStringView> SourceText(TImportTarget target) const {
        return Assigned(target) ? source_.FieldText(map_[target]) : std::nullopt;
    }

    TQVDataSource& source_;
    const TFieldMap& map_;
    // The texts of values that are no texts, by target.
    mutable std::array<QString, kImportTargetCount> converted_;
};

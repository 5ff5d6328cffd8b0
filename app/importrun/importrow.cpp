/*
 * Reads the current row's values by target, preferring the text the source itself holds and
 * falling back on its QVariant.
 */
#include "app/importrun/importrow.h"

#include "app/importrun/importphone.h"
#include "engine/records/records.h"

QVariant TImportRow::Value(TImportTarget target) const {
    return Assigned(target) ? source_.FieldValue(map_[target]) : QVariant();
}

QStringView TImportRow::Text(TImportTarget target) const {
    if (const std::optional<QStringView> text = SourceText(target)) return *text;
    const QVariant value = Value(target);
    // Each target has its own slot, so converting one leaves the views of the others valid.
    QString& converted = converted_[target];
    converted = value.isValid() ? value.toString() : QString();
    return converted;
}

std::optional<std::uint32_t> TImportRow::PhoneNumber() const {
    if (const std::optional<QStringView> text = SourceText(itPhone)) return ImportPhoneNumber(*text);
    return ImportPhoneNumber(Value(itPhone));
}

int TImportRow::Number(TImportTarget target) const {
    const std::optional<QStringView> text = SourceText(target);
    if (!text) return VarToIntDef(Value(target), 0);
    bool isNumber = false;
    // The whole text must be an int: "12a" or a figure beyond its range gives 0.
    const int number = text->toInt(&isNumber);
    return isNumber ? number : 0;
}

#include "app/importrun/importrow.h"

#include "engine/names/fullname.h"
#include "engine/platform/textcase.h"

namespace {

QString NameText(const QString& text) { return NormalizeText(text, ProperCaseNames); }

QString AddressText(const QString& text) { return NormalizeText(text, false); }

// A one-letter name with a full stop is an initial: the letter alone, in capitals.
QString WithoutInitialStop(const QString& name) {
    if (name.size() == 2 && name[1] == u'.') return WideUpperCase(name.left(1));
    return name;
}

}  // namespace

QVariant TImportRow::Value(TImportTarget target) const {
    return Assigned(target) ? source_.FieldValue(map_[target]) : QVariant();
}

QString TImportRow::Text(TImportTarget target) const {
    const QVariant value = Value(target);
    return value.isValid() ? value.toString() : QString();
}

void SetImportedNames(TPhoneRecord& rec, const TImportRow& row) {
    if (row.NonEmpty(itFullName)) {
        ParseFullNameAll(rec, row.Text(itFullName));
        return;
    }
    if (row.NonEmpty(itOrganization)) {
        SetOrganization(rec, row.Text(itOrganization));
        return;
    }
    if (row.NonEmpty(itFullNameOrOrganization)) ParseFullName(rec, row.Text(itFullNameOrOrganization));
    if (row.Assigned(itLastName)) SetPartText(rec, rpLastName, NameText(row.Text(itLastName)));
    if (row.Assigned(itFirstName)) SetPartText(rec, rpFirstName, WithoutInitialStop(NameText(row.Text(itFirstName))));
    if (row.Assigned(itMiddleName))
        SetPartText(rec, rpMiddleName, WithoutInitialStop(NameText(row.Text(itMiddleName))));
}

void SetImportedAddress(TPhoneRecord& rec, const TImportRow& row) {
    if (row.Assigned(itTown)) SetPartText(rec, rpTown, AddressText(row.Text(itTown)));
    if (row.Assigned(itStreet)) SetPartText(rec, rpStreet, AddressText(row.Text(itStreet)));
    if (row.Assigned(itBuildingFull)) SetBuildingText(rec, AddressText(row.Text(itBuildingFull)));
    if (row.Assigned(itBuilding)) SetPartInt(rec, rpBuilding, VarToIntDef(row.Value(itBuilding), 0));
    if (row.Assigned(itBuildingC)) SetPartText(rec, rpBuildingC, row.Text(itBuildingC));
    if (row.Assigned(itBuildingLetter))
        SetPartText(rec, rpBuildingC, GetPartText(rec, rpBuildingC) + row.Text(itBuildingLetter));
    if (row.Assigned(itFlatFull)) SetFlatText(rec, AddressText(row.Text(itFlatFull)));
    if (row.Assigned(itFlat)) SetPartInt(rec, rpFlat, VarToIntDef(row.Value(itFlat), 0));
    if (row.Assigned(itFlatC)) SetPartText(rec, rpFlatC, row.Text(itFlatC));
}

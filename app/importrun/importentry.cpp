#include "app/importrun/importentry.h"

#include "engine/names/fullname.h"
#include "engine/platform/textcase.h"

const TImportedEntry& TImportEntryMaker::Make(const TImportRow& row, std::uint32_t phone) {
    entry_ = TImportedEntry{};
    entry_.Phone = phone;
    SetNames(row);
    SetAddress(row);
    return entry_;
}

void TImportEntryMaker::SetNames(const TImportRow& row) {
    if (row.NonEmpty(itFullName)) {
        ParseNames(ParseFullNameAll, row.Text(itFullName));
        return;
    }
    if (row.NonEmpty(itOrganization)) {
        entry_.LastName = pool_.Shared(row.Text(itOrganization));
        return;
    }
    if (row.NonEmpty(itFullNameOrOrganization)) ParseNames(ParseFullName, row.Text(itFullNameOrOrganization));
    if (row.Assigned(itLastName)) entry_.LastName = NameText(row.Text(itLastName));
    if (row.Assigned(itFirstName)) entry_.FirstName = FirstOrMiddleName(row.Text(itFirstName));
    if (row.Assigned(itMiddleName)) entry_.MiddleName = FirstOrMiddleName(row.Text(itMiddleName));
}

void TImportEntryMaker::SetAddress(const TImportRow& row) {
    if (row.Assigned(itTown)) entry_.Town = AddressText(row.Text(itTown));
    if (row.Assigned(itStreet)) entry_.Street = AddressText(row.Text(itStreet));
    if (row.Assigned(itBuildingFull))
        SetNumberAndAddition(SetBuildingText, row.Text(itBuildingFull), rpBuilding, entry_.Building, rpBuildingC,
                             entry_.BuildingC);
    if (row.Assigned(itBuilding)) entry_.Building = row.Number(itBuilding);
    if (row.Assigned(itBuildingC)) entry_.BuildingC = pool_.Shared(row.Text(itBuildingC));
    if (row.Assigned(itBuildingLetter)) entry_.BuildingC = Appended(entry_.BuildingC, row.Text(itBuildingLetter));
    if (row.Assigned(itFlatFull))
        SetNumberAndAddition(SetFlatText, row.Text(itFlatFull), rpFlat, entry_.Flat, rpFlatC, entry_.FlatC);
    if (row.Assigned(itFlat)) entry_.Flat = row.Number(itFlat);
    if (row.Assigned(itFlatC)) entry_.FlatC = pool_.Shared(row.Text(itFlatC));
}

void TImportEntryMaker::ParseNames(void (*parse)(TPhoneRecord&, const QString&), QStringView text) {
    ClearRecord(parsed_);
    parse(parsed_, text.toString());
    entry_.LastName = pool_.Shared(GetPartText(parsed_, rpLastName));
    entry_.FirstName = pool_.Shared(GetPartText(parsed_, rpFirstName));
    entry_.MiddleName = pool_.Shared(GetPartText(parsed_, rpMiddleName));
}

QString TImportEntryMaker::NameText(QStringView text) {
    NormalizeTextInto(text, ProperCaseNames, normalized_);
    return pool_.Shared(normalized_);
}

QString TImportEntryMaker::FirstOrMiddleName(QStringView text) {
    NormalizeTextInto(text, ProperCaseNames, normalized_);
    // A one-letter name with a full stop is an initial: the letter alone, in capitals.
    if (normalized_.size() == 2 && normalized_[1] == u'.') return pool_.Shared(WideUpperCase(normalized_.left(1)));
    return pool_.Shared(normalized_);
}

QString TImportEntryMaker::AddressText(QStringView text) {
    NormalizeTextInto(text, false, normalized_);
    return pool_.Shared(normalized_);
}

void TImportEntryMaker::SetNumberAndAddition(void (*split)(TPhoneRecord&, const QString&), QStringView text,
                                             TRecordPart numberPart, std::int32_t& number,
                                             TRecordPart additionPart, QString& addition) {
    NormalizeTextInto(text, false, normalized_);
    split(parsed_, normalized_);
    number = GetPartInt(parsed_, numberPart);
    addition = pool_.Shared(GetPartText(parsed_, additionPart));
}

QString TImportEntryMaker::Appended(const QString& text, QStringView letter) {
    if (letter.isEmpty()) return text;
    QString joined = text;
    joined.append(letter);
    return pool_.Shared(joined);
}

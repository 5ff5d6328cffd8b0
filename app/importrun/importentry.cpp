/*
 * Makes one directory entry from the current source row. Make empties the entry, then SetNames and
 * SetAddress fill it from the assigned targets. Combined texts go through the engine's parsers
 * into the shared record parsed_, and the parts wanted are copied out of it. The entry's texts are
 * only views, either of the row or of the one buffer each part has, so the next call overwrites
 * what they show.
 */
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
        // Stays a view of the row's text, neither normalised nor copied to a buffer.
        Text(rpLastName) = row.Text(itOrganization);
        return;
    }
    if (row.NonEmpty(itFullNameOrOrganization)) ParseNames(ParseFullName, row.Text(itFullNameOrOrganization));
    // Assigned, not NonEmpty, is asked here: a field with an empty text still replaces the name
    // the parse gave.
    if (row.Assigned(itLastName)) SetName(rpLastName, row.Text(itLastName));
    if (row.Assigned(itFirstName)) SetFirstOrMiddleName(rpFirstName, row.Text(itFirstName));
    if (row.Assigned(itMiddleName)) SetFirstOrMiddleName(rpMiddleName, row.Text(itMiddleName));
}

void TImportEntryMaker::SetAddress(const TImportRow& row) {
    if (row.Assigned(itTown)) SetAddressText(rpTown, row.Text(itTown));
    if (row.Assigned(itStreet)) SetAddressText(rpStreet, row.Text(itStreet));
    if (row.Assigned(itBuildingFull))
        SetNumberAndAddition(SetBuildingText, row.Text(itBuildingFull), rpBuilding, entry_.Building, rpBuildingC);
    if (row.Assigned(itBuilding)) entry_.Building = row.Number(itBuilding);
    if (row.Assigned(itBuildingC)) Text(rpBuildingC) = row.Text(itBuildingC);
    // Must follow the part: "2" and then the letter "a" give "2a".
    if (row.Assigned(itBuildingLetter)) Append(rpBuildingC, row.Text(itBuildingLetter));
    if (row.Assigned(itFlatFull)) SetNumberAndAddition(SetFlatText, row.Text(itFlatFull), rpFlat, entry_.Flat, rpFlatC);
    if (row.Assigned(itFlat)) entry_.Flat = row.Number(itFlat);
    if (row.Assigned(itFlatC)) Text(rpFlatC) = row.Text(itFlatC);
}

void TImportEntryMaker::ParseNames(void (*parse)(TPhoneRecord&, const QString&), QStringView text) {
    // Without this a name left from an earlier row would remain where the parse sets none.
    ClearRecord(parsed_);
    parse(parsed_, text.toString());
    for (TRecordPart part : {rpLastName, rpFirstName, rpMiddleName}) SetParsedText(part);
}

void TImportEntryMaker::SetName(TRecordPart part, QStringView text) {
    NormalizeTextInto(text, ProperCaseNames, Buffer(part));
    Text(part) = Buffer(part);
}

void TImportEntryMaker::SetFirstOrMiddleName(TRecordPart part, QStringView text) {
    SetName(part, text);
    // A one-letter name with a full stop is an initial: the letter alone, in capitals.
    const QString& name = Buffer(part);
    // "j." becomes "J", while "jo." stays. The new text is complete before it replaces the buffer
    // that name refers to.
    if (name.size() == 2 && name[1] == u'.') SetOwnText(part, WideUpperCase(name.left(1)));
}

void TImportEntryMaker::SetAddressText(TRecordPart part, QStringView text) {
    NormalizeTextInto(text, false, Buffer(part));
    Text(part) = Buffer(part);
}

void TImportEntryMaker::SetNumberAndAddition(void (*split)(TPhoneRecord&, const QString&), QStringView text,
                                             TRecordPart numberPart, std::int32_t& number,
                                             TRecordPart additionPart) {
    // The addition's buffer first holds the whole normalised text; once it is split, SetParsedText
    // replaces it with the addition alone.
    QString& normalized = Buffer(additionPart);
    NormalizeTextInto(text, false, normalized);
    split(parsed_, normalized);
    number = GetPartInt(parsed_, numberPart);
    SetParsedText(additionPart);
}

void TImportEntryMaker::SetParsedText(TRecordPart part) { SetOwnText(part, GetPartText(parsed_, part)); }

void TImportEntryMaker::Append(TRecordPart part, QStringView letter) {
    if (letter.isEmpty()) return;
    // Joined in a string of its own, since the present text may be a view of the row or of this
    // very buffer.
    QString joined = Text(part).toString();
    joined.append(letter);
    SetOwnText(part, std::move(joined));
}

void TImportEntryMaker::SetOwnText(TRecordPart part, QString text) {
    Buffer(part) = std::move(text);
    Text(part) = Buffer(part);
}

#pragma once
// The directory entry a source row gives under the field map, and the rules that make it.

#include <QString>
#include <QStringView>
#include <cstdint>

#include "app/importrun/importrow.h"
#include "engine/records/records.h"
#include "engine/records/textpool.h"

// One entry as the writer takes it.
struct TImportedEntry {
    std::uint32_t Phone = 0;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString Town;
    QString Street;
    std::int32_t Building = 0;
    QString BuildingC;
    std::int32_t Flat = 0;
    QString FlatC;
};

// Makes the entries of rows. The texts of its entries are the copies of its pool, so that the
// entries kept by the writer share the names, towns and streets they repeat.
class TImportEntryMaker {
public:
    // The entry of the row's current row with the number `phone`, valid until the next call.
    //
    // Last, first and middle name, by the first rule that applies: a non-empty "Full Name"
    // through ParseFullNameAll; a non-empty "Organization" as it is; otherwise a non-empty "Full
    // Name or Organization" through ParseFullName, then "Last name or Organization", "First
    // Name" and "Middle Name" where assigned, each normalised (proper case as ProperCaseNames
    // says), a first or middle name of one character and a full stop becoming that character
    // alone, in capitals.
    //
    // Town and street, normalised without proper case; then building and apartment, each from
    // its full text first, its main number, part and letter (building) or addition (apartment)
    // after it, so that a later target overrides what an earlier one set and the letter is
    // appended.
    const TImportedEntry& Make(const TImportRow& row, std::uint32_t phone);

private:
    void SetNames(const TImportRow& row);
    void SetAddress(const TImportRow& row);
    // The three names `parse` sets from `text`.
    void ParseNames(void (*parse)(TPhoneRecord&, const QString&), QStringView text);
    // The pool's copies of `text` normalised as a name, as a first or middle name (an initial
    // without its full stop) and as a part of an address.
    QString NameText(QStringView text);
    QString FirstOrMiddleName(QStringView text);
    QString AddressText(QStringView text);
    // The number and addition a full building or apartment text gives.
    void SetNumberAndAddition(void (*split)(TPhoneRecord&, const QString&), QStringView text,
                              TRecordPart numberPart, std::int32_t& number, TRecordPart additionPart,
                              QString& addition);
    // `text` with `letter` appended.
    QString Appended(const QString& text, QStringView letter);

    TTextPool pool_;
    QString normalized_;   // the buffer of the normalised texts
    TPhoneRecord parsed_;  // the parts set by the engine's rules
    TImportedEntry entry_;
};

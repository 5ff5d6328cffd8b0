#pragma once
// The directory entry a source row gives under the field map, and the rules that make it.

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

#include "app/importrun/importrow.h"
#include "engine/datafile/datafileformat.h"
#include "engine/records/records.h"
#include "engine/writer/phonecreator.h"

// One entry as the writer takes it: its texts are views of the row or of the maker's buffers.
struct TImportedEntry {
    std::uint32_t Phone = 0;
    TItemTexts Texts;  // in the order of the file's dictionaries
    std::int32_t Building = 0;
    std::int32_t Flat = 0;
};

// Makes the entries of rows.
class TImportEntryMaker {
public:
    // The entry of the row's current row with the number `phone`, valid until the next call or
    // until the source moves on.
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
    // The part's text: `text` normalised as a name, as a first or middle name (an initial
    // without its full stop) or as a part of an address.
    void SetName(TRecordPart part, QStringView text);
    void SetFirstOrMiddleName(TRecordPart part, QStringView text);
    void SetAddressText(TRecordPart part, QStringView text);
    // The number and addition a full building or apartment text gives.
    void SetNumberAndAddition(void (*split)(TPhoneRecord&, const QString&), QStringView text,
                              TRecordPart numberPart, std::int32_t& number, TRecordPart additionPart);
    // The part's text as the record `parsed_` holds it.
    void SetParsedText(TRecordPart part);
    // Appends `letter` to the part's text.
    void Append(TRecordPart part, QStringView letter);
    // The part's text is `text`, kept in the part's buffer.
    void SetOwnText(TRecordPart part, QString text);
    QStringView& Text(TRecordPart part) { return entry_.Texts[datafile::DictionarySection(part)]; }
    QString& Buffer(TRecordPart part) { return buffers_[datafile::DictionarySection(part)]; }

    // Of each text part, the text made for the entry when it is not a view of the row.
    std::array<QString, datafile::kDictionaryCount> buffers_;
    TPhoneRecord parsed_;  // the parts set by the engine's rules
    TImportedEntry entry_;
};

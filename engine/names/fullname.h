#pragma once
// Module names: splitting a name given in one field into its parts, and the patronymic rules. It
// uses platform and records.
//
// Splitting a subscriber's name given in one field into surname, given name and patronymic, or
// recognising it as an organisation's name. The import reads its name columns through here.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "engine/records/records.h"

// The legal-form words that open an organisation's name ("ИП", "ЧП", ...).
extern QStringList BusinessForms;

// The person layouts ParseFullName accepts, one bit each:
//   bit 0 "Петров Иван Николаевич" (three words, the last with a patronymic ending)
//   bit 1 "Петров И. Н."   bit 2 "Петров И.Н."   bit 3 "Петров ИН"    bit 4 "Петров И Н"
//   bit 5 "Петров И. Н"    bit 6 "Петров И.Н"    bit 7 "Петров И Н."  bit 8 "Петров И."
//   bit 9 "Петров И"
inline constexpr std::uint16_t kAllNameFormats = 0x3FF;
extern std::uint16_t NameFormats;

// Whether names put into a record are brought into proper case (NormalizeText).
extern bool ProperCaseNames;

// Fills BusinessForms and PatronymicEndings with their default words.
void InitNameWordLists();

// Both parsers first clean the text: characters of code 32 or below are trimmed from both ends,
// and each run of them inside becomes one blank.

// Sets rpLastName, rpFirstName and rpMiddleName of `rec` from `text`: an organisation when the
// text opens with a legal-form word; a person when it is in one of the initials layouts enabled
// in NameFormats or (bit 0) ends with a patronymic ending; an organisation otherwise.
void ParseFullName(TPhoneRecord& rec, const QString& text);

// The same, always as a person: every initials layout is accepted, and any other text is split
// into surname, given name and the rest.
void ParseFullNameAll(TPhoneRecord& rec, const QString& text);

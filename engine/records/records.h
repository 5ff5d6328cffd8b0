#pragma once
// Module records: records, queries and their parts, text comparison and normalisation, wide string
// lists, wildcards, and the interfaces of a data file, a region and a result set. It uses core,
// platform and language.
//
// The data model shared by the whole system: the ten parts of a directory entry, the record that
// holds one entry or the conditions of a search, the query, the fixed key orders of the stored
// and indexed entries, and the helpers that read, write, compare and print records.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <array>
#include <cstdint>

// The parts of a directory entry; the ordinals are stored in files and tables.
enum TRecordPart : std::uint8_t {
    rpPhone = 0,
    rpLastName = 1,
    rpFirstName = 2,
    rpMiddleName = 3,
    rpStreet = 4,
    rpBuilding = 5,
    rpBuildingC = 6,
    rpFlat = 7,
    rpTown = 8,
    rpFlatC = 9,
};
inline constexpr int kRecordPartCount = 10;

// One variant per part: integers for the phone, building and apartment numbers of an entry read
// from a file, wide texts otherwise; in a query every part holds the typed text. An invalid
// variant is an unassigned part.
using TVarRecordValue = std::array<QVariant, kRecordPartCount>;

struct TPhoneRecord {
    TVarRecordValue Values;
};

inline constexpr std::int32_t kNoRangeEnd = 2147483647;

// A search condition: the part conditions and a range of local numbers, both ends included.
// RangeFrom = 0 means no range.
struct TQuery {
    TPhoneRecord Conditions;
    std::int32_t RangeFrom = 0;
    std::int32_t RangeTo = kNoRangeEnd;
};

using TKeyOrder = std::array<TRecordPart, kRecordPartCount>;
// Row 0: the records themselves (phone order) and the display order; row 1: the name index;
// row 2: the address index.
extern const std::array<TKeyOrder, 3> KeyPartOrder;

// Captions of the parts; the built-in Russian captions until the main window localises them.
extern std::array<QString, kRecordPartCount> PartCaptions;
std::array<QString, kRecordPartCount> BuiltInPartCaptions();

// The locale of record comparisons; 0, the neutral locale (the user's default locale).
extern std::uint16_t CompareLocale;

// Whether a part holds a number (phone, building, apartment) rather than a text.
bool IsNumberPart(TRecordPart part);

// Record access.
QVariant GetPartValue(const TPhoneRecord& rec, TRecordPart part);
void SetPartValue(TPhoneRecord& rec, TRecordPart part, const QVariant& value);
int GetPartInt(const TPhoneRecord& rec, TRecordPart part);
QString GetPartText(const TPhoneRecord& rec, TRecordPart part);
void SetPartInt(TPhoneRecord& rec, TRecordPart part, std::int32_t value);
void SetPartText(TPhoneRecord& rec, TRecordPart part, const QString& text);
void ClearRecord(TPhoneRecord& rec);
void CopyPhoneRecord(const TPhoneRecord& source, TPhoneRecord& dest);
bool IsRecordEmpty(const TPhoneRecord& rec);
void SetOrganization(TPhoneRecord& rec, const QString& name);
void SetBuildingText(TPhoneRecord& rec, const QString& text);
void SetFlatText(TPhoneRecord& rec, const QString& text);
QString GetFullName(const TPhoneRecord& rec);
int CompareRecords(const TPhoneRecord& a, const TPhoneRecord& b);
bool RecordsEqual(const TPhoneRecord& a, const TPhoneRecord& b);
QString RecordToText(const TPhoneRecord& rec);

// Queries.
void InitQuery(const TPhoneRecord& rec, TQuery& query);
void GetQueryRecord(const TQuery& query, TPhoneRecord& rec);
bool QueryEqual(const TQuery& a, const TQuery& b);
QString QueryToText(const TQuery& query);

// Text and number helpers.
QString NormalizeText(const QString& text, bool properCase);
// The same into `result`, whose buffer is kept from call to call.
void NormalizeTextInto(QStringView text, bool properCase, QString& result);
int CompareNatural(const QString& a, const QString& b, std::uint16_t locale, bool caseSensitive);
// -1, 0 or 1; -2 when the comparison cannot be made in that locale.
int LocaleCompare(QStringView a, QStringView b, std::uint16_t locale, bool caseSensitive);
int CompareOrdinal(QStringView a, QStringView b);
int VarToIntDef(const QVariant& value, int defaultValue);

// Endings that mark a middle name (patronymic); the name parser reads them too. They start as
// the eight default endings.
extern QStringList PatronymicEndings;
QStringList DefaultPatronymicEndings();
bool HasPatronymicEnding(const QString& text);

std::uint8_t BytesForValue(std::uint32_t value);
// The digits of the decimal form of `number` (1 for 0).
int DecimalDigits(std::uint32_t number);
std::uint8_t BitsForCount(std::uint32_t count, bool singleNeedsNoBits);
int BytesForBits(int bits);

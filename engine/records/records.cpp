/*
 * Reads, writes, compares and copies the ten variants of a record. Values are kept as given until
 * a number or a text is asked for: GetPartInt converts through VarToIntDef, and GetPartText uses
 * it so that a number 0 reads as no text. CompareRecords and the equality tests rest on these two,
 * so they judge converted values and not the types stored.
 */
#include "engine/records/records.h"

#include <limits>

const std::array<TKeyOrder, 3> KeyPartOrder = {{
    {rpPhone, rpLastName, rpFirstName, rpMiddleName, rpTown, rpStreet, rpBuilding, rpBuildingC,
     rpFlat, rpFlatC},
    {rpLastName, rpFirstName, rpMiddleName, rpTown, rpStreet, rpBuilding, rpBuildingC, rpFlat,
     rpFlatC, rpPhone},
    {rpTown, rpStreet, rpBuilding, rpBuildingC, rpFlat, rpFlatC, rpLastName, rpFirstName,
     rpMiddleName, rpPhone},
}};

// The captions follow the ordinals of TRecordPart, so the town comes ninth, after the apartment,
// and not before the street as in the key orders.
std::array<QString, kRecordPartCount> BuiltInPartCaptions() {
    return {
        QStringLiteral("Телефон"),  QStringLiteral("Фамилия"),  QStringLiteral("Имя"),
        QStringLiteral("Отчество"), QStringLiteral("Улица"),    QStringLiteral("Дом"),
        QStringLiteral("Корпус"),   QStringLiteral("Квартира"), QStringLiteral("Нас. пункт"),
        QStringLiteral("Кв. доп."),
    };
}

std::array<QString, kRecordPartCount> PartCaptions = BuiltInPartCaptions();

std::uint16_t CompareLocale = 0;

bool IsNumberPart(TRecordPart part) {
    return part == rpPhone || part == rpBuilding || part == rpFlat;
}

namespace {

// The sign of a - b; the difference itself can overflow for numbers read from a file.
int CompareInts(int a, int b) {
    // For a = 2147483647 and b = -1 the difference would leave the int range, while the two
    // comparisons give 1 - 0 = 1.
    return (a > b) - (a < b);
}

int ComparePartInts(const TPhoneRecord& a, const TPhoneRecord& b, TRecordPart part) {
    return CompareInts(GetPartInt(a, part), GetPartInt(b, part));
}

int ComparePartTexts(const TPhoneRecord& a, const TPhoneRecord& b, TRecordPart part) {
    return CompareNatural(GetPartText(a, part), GetPartText(b, part), CompareLocale, false);
}

// Splits a building or apartment text into its leading number and the addition after it.
void SetNumberAndAddition(TPhoneRecord& rec, TRecordPart numberPart, TRecordPart additionPart,
                          const QString& text) {
    // "12-B" gives the number 12 and the addition "B", "12/3" gives 12 and "3", and "B5", without
    // leading digits, gives 0 and "B5".
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9')
        ++pos;
    bool fits = false;
    // The conversion fails for an empty run and for one above 2147483647; the number is then 0,
    // which GetPartText reads as none.
    const int number = text.left(pos).toInt(&fits);
    SetPartInt(rec, numberPart, fits ? number : 0);
    while (pos < text.size() && !text[pos].isLetter() && !text[pos].isDigit())
        ++pos;
    SetPartText(rec, additionPart, text.mid(pos));
}

// A number wider than 32 bits has no 32-bit value; wrapping it would invent one.
int IntOrDefault(qlonglong number, int defaultValue) {
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
               ? int(number)
               : defaultValue;
}

}  // namespace

QVariant GetPartValue(const TPhoneRecord& rec, TRecordPart part) {
    return rec.Values[part];
}

void SetPartValue(TPhoneRecord& rec, TRecordPart part, const QVariant& value) {
    rec.Values[part] = value;
}

int GetPartInt(const TPhoneRecord& rec, TRecordPart part) {
    return VarToIntDef(rec.Values[part], 0);
}

QString GetPartText(const TPhoneRecord& rec, TRecordPart part) {
    // Zero stands for an absent number, and so does a text that is not a number, since GetPartInt
    // turns it into 0.
    if (IsNumberPart(part) && GetPartInt(rec, part) == 0)
        return {};
    return rec.Values[part].toString();
}

void SetPartInt(TPhoneRecord& rec, TRecordPart part, std::int32_t value) {
    rec.Values[part] = QVariant(value);
}

void SetPartText(TPhoneRecord& rec, TRecordPart part, const QString& text) {
    rec.Values[part] = QVariant(text);
}

void ClearRecord(TPhoneRecord& rec) {
    // The parts become empty texts and not invalid variants, so a cleared part still counts as
    // assigned.
    rec.Values.fill(QVariant(QString()));
}

void CopyPhoneRecord(const TPhoneRecord& source, TPhoneRecord& dest) {
    dest = source;
}

bool IsRecordEmpty(const TPhoneRecord& rec) {
    for (const QVariant& value : rec.Values) {
        // The stored value is asked directly, so a part with the integer 0 gives "0" and makes the
        // record non-empty, although GetPartText gives no text for it.
        if (!value.toString().isEmpty())
            return false;
    }
    return true;
}

void SetOrganization(TPhoneRecord& rec, const QString& name) {
    // The whole name goes into the last name; the other two are emptied so that nothing of an
    // earlier person stays.
    SetPartText(rec, rpLastName, name);
    SetPartText(rec, rpFirstName, QString());
    SetPartText(rec, rpMiddleName, QString());
}

void SetBuildingText(TPhoneRecord& rec, const QString& text) {
    SetNumberAndAddition(rec, rpBuilding, rpBuildingC, text);
}

void SetFlatText(TPhoneRecord& rec, const QString& text) {
    SetNumberAndAddition(rec, rpFlat, rpFlatC, text);
}

int CompareRecords(const TPhoneRecord& a, const TPhoneRecord& b) {
    // The first part that differs decides, beginning with the phone.
    for (const TRecordPart part : KeyPartOrder[0]) {
        const int result =
            IsNumberPart(part) ? ComparePartInts(a, b, part) : ComparePartTexts(a, b, part);
        if (result != 0)
            return result;
    }
    return 0;
}

bool RecordsEqual(const TPhoneRecord& a, const TPhoneRecord& b) {
    return CompareRecords(a, b) == 0;
}

void InitQuery(const TPhoneRecord& rec, TQuery& query) {
    query.Conditions = rec;
    query.RangeFrom = 0;
    query.RangeTo = kNoRangeEnd;
}

void GetQueryRecord(const TQuery& query, TPhoneRecord& rec) {
    rec = query.Conditions;
}

bool QueryEqual(const TQuery& a, const TQuery& b) {
    return a.RangeFrom == b.RangeFrom && a.RangeTo == b.RangeTo &&
           RecordsEqual(a.Conditions, b.Conditions);
}

int VarToIntDef(const QVariant& value, int defaultValue) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Long:
        case QMetaType::LongLong:
            return IntOrDefault(value.toLongLong(), defaultValue);
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            // Unsigned values are tested as unsigned: 18446744073709551615 read as signed would be
            // -1 and pass the range test.
            const qulonglong number = value.toULongLong();
            return number <= qulonglong(std::numeric_limits<int>::max()) ? int(number)
                                                                         : defaultValue;
        }
        case QMetaType::QString: {
            bool isNumber = false;
            const int number = value.toString().toInt(&isNumber);
            return isNumber ? number : defaultValue;
        }
        // Other types, an invalid variant and a double among them, give the default.
        default:
            return defaultValue;
    }
}

int DecimalDigits(std::uint32_t number) {
    int digits = 1;
    // 1234 shrinks to 123, 12 and 1, three steps on top of the initial 1, which gives 4; a single
    // digit skips the loop.
    for (; number >= 10; number /= 10) ++digits;
    return digits;
}

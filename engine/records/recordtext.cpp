// The texts made from a record or a query: the full name and the caption-and-value lines.

#include "engine/records/records.h"
#include "engine/language/resformat.h"
#include "engine/language/resstrings.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// The numbered captions of the printed lines, in print order; the apartment letter has no line.
struct PrintedPart {
    TRecordPart part;
    int captionId;
};
constexpr PrintedPart kPrintedParts[] = {
    {rpPhone, 64602},      {rpLastName, 64603},  {rpFirstName, 64604},
    {rpMiddleName, 64605}, {rpTown, 64584},      {rpStreet, 64606},
    {rpBuilding, 64607},   {rpBuildingC, 64576}, {rpFlat, 64577},
};

// The phone line prints whatever the part holds, so a query's typed digits appear as typed;
// the other parts print their part text.
QString PrintedValue(const TPhoneRecord& rec, TRecordPart part) {
    return part == rpPhone ? GetPartValue(rec, part).toString() : GetPartText(rec, part);
}

QString WithInitialStop(const QString& name) {
    return name.size() == 1 ? name + u'.' : name;
}

}  // namespace

QString GetFullName(const TPhoneRecord& rec) {
    QStringList names;
    const QString last = GetPartText(rec, rpLastName);
    const QString first = GetPartText(rec, rpFirstName);
    const QString middle = GetPartText(rec, rpMiddleName);
    if (!last.isEmpty())
        names << last;
    if (!first.isEmpty())
        names << WithInitialStop(first);
    if (!middle.isEmpty())
        names << WithInitialStop(middle);
    return names.join(u' ');
}

QString RecordToText(const TPhoneRecord& rec) {
    QString text;
    for (const PrintedPart& printed : kPrintedParts) {
        const QString value = PrintedValue(rec, printed.part);
        if (value.isEmpty())
            continue;
        text += ResStr(printed.captionId) + QStringLiteral(": ") + value + kLineEnd;
    }
    return text;
}

QString QueryToText(const TQuery& query) {
    QString text;
    if (query.RangeFrom > 0)
        text = ResFormat(64384, {query.RangeFrom, query.RangeTo}) + kLineEnd;
    return text + RecordToText(query.Conditions);
}

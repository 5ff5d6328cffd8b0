#include "app/search/querybuilder.h"

namespace {

// The integer of a text, a leading "+" allowed; 0 for a text that is no integer.
int IntegerOrZero(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

}  // namespace

TQuery BuildQuery(const TQueryTexts& texts) {
    TQuery query;
    query.RangeFrom = 0;
    query.RangeTo = 0;
    const QString& phone = texts[rpPhone];
    const qsizetype dash = phone.indexOf(u'-');
    if (dash >= 0) {
        query.RangeFrom = IntegerOrZero(phone.left(dash).trimmed());
        query.RangeTo = IntegerOrZero(phone.mid(dash + 1).trimmed());
    } else if (!phone.isEmpty()) {
        SetPartText(query.Conditions, rpPhone, phone);
    }
    for (TRecordPart part : {rpLastName, rpFirstName, rpMiddleName, rpTown, rpStreet, rpBuilding,
                             rpBuildingC, rpFlat}) {
        if (!texts[part].isEmpty())
            SetPartText(query.Conditions, part, texts[part]);
    }
    return query;
}

QString ValidatedPhoneText(const QString& text) {
    if (text.isEmpty())
        return text;
    QString rest = text.mid(1);
    rest.remove(u'+');
    return text.left(1) + rest;
}

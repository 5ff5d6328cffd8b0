#include "app/plugins/pluginrecords.h"

#include "app/plugins/hostobject.h"

void RecordToPlugin(const TPhoneRecord& record, TdxPlugin::TPhoneRecord& out) {
    for (int part = 0; part < kRecordPartCount; ++part) out.Values[part] = record.Values[part];
}

void QueryToPlugin(const TQuery& query, TdxPlugin::TQuery& out) {
    RecordToPlugin(query.Conditions, out.Conditions);
    out.RangeFrom = query.RangeFrom;
    out.RangeTo = query.RangeTo;
}

namespace {

QVariant PartValueFromPlugin(int part, const QVariant& value) {
    if (!value.isValid()) return {};
    if (value.typeId() == QMetaType::Int) return value.toInt();
    if (value.typeId() == QMetaType::QString) return OwnText(value.toString());
    throw PluginArgumentError(
        QStringLiteral("query part %1 holds a value of type %2, neither a number nor a text")
            .arg(part)
            .arg(QLatin1String(value.typeName())));
}

}  // namespace

TQuery QueryFromPlugin(const TdxPlugin::TQuery& query) {
    TQuery result;
    for (int part = 0; part < kRecordPartCount; ++part)
        result.Conditions.Values[part] = PartValueFromPlugin(part, query.Conditions.Values[part]);
    result.RangeFrom = query.RangeFrom;
    result.RangeTo = query.RangeTo;
    return result;
}

TRecordPart PartFromPlugin(std::int32_t part) {
    CheckPluginIndex("record part", part, kRecordPartCount);
    return static_cast<TRecordPart>(part);
}

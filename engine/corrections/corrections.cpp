// The three kinds of correction: their texts in the corrections list, the match set of an update
// and its change of a record.

#include <QStringList>

#include "engine/corrections/corrector.h"
#include "engine/records/iregion.h"
#include "engine/corrections/phonemask.h"
#include "engine/language/resformat.h"
#include "engine/search/searchresults.h"

namespace {

constexpr int kRecordNumberString = 64402;  // "record %d"

// The lines of the corrections list: for each part in display order with a value, the part's
// caption in lower case, a blank and the value, joined by carriage returns.
template <class ValueOf>
QString PartLines(ValueOf valueOf) {
    QStringList lines;
    for (TRecordPart part : KeyPartOrder[0])
        if (const std::optional<QString> value = valueOf(part))
            lines << PartCaptions[part].toLower() + u' ' + *value;
    return lines.join(u'\r');
}

QString ConditionText(std::int32_t recordIndex, const TQuery& query) {
    if (recordIndex >= 0) return ResFormat(kRecordNumberString, {recordIndex});
    return PartLines([&query](TRecordPart part) -> std::optional<QString> {
        const QVariant& value = query.Conditions.Values[part];
        if (!value.isValid() || value.toString().isEmpty()) return std::nullopt;
        return value.toString();
    });
}

bool IsChanged(std::uint16_t changedFields, TRecordPart part) { return (changedFields >> part) & 1u; }

}  // namespace

QString RecordText(const TPhoneRecord& rec) {
    return PartLines([&rec](TRecordPart part) -> std::optional<QString> {
        QString text = GetPartText(rec, part);
        if (text.isEmpty()) return std::nullopt;
        return text;
    });
}

QString TDeleteCorrection::GetConditionText() const { return ConditionText(RecordIndex, Query); }

QString TUpdateCorrection::GetConditionText() const { return ConditionText(RecordIndex, Query); }

QString TUpdateCorrection::GetNewDataText() const {
    return PartLines([this](TRecordPart part) -> std::optional<QString> {
        const QVariant& value = NewValues.Values[part];
        if (!IsChanged(ChangedFields, part) || !value.isValid()) return std::nullopt;
        return value.toString();
    });
}

QString TAddCorrection::GetNewDataText() const { return RecordText(Values); }

void TUpdateCorrection::PrepareMatches(const IPtr<IDataFile>& dataFile) {
    const IPtr<TSearchResults> matches = MakeCounted(new TSearchResults);
    int filePosition = 0;
    if (const IPtr<IRegion> owner = dataFile->GetOwnerRegion()) {
        for (int i = 0; i < owner->DataFileCount(); ++i) matches->AddDataFile(owner->GetDataFile(i));
        filePosition = dataFile->IndexInRegion();
    } else {
        // The owner region has gone (the regions were rebuilt): the file alone still finds its records.
        matches->AddDataFile(dataFile);
    }
    Matches = matches;
    if (RecordIndex >= 0)
        matches->AddRange(filePosition, RecordIndex, RecordIndex);
    else
        dataFile->Search(Query, Matches);
    Matches->Sort(skPhone);
    MatchPos = Matches->Count() > 0 ? 0 : -1;
}

void TUpdateCorrection::ApplyTo(TPhoneRecord& rec) const {
    for (int p = rpLastName; p < kRecordPartCount; ++p) {
        const TRecordPart part = TRecordPart(p);
        if (IsChanged(ChangedFields, part)) SetPartValue(rec, part, GetPartValue(NewValues, part));
    }
    if (!IsChanged(ChangedFields, rpPhone)) return;
    const auto phone = static_cast<std::uint32_t>(GetPartInt(rec, rpPhone));
    if (phone != 0) SetPartInt(rec, rpPhone, ApplyPhoneMask(phone, GetPartValue(NewValues, rpPhone).toString()));
}

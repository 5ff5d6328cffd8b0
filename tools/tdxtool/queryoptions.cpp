#include "tools/tdxtool/queryoptions.h"

#include <QHash>
#include <QStringList>
#include <utility>

#include "engine/records/isearchresults.h"
#include "tools/tdxtool/command.h"

namespace {

const QHash<QString, TRecordPart>& PartOptions() {
    static const QHash<QString, TRecordPart> options{
        {"--phone", rpPhone},   {"--last", rpLastName},     {"--first", rpFirstName},
        {"--middle", rpMiddleName}, {"--town", rpTown},     {"--street", rpStreet},
        {"--building", rpBuilding}, {"--buildingc", rpBuildingC}, {"--flat", rpFlat},
        {"--flatc", rpFlatC}};
    return options;
}

const QHash<QString, std::uint8_t>& SortKinds() {
    static const QHash<QString, std::uint8_t> kinds{
        {"0", skPhone}, {"1", skNames}, {"2", skAddress}, {"3", skRecordNumber},
        {"phone", skPhone}, {"names", skNames}, {"address", skAddress},
        {"record", skRecordNumber}};
    return kinds;
}

// FROM-TO, both whole numbers from 1 upwards.
std::pair<std::int32_t, std::int32_t> ParseRange(const QString& text) {
    const QStringList ends = text.split(u'-');
    bool fromOk = false, toOk = false;
    const int from = ends.value(0).toInt(&fromOk), to = ends.value(1).toInt(&toOk);
    if (ends.size() != 2 || !fromOk || !toOk || from < 1)
        throw UsageError(QString("--range wants FROM-TO, got \"%1\"").arg(text).toStdString());
    return {from, to};
}

}  // namespace

QueryOptions::QueryOptions() { ClearRecord(Query.Conditions); }

bool TakeQueryOption(const QString& option, const QString& value, QueryOptions& options) {
    if (PartOptions().contains(option)) {
        SetPartText(options.Query.Conditions, PartOptions().value(option), value);
    } else if (option == "--range") {
        std::tie(options.Query.RangeFrom, options.Query.RangeTo) = ParseRange(value);
    } else if (option == "--sort") {
        if (!SortKinds().contains(value)) throw UsageError(("unknown sort kind " + value).toStdString());
        options.SortKind = SortKinds().value(value);
    } else {
        return false;
    }
    return true;
}

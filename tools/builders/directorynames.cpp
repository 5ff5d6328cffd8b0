/*
 * Translates between entry parts and their tool names through one array indexed by part, so both
 * directions always agree.
 */
#include "tools/builders/directorynames.h"

namespace {

constexpr std::array<const char*, kRecordPartCount> kPartNames = {
    "phone", "last", "first", "middle", "street", "building", "buildingc", "flat", "town", "flatc"};

}  // namespace

QString ToolPartName(TRecordPart part) { return QString::fromLatin1(kPartNames[part]); }

// The match is exact, including case: "Phone" gives none.
std::optional<TRecordPart> ToolPartByName(const QString& name) {
    for (int p = 0; p < kRecordPartCount; ++p)
        if (name == QLatin1String(kPartNames[p])) return TRecordPart(p);
    return std::nullopt;
}

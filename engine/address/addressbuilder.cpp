#include "engine/address/addressbuilder.h"

#include <array>
#include <optional>
#include <vector>

namespace {

QString ApplyPartTemplate(const QString& tmpl, const QString& value) {
    if (tmpl.isEmpty() || value.isEmpty()) return value;
    // QString::replace does not rescan the inserted text, so a "%s" inside the value stays.
    return QString(tmpl).replace(QStringLiteral("%s"), value);
}

bool IsSignedNumber(const QString& text) {
    qsizetype i = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') return false;
    }
    return true;
}

struct NumberSeparators {
    const QString& number;
    const QString& letter;
    const QString& text;
};

// A building or apartment: the number, then the addition after the separator its kind calls
// for; the addition alone when there is no number.
QString NumberWithAddition(const TPhoneRecord& rec, TRecordPart numberPart,
                           TRecordPart additionPart, const NumberSeparators& separators) {
    const QString addition = GetPartText(rec, additionPart);
    if (GetPartInt(rec, numberPart) == 0) return addition;
    const QString number = GetPartValue(rec, numberPart).toString();
    if (addition.isEmpty()) return number;
    if (IsSignedNumber(addition)) return number + separators.number + addition;
    if (addition.size() == 1) return number + separators.letter + addition;
    return number + separators.text + addition;
}

enum class Placeholder { Town, Street, Building, Apart, Address, Path, Region, Country };

struct PlaceholderName {
    QStringView name;
    Placeholder placeholder;
};

// Matched in this order; the last four only when a region is available.
constexpr std::array<PlaceholderName, 8> kPlaceholderNames{{
    {u"town", Placeholder::Town},
    {u"street", Placeholder::Street},
    {u"building", Placeholder::Building},
    {u"apart", Placeholder::Apart},
    {u"address", Placeholder::Address},
    {u"path", Placeholder::Path},
    {u"region", Placeholder::Region},
    {u"country", Placeholder::Country},
}};
constexpr std::size_t kRecordPlaceholderCount = 4;

std::optional<PlaceholderName> MatchPlaceholder(QStringView text, bool regionAvailable) {
    const std::size_t count = regionAvailable ? kPlaceholderNames.size() : kRecordPlaceholderCount;
    for (std::size_t i = 0; i < count; ++i) {
        if (text.startsWith(kPlaceholderNames[i].name, Qt::CaseInsensitive))
            return kPlaceholderNames[i];
    }
    return std::nullopt;
}

struct Segment {
    Placeholder placeholder;
    QString literal;  // the text after the placeholder, up to the next one
};

struct ParsedTemplate {
    QString prefix;
    std::vector<Segment> segments;
};

// Splits a template at each "%". A "%" that begins no available placeholder is kept, with the
// text after it, as literal text of the segment before it (or of the prefix).
ParsedTemplate ParseTemplate(const QString& tmpl, bool regionAvailable) {
    ParsedTemplate parsed;
    qsizetype start = tmpl.indexOf(u'%');
    parsed.prefix = start < 0 ? tmpl : tmpl.left(start);
    while (start >= 0) {
        const qsizetype next = tmpl.indexOf(u'%', start + 1);
        const QStringView piece = QStringView(tmpl).mid(start, next < 0 ? -1 : next - start);
        if (auto match = MatchPlaceholder(piece.mid(1), regionAvailable)) {
            parsed.segments.push_back(
                {match->placeholder, piece.mid(1 + match->name.size()).toString()});
        } else {
            (parsed.segments.empty() ? parsed.prefix : parsed.segments.back().literal) +=
                piece;
        }
        start = next;
    }
    return parsed;
}

}  // namespace

QString TQVAddressBuilder::BuildingValue(const TPhoneRecord& rec) const {
    const NumberSeparators separators{BuildingNumberSeparator, BuildingLetterSeparator,
                                      BuildingTextSeparator};
    return ApplyPartTemplate(BuildingTemplate,
                             NumberWithAddition(rec, rpBuilding, rpBuildingC, separators));
}

QString TQVAddressBuilder::ApartmentValue(const TPhoneRecord& rec) const {
    const NumberSeparators separators{ApartmentNumberSeparator, ApartmentLetterSeparator,
                                      ApartmentTextSeparator};
    return ApplyPartTemplate(ApartmentTemplate,
                             NumberWithAddition(rec, rpFlat, rpFlatC, separators));
}

QString TQVAddressBuilder::ExpandTemplate(const QString& tmpl, const TPhoneRecord& rec,
                                          TQVRegion* region) const {
    const ParsedTemplate parsed = ParseTemplate(tmpl, region && region->Id >= 0);
    const bool hasTown = !GetPartText(rec, rpTown).isEmpty();
    auto valueOf = [&](Placeholder placeholder) -> QString {
        switch (placeholder) {
            case Placeholder::Town:
                return ApplyPartTemplate(TownTemplate, GetPartText(rec, rpTown));
            case Placeholder::Street:
                return ApplyPartTemplate(StreetTemplate, GetPartText(rec, rpStreet));
            case Placeholder::Building: return BuildingValue(rec);
            case Placeholder::Apart: return ApartmentValue(rec);
            case Placeholder::Address: return ExpandTemplate(AddressTemplate, rec, nullptr);
            case Placeholder::Path: return FormatRegionPath(*region, hasTown);
            case Placeholder::Region: return FormatRegionName(*region, hasTown);
            case Placeholder::Country: return FormatCountry(*region);
        }
        return {};
    };

    std::vector<QString> values;
    std::size_t lastShown = 0;
    for (const Segment& segment : parsed.segments) {
        values.push_back(valueOf(segment.placeholder));
        if (!values.back().isEmpty()) lastShown = values.size() - 1;
    }
    // Each shown value is followed by its literal text, except the last shown one; the literal
    // text of the last segment (the tail) ends the result whether its value was shown or not.
    QString result = parsed.prefix;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i].isEmpty()) continue;
        result += values[i];
        if (i != lastShown) result += parsed.segments[i].literal;
    }
    if (!parsed.segments.empty()) result += parsed.segments.back().literal;
    return result;
}

QString TQVAddressBuilder::FormatAddress(const TPhoneRecord& rec) const {
    return ExpandTemplate(AddressTemplate, rec, nullptr);
}

QString TQVAddressBuilder::FormatFull(const TPhoneRecord& rec, TQVRegion& region) const {
    return ExpandTemplate(FullTemplate, rec, &region);
}

/*
 * Generates the text of a numbering plan as a tree of country, province, district and town, each
 * level extending the code of the one above except that provinces carry none. AddCountry walks the
 * tree and feeds a PlanWriter, which numbers the regions, keeps their lines in order of creation
 * and collects the town intervals apart. Text then joins the region lines and the sorted
 * intervals. All names come from one random source, so the order of the calls is part of the
 * result.
 */
#include "bench/numberingplan.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "bench/directorywords.h"
#include "bench/randomsource.h"

namespace {

// A row of kCountries gives 1 + provinces * (1 + districts * (1 + towns)) regions: 4421 for the
// first, 7113 for all three. Provinces and districts may not exceed 100 each, because their
// indexes take two digits in a code, and areaLeads needs a digit for every province.
struct Country {
    const char* name;
    const char* fullName;
    const char* code;
    int provinces;
    int districts;  // per province
    int towns;      // per district, at most 10
    // The first digit of each province's area codes, by province index.
    const char* areaLeads;
};

// Provinces 0 to 13 of Russia dial 74..., the rest 78...; that "74" is the widest code.
const Country kCountries[] = {
    {"Россия", "Российская Федерация", "7", 20, 20, 10, "44444444444444888888"},
    {"Беларусь", "Республика Беларусь", "375", 6, 15, 10, "111111"},
    {"Казахстан", "Республика Казахстан", "7", 14, 12, 9, "77777777777777"},
};
// Covers 14 provinces of 20 districts, 280 in all, against 168 under "77".
constexpr char kWidestCode[] = "74";
const char* const kEndings[] = {"во", "но", "вка", "ск", "ки", "цы", "ное", "ово", "ино", "ёвка"};
constexpr double kSyllableSkew = 0.5;

QString Capitalised(QString text) {
    // The check is needed because an empty string has no first character to replace.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

class PlanWriter {
public:
    PlanWriter() : syllables_(kStemSyllables.size(), kSyllableSkew), random_(20260101) {}

    // Returns the new region's number, counted from 0 in order of creation, for use as the parent
    // of later ones. A negative parent makes a top region. Empty bits leave the field out, while
    // empty codes still write "codes=" with nothing after it, as for a province: "region 1
    // parent=0 codes=".
    int AddRegion(int parent, const QString& bits, const QString& codes, const QString& name,
                  const QString& fullName = {}) {
        QString line = QStringLiteral("region %1").arg(count_);
        if (parent >= 0)
            line += QStringLiteral(" parent=%1").arg(parent);
        if (!bits.isEmpty())
            line += QStringLiteral(" bits=") + bits;
        lines_ << line + QStringLiteral(" codes=") + codes;
        lines_ << QStringLiteral("name 0 1049 \"%1\"").arg(name);
        if (!fullName.isEmpty())
            lines_ << QStringLiteral("name 1 1049 \"%1\"").arg(fullName);
        return count_++;
    }
    void AddInterval(const QString& code, int region, int countryCodeLength) {
        intervals_.push_back({code, region, countryCodeLength});
    }
    QString PlaceName() {
        QString name;
        // Each name takes one draw for the length, one or two for the syllables and one for the
        // ending. An extra draw anywhere would change all names after it. Names may repeat;
        // regions are told apart by number.
        const int syllables = 1 + static_cast<int>(random_.Below(2));
        for (int i = 0; i < syllables; ++i)
            name += QString::fromUtf8(kStemSyllables[syllables_.Draw(random_)]);
        name += QString::fromUtf8(kEndings[random_.Below(std::size(kEndings))]);
        return Capitalised(name);
    }
    QString Text() {
        // Countries are added in table order, so codes starting with 375 arrive after those
        // starting with 7 and have to be moved ahead. The comparison is by text, not by numeric
        // value.
        std::sort(intervals_.begin(), intervals_.end(),
                  [](const Interval& a, const Interval& b) { return a.code < b.code; });
        QStringList text = lines_;
        for (const Interval& interval : intervals_)
            text << QStringLiteral("interval %1 %1 %1 %2 %3")
                        .arg(interval.code)
                        .arg(interval.region)
                        .arg(interval.countryCodeLength);
        return text.join(u'\n') + u'\n';
    }
    int Count() const { return count_; }

private:
    struct Interval {
        QString code;
        int region;
        int countryCodeLength;
    };
    ZipfSampler syllables_;
    RandomSource random_;
    QStringList lines_;
    std::vector<Interval> intervals_;
    int count_ = 0;
};

QString TwoDigits(int n) {
    // Pads but does not cut: 7 becomes "07", while 100 would become three digits and lengthen the
    // code.
    return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
}

void AddCountry(PlanWriter& plan, const Country& country) {
    const QString code = QString::fromLatin1(country.code);
    const int countryCodeLength = static_cast<int>(code.size());
    const int id = plan.AddRegion(-1, QStringLiteral("3"), code, QString::fromUtf8(country.name),
                                  QString::fromUtf8(country.fullName));
    for (int p = 0; p < country.provinces; ++p) {
        const int province =
            plan.AddRegion(id, {}, {}, plan.PlaceName() + QStringLiteral(" область"));
        // For the first country, province 3, district 12 and town 5 give area "7403", district
        // "740312" and town "7403125".
        const QString area = code + QChar::fromLatin1(country.areaLeads[p]) + TwoDigits(p);
        for (int d = 0; d < country.districts; ++d) {
            const QString districtCode = area + TwoDigits(d);
            const int district = plan.AddRegion(province, {}, districtCode, plan.PlaceName());
            for (int t = 0; t < country.towns; ++t) {
                const QString townCode = districtCode + QChar(u'0' + t);
                // The town's region is created while the arguments are evaluated, and its number
                // goes straight into the interval.
                plan.AddInterval(townCode, plan.AddRegion(district, {}, townCode, plan.PlaceName()),
                                 countryCodeLength);
            }
        }
    }
}

}  // namespace

NumberingPlan GenerateNumberingPlan() {
    PlanWriter writer;
    for (const Country& country : kCountries)
        AddCountry(writer, country);
    NumberingPlan plan;
    plan.PlanText = writer.Text();
    plan.RegionCount = writer.Count();
    plan.WidestCode = QString::fromLatin1(kWidestCode);
    // Capitalised in the same way as the place names, so that it matches their beginning.
    plan.CommonNamePrefix = Capitalised(QString::fromUtf8(kStemSyllables[0]));
    return plan;
}

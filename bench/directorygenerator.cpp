/*
 * Builds directory rows by drawing from word lists with one seeded random source. Setting up the
 * generator prepares the surname families, the streets derived from them and the samplers that
 * favour low ranks. Then, for each row, a unique phone is drawn first and the name, address and
 * optional parts after it. Phones and rows share the same random stream, so the order of draws is
 * part of the result: moving or adding one changes what follows for the same seed.
 */
#include "bench/directorygenerator.h"

#include <QSet>
#include <stdexcept>

#include "bench/directorywords.h"
#include "bench/randomsource.h"

namespace {

// Shape of the generated directory. The exponents are those of the Zipf-like frequencies.
constexpr std::size_t kSurnameFamilies = 60'000;
// A larger exponent favours the first ranks more. Under Zipf's law rank 2 comes up 2^-2.5, about
// 0.18 times as often as rank 1 for street kinds, but 2^-0.35, about 0.78 times as often for
// flats.
constexpr double kSurnameExponent = 0.85;
constexpr double kFirstNameExponent = 1.1;
constexpr double kTownExponent = 1.4;
constexpr std::size_t kStreetsNamedAfterPersons = 2'500;
constexpr double kStreetExponent = 0.9;
constexpr double kStreetKindExponent = 2.5;
constexpr int kLargestBuilding = 240;
constexpr double kBuildingExponent = 0.8;
constexpr int kLargestFlat = 450;
constexpr double kFlatExponent = 0.35;
constexpr int kLargestInstitutionNumber = 120;
constexpr double kInstitutionNumberExponent = 0.6;

// Several shares apply within a group, not to all rows: quoted company names make up about 0.12 *
// 0.6 = 0.072 of the rows.
constexpr double kOrganisationShare = 0.12;
constexpr double kQuotedCompanyShare = 0.6;
constexpr double kFemaleShare = 0.52;
constexpr double kNoFirstNameShare = 0.02;
constexpr double kNoMiddleNameShare = 0.06;
constexpr double kBuildingPartShare = 0.1;
constexpr double kPersonInFlatShare = 0.7;
constexpr double kOfficeNumberShare = 0.1;
constexpr double kFlatLetterShare = 0.015;

constexpr std::uint32_t kFirstPhone = 2'000'000;
// The highest phone is 2000000 + 7999999 = 9999999, which still has kGeneratedPhoneDigits digits.
constexpr std::uint32_t kPhoneSpace = 8'000'000;

// The male and female forms of one surname.
struct SurnameFamily {
    QString Male;
    QString Female;
};

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

std::vector<QString> Utf8List(std::span<const char* const> texts) {
    std::vector<QString> list;
    list.reserve(texts.size());
    for (const char* text : texts) list.push_back(Utf8(text));
    return list;
}

// Decides both how the female form is built and whether a street can be named after the surname.
bool HasPossessiveEnding(const QString& surname) {
    for (const char16_t* ending : {u"ов", u"ев", u"ёв", u"ин", u"ын"})
        if (surname.endsWith(QStringView(ending))) return true;
    return false;
}

// "Орлов" becomes "Орлова", and "Покровский" loses two letters and becomes "Покровская". Other
// surnames, such as those in "енко" or "ук", serve both sexes unchanged.
QString FemaleSurname(const QString& male) {
    if (HasPossessiveEnding(male)) return male + u'а';
    if (male.endsWith(u"ский") || male.endsWith(u"цкий")) return male.chopped(2) + QStringLiteral("ая");
    return male;
}

// A made-up surname such as "Борашин" or "Кателенко": two syllables, a consonant, an ending.
QString MadeUpSurname(RandomSource& random) {
    // The sampler's size must equal the number of endings, because its draw indexes that array;
    // earlier endings are more frequent.
    static const ZipfSampler endingRank(5, 1.0);
    static const char16_t* const endings[] = {u"ов", u"ин", u"енко", u"ский", u"ук"};
    QString stem = Utf8(kStemSyllables[random.Below(kStemSyllables.size())]);
    stem[0] = stem[0].toUpper();
    stem += Utf8(kStemSyllables[random.Below(kStemSyllables.size())]);
    stem += Utf8(kStemConsonants[random.Below(kStemConsonants.size())]);
    QString ending = QString::fromUtf16(endings[endingRank.Draw(random)]);
    // After ж, ш or ч the ending "ов" turns into "ев": the stem "Бораж" gives "Боражев", not
    // "Боражов". Both count as possessive endings, so the female form still takes "а".
    const bool softened = stem.endsWith(u'ж') || stem.endsWith(u'ш') || stem.endsWith(u'ч');
    if (softened && ending == u"ов") ending = QStringLiteral("ев");
    return stem + ending;
}

// The common surnames by rank, then made-up ones for the long tail.
std::vector<SurnameFamily> SurnameFamilies(RandomSource& random) {
    // Position in this list is the frequency rank used when drawing persons. A repeated surname is
    // dropped but its draws are spent, and the loop counts distinct names, so the word lists must
    // be able to yield kSurnameFamilies of them.
    std::vector<SurnameFamily> families;
    QSet<QString> seen;
    const auto add = [&](const QString& male) {
        if (seen.contains(male)) return;
        seen.insert(male);
        families.push_back({male, FemaleSurname(male)});
    };
    for (const char* male : kCommonSurnames) add(Utf8(male));
    while (families.size() < kSurnameFamilies) add(MadeUpSurname(random));
    return families;
}

// "ул. Садовая" first, then streets named after the most frequent surnames ("пер. Орлова").
std::vector<QString> Streets(const std::vector<SurnameFamily>& families, RandomSource& random) {
    const std::vector<QString> kinds = Utf8List(kStreetKinds);
    const ZipfSampler kindRank(kinds.size(), kStreetKindExponent);
    std::vector<QString> streets;
    // These take the first street kind without a draw, and they come first so that they hold the
    // most frequent ranks.
    for (const char* name : kStreetNames) streets.push_back(kinds.front() + u' ' + Utf8(name));
    for (const SurnameFamily& family : families) {
        // Families are walked from the most frequent on, so the cap keeps the best-known names.
        // Surnames without a possessive ending are skipped and don't count towards it.
        if (streets.size() >= kStreetNames.size() + kStreetsNamedAfterPersons) break;
        // The genitive of a possessive surname is its female form: "Чкалова".
        if (HasPossessiveEnding(family.Male))
            streets.push_back(kinds[kindRank.Draw(random)] + u' ' + family.Female);
    }
    return streets;
}

class DirectoryGenerator {
public:
    explicit DirectoryGenerator(std::uint64_t seed)
        : random_(seed),
          families_(SurnameFamilies(random_)),
          femaleNames_(Utf8List(kFemaleFirstNames)),
          towns_(Utf8List(kTowns)),
          streets_(Streets(families_, random_)),
          companyKinds_(Utf8List(kCompanyKinds)),
          companyNames_(Utf8List(kCompanyNames)),
          institutions_(Utf8List(kNumberedInstitutions)),
          buildingParts_(Utf8List(kBuildingParts)),
          flatLetters_(Utf8List(kFlatLetters)),
          surnameRank_(families_.size(), kSurnameExponent),
          maleNameRank_(kMaleFirstNames.size(), kFirstNameExponent),
          femaleNameRank_(femaleNames_.size(), kFirstNameExponent),
          townRank_(towns_.size(), kTownExponent),
          streetRank_(streets_.size(), kStreetExponent),
          buildingRank_(kLargestBuilding, kBuildingExponent),
          buildingPartRank_(buildingParts_.size(), 1.0),
          flatRank_(kLargestFlat, kFlatExponent),
          institutionNumberRank_(kLargestInstitutionNumber, kInstitutionNumberExponent) {
        // The three lists stay parallel: one index gives a man's name and the patronymics of his
        // son and daughter.
        for (const MaleFirstName& name : kMaleFirstNames) {
            maleNames_.push_back(Utf8(name.Name));
            sonPatronymics_.push_back(Utf8(name.SonPatronymic));
            daughterPatronymics_.push_back(Utf8(name.DaughterPatronymic));
        }
    }

    // Phone is stored as given; the caller must keep it unique. An organisation fills the last
    // name alone, leaving the first and middle names empty.
    DirectoryRow NextRow(std::uint32_t phone) {
        DirectoryRow row;
        row.Phone = phone;
        const bool organisation = random_.Chance(kOrganisationShare);
        if (organisation)
            row.LastName = OrganisationName();
        else
            FillPerson(row);
        row.Town = towns_[townRank_.Draw(random_)];
        row.Street = streets_[streetRank_.Draw(random_)];
        // Draws start at 0, as their use as list indexes shows, so adding 1 gives buildings 1 to
        // 240 and keeps 0 free to mean no number.
        row.Building = static_cast<int>(buildingRank_.Draw(random_)) + 1;
        if (random_.Chance(kBuildingPartShare))
            row.BuildingC = buildingParts_[buildingPartRank_.Draw(random_)];
        // The letter is drawn inside this branch so that it can't appear without an apartment
        // number.
        if (random_.Chance(organisation ? kOfficeNumberShare : kPersonInFlatShare)) {
            row.Flat = static_cast<int>(flatRank_.Draw(random_)) + 1;
            if (random_.Chance(kFlatLetterShare))
                row.FlatC = flatLetters_[random_.Below(flatLetters_.size())];
        }
        return row;
    }

    RandomSource& Random() { return random_; }

private:
    void FillPerson(DirectoryRow& row) {
        const bool female = random_.Chance(kFemaleShare);
        const SurnameFamily& family = families_[surnameRank_.Draw(random_)];
        row.LastName = female ? family.Female : family.Male;
        // Without a first name there is no middle name either, so about 0.02 + 0.98 * 0.06 = 0.079
        // of persons lack a middle name.
        if (random_.Chance(kNoFirstNameShare)) return;
        row.FirstName = female ? femaleNames_[femaleNameRank_.Draw(random_)]
                               : maleNames_[maleNameRank_.Draw(random_)];
        if (random_.Chance(kNoMiddleNameShare)) return;
        // The father's name is drawn separately from the person's own, with the same male-name
        // frequencies.
        const std::size_t father = maleNameRank_.Draw(random_);
        row.MiddleName = female ? daughterPatronymics_[father] : sonPatronymics_[father];
    }

    // "ООО «Восход»" or "Школа № 12".
    QString OrganisationName() {
        if (random_.Chance(kQuotedCompanyShare)) {
            return companyKinds_[random_.Below(companyKinds_.size())] + QStringLiteral(" «") +
                   companyNames_[random_.Below(companyNames_.size())] + u'»';
        }
        const std::size_t number = institutionNumberRank_.Draw(random_) + 1;
        return institutions_[random_.Below(institutions_.size())] + QStringLiteral(" № ") +
               QString::number(number);
    }

    // Members are initialised in declaration order. random_ must come before families_, families_
    // before streets_, and the lists before the samplers that take their sizes.
    RandomSource random_;
    std::vector<SurnameFamily> families_;
    std::vector<QString> maleNames_;
    std::vector<QString> sonPatronymics_;
    std::vector<QString> daughterPatronymics_;
    std::vector<QString> femaleNames_;
    std::vector<QString> towns_;
    std::vector<QString> streets_;
    std::vector<QString> companyKinds_;
    std::vector<QString> companyNames_;
    std::vector<QString> institutions_;
    std::vector<QString> buildingParts_;
    std::vector<QString> flatLetters_;
    ZipfSampler surnameRank_;
    ZipfSampler maleNameRank_;
    ZipfSampler femaleNameRank_;
    ZipfSampler townRank_;
    ZipfSampler streetRank_;
    ZipfSampler buildingRank_;
    ZipfSampler buildingPartRank_;
    ZipfSampler flatRank_;
    ZipfSampler institutionNumberRank_;
};

// Distinct numbers spread over the whole space, in no order.
class UniquePhoneSource {
public:
    // Draws again while the number is taken; offset 1234567 gives phone 3234567. With at most half
    // the space handed out, a try succeeds at least half the time, so two tries or fewer are
    // needed on average.
    std::uint32_t Next(RandomSource& random) {
        for (;;) {
            const auto offset = static_cast<std::uint32_t>(random.Below(kPhoneSpace));
            if (used_[offset]) continue;
            used_[offset] = true;
            return kFirstPhone + offset;
        }
    }

private:
    // One flag per possible phone, indexed by its offset from kFirstPhone and false at the start.
    std::vector<bool> used_ = std::vector<bool>(kPhoneSpace);
};

}  // namespace

std::vector<DirectoryRow> GenerateDirectoryRows(std::size_t count, std::uint64_t seed) {
    // Checked before any work; the limit is also what keeps the retries in UniquePhoneSource few.
    if (count > kMaxGeneratedRows)
        throw std::invalid_argument("the generator hands out at most 4000000 phone numbers");
    // Setup does not depend on `count`, so with the same seed a smaller set is the beginning of a
    // larger one.
    DirectoryGenerator generator(seed);
    UniquePhoneSource phones;
    std::vector<DirectoryRow> rows;
    rows.reserve(count);
    while (rows.size() < count) rows.push_back(generator.NextRow(phones.Next(generator.Random())));
    return rows;
}

// The search against a plain evaluation of the same conditions over every record: on generated
// files of several shapes, random queries of every kind must give exactly the records the
// conditions select, in the stored order the query's class walks.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <unordered_map>

#include "engine/datafile/datafile.h"
#include "engine/search/filesearch.h"
#include "engine/platform/textcase.h"
#include "engine/search/queryclass.h"
#include "engine/search/searchresults.h"
#include "engine/records/wildcard.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/tempfolder.h"

namespace {

// Parts a record stores as an index into that part's texts. Phone, building and flat are stored as
// plain numbers, so Evaluate compares those separately.
constexpr int kTextParts[] = {rpLastName, rpFirstName, rpMiddleName, rpTown,
                              rpStreet,   rpBuildingC, rpFlatC};

// Initialised by position in kShapes, so a new field belongs at the end with a default, as
// codePage has. digits is the phone length: numbers are drawn below 10 to that power.
struct Shape {
    const char* name;
    int count;
    int digits;
    bool listMode;
    int distinctPhones;   // 0: every entry its own number
    int noPhonePercent;
    bool names;
    bool address;
    int vocabulary;       // words per text part
    int largestNumber;    // buildings and apartments
    int queries;
    // The file's: UTF-16, or an 8-bit code page whose texts the loaded file keeps as bytes.
    std::uint16_t codePage = 1200;
    friend void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }
};

// The shapes differ where the search can branch: absent fields, shared or missing phones, short
// numbers, buildings above 32767, direct mode and an 8-bit code page. Large runs only 30 queries
// because every one is checked against each of its nearly 200000 records.
const Shape kShapes[] = {
    {"Tiny", 10, 6, true, 0, 10, true, true, 6, 40, 300},
    {"SharedNumbersAndNoNumbers", 3000, 5, true, 400, 15, true, true, 40, 60, 400},
    {"ShortNumbersEveryQueryByPhone", 600, 3, true, 300, 5, true, true, 20, 30, 300},
    {"NoNamesNoTowns", 2000, 6, true, 0, 0, false, true, 30, 50, 300},
    {"NoAddress", 2000, 6, true, 0, 5, true, false, 30, 50, 300},
    {"LargeNumbersOfBuildings", 5000, 6, true, 0, 5, true, true, 50, 70000, 300},
    {"Large", 200000, 7, false, 0, 0, true, true, 400, 300, 30},
    {"SingleByteCodePage", 3000, 5, true, 400, 15, true, true, 40, 60, 400, 1251},
};

// One engine serves entries, queries and letter case alike, so a fixed seed repeats a whole run.
// Adding, removing or reordering a single draw changes everything generated after it.
class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    // Gives 0 to n - 1, so n must be at least 1.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // Draws a value even for 0 or 100, where the answer is already certain: 0 never holds and 100
    // always does.
    bool Percent(int p) { return Below(100) < p; }
    // Low values far more often than high ones, as names are in a directory.
    int Skewed(int n) {
        // Cubing u pushes the draws towards 0: with n = 40, u = 0.5 gives 40 * 0.125 = 5, so about
        // half of the draws land on 0 to 4. The min keeps a product rounded up to n inside the
        // range.
        const double u = std::uniform_real_distribution<double>(0, 1)(random_);
        return std::min(n - 1, static_cast<int>(n * u * u * u));
    }

    // Word `index` of a fixed, endless vocabulary.
    QString Word(int index) {
        // The cache only saves work. A word depends on its index alone, so the order in which
        // words are first asked for does not matter. Two indices may still yield the same word.
        auto known = words_.find(index);
        if (known != words_.end()) return known->second;
        static const char16_t* syllables[] = {u"ка", u"ло", u"ми", u"ов", u"ев", u"ин", u"ра",
                                              u"то", u"ён", u"ша", u"ив", u"пе"};
        // A separate engine seeded from the index leaves random_ untouched, so asking for a word
        // never shifts the sequence of the other draws.
        std::mt19937 wordRandom(static_cast<unsigned>(index) * 7919u + 13u);
        QString word;
        const int length = 1 + static_cast<int>(wordRandom() % 4);
        for (int i = 0; i < length; ++i) word += QString::fromUtf16(syllables[wordRandom() % 12]);
        if (wordRandom() % 3 == 0) word += u"ов";
        // At least one syllable has been added by now, so there is a first letter to raise.
        word[0] = word[0].toUpper();
        return words_.emplace(index, word).first->second;
    }

    // Draws once per character. Since conditions match in any case, a word changed this way must
    // still select the same records.
    QString RandomCase(const QString& text) {
        QString result = text;
        for (QChar& c : result) c = Percent(50) ? c.toUpper() : c.toLower();
        return result;
    }

    // For distributions over other types than Below offers. Their draws advance the same sequence.
    std::mt19937& Engine() { return random_; }

private:
    std::mt19937 random_;
    std::unordered_map<int, QString> words_;
};

std::vector<TPhoneItem> GenerateEntries(const Shape& shape, Generator& g) {
    // Becomes 10 to the power of digits: 3 digits give 1000, hence phones 1 to 999. Zero stays out
    // of the draw because it stands for an entry without a phone.
    std::uint32_t highest = 1;
    for (int i = 0; i < shape.digits; ++i) highest *= 10;
    std::vector<std::uint32_t> numbers;
    // Sets the size of the pool, not the number of different values: the draws are independent, so
    // a number can come up twice.
    const int distinct = shape.distinctPhones ? shape.distinctPhones : shape.count;
    std::uniform_int_distribution<std::uint32_t> anyNumber(1, highest - 1);
    while (static_cast<int>(numbers.size()) < distinct) numbers.push_back(anyNumber(g.Engine()));
    // Direct mode gives each number to one entry in ascending order, so repeats are dropped here.
    // The file then has as many entries as numbers remain, which can be fewer than shape.count.
    if (!shape.listMode) {
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    }
    // The offsets lie 1000 apart and the largest vocabulary has 400 words, so each part draws from
    // its own stretch of indices. An absent part returns before any draw is made.
    const auto text = [&](bool present, int offset, int emptyPercent) {
        if (!present || g.Percent(emptyPercent)) return QString();
        return g.Word(offset + g.Skewed(shape.vocabulary));
    };
    // Zero means no number. Four in five of the others are skewed towards 1 and stay within 200,
    // so that many entries share a building; the rest spread evenly up to largestNumber, which in
    // LargeNumbersOfBuildings passes 32767.
    const auto number = [&](bool present) {
        if (!present || g.Percent(10)) return 0;
        return g.Percent(80) ? 1 + g.Skewed(std::min(shape.largestNumber, 200))
                             : 1 + g.Below(shape.largestNumber);
    };
    // List mode draws each entry's number from the pool (or none); direct mode takes each once.
    const std::size_t count = shape.listMode ? static_cast<std::size_t>(shape.count) : numbers.size();
    std::vector<TPhoneItem> entries;
    for (std::size_t i = 0; i < count; ++i) {
        TPhoneItem e;
        if (!shape.listMode)
            e.Phone = numbers[i];
        else if (!g.Percent(shape.noPhonePercent))
            e.Phone = numbers[g.Below(static_cast<int>(numbers.size()))];
        e.LastName = text(shape.names, 0, 5);
        e.FirstName = text(shape.names, 1000, 20);
        e.MiddleName = text(shape.names, 2000, 40);
        e.Town = text(shape.address, 3000, 10);
        e.Street = text(shape.address, 4000, 10);
        e.Building = number(shape.address);
        // The 20 percent is decided in the argument, so the empty rate passed on is 0: about one
        // entry in five has such a text. FlatC works the same way with 10 percent.
        e.BuildingC = text(shape.address && g.Percent(20), 5000, 0);
        e.Flat = number(shape.address);
        e.FlatC = text(shape.address && g.Percent(10), 6000, 0);
        entries.push_back(e);
    }
    return entries;
}

// A file read once in full: the stored values of every record and the texts of every
// dictionary, so that each query is evaluated without the search's machinery.
struct FileModel {
    explicit FileModel(TDataFile& file) {
        // Records are read between Open and Close.
        file.EnsureLoaded();
        file.Open();
        raw.resize(file.RecordCount());
        for (int r = 0; r < file.RecordCount(); ++r) file.ReadRawRecord(r, raw[r]);
        // The vectors are indexed by the stored order's own number, so orders[0] stays unused. An
        // order whose fields the file lacks is left empty.
        for (int order = 1; order <= 2; ++order) {
            if (!(order == soNameIndex ? file.HasNameFields() : file.HasAddressFields())) continue;
            orders[order].resize(file.RecordCount());
            for (int p = 0; p < file.RecordCount(); ++p)
                orders[order][p] = file.RecordAt(p, static_cast<TStoredOrder>(order));
        }
        file.Close();
        for (int part : kTextParts) {
            const auto* dictionary = file.Dictionary(static_cast<TRecordPart>(part));
            // Slot 0 is the empty text and dictionary entry i lands at i + 1, which lets a raw
            // value serve directly as an index: 0 is no text, 1 the first entry. A part without a
            // dictionary has slot 0 only.
            texts[part].push_back(QString());
            for (int i = 0; dictionary && i < dictionary->Count(); ++i)
                texts[part].push_back(dictionary->Strings(i));
        }
    }
    std::vector<TRawRecord> raw;
    std::array<std::vector<int>, 3> orders;
    std::array<std::vector<QString>, kRecordPartCount> texts;
};

bool TextFits(const QString& value, const QString& condition) {
    // Comes before the wildcard test so that even a lone star rejects a record without this text.
    if (value.isEmpty()) return false;
    if (HasWildcards(condition)) return MatchWildcard(value, condition, false);
    return WideUpperCase(value) == WideUpperCase(condition);
}

bool PhoneFits(std::uint32_t phone, const QString& typed, int digits) {
    QString pattern = typed.left(digits);
    while (!pattern.isEmpty() && !pattern.back().isDigit()) pattern.chop(1);
    const QString number = QString::number(phone).rightJustified(digits, u'0');
    // A record without a phone fits no phone condition, and a number longer than the file's phone
    // length fits none either.
    if (phone == 0 || number.size() != digits) return false;
    for (int i = 0; i < pattern.size(); ++i)
        if (pattern[i] >= u'0' && pattern[i] <= u'9' && pattern[i] != number[i]) return false;
    return true;
}

// The records the conditions select, in the order of the stored order the query's class walks.
std::vector<std::uint32_t> Evaluate(TDataFile& file, const FileModel& model, TQuery query,
                                    const QString& regionName) {
    // The query was passed by value, so clearing the town below leaves the caller's query as it
    // was.
    TPhoneRecord& c = query.Conditions;
    std::array<QString, kRecordPartCount> condition;
    for (int part = 0; part < kRecordPartCount; ++part)
        condition[part] = GetPartValue(c, TRecordPart(part)).toString();
    // The region's own town is no condition. It is cleared in the record too, because
    // ClassifyQuery reads c later and would otherwise choose the class by a condition that no
    // longer applies.
    if (WideUpperCase(condition[rpTown]) == WideUpperCase(regionName)) {
        condition[rpTown].clear();
        SetPartText(c, rpTown, "");
    }
    // Must follow the town rule: a file without towns still answers a query for its region's town,
    // while any other condition on a missing part selects nothing.
    for (int part = 0; part < kRecordPartCount; ++part)
        if (!condition[part].isEmpty() && !file.HasField(TRecordPart(part))) return {};
    // Which stored values of each text part fit, text by text.
    std::array<std::vector<bool>, kRecordPartCount> textFits;
    // Each distinct text is judged once per query, so checking a record is a lookup by its raw
    // value. The results must keep the order of model.texts.
    for (int part : kTextParts)
        for (const QString& text : model.texts[part])
            textFits[part].push_back(condition[part].isEmpty() || TextFits(text, condition[part]));
    const auto fits = [&](const TRawRecord& raw) {
        // A RangeFrom of 0 means no range. Both ends belong to the range, and a record without a
        // phone falls below any positive start.
        if (query.RangeFrom != 0 && (raw[rpPhone] < std::uint32_t(query.RangeFrom) ||
                                     raw[rpPhone] > std::uint32_t(query.RangeTo)))
            return false;
        if (!condition[rpPhone].isEmpty() &&
            !PhoneFits(raw[rpPhone], condition[rpPhone], file.PhoneLength()))
            return false;
        for (int part : kTextParts)
            if (!textFits[part][raw[part]]) return false;
        for (int part : {rpBuilding, rpFlat}) {
            if (condition[part].isEmpty()) continue;
            // A positive number must match exactly. Anything else, such as "12а", accepts every
            // stored number up to 32767, 0 included: building 300 passes, building 40000 does not.
            const int n = GetPartInt(c, TRecordPart(part));
            if (n > 0 ? raw[part] != std::uint32_t(n) : raw[part] > 32767) return false;
        }
        return true;
    };
    // The numeric value of qcNames or qcAddress also picks the vector in model.orders, so those
    // values must agree with the stored orders' numbers.
    const TQueryClass queryClass = ClassifyQuery(file.PhoneLength(), c);
    const bool indexed = queryClass == qcNames || queryClass == qcAddress;
    std::vector<std::uint32_t> hits;
    for (int p = 0; p < file.RecordCount(); ++p) {
        // For an indexed class p is a position in that order and r the record found there; other
        // classes walk the records as stored. The order of hits is part of the expected result.
        const int r = indexed ? model.orders[queryClass][p] : p;
        if (fits(model.raw[r])) hits.push_back(static_cast<std::uint32_t>(r));
    }
    return hits;
}

// Conditions come from values of existing entries, so that many queries find something. The
// generator, entries and shape are held by reference and must outlive the maker.
class QueryMaker {
public:
    QueryMaker(Generator& g, const std::vector<TPhoneItem>& entries, const Shape& shape,
               const QString& regionName)
        : g_(g), entries_(entries), shape_(shape), regionName_(regionName) {}

    TQuery Make() {
        TQuery query;
        ClearRecord(query.Conditions);
        // None to three conditions. One part can be drawn twice, in which case the later text is
        // set over the earlier. Each condition comes from its own random entry, so a combination
        // may well select nothing.
        const int conditions = g_.Below(4);
        for (int i = 0; i < conditions; ++i) {
            const auto part = static_cast<TRecordPart>(g_.Below(kRecordPartCount));
            SetPartText(query.Conditions, part, ConditionFor(part));
        }
        if (g_.Percent(20)) {
            // Starts at an entry's phone or up to 2 above it, so both a hit and a near miss at the
            // lower end occur. With 5 digits the end lies up to 100000 / 20 - 1 = 4999 above the
            // start, or is left open in one case of five.
            query.RangeFrom = static_cast<std::int32_t>(AnyEntry().Phone + g_.Below(3));
            query.RangeTo = g_.Percent(20) ? kNoRangeEnd
                                           : query.RangeFrom + g_.Below(std::max(2, Highest() / 20));
        }
        return query;
    }

private:
    const TPhoneItem& AnyEntry() { return entries_[g_.Below(static_cast<int>(entries_.size()))]; }
    int Highest() const {
        int highest = 1;
        for (int i = 0; i < shape_.digits; ++i) highest *= 10;
        return highest;
    }

    QString ConditionFor(TRecordPart part) {
        const TPhoneItem& e = AnyEntry();
        switch (part) {
            case rpPhone: return PhoneCondition(e.Phone);
            case rpBuilding: return NumberCondition(e.Building);
            case rpFlat: return NumberCondition(e.Flat);
            case rpTown:
                // Often asks for the region's town in mixed case, so that the rule dropping that
                // condition is exercised along with real town conditions.
                if (g_.Percent(30)) return g_.RandomCase(regionName_);
                return TextCondition(e.Town);
            case rpLastName: return TextCondition(e.LastName);
            case rpFirstName: return TextCondition(e.FirstName);
            case rpMiddleName: return TextCondition(e.MiddleName);
            case rpStreet: return TextCondition(e.Street);
            case rpBuildingC: return TextCondition(e.BuildingC);
            case rpFlatC: return TextCondition(e.FlatC);
        }
        return {};
    }

    QString TextCondition(const QString& value) {
        // An empty value is replaced by a word, since the masking below needs at least one
        // character to overwrite.
        const QString word = value.isEmpty() ? g_.Word(g_.Below(100)) : value;
        // Five of the eight cases use wildcards, one takes a word the file may not contain, and
        // the remaining two ask for the whole word in mixed case.
        switch (g_.Below(8)) {
            case 0: return word.left(1 + g_.Below(3)) + u'*';
            case 1: return u'*' + word.right(2);
            case 2: return QStringLiteral("*");
            case 3: {
                QString masked = word;
                masked[g_.Below(static_cast<int>(masked.size()))] = u'?';
                return masked;
            }
            case 4: return word.left(1) + u'*' + word.right(1);
            case 5: return g_.Word(g_.Below(5000));
            default: return g_.RandomCase(word);
        }
    }

    QString NumberCondition(int value) {
        // Covers a text that is no plain number, a random number, zero, and in two cases of five
        // the entry's own number, which may itself be 0.
        switch (g_.Below(5)) {
            case 0: return QStringLiteral("12а");
            case 1: return QString::number(1 + g_.Below(shape_.largestNumber));
            case 2: return QStringLiteral("0");
            default: return QString::number(value);
        }
    }

    QString PhoneCondition(std::uint32_t phone) {
        QString typed = QString::number(phone).rightJustified(shape_.digits, u'0');
        // Keeps 1 to digits + 1 characters. The top length exceeds the text and returns it whole,
        // so with 5 digits the full number comes up in two cases of six.
        typed = typed.left(1 + g_.Below(shape_.digits + 1));
        // Up to two question marks, possibly on the same place. The one appended next can make the
        // text longer than the phone length, which tests the cutting.
        for (int wildcards = g_.Below(3); wildcards > 0; --wildcards)
            typed[g_.Below(static_cast<int>(typed.size()))] = u'?';
        if (g_.Percent(10)) typed += u'?';
        if (g_.Percent(5)) typed = QStringLiteral("??");
        return typed;
    }

    Generator& g_;
    const std::vector<TPhoneItem>& entries_;
    const Shape& shape_;
    QString regionName_;
};

// The records the search finds for the query, in its order.
std::vector<std::uint32_t> Found(TDataFile& file, const TQuery& query, const QString& regionName) {
    // A new result object per search, so hits of earlier queries cannot mix in.
    const IPtr<TSearchResults> results = MakeCounted(new TSearchResults);
    results->AddDataFile(IPtr<IDataFile>(&file));
    SearchDataFile(file, query, IPtr<ISearchResults>(results.get()), regionName);
    std::vector<std::uint32_t> found;
    for (int i = 0; i < results->Count(); ++i) found.push_back(static_cast<std::uint32_t>(results->HitRecordIndex(i)));
    return found;
}

TQuery QueryOf(std::initializer_list<std::pair<TRecordPart, QString>> conditions) {
    TQuery query;
    ClearRecord(query.Conditions);
    for (const auto& [part, text] : conditions) SetPartText(query.Conditions, part, text);
    return query;
}

// A shape's generated entries, written to a file in a temporary folder and read into a model.
struct GeneratedFile {
    GeneratedFile(const Shape& shape, Generator& g)
        : entries(GenerateEntries(shape, g)),
          path(Written(folder.File("generated.dat"), shape, entries)),
          file(TDataFile::CreateDataFile(path)),
          model(*file) {}

    static QString Written(const QString& path, const Shape& shape, const std::vector<TPhoneItem>& entries) {
        WriteDirectory(path, entries,
                       {.digits = static_cast<std::uint8_t>(shape.digits), .codePage = shape.codePage,
                        .listMode = shape.listMode});
        return path;
    }

    // The declaration order matters: members are initialised in it, so entries and folder exist
    // before path writes the file, and the file exists before model reads it. Destruction runs
    // backwards and lets go of the file before the folder.
    const std::vector<TPhoneItem> entries;
    const TempFolder folder;
    const QString path;
    const IPtr<TDataFile> file;
    const FileModel model;
};

// Entries whose addresses make the queries of the first searches.
constexpr int kFirstSearches = 8;

class FileSearchCrossCheck : public testing::TestWithParam<Shape> {};

TEST_P(FileSearchCrossCheck, SearchSelectsExactlyWhatTheConditionsSelect) {
    const Shape& shape = GetParam();
    // The fixed seed makes a failing query come back on the next run. Shapes with equal counts
    // start from the same seed.
    Generator g(20261221u + static_cast<unsigned>(shape.count));
    const GeneratedFile generated(shape, g);
    // Word 3000 is index 0 of the town vocabulary, the one Skewed favours most, so dropping the
    // town condition affects many records. Without addresses any name will do.
    const QString regionName = shape.address ? g.Word(3000) : QStringLiteral("Тверь");
    QueryMaker maker(g, generated.entries, shape, regionName);
    for (int q = 0; q < shape.queries; ++q) {
        const TQuery query = maker.Make();
        // Compares the order as well as the set of records, and stops at the first query that
        // differs.
        ASSERT_EQ(Found(*generated.file, query, regionName), Evaluate(*generated.file, generated.model, query, regionName))
            << QueryToText(query).toStdString() << "(region " << regionName.toStdString() << ")";
    }
}

// The first search on a file just opened finds the blocks of a street without the towns' starts,
// later ones with them: both select what the conditions select, on a file opened anew for each
// query of a street, a street with a building and the region's own town with a street.
TEST_P(FileSearchCrossCheck, FirstAndLaterSearchesOfAStreetSelectWhatTheConditionsSelect) {
    const Shape& shape = GetParam();
    if (!shape.address) GTEST_SKIP() << "no addresses";
    Generator g(20261231u + static_cast<unsigned>(shape.count));
    const GeneratedFile generated(shape, g);
    const QString regionName = g.Word(3000);
    for (int q = 0; q < kFirstSearches; ++q) {
        const TPhoneItem& e = generated.entries[static_cast<std::size_t>(g.Below(static_cast<int>(generated.entries.size())))];
        for (const TQuery& query : {QueryOf({{rpStreet, e.Street}}),
                                    QueryOf({{rpStreet, e.Street}, {rpBuilding, QString::number(e.Building)}}),
                                    QueryOf({{rpTown, regionName}, {rpStreet, e.Street}})}) {
            // A new object for every query, so that its first search meets a file nothing has
            // loaded yet. Evaluate is given generated.file instead, since using this one could
            // load it beforehand.
            const IPtr<TDataFile> file = TDataFile::CreateDataFile(generated.path);
            const std::vector<std::uint32_t> expected = Evaluate(*generated.file, generated.model, query, regionName);
            // Both rounds use the same file object; only the first finds it untouched.
            for (const char* search : {"first", "repeated"})
                ASSERT_EQ(Found(*file, query, regionName), expected)
                    << search << " search " << QueryToText(query).toStdString();
        }
    }
}

// The shape names become parts of test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Shapes, FileSearchCrossCheck, testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

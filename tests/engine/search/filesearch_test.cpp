// The search of one directory file over a small fixture: each query with the phones of its hits
// in hit order. The fixture's numbers are unique, so a phone names its record.

#include <gtest/gtest.h>

#include <algorithm>
#include <QtEndian>
#include <memory>

#include "engine/datafile/datafile.h"
#include "engine/core/errors.h"
#include "engine/search/filesearch.h"
#include "engine/search/searchresults.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/tempfolder.h"

namespace {

using Phones = std::vector<std::uint32_t>;

// Both ends are included; a start above the end gives an empty list.
Phones Span(std::uint32_t from, std::uint32_t to) {
    Phones phones;
    for (std::uint32_t p = from; p <= to; ++p) phones.push_back(p);
    return phones;
}

// Keeps the order of the parts and any repeats, because the expected lists are compared in hit
// order.
Phones Join(std::initializer_list<Phones> parts) {
    Phones all;
    for (const Phones& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// 41 Ивановы in Тверь, Ленина: buildings 1 .. 40 (phones 121001 .. 121005, then 300006 ..
// 300040 by building) and one with building 40000 (300041); and a few others.
std::vector<TPhoneItem> TownEntries() {
    std::vector<TPhoneItem> entries;
    for (int building = 1; building <= 40; ++building) {
        // The jump in numbers lets a phone prefix split the family: building 5 has 121005 and
        // building 6 has 300006, so "12" with the last name selects just the first five.
        const std::uint32_t phone = building <= 5 ? 121000 + building : 300000 + building;
        entries.push_back({phone, "Иванов", "Иван", "", "Тверь", "Ленина", building, "", 0, ""});
    }
    // Building 40000 lies above 32767, the limit for a building condition that is not a number. It
    // separates such a condition from an exact one.
    entries.push_back({300041, "Иванов", "Иван", "", "Тверь", "Ленина", 40000, "", 0, ""});
    // Each entry serves particular cases: phones close to 1234 and 12345, one entry without a
    // phone, one without a town, one without a name. None has a flat or flat letter, which
    // AbsentPartGivesNothing relies on. Together with the 41 above they make 54 records, so a new
    // entry also changes several expected lists.
    const std::vector<TPhoneItem> others{
        {123400, "Петров", "Иван", "", "Тверь", "Ленина", 12, "", 0, ""},
        {123455, "Сидоров", "Пётр", "", "Тверь", "Ленина", 12, "а", 0, ""},
        {123499, "Кузнецов", "Олег", "", "Тверь", "Мира", 5, "", 0, ""},
        {123500, "Иванова", "Анна", "", "Тверь", "Мира", 7, "", 0, ""},
        {120456, "Ковалёв", "Сергей", "", "Тверь", "Мира", 9, "", 0, ""},
        {129456, "Лебедев", "Андрей", "", "Тверь", "Мира", 11, "", 0, ""},
        {123450, "Орлов", "Павел", "", "Тверь", "Садовая", 1, "", 0, ""},
        {123459, "Орлов", "Павел", "", "Тверь", "Садовая", 2, "", 0, ""},
        {555555, "Овсов", "Илья", "", "Тверь", "Садовая", 3, "", 0, ""},
        {0, "Ли", "", "", "Тверь", "Садовая", 4, "", 0, ""},
        {777777, "ООО Ромашка", "", "", "", "Мира", 1, "", 0, ""},
        {888888, "", "", "", "Тверь", "Мира", 13, "", 0, ""},
        {990000, "Смирнов", "Иван", "", "Москва", "Арбат", 1, "", 0, ""},
    };
    entries.insert(entries.end(), others.begin(), others.end());
    return entries;
}

// Streets and buildings only: no names, no towns.
std::vector<TPhoneItem> BareEntries() {
    return {{100001, "", "", "", "", "Мира", 1, "", 0, ""},
            {100002, "", "", "", "", "Мира", 2, "", 0, ""},
            {100003, "", "", "", "", "Садовая", 1, "", 0, ""}};
}

// Ascending phones are also ascending buildings here, 1 to 40 and then 40000, which is the order
// the name searches are expected to give. Defined before kSearchCases because that table copies it
// during start-up, and initialisation follows the order of definition.
const Phones kIvanovs = Join({Span(121001, 121005), Span(300006, 300041)});

// The phones of the fixture from `lowest` upwards.
Phones AllPhonesAscending(std::uint32_t lowest = 0) {
    // With lowest 0 the entry without a phone comes first, as 0. With 1 it drops out, which is
    // what a phone range does to it.
    Phones all;
    for (const TPhoneItem& e : TownEntries())
        if (e.Phone >= lowest) all.push_back(e.Phone);
    std::sort(all.begin(), all.end());
    return all;
}

// One query with the file it runs on. A rangeFrom of 0 stands for no range, and an empty
// regionName leaves a town condition in force.
struct SearchCase {
    const char* name;
    bool bare;  // the file without names and towns
    std::vector<std::pair<TRecordPart, QString>> conditions;
    std::int32_t rangeFrom;
    std::int32_t rangeTo;
    QString regionName;
    // In hit order, not sorted: the order shows which stored order the search walked.
    Phones expected;
    friend void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }
};

// The two files are written once for the suite and only read afterwards. Every case opens its own
// file object, so nothing loaded by one search reaches another case.
class FileSearchTest : public testing::TestWithParam<SearchCase> {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TempFolder>();
        WriteDirectory(folder_->File("town.dat"), TownEntries(), {.digits = 6, .codePage = 1200});
        WriteDirectory(folder_->File("bare.dat"), BareEntries(), {.digits = 6, .codePage = 1200});
    }
    // Gives up the folder when the suite ends instead of leaving it to the destruction of statics
    // at program exit.
    static void TearDownTestSuite() { folder_.reset(); }

    // Runs the query and turns each hit into its phone by reading the record back through the
    // results, so fetching records is tested along with finding them.
    static Phones Search(const SearchCase& c) {
        const IPtr<TDataFile> file =
            TDataFile::CreateDataFile(folder_->File(c.bare ? "bare.dat" : "town.dat"));
        const IPtr<TSearchResults> results = MakeCounted(new TSearchResults);
        // Results refer to a hit by file and record, so the file is registered before the search
        // adds hits for it.
        results->AddDataFile(IPtr<IDataFile>(file.get()));
        TQuery query;
        ClearRecord(query.Conditions);
        // Set after ClearRecord, so that parts a case does not name are certain to be empty.
        for (const auto& [part, text] : c.conditions) SetPartText(query.Conditions, part, text);
        query.RangeFrom = c.rangeFrom;
        query.RangeTo = c.rangeTo;
        SearchDataFile(*file, query, IPtr<ISearchResults>(results.get()), c.regionName);
        Phones phones;
        for (int i = 0; i < results->Count(); ++i) {
            TPhoneRecord rec;
            results->GetRecord(i, rec);
            phones.push_back(static_cast<std::uint32_t>(GetPartInt(rec, rpPhone)));
        }
        return phones;
    }

    static std::unique_ptr<TempFolder> folder_;
};

std::unique_ptr<TempFolder> FileSearchTest::folder_;

TEST_P(FileSearchTest, FindsTheRecordsOfTheConditionsInTheOrderSearched) {
    EXPECT_EQ(Search(GetParam()), GetParam().expected);
}

// Phones are padded or cut to 6 digits: "1234009" is searched as "123400", and "12345?" as the
// prefix "12345". "12а" as a building stops at 32767 and so leaves out 300041, while "40000" finds
// it. Building "12" on the street also finds 123455, whose building has a letter, because the
// letter is a part of its own. The star on last names gives every entry but 888888, which has no
// name, and includes the one without a phone as 0.
const SearchCase kSearchCases[] = {
    {"NoConditionGivesEveryRecordInRecordOrder", false, {}, 0, kNoRangeEnd, "",
     AllPhonesAscending()},
    {"RangeIncludesBothEnds", false, {}, 123450, 123499, "", {123450, 123455, 123459, 123499}},
    {"RangeWithoutRecords", false, {}, 123456, 123458, "", {}},
    {"RangeUpToTheLargestNumber", false, {}, 1, kNoRangeEnd, "",
     AllPhonesAscending(1)},
    {"RangeWithLastNameInNameOrder", false, {{rpLastName, "Орлов"}}, 123451, kNoRangeEnd, "",
     {123459}},
    {"PhonePrefixUsesThePhoneOrder", false, {{rpPhone, "1234"}}, 0, kNoRangeEnd, "",
     {123400, 123450, 123455, 123459, 123499}},
    {"ShortPhonePrefixWithLastNameUsesTheNameIndex", false,
     {{rpPhone, "12"}, {rpLastName, "Иванов"}}, 0, kNoRangeEnd, "", Span(121001, 121005)},
    {"WildcardInsideThePhone", false, {{rpPhone, "12?456"}}, 0, kNoRangeEnd, "",
     {120456, 129456}},
    {"TrailingWildcardIsCut", false, {{rpPhone, "12345?"}}, 0, kNoRangeEnd, "",
     {123450, 123455, 123459}},
    {"TypedPhoneLongerThanTheNumbersIsCut", false, {{rpPhone, "1234009"}}, 0, kNoRangeEnd, "",
     {123400}},
    {"ManyWildcardsInThePhone", false, {{rpPhone, "?????5"}}, 0, kNoRangeEnd, "",
     {121005, 123455, 300015, 300025, 300035, 555555}},
    {"PhonePrefixWithAWindowAbove32", false, {{rpPhone, "3000"}}, 0, kNoRangeEnd, "",
     Span(300006, 300041)},
    {"PhoneWithRangeMeetsBoth", false, {{rpPhone, "1234"}}, 123451, 123460, "",
     {123455, 123459}},
    {"TownOfTheRegionIsNoCondition", false, {{rpTown, "ТВЕРЬ"}}, 0, kNoRangeEnd, "Тверь",
     AllPhonesAscending()},
    {"TownRuleLeavesTheOtherConditions", false, {{rpTown, "тверь"}, {rpLastName, "смирнов"}}, 0,
     kNoRangeEnd, "Тверь", {990000}},
    {"OtherTownIsACondition", false, {{rpTown, "тверь"}, {rpLastName, "смирнов"}}, 0,
     kNoRangeEnd, "Москва", {}},
    {"AbsentPartGivesNothing", false, {{rpFlatC, "б"}}, 0, kNoRangeEnd, "", {}},
    {"ExactLastNameInAnyCase", false, {{rpLastName, "иВАНОВ"}}, 0, kNoRangeEnd, "", kIvanovs},
    {"LastNamePrefix", false, {{rpLastName, "иван*"}}, 0, kNoRangeEnd, "",
     Join({kIvanovs, {123500}})},
    {"SuffixWithSeveralRangesOfValues", false, {{rpLastName, "*ОВ"}}, 0, kNoRangeEnd, "",
     Join({kIvanovs, {123499, 555555, 123450, 123459, 123400, 123455, 990000}})},
    {"StarMatchesEveryNonEmptyName", false, {{rpLastName, "*"}}, 0, kNoRangeEnd, "",
     Join({kIvanovs, {123500, 120456, 123499, 129456, 0, 555555, 777777, 123450, 123459, 123400,
                      123455, 990000}})},
    {"LastAndFirstName", false, {{rpLastName, "Орлов"}, {rpFirstName, "павел"}}, 0, kNoRangeEnd,
     "", {123450, 123459}},
    {"FirstNameAloneUsesTheNameIndex", false, {{rpFirstName, "иван"}}, 0, kNoRangeEnd, "",
     Join({kIvanovs, {123400, 990000}})},
    {"BuildingNumberInAWindowAbove32", false, {{rpLastName, "Иванов"}, {rpBuilding, "12"}}, 0,
     kNoRangeEnd, "", {300012}},
    {"BuildingThatIsNoNumberStopsAt32767", false, {{rpLastName, "Иванов"}, {rpBuilding, "12а"}},
     0, kNoRangeEnd, "", Join({Span(121001, 121005), Span(300006, 300040)})},
    {"BuildingAbove32767ByItsNumber", false, {{rpLastName, "Иванов"}, {rpBuilding, "40000"}}, 0,
     kNoRangeEnd, "", {300041}},
    {"BuildingThatIsNoNumberInASmallWindow", false,
     {{rpLastName, "Кузнецов"}, {rpBuilding, "корп. 2"}}, 0, kNoRangeEnd, "", {123499}},
    {"StreetAndBuildingUseTheAddressIndex", false, {{rpStreet, "ленина"}, {rpBuilding, "12"}}, 0,
     kNoRangeEnd, "", {300012, 123400, 123455}},
    {"UnknownNameGivesNothing", false, {{rpLastName, "Сидоренко"}}, 0, kNoRangeEnd, "", {}},
    {"BareFileAnswersWithoutTheTownOfItsRegion", true, {{rpTown, "Тверь"}}, 0, kNoRangeEnd,
     "Тверь", {100001, 100002, 100003}},
    {"BareFileHasNoTown", true, {{rpTown, "Тверь"}}, 0, kNoRangeEnd, "", {}},
    {"BareFileHasNoNames", true, {{rpFirstName, "Иван"}}, 0, kNoRangeEnd, "", {}},
    {"BareFileStreet", true, {{rpStreet, "мира"}}, 0, kNoRangeEnd, "", {100001, 100002}},
};

// The name of a case becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Queries, FileSearchTest, testing::ValuesIn(kSearchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileSearchDamage, AnIndexEntryNamingNoRecordIsReported) {
    TempFolder folder;
    const QString path = folder.File("damaged.dat");
    WriteDirectory(path, TownEntries(), {.digits = 6, .codePage = 1200});
    QByteArray bytes = ReadWholeFile(path);
    // The four bytes read here are used as a position in the file, so the change below strikes the
    // first entry of the name index and leaves the rest of the file as written.
    const auto nameIndex = qFromLittleEndian<std::uint32_t>(bytes.constData() + 39);
    bytes[nameIndex] = char(0xFF);  // record 255 of 54
    folder.WriteFile("damaged.dat", bytes);

    const IPtr<TDataFile> file = TDataFile::CreateDataFile(path);
    const IPtr<TSearchResults> results = MakeCounted(new TSearchResults);
    results->AddDataFile(IPtr<IDataFile>(file.get()));
    TQuery query;
    ClearRecord(query.Conditions);
    // A star on the last name has to walk the name index, which brings the search to the damaged
    // entry. A phone query would not go through it, which the second half of the test uses.
    SetPartText(query.Conditions, rpLastName, "*");
    EXPECT_THROW(file->Search(query, IPtr<ISearchResults>(results.get())), CorruptFileError);
    // The failed search leaves the file usable: a search by the phone order still answers.
    ClearRecord(query.Conditions);
    SetPartText(query.Conditions, rpPhone, "1234");
    // Reuses the same results object. The count of 5 (123400, 123450, 123455, 123459 and 123499)
    // therefore also requires that no hit of the failed search remains in it.
    file->Search(query, IPtr<ISearchResults>(results.get()));
    EXPECT_EQ(results->Count(), 5);
}

// A file that cannot be opened: its first search raises the open error, whatever the query;
// from then on it is a file without parts or records. A query on a part it lacks, or a range
// over its no records, then finds nothing without opening it; a query without conditions is one
// of the phone order (the file has no phone length), which opens the file and raises again.
struct UnopenedCase {
    const char* name;
    std::int32_t rangeFrom;
    std::int32_t rangeTo;
    QString lastName;
    bool raisesAgain;
};

// Lets a failing test show the case by its name instead of the bytes of the struct.
void PrintTo(const UnopenedCase& c, std::ostream* os) { *os << c.name; }

class UnopenedFileSearch : public testing::TestWithParam<UnopenedCase> {};

TEST_P(UnopenedFileSearch, RaisesAtTheFirstSearch) {
    TempFolder folder;
    // Nothing is written to the new folder, so no file exists at this path.
    const QString path = folder.File("3852.dat");
    // Stands outside the try block: creating the object for a missing file must succeed, and the
    // error is expected from the search alone.
    const IPtr<TDataFile> file = TDataFile::CreateDataFile(path);
    const IPtr<TSearchResults> results = MakeCounted(new TSearchResults);
    results->AddDataFile(IPtr<IDataFile>(file.get()));
    TQuery query;
    ClearRecord(query.Conditions);
    // Without a range the query keeps the values it was created with.
    if (GetParam().rangeFrom != 0) {
        query.RangeFrom = GetParam().rangeFrom;
        query.RangeTo = GetParam().rangeTo;
    }
    // The null text of the cases without a last name sets an empty text, which is no condition.
    SetPartText(query.Conditions, rpLastName, GetParam().lastName);
    // Both rounds search the same file object, since the second depends on what the first failure
    // left in it.
    for (bool first : {true, false}) {
        try {
            file->Search(query, IPtr<ISearchResults>(results.get()));
            // Reached only when the search did not throw. That is wrong in the first round for
            // every case, and in the second for the cases that must raise again.
            EXPECT_FALSE(first || GetParam().raisesAgain) << "searched";
        } catch (const FileAccessError& e) {
            // The mirror of the check above: an error in the second round is right only for a case
            // with raisesAgain. An exception of another type is not caught here and fails the
            // test.
            EXPECT_TRUE(first || GetParam().raisesAgain) << e.what();
            EXPECT_TRUE(e.Message().startsWith(path + ": cannot open")) << e.what();
        }
    }
    // Neither the failed rounds nor those that found nothing may leave a hit behind.
    EXPECT_EQ(results->Count(), 0);
}

// Only the query with neither range nor name raises twice. A last name, a range, or both together
// end the second search without an error and without hits.
INSTANTIATE_TEST_SUITE_P(Queries, UnopenedFileSearch,
                         testing::Values(UnopenedCase{"noCondition", 0, 0, {}, true},
                                         UnopenedCase{"rangeOnly", 121001, 300041, {}, false},
                                         UnopenedCase{"lastName", 0, 0, "Иванов", false},
                                         UnopenedCase{"lastNameInARange", 121001, 300041, "Иванов", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Entries written by the writer come back unchanged through the reader, in the writer's order,
// with dictionaries and indexes that hold what the format promises.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "engine/datafile/datafilev2.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/tempfolder.h"

namespace {

// Writes generated entries with WriteDirectory, reads them back through TDataFileV2 and compares
// them with what ExpectedRecords works out from the same input. AllCases crosses code page,
// writing mode and an omitted part, and RandomItems turns each case into a repeatable list of
// entries. The expectation copies the writer's rules, sorting in list mode and one entry per
// number in direct mode, so a change of those rules has to be made in both places.
constexpr int kNoOmission = -1;

struct RoundTripCase {
    std::uint16_t codePage;
    bool listMode;
    int omittedPart;  // a part left empty in every entry, or kNoOmission
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.codePage << (c.listMode ? " list" : " direct") << " without " << c.omittedPart; }

// Words that survive every code page of the cases; 1200 adds characters the 8-bit ones lack.
QStringList WordPool(std::uint16_t codePage) {
    // Some words share a beginning or differ only in length, such as "Иванов" and "Иван", and some
    // contain spaces, dots, a hyphen or an apostrophe.
    QStringList words = {"Иванов", "Петрова", "Ёжиков", "Сидоренко", "ООО Ромашка", "Smith", "Анна",
                         "Пётр",   "Ли",      "Иван",   "Ленина",    "Мира",        "12-я Линия", "а",
                         "б",      "корп. 2", "Щукино", "Жуковка",   "О'Нил",       "Ёлкино"};
    // The emoji lies outside the Basic Multilingual Plane and takes two UTF-16 units, so a length
    // counted in characters instead of units would show here.
    if (codePage == 1200) words += {"王小明", "Grüße", "😀Смайл", "Ωmega"};
    return words;
}

std::vector<TPhoneItem> RandomItems(const RoundTripCase& c, int count) {
    // The seed comes from the case alone, so a failing case can be run again with the same
    // entries: 400 entries, code page 1251, list mode and no omission give 400 + 1251 - 7 + 1 =
    // 1645.
    std::mt19937 random(count + c.codePage + c.omittedPart * 7 + c.listMode);
    const QStringList words = WordPool(c.codePage);
    // About a quarter of the texts are empty and a third of the numbers are 0, so absent parts
    // also occur in cases that omit nothing.
    auto word = [&]() { return random() % 4 == 0 ? QString() : words[random() % words.size()]; };
    auto number = [&](int highest) { return random() % 3 == 0 ? 0 : int(random() % highest) + 1; };
    std::vector<TPhoneItem> items;
    for (int i = 0; i < count; ++i) {
        // Few distinct numbers in list mode, so equal numbers are ordered by the other parts.
        const std::uint32_t phone = c.listMode ? 100000 + random() % 50 : 100000 + random() % 900000;
        // C++ leaves the order in which these arguments are evaluated open, so another compiler
        // may build other entries from the same seed. The test does not mind, as it derives its
        // expectation from the entries themselves.
        TPhoneItem item = Item(phone, word(), word(), word(), word(), word(), number(300), word(), number(70000), word());
        if (c.omittedPart != kNoOmission) {
            switch (TRecordPart(c.omittedPart)) {
                case rpPhone: item.Phone = 0; break;
                case rpLastName: item.LastName.clear(); break;
                case rpFirstName: item.FirstName.clear(); break;
                case rpMiddleName: item.MiddleName.clear(); break;
                case rpStreet: item.Street.clear(); break;
                case rpBuilding: item.Building = 0; break;
                case rpBuildingC: item.BuildingC.clear(); break;
                case rpFlat: item.Flat = 0; break;
                case rpTown: item.Town.clear(); break;
                case rpFlatC: item.FlatC.clear(); break;
            }
        }
        items.push_back(item);
    }
    return items;
}

// What the file must hold: list mode sorts every entry; direct mode keeps the first entry of
// each number, in number order.
std::vector<TPhoneItem> ExpectedRecords(const RoundTripCase& c, std::vector<TPhoneItem> items, std::uint16_t langId) {
    if (c.listMode) {
        // Compare is given only the two items; the language of the order goes in through this
        // global, which therefore has to be set before the sort and stays set afterwards.
        ItemCompareLangId = langId;
        // Entries that compare equal keep their input order, so the expected order is fully
        // determined and the writer is held to it.
        std::stable_sort(items.begin(), items.end(),
                         [](const TPhoneItem& a, const TPhoneItem& b) { return TPhoneItem::Compare(a, b) < 0; });
        return items;
    }
    std::map<std::uint32_t, TPhoneItem> first;
    // try_emplace leaves an existing entry alone, so the first entry of a number wins and the map
    // yields ascending numbers. With the phone omitted in direct mode, all 400 entries have number
    // 0 and a single record remains.
    for (const TPhoneItem& item : items) first.try_emplace(item.Phone, item);
    std::vector<TPhoneItem> expected;
    for (auto& [phone, item] : first) expected.push_back(item);
    return expected;
}

class DataFileRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(DataFileRoundTrip, RecordsComeBackUnchangedInTheWritersOrder) {
    const RoundTripCase& c = GetParam();
    TempFolder folder;
    const QString path = folder.File("trip.dat");
    const std::vector<TPhoneItem> items = RandomItems(c, 400);
    // The phone length of 6 fits the generated numbers, which run from 100000 to at most 999999.
    const CreatorOptions options{6, c.codePage, 1049, c.listMode, false};
    WriteDirectory(path, items, options);

    TDataFileV2 file(path);
    const std::vector<TPhoneItem> expected = ExpectedRecords(c, items, options.langId);
    const std::vector<TPhoneItem> read = ReadItems(file);
    // ASSERT, because the loop indexes expected by the positions of read.
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t r = 0; r < read.size(); ++r)
        ASSERT_TRUE(SameItem(read[r], expected[r])) << "record " << r << ": " << ItemText(read[r]).toStdString()
                                                    << " instead of " << ItemText(expected[r]).toStdString();
    EXPECT_EQ(file.CodePage(), c.codePage);
    EXPECT_EQ(file.LangId(), 1049);
    EXPECT_EQ(file.PhoneLength(), 6);
    // A part that is empty in every entry must be missing from the file altogether. The phone is
    // excepted: for that case only the records and the indexes are checked.
    if (c.omittedPart != kNoOmission && c.omittedPart != rpPhone) {
        EXPECT_FALSE(file.HasField(TRecordPart(c.omittedPart)));
    }
    file.Open();
    ExpectIndexOrder(file, soNameIndex);
    ExpectIndexOrder(file, soAddressIndex);
    file.Close();
}

std::vector<RoundTripCase> AllCases() {
    std::vector<RoundTripCase> cases;
    // The inner loop starts at kNoOmission, one below the first part, so each code page and mode
    // gets a case with all parts before those lacking one. With the ten parts of the switch in
    // RandomItems this makes 3 * 2 * 11 = 66 cases.
    for (std::uint16_t codePage : {1200, 1251, 866})
        for (bool listMode : {true, false})
            for (int omitted = kNoOmission; omitted < kRecordPartCount; ++omitted) cases.push_back({codePage, listMode, omitted});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(CodePagesModesAndParts, DataFileRoundTrip, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<RoundTripCase>& info) {
                             const RoundTripCase& c = info.param;
                             // Test names may hold only letters, digits and underscores, so the -1
                             // of kNoOmission cannot be printed and gets a word of its own. A name
                             // reads, for example, cp1251_list_without4.
                             return "cp" + std::to_string(c.codePage) + (c.listMode ? "_list" : "_direct") +
                                    (c.omittedPart == kNoOmission ? std::string("_allparts")
                                                                  : "_without" + std::to_string(c.omittedPart));
                         });

}  // namespace

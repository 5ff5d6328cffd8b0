// The writer's file layout byte for byte on a tiny directory, and the edge cases of its widths,
// dictionaries, modes, texts and progress.

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/bytecodec.h"
#include "engine/datafile/datafilev2.h"
#include "engine/core/errors.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/tempfolder.h"

namespace {

using namespace datafile;

QByteArray FromHex(const char* hex) { return QByteArray::fromHex(QByteArray(hex).replace(' ', "")); }

std::uint32_t HeaderField(const QByteArray& file, int offset, int bytes) {
    return LoadUN(file.constData() + offset, bytes);
}

TEST(PhoneCreatorLayout, WritesATinyDirectoryByteForByte) {
    TempFolder folder;
    const QString path = folder.File("tiny.dat");
    WriteTinyDirectory(path);
    const QByteArray expected = FromHex(
        // format 2; widths phone 2, last 2, first 1, middle 0, street 0, building 4, part 0,
        // apartment 0, town 1, letter 1
        "02 02 02 01 00 00 04 00 00 01 01"
        // the seven dictionaries, the name index and the address index
        "41000000 55000000 5f000000 63000000 6e000000 72000000 76000000 7d000000 7f000000"
        // phone base 100, 2 records, code page 1251, language 1049, 3 digits, bit-packed
        "64000000 02000000 e304 1904 03 01"
        // record 0: phone 1, last 1, first 1, building 12, town 1, letter 1 = 0x795;
        // record 1: phone 2, last 2, building 4 = 0x8a
        "9507 8a00"
        // last names: 2 entries, offsets 6 and 13: Иванов, Петров
        "02000000 06 0d 06c8e2e0edeee2 06cfe5f2f0eee2"
        // first names: Иван
        "01000000 05 04c8e2e0ed"
        // no middle names
        "00000000"
        // towns: Город
        "01000000 05 05c3eef0eee4"
        // no streets, no building parts
        "00000000 00000000"
        // apartment letters: а
        "01000000 05 01e0"
        // name index: Иванов, Петров; address index: no town first
        "00 01 01 00");
    EXPECT_EQ(ReadWholeFile(path).toHex(' '), expected.toHex(' '));
}

TEST(PhoneCreatorLayout, NoEntriesGiveTheHeaderAndSevenEmptyDictionaries) {
    TempFolder folder;
    const QString path = folder.File("empty.dat");
    WriteDirectory(path, {});
    const QByteArray file = ReadWholeFile(path);
    ASSERT_EQ(file.size(), kHeaderSize + kDictionaryCount * 4);
    EXPECT_EQ(HeaderField(file, kWidthsOffset + rpPhone, 1), 1u);
    for (int p = 1; p < kRecordPartCount; ++p) EXPECT_EQ(HeaderField(file, kWidthsOffset + p, 1), 0u) << p;
    EXPECT_EQ(HeaderField(file, kPhoneBaseOffset, 4), 0u);
    for (int s = 0; s < kDictionaryCount; ++s) EXPECT_EQ(HeaderField(file, SectionOffsetField(s), 4), 61u + 4 * s);
    EXPECT_EQ(HeaderField(file, SectionOffsetField(kNameIndexSection), 4), 0u);
    EXPECT_EQ(HeaderField(file, SectionOffsetField(kAddressIndexSection), 4), 0u);
    TDataFileV2 reader(path);
    EXPECT_EQ(reader.RecordCount(), 0);
    for (TRecordPart part : kDictionaryParts) EXPECT_EQ(reader.Dictionary(part)->Count(), 0);
}

struct WidthCase {
    const char* name;
    std::vector<TPhoneItem> items;
    TRecordPart part;
    int width;
    std::uint32_t phoneBase;
};

void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

class PhoneCreatorWidths : public testing::TestWithParam<WidthCase> {};

TEST_P(PhoneCreatorWidths, FitTheLargestStoredValue) {
    const WidthCase& c = GetParam();
    TempFolder folder;
    const QString path = folder.File("widths.dat");
    WriteDirectory(path, c.items);
    const QByteArray file = ReadWholeFile(path);
    EXPECT_EQ(HeaderField(file, kWidthsOffset + c.part, 1), std::uint32_t(c.width));
    EXPECT_EQ(HeaderField(file, kPhoneBaseOffset, 4), c.phoneBase);
    TDataFileV2 reader(path);
    EXPECT_EQ(ReadItems(reader).size(), c.items.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhoneCreatorWidths,
    testing::Values(WidthCase{"numbers100and101", {Item(100), Item(101)}, rpPhone, 2, 100},
                    WidthCase{"oneNumber", {Item(5550123)}, rpPhone, 1, 5550123},
                    WidthCase{"noNumbers", {Item(0, "А"), Item(0, "Б")}, rpPhone, 1, 0},
                    WidthCase{"building4", {Item(1, {}, {}, {}, {}, {}, 4)}, rpBuilding, 3, 1},
                    WidthCase{"building3", {Item(1, {}, {}, {}, {}, {}, 3)}, rpBuilding, 2, 1},
                    WidthCase{"building1", {Item(1, {}, {}, {}, {}, {}, 1)}, rpBuilding, 1, 1},
                    WidthCase{"building0", {Item(1, "А")}, rpBuilding, 0, 1},
                    WidthCase{"threeStreets", {Item(1, {}, {}, {}, {}, "А"), Item(2, {}, {}, {}, {}, "Б"),
                                               Item(3, {}, {}, {}, {}, "В")}, rpStreet, 2, 1},
                    WidthCase{"apartment70000", {Item(7, {}, {}, {}, {}, {}, 0, {}, 70000)}, rpFlat, 17, 7}),
    [](const testing::TestParamInfo<WidthCase>& info) { return std::string(info.param.name); });

TEST(PhoneCreatorLayout, StoresPhonesFromTheBaseAndNoPhoneAsZeroFirst) {
    TempFolder folder;
    const QString path = folder.File("phones.dat");
    WriteDirectory(path, {Item(101, "Б"), Item(0, "В"), Item(100, "А")});
    const QByteArray file = ReadWholeFile(path);
    // Phone width 2 at bit 0 of one-byte records.
    EXPECT_EQ(file[kHeaderSize + 0] & 3, 0);
    EXPECT_EQ(file[kHeaderSize + 1] & 3, 1);
    EXPECT_EQ(file[kHeaderSize + 2] & 3, 2);
}

// The dictionary's entry offsets take the bytes of the section's size.
struct OffsetWidthCase {
    int entries;
    int length;  // code units of each text
    int offsetWidth;
};

void PrintTo(const OffsetWidthCase& c, std::ostream* os) { *os << c.entries << "x" << c.length; }

class DictionaryOffsets : public testing::TestWithParam<OffsetWidthCase> {};

TEST_P(DictionaryOffsets, TakeTheBytesOfTheSectionSize) {
    const OffsetWidthCase& c = GetParam();
    std::vector<TPhoneItem> items;
    for (int i = 0; i < c.entries; ++i)
        items.push_back(Item(i + 1, QString(c.length - 1, u'Ж') + QChar(0x4E00 + i)));
    TempFolder folder;
    const QString path = folder.File("dictionary.dat");
    WriteDirectory(path, items, {7, 1200, 1049, true, false});
    const QByteArray file = ReadWholeFile(path);
    const std::uint32_t start = HeaderField(file, SectionOffsetField(0), 4);
    const std::uint32_t size = HeaderField(file, SectionOffsetField(1), 4) - start;
    EXPECT_EQ(BytesForValue(size), c.offsetWidth);
    EXPECT_EQ(HeaderField(file, start + 4, c.offsetWidth), 4u + c.entries * c.offsetWidth);
    TDataFileV2 reader(path);
    const std::vector<TPhoneItem> read = ReadItems(reader);
    for (int i = 0; i < c.entries; ++i) ASSERT_EQ(read[i].LastName, items[i].LastName) << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, DictionaryOffsets,
                         testing::Values(OffsetWidthCase{1, 1, 1},
                                         // 4 + 1 + 250 bytes: the offsets alone carry it to 256
                                         OffsetWidthCase{2, 62, 2},
                                         OffsetWidthCase{200, 1, 2},
                                         OffsetWidthCase{300, 120, 3}));

TEST(PhoneCreatorIndex, EntriesTakeOneByteUpTo255RecordsAndTwoFrom256) {
    for (int count : {255, 256}) {
        std::vector<TPhoneItem> items;
        for (int i = 0; i < count; ++i) items.push_back(Item(1000 + i, i % 2 ? "Б" : "А"));
        TempFolder folder;
        const QString path = folder.File("index.dat");
        WriteDirectory(path, items);
        const QByteArray file = ReadWholeFile(path);
        const int entrySize = count < 256 ? 1 : 2;
        EXPECT_EQ(file.size() - HeaderField(file, SectionOffsetField(kNameIndexSection), 4), count * entrySize);
        TDataFileV2 reader(path);
        reader.Open();
        EXPECT_EQ(reader.RecordAt(0, soNameIndex), 0);
        // The last name index entry is the last "Б", the largest odd record number.
        EXPECT_EQ(reader.RecordAt(count - 1, soNameIndex), count % 2 == 0 ? count - 1 : count - 2);
        reader.Close();
    }
}

TEST(PhoneCreatorIndex, OnlyNamesGiveANameIndexAndNoAddressIndex) {
    TempFolder folder;
    const QString path = folder.File("names.dat");
    WriteDirectory(path, {Item(1, "Б", "Анна"), Item(2, "А", {}, "Ильич")});
    const QByteArray file = ReadWholeFile(path);
    EXPECT_NE(HeaderField(file, SectionOffsetField(kNameIndexSection), 4), 0u);
    EXPECT_EQ(HeaderField(file, SectionOffsetField(kAddressIndexSection), 4), 0u);
}

struct DuplicateCase {
    bool replace;
    const char* kept;
};

void PrintTo(const DuplicateCase& c, std::ostream* os) { *os << (c.replace ? "replace" : "keep"); }

class DirectModeDuplicates : public testing::TestWithParam<DuplicateCase> {};

TEST_P(DirectModeDuplicates, KeepTheFirstOrWithReplaceTheLastEntryOfANumber) {
    TPhoneCreator creator(3, 1251, 1049, false);
    creator.ReplaceDuplicates = GetParam().replace;
    creator.AddItem(555, "Первый", {}, {}, {}, {}, 0, {}, 0, {});
    creator.AddItem(555, "Второй", {}, {}, {}, {}, 0, {}, 0, {});
    EXPECT_EQ(creator.Count(), 1);
    TempFolder folder;
    creator.SaveToFile(folder.File("dup.dat"));
    TDataFileV2 reader(folder.File("dup.dat"));
    const std::vector<TPhoneItem> read = ReadItems(reader);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].LastName, QString::fromUtf8(GetParam().kept));
    EXPECT_EQ(reader.Dictionary(rpLastName)->Count(), 1);
}

// A save puts the entries in number order: the numbers must still find their entries after it.
TEST_P(DirectModeDuplicates, AreFoundAlsoAmongTheEntriesOfAnEarlierSave) {
    TPhoneCreator creator(4, 1251, 1049, false);
    creator.ReplaceDuplicates = GetParam().replace;
    for (std::uint32_t phone : {7000u, 15u, 300u}) creator.AddItem(phone, "Первый", {}, {}, {}, {}, 0, {}, 0, {});
    TempFolder folder;
    creator.SaveToFile(folder.File("first.dat"));
    for (std::uint32_t phone : {15u, 7000u}) creator.AddItem(phone, "Второй", {}, {}, {}, {}, 0, {}, 0, {});
    creator.AddItem(42, "Новый", {}, {}, {}, {}, 0, {}, 0, {});
    creator.SaveToFile(folder.File("second.dat"));
    const QString kept = QString::fromUtf8(GetParam().kept);
    const QStringList expected = {"15 " + kept, "42 Новый", "300 Первый", "7000 " + kept};
    TDataFileV2 reader(folder.File("second.dat"));
    QStringList read, items;
    for (const TPhoneItem& item : ReadItems(reader)) read << QString("%1 %2").arg(item.Phone).arg(item.LastName);
    for (int i = 0; i < creator.Count(); ++i)
        items << QString("%1 %2").arg(creator.Item(i).Phone).arg(creator.Item(i).LastName);
    EXPECT_EQ(read, expected);
    EXPECT_EQ(items, expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, DirectModeDuplicates,
                         testing::Values(DuplicateCase{false, "Первый"}, DuplicateCase{true, "Второй"}));

TEST(PhoneCreatorDictionaries, KeepTheFirstSpellingOfTextsEqualIgnoringCase) {
    TempFolder folder;
    const QString path = folder.File("spelling.dat");
    WriteDirectory(path, {Item(1, "Иванов"), Item(2, "ИВАНОВ"), Item(3, "иванов")});
    TDataFileV2 reader(path);
    ASSERT_EQ(reader.Dictionary(rpLastName)->Count(), 1);
    for (const TPhoneItem& item : ReadItems(reader)) EXPECT_EQ(item.LastName, "Иванов");
}

TEST(PhoneCreatorDictionaries, HoldTheTextsALossyCodePageGivesBack) {
    // Both names become "?" in 1251: one entry that both records name, and a file that loads.
    TempFolder folder;
    const QString path = folder.File("lossy.dat");
    WriteDirectory(path, {Item(1, "王"), Item(2, "李"), Item(3, "Ёж")});
    TDataFileV2 reader(path);
    const TWideStringList1* names = reader.Dictionary(rpLastName);
    ASSERT_EQ(names->Count(), 2);
    EXPECT_EQ(names->Strings(0), "?");
    EXPECT_EQ(names->Strings(1), "Ёж");
    const std::vector<TPhoneItem> read = ReadItems(reader);
    EXPECT_EQ(read[0].LastName, "?");
    EXPECT_EQ(read[1].LastName, "?");
    EXPECT_EQ(read[2].LastName, "Ёж");
}

struct CutCase {
    const char* name;
    std::uint16_t codePage;
    QString text;
    QString stored;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class LongTexts : public testing::TestWithParam<CutCase> {};

TEST_P(LongTexts, AreCutAtTheLastWholeCharacterThatFitsAndCounted) {
    const CutCase& c = GetParam();
    TPhoneCreator creator(7, c.codePage, 1049, true);
    creator.AddItem(1, c.text, {}, {}, {}, {}, -4, {}, 0, {});
    TempFolder folder;
    creator.SaveToFile(folder.File("long.dat"));
    EXPECT_EQ(creator.CutCount(), c.text == c.stored ? 1 : 2);  // the negative building counts too
    TDataFileV2 reader(folder.File("long.dat"));
    const std::vector<TPhoneItem> read = ReadItems(reader);
    EXPECT_EQ(read[0].LastName, c.stored);
    EXPECT_EQ(read[0].Building, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongTexts,
    testing::Values(CutCase{"utf16", 1200, QString(300, u'Ж'), QString(255, u'Ж')},
                    CutCase{"utf16SurrogateAtTheEnd", 1200, QString(254, u'Ж') + "😀😀", QString(254, u'Ж')},
                    CutCase{"utf16Fits", 1200, QString(255, u'Ж'), QString(255, u'Ж')},
                    CutCase{"cp1251", 1251, QString(256, u'Ж'), QString(255, u'Ж')},
                    CutCase{"utf8TwoByteCharacters", 65001, QString(200, u'Ж'), QString(127, u'Ж')},
                    CutCase{"utf8FourByteCharacters", 65001, "Ж" + QString("😀").repeated(80), "Ж" + QString("😀").repeated(63)}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

TEST(PhoneCreatorLimits, RefusesAFieldThatLeavesItsWindow) {
    // Phone width 31 puts the 31-bit building at bit 31, whose window would need 38 bits.
    TPhoneCreator creator(10, 1251, 1049, true);
    creator.AddItem(1, {}, {}, {}, {}, {}, 2147483647, {}, 0, {});
    creator.AddItem(1073741825, {}, {}, {}, {}, {}, 0, {}, 0, {});
    TempFolder folder;
    try {
        creator.SaveToFile(folder.File("window.dat"));
        FAIL() << "saved";
    } catch (const InvalidValueError& e) {
        EXPECT_TRUE(e.Message().contains("building")) << e.what();
    }
    EXPECT_FALSE(QFile::exists(folder.File("window.dat")));
}

TEST(PhoneCreatorLimits, RefusesACodePageTheReaderCannotRead) {
    for (const QString& name : {QString(), QString("Иванов")}) {
        TPhoneCreator creator(7, 4660, 1049, true);
        creator.AddItem(1, name, {}, {}, {}, {}, 0, {}, 0, {});
        TempFolder folder;
        try {
            creator.SaveToFile(folder.File("codepage.dat"));
            FAIL() << "saved";
        } catch (const InvalidValueError& e) {
            EXPECT_EQ(e.Message(), "code page 4660 is not one this system can write");
        }
        EXPECT_FALSE(QFile::exists(folder.File("codepage.dat")));
    }
}

// The digit counts a creator takes, and the numbers it then refuses, in both modes.
struct DigitsCase {
    const char* name;
    int digits;
    bool listMode;
    const char* refusedCreation;  // nullptr: created
    std::uint32_t largestTaken;
};

void PrintTo(const DigitsCase& c, std::ostream* os) { *os << c.name; }

class PhoneCreatorDigits : public testing::TestWithParam<DigitsCase> {};

TEST_P(PhoneCreatorDigits, RefusesDigitCountsAndNumbersBeyondThem) {
    const DigitsCase& c = GetParam();
    const auto digits = static_cast<std::uint8_t>(c.digits);
    if (c.refusedCreation) {
        try {
            TPhoneCreator creator(digits, 1251, 1049, c.listMode);
            FAIL() << "created";
        } catch (const InvalidValueError& e) {
            EXPECT_EQ(e.Message(), c.refusedCreation);
        }
        return;
    }
    TPhoneCreator creator(digits, 1251, 1049, c.listMode);
    EXPECT_NO_THROW(creator.AddItem(c.largestTaken, {}, {}, {}, {}, {}, 0, {}, 0, {}));
    if (c.digits == 10) return;  // every 32-bit number has at most 10 digits
    try {
        creator.AddItem(c.largestTaken + 1, {}, {}, {}, {}, {}, 0, {}, 0, {});
        FAIL() << "added";
    } catch (const InvalidValueError& e) {
        EXPECT_EQ(e.Message(), QString("phone number %1 has more than the %2 digits of the directory")
                                   .arg(c.largestTaken + 1).arg(c.digits));
    }
    EXPECT_EQ(creator.Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhoneCreatorDigits,
    testing::Values(
        DigitsCase{"listNoDigits", 0, true, "a directory's phone numbers have 1 to 10 digits, not 0", 0},
        DigitsCase{"directNoDigits", 0, false, "a directory's phone numbers have 1 to 10 digits, not 0", 0},
        DigitsCase{"listElevenDigits", 11, true, "a directory's phone numbers have 1 to 10 digits, not 11", 0},
        DigitsCase{"directTenDigits", 10, false, "direct mode holds numbers of at most 9 digits, not 10", 0},
        DigitsCase{"listOneDigit", 1, true, nullptr, 9},
        DigitsCase{"listThreeDigits", 3, true, nullptr, 999},
        DigitsCase{"directThreeDigits", 3, false, nullptr, 999},
        DigitsCase{"listTenDigits", 10, true, nullptr, 4294967295u}),
    [](const testing::TestParamInfo<DigitsCase>& info) { return std::string(info.param.name); });

TEST(PhoneCreatorProgress, ReportsTheStepsInOrder) {
    TPhoneCreator creator(3, 1251, 1049, false);
    QStringList reports;
    const std::thread::id caller = std::this_thread::get_id();
    creator.OnProgress = [&](const QString& step, int percent) {
        EXPECT_EQ(std::this_thread::get_id(), caller) << "reported from a worker";
        reports << QString("%1 %2").arg(step).arg(percent);
    };
    creator.AddItem(101, "Петров", {}, {}, {}, {}, 0, {}, 0, {});
    creator.AddItem(100, "Иванов", {}, {}, {}, {}, 0, {}, 0, {});
    TempFolder folder;
    creator.SaveToFile(folder.File("progress.dat"));
    EXPECT_EQ(reports.join(", "),
              "Strings processing 0, Strings processing 50, Filling data 0, Filling data 50, "
              "Saving strings 0, Saving strings 14, Saving strings 28, Saving strings 42, Saving strings 57, "
              "Saving strings 71, Saving strings 85, Saving strings 100, "
              "Sorting by name 0, Sorting by name 100, Sorting by name 100, Writing file 0, Writing file 100");
}

TEST(PhoneCreatorProgress, ListModeSortsByPhoneAndKeepsItsItemsSorted) {
    TPhoneCreator creator(7, 1251, 1049, true);
    QStringList steps;
    creator.OnProgress = [&](const QString& step, int percent) {
        if (step == "Sorting by phone numbers") steps << QString::number(percent);
    };
    for (std::uint32_t phone : {5u, 3u, 9u, 1u}) creator.AddItem(phone, {}, {}, {}, {}, {}, 0, {}, 0, {});
    TempFolder folder;
    creator.SaveToFile(folder.File("list.dat"));
    EXPECT_EQ(steps.first(), "0");
    EXPECT_EQ(steps.last(), "100");
    for (const QString& step : steps) EXPECT_LE(step.toInt(), 200);
    std::vector<std::uint32_t> phones;
    for (int i = 0; i < creator.Count(); ++i) phones.push_back(creator.Item(i).Phone);
    EXPECT_EQ(phones, (std::vector<std::uint32_t>{1, 3, 5, 9}));
}

// Thousands of entries share each number, so most comparisons of the sort reach the texts, and
// the texts of each part get ranked on the way.
TEST(PhoneCreatorSave, ListModeOrdersManyEntriesOfANumberByTheirTexts) {
    const QStringList words = {"Иванов", "Иванова", "Ёжиков", "Ежов", "ООО Ромашка", "Smith", "Анна", "12-я Линия",
                               "2-я Линия", "корп. 2", "корп. 10", "а", "б", "О'Нил", "Петров-Водкин", QString()};
    std::vector<TPhoneItem> items;
    for (std::uint32_t i = 0; i < 6000; ++i) {
        const auto word = [&](std::uint32_t step) { return words[(i * step + i / 7) % words.size()]; };
        items.push_back(Item(1000 + i % 3, word(7), word(5), word(3), word(11), word(13), int(i % 4), word(2), 0, word(9)));
    }
    TempFolder folder;
    WriteDirectory(folder.File("ties.dat"), items);
    TDataFileV2 reader(folder.File("ties.dat"));
    const std::vector<TPhoneItem> read = ReadItems(reader);
    ASSERT_EQ(read.size(), items.size());
    ItemCompareLangId = 1049;
    for (std::size_t r = 1; r < read.size(); ++r)
        ASSERT_LE(TPhoneItem::Compare(read[r - 1], read[r]), 0) << r << ": " << ItemText(read[r - 1]).toStdString()
                                                               << " before " << ItemText(read[r]).toStdString();
}

TEST(PhoneCreatorSave, SavingAgainWritesTheSameFileAndKeepsTheEntries) {
    for (bool listMode : {true, false}) {
        TPhoneCreator creator(4, 1251, 1049, listMode);
        for (std::uint32_t phone : {7000u, 15u, 300u, 15u})
            creator.AddItem(phone, phone == 15 ? "Б" : "А", {}, {}, {}, "Мира", 3, {}, 0, {});
        TempFolder folder;
        creator.SaveToFile(folder.File("first.dat"));
        creator.SaveToFile(folder.File("second.dat"));
        EXPECT_EQ(ReadWholeFile(folder.File("first.dat")), ReadWholeFile(folder.File("second.dat")));
        EXPECT_EQ(creator.Count(), listMode ? 4 : 3);
    }
}

}  // namespace

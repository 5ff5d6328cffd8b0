// The import run over small text sources: how rows become entries (numbers, names, addresses),
// the duplicates choice, existing data first and last, cancelling, progress and refused names.

#include <gtest/gtest.h>

#include <QFileInfo>

#include "app/importrun/importrun.h"
#include "engine/core/errors.h"
#include "engine/names/fullname.h"
#include "engine/writer/phonecreator.h"
#include "tests/app/importrun/importprobes.h"
#include "tests/support/tempfolder.h"

namespace {

// A record line of RecordLines() from its leading parts; the rest are empty.
QString Entry(std::initializer_list<QString> parts) {
    // Pads to the ten fields of a record line: a single part "0" becomes "0" and nine bars. More
    // than ten parts would pass through uncut.
    QStringList all(parts);
    while (all.size() < 10) all.append(QString());
    return all.join(u'|');
}

// Writes the rows into the folder and returns settings that read them as UTF-8 with semicolons
// between fields. Digits, duplicates and existing data stay at their defaults until a test sets
// them. The settings hold paths into the folder, so the test keeps it alive until the result is
// read.
TImportSettings TextImport(const TempFolder& folder, const QByteArray& text, const TFieldMap& map) {
    folder.WriteFile("rows.txt", text);
    TImportSettings settings;
    settings.SourceFile = folder.File("rows.txt");
    settings.SourceCodePage = 65001;
    settings.Separator = u';';
    settings.FieldMap = map;
    // The name is appended directly, so Path() must already end in a slash for this to be a
    // subfolder.
    settings.OutputFolder = folder.Path() + "SaveData/";
    settings.FileName = "out.dat";
    settings.CodePage = 1200;
    return settings;
}

// Rows "1;Ан" to "count;Ан".
QByteArray NumberedRows(int count) {
    QByteArray rows;
    // The numbers are distinct, so no duplicates choice can merge rows and 150 rows can be
    // expected to give 150 entries.
    for (int i = 1; i <= count; ++i) rows += QByteArray::number(i) + ";Ан\n";
    return rows;
}

class ImportRunTest : public testing::Test {
protected:
    // Runs before each test of the derived parameter fixtures too, since neither of them overrides
    // it.
    void SetUp() override { InitNameWordLists(); }
};

// One import and its result: text is the raw UTF-8 source, map assigns zero-based columns to
// targets, and expected lists the entries in the order of the written file, which need not be the
// order of the rows.
struct RowCase {
    const char* name;
    QByteArray text;
    TFieldMap map;
    int digits;
    TDuplicatesChoice duplicates;
    QStringList expected;
};

// GoogleTest finds this overload by the argument's type and prints the case name in a failure
// instead of the bytes of the struct.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class ImportedRows : public ImportRunTest, public testing::WithParamInterface<RowCase> {};

// The result is read back from the file, so the splitting of addresses is covered too. Building
// text 12а with letter field б is stored as 12 and аб, but a main number 14 and subnumber 2 in
// fields of their own replace both parts.
TEST_P(ImportedRows, BecomeTheseEntries) {
    TempFolder folder;
    TImportSettings settings = TextImport(folder, GetParam().text, GetParam().map);
    // The cases use 3 to 10 digits, so the value fits a byte.
    settings.Digits = static_cast<std::uint8_t>(GetParam().digits);
    settings.Duplicates = GetParam().duplicates;
    TImportRun run(settings);
    RecordingWorkPage page;
    // ASSERT rather than EXPECT: without a finished import there is no file to read back.
    ASSERT_TRUE(run.DoImport(page));
    EXPECT_EQ(RecordLines(settings.OutputFolder + "out.dat"), GetParam().expected);
}

const TFieldMap kPhoneAndLast = FieldMap({{itPhone, 0}, {itLastName, 1}});

// The digit limit applies to the parsed value, not to the typed text: with 7 digits 12345678 drops
// out, while 0001234 is 1234 and fits into 4. A negative number counts in its unsigned 32-bit
// form, so -5 is 4294967291 and needs 10 digits. Text that is no whole number keeps its row under
// number 0, whereas a whole number that does not fit 32 bits loses the row. Entries are ordered by
// number and then by name, so the rows 1;Бо and 1;Ан come back as Ан, Бо.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportedRows,
    testing::Values(
        RowCase{"hyphenatedPhoneIsNoNumber", "555-12-34;Петров\n", kPhoneAndLast, 7, dpAcceptAll, {Entry({"0", "Петров"})}},
        RowCase{"eightDigitsWithSevenAreSkipped", "12345678;Ан\n1234567;Бо\n", kPhoneAndLast, 7, dpAcceptAll,
                {Entry({"1234567", "Бо"})}},
        RowCase{"negativeIsSkippedBelowTenDigits", "-5;Ан\n7;Бо\n", kPhoneAndLast, 9, dpAcceptAll, {Entry({"7", "Бо"})}},
        RowCase{"negativeCountsAsItsTwosComplement", "-5;Ан\n7;Бо\n", kPhoneAndLast, 10, dpAcceptAll,
                {Entry({"7", "Бо"}), Entry({"4294967291", "Ан"})}},
        RowCase{"numbersPast32BitsAreSkippedNotEmptied", "99999999999;Ан\n4294967296;Бо\n4294967295;Ве\n-2147483649;Ги\n",
                kPhoneAndLast, 10, dpAcceptAll, {Entry({"4294967295", "Ве"})}},
        RowCase{"leadingZerosAddNoDigits", "0001234;Ан\n", kPhoneAndLast, 4, dpAcceptAll, {Entry({"1234", "Ан"})}},
        RowCase{"rejectKeepsTheFirstOfANumber", "1;Ан\n1;Бо\n", kPhoneAndLast, 3, dpReject, {Entry({"1", "Ан"})}},
        RowCase{"replaceKeepsTheLastOfANumber", "1;Ан\n1;Бо\n", kPhoneAndLast, 3, dpReplace, {Entry({"1", "Бо"})}},
        RowCase{"acceptKeepsEveryRow", "1;Бо\n1;Ан\n", kPhoneAndLast, 3, dpAcceptAll,
                {Entry({"1", "Ан"}), Entry({"1", "Бо"})}},
        RowCase{"rowsWithoutNumberShareZeroWhenRejecting", "x;Ан\ny;Бо\n", kPhoneAndLast, 3, dpReject, {Entry({"0", "Ан"})}},
        RowCase{"anEmptyLineIsAnEntryWithoutNumberOrText", "1;Ан\n\n2;Бо\n", kPhoneAndLast, 3, dpAcceptAll,
                {Entry({"0"}), Entry({"1", "Ан"}), Entry({"2", "Бо"})}},
        RowCase{"byteOrderMarkLeavesTheFirstNumberAsTyped", "\xEF\xBB\xBF" "5551234;Ан\n", kPhoneAndLast, 7, dpAcceptAll,
                {Entry({"5551234", "Ан"})}},
        RowCase{"anInitialWithAFullStopBecomesItsCapital", "1;иванов;и.;п.\n2;петров;ул.;\n",
                FieldMap({{itPhone, 0}, {itLastName, 1}, {itFirstName, 2}, {itMiddleName, 3}}), 3, dpAcceptAll,
                {Entry({"1", "Иванов", "И", "П"}), Entry({"2", "Петров", "Ул."})}},
        RowCase{"anOrganisationWinsOverTheLastName", "1;ООО ромашка;Иванов\n2;;Петров\n",
                FieldMap({{itPhone, 0}, {itOrganization, 1}, {itLastName, 2}}), 3, dpAcceptAll,
                {Entry({"1", "ООО ромашка"}), Entry({"2", "Петров"})}},
        RowCase{"fullNameOrOrganisationWithTheLastNameField", "2;Петров И.Н.;Сидоров\n1;Петров Иван Николаевич;\n",
                FieldMap({{itPhone, 0}, {itFullNameOrOrganization, 1}, {itLastName, 2}}), 3, dpAcceptAll,
                {Entry({"1", "", "Иван", "Николаевич"}), Entry({"2", "Сидоров", "И", "Н"})}},
        RowCase{"aFullNameIsAlwaysAPerson", "1;сидоров п.с.\n2;ИП Котов\n", FieldMap({{itPhone, 0}, {itFullName, 1}}), 3,
                dpAcceptAll, {Entry({"1", "Сидоров", "П", "С"}), Entry({"2", "Ип", "Котов"})}},
        RowCase{"buildingAndApartmentFromTheirFullTextsAndParts", "1;12а;б;5/1;к\n",
                FieldMap({{itPhone, 0}, {itBuildingFull, 1}, {itBuildingLetter, 2}, {itFlatFull, 3}, {itFlatC, 4}}), 3,
                dpAcceptAll, {Entry({"1", "", "", "", "", "", "12", "аб", "5", "к"})}},
        RowCase{"theMainNumberAndSubnumberOverrideTheFullText", "1;12а;14;2;7б;9\n",
                FieldMap({{itPhone, 0}, {itBuildingFull, 1}, {itBuilding, 2}, {itBuildingC, 3}, {itFlatFull, 4}, {itFlat, 5}}),
                3, dpAcceptAll, {Entry({"1", "", "", "", "", "", "14", "2", "9", "б"})}},
        RowCase{"townAndStreetKeepTheirCase", "1;москва;«тверская»\n", FieldMap({{itPhone, 0}, {itTown, 1}, {itStreet, 2}}),
                3, dpAcceptAll, {Entry({"1", "", "", "", "москва", "\"тверская\""})}}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// The field existing tells whether the old records go in before the rows (CombineFirst), after
// them (CombineLast) or not at all (Replace). Together with duplicates it decides which name a
// shared number keeps.
struct ExistingCase {
    const char* name;
    TDuplicatesChoice duplicates;
    TExistingData existing;
    QStringList expected;
};

void PrintTo(const ExistingCase& c, std::ostream* os) { *os << c.name; }

class ExistingData : public ImportRunTest, public testing::WithParamInterface<ExistingCase> {};

// The existing file holds 1 "Старый" and a number too long for the new file's seven digits.
void WriteExistingFile(const QString& path, int extraRecords = 0) {
    // Eight digits let 12345678 into this file. No expected list below names it, since it must
    // drop out on the way into the new file.
    TPhoneCreator creator(8, 1251, 1049, true);
    creator.AddItem(1, "Старый", "", "", "", "", 0, "", 0, "");
    creator.AddItem(12345678, "Длинный", "", "", "", "", 0, "", 0, "");
    // The extra numbers start at 100, clear of the 1 and 2 that the imported rows use.
    for (int i = 0; i < extraRecords; ++i) creator.AddItem(100 + i, "Запись", "", "", "", "", 0, "", 0, "");
    creator.SaveToFile(path);
}

// Number 1 is in the rows and in the existing file, so its name shows which side won. Number 2 is
// in the rows only and must come through in each case.
TEST_P(ExistingData, IsCombinedByTheDuplicatesChoice) {
    TempFolder folder;
    TImportSettings settings = TextImport(folder, "1;Новый\n2;Другой\n", kPhoneAndLast);
    settings.Duplicates = GetParam().duplicates;
    // The same file name as the output but in another folder, so the run reads one file and writes
    // another.
    settings.ExistingFile = folder.File("Data/out.dat");
    settings.Existing = GetParam().existing;
    WriteExistingFile(settings.ExistingFile);
    TImportRun run(settings);
    RecordingWorkPage page;
    ASSERT_TRUE(run.DoImport(page));
    EXPECT_EQ(RecordLines(settings.OutputFolder + "out.dat"), GetParam().expected);
}

// Reject keeps the entry that came first and replace the one that came last. With the existing
// data first, rejecting therefore keeps Старый and replacing gives Новый; with it last, the two
// swap. Accepting both leaves two entries for number 1, ordered by name. The last case still sets
// ExistingFile, but its records must stay out.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExistingData,
    testing::Values(
        ExistingCase{"rejectFirstKeepsTheExisting", dpReject, TExistingData::CombineFirst,
                     {Entry({"1", "Старый"}), Entry({"2", "Другой"})}},
        ExistingCase{"rejectLastKeepsTheImported", dpReject, TExistingData::CombineLast,
                     {Entry({"1", "Новый"}), Entry({"2", "Другой"})}},
        ExistingCase{"replaceFirstKeepsTheImported", dpReplace, TExistingData::CombineFirst,
                     {Entry({"1", "Новый"}), Entry({"2", "Другой"})}},
        ExistingCase{"replaceLastKeepsTheExisting", dpReplace, TExistingData::CombineLast,
                     {Entry({"1", "Старый"}), Entry({"2", "Другой"})}},
        ExistingCase{"acceptKeepsBoth", dpAcceptAll, TExistingData::CombineFirst,
                     {Entry({"1", "Новый"}), Entry({"1", "Старый"}), Entry({"2", "Другой"})}},
        ExistingCase{"replaceIgnoresTheExistingFile", dpAcceptAll, TExistingData::Replace,
                     {Entry({"1", "Новый"}), Entry({"2", "Другой"})}}),
    [](const testing::TestParamInfo<ExistingCase>& info) { return std::string(info.param.name); });

TEST_F(ImportRunTest, ShowsTheRowsTheWriterAndTheSuccess) {
    TempFolder folder;
    const TImportSettings settings = TextImport(folder, NumberedRows(150), kPhoneAndLast);
    TImportRun run(settings);
    RecordingWorkPage page;
    ASSERT_TRUE(run.DoImport(page));
    // Rows are reported at 0 and then at 100, with the bar still at 0 / 0. Only these two entries
    // and the last one are compared, so the steps between them may change without breaking the
    // test.
    EXPECT_EQ(page.Shown.mid(0, 2), QStringList({"Loading data: 0 records @ 0 / 0", "Loading data: 100 records @ 0 / 0"}));
    // The writer's bar runs on a scale of 100, not of the 150 rows, and has to end full.
    EXPECT_EQ(page.Shown.last(), "Writing file @ 100 / 100");
    // The recording page joins title and text with a colon, so "Information" is the title the run
    // passed.
    EXPECT_EQ(page.Events, QStringList({"run starts", "writing starts",
                                        "Information: Import successfully finished. The new file is placed in "
                                        "SaveData subfolder."}));
    EXPECT_EQ(RecordLines(settings.OutputFolder + "out.dat").size(), 150);
}

// The existing records load after the rows here, so the cancel arrives when the rows are already
// taken in, and there must still be no output file.
TEST_F(ImportRunTest, ACancelWhileLoadingExistingDataLastWritesNothing) {
    TempFolder folder;
    TImportSettings settings = TextImport(folder, "1;Новый\n", kPhoneAndLast);
    settings.ExistingFile = folder.File("Data/out.dat");
    settings.Existing = TExistingData::CombineLast;
    WriteExistingFile(settings.ExistingFile, 1000);
    TImportRun run(settings);
    RecordingWorkPage page(3);  // rows at 0; existing records at 0, then at 100
    // A cancel is reported by the return value false, not by an exception.
    EXPECT_FALSE(run.DoImport(page));
    // The third call sets the cancel and must also be the last one shown; a later entry would mean
    // that the run went on. The total 1002 is the 1000 extra records and the two fixed ones.
    EXPECT_EQ(page.Shown.last(), "Loading existing data @ 100 / 1002");
    EXPECT_FALSE(QFileInfo::exists(settings.OutputFolder + "out.dat"));
}

// The run reports every hundred rows, so 250 rows reach the marks 0, 100 and 200. Cancelling in
// the second report must keep the third from appearing.
TEST_F(ImportRunTest, ACancelWhileLoadingRowsStopsAtTheNextHundredth) {
    TempFolder folder;
    const TImportSettings settings = TextImport(folder, NumberedRows(250), kPhoneAndLast);
    TImportRun run(settings);
    RecordingWorkPage page(2);
    EXPECT_FALSE(run.DoImport(page));
    // The whole list is compared, so neither a further row report nor a writing step may follow.
    EXPECT_EQ(page.Shown, QStringList({"Loading data: 0 records @ 0 / 0", "Loading data: 100 records @ 0 / 0"}));
    EXPECT_FALSE(QFileInfo::exists(settings.OutputFolder + "out.dat"));
}

TEST_F(ImportRunTest, AFileNameThatIsNotPlainIsRefusedBeforeAnythingIsWritten) {
    // The name ".." holds no slash but still means a folder, so it gets the same reason as a path.
    // The empty name has a reason of its own.
    const std::pair<QString, QString> refused[] = {{"../out.dat", "give a file name without a folder"},
                                                   {"sub/out.dat", "give a file name without a folder"},
                                                   {"..", "give a file name without a folder"},
                                                   {"", "give a file name"}};
    for (const auto& [name, reason] : refused) {
        // Each name gets a new folder, so a file left behind by one cannot disturb the checks of
        // the next.
        TempFolder folder;
        TImportSettings settings = TextImport(folder, "1;Ан\n", kPhoneAndLast);
        settings.FileName = name;
        TImportRun run(settings);
        RecordingWorkPage page;
        try {
            run.DoImport(page);
            // Reached only when nothing was thrown. ADD_FAILURE lets the loop go on to the
            // remaining names, where FAIL would leave the test.
            ADD_FAILURE() << name.toStdString();
        } catch (const InvalidValueError& e) {
            EXPECT_EQ(e.Message(), "\"" + name + "\" cannot name the imported file: " + reason);
        }
        // This is where "../out.dat" would land when joined to the SaveData folder.
        EXPECT_FALSE(QFileInfo::exists(folder.Path() + "out.dat"));
        // TextImport names this folder without creating it, so its absence shows that the refusal
        // came before the run prepared any output.
        EXPECT_FALSE(QFileInfo::exists(settings.OutputFolder));
    }
}

TEST_F(ImportRunTest, AFieldTheSourceLacksIsRefused) {
    TempFolder folder;
    // The row has the fields 0 and 1, so index 2 is one past the end. The message therefore gives
    // the same figure twice: once as a zero-based index and once as a count.
    const TImportSettings settings = TextImport(folder, "1;Ан\n", FieldMap({{itPhone, 0}, {itTown, 2}}));
    TImportRun run(settings);
    RecordingWorkPage page;
    try {
        run.DoImport(page);
        FAIL();
    } catch (const InvalidValueError& e) {
        EXPECT_EQ(e.Message(), settings.SourceFile + ": field 2 is assigned to \"Town\", but the source has 2 fields");
    }
}

// A first name does not count as a name field: with a phone beside it the map is still refused,
// while a phone and an organisation are enough.
TEST(FieldMapProblem, NamesTheMissingPhoneOrNameField) {
    EXPECT_EQ(FieldMapProblem(FieldMap({{itLastName, 0}})), "Please assign field which contain phone number.");
    EXPECT_EQ(FieldMapProblem(FieldMap({{itPhone, 0}, {itFirstName, 1}})),
              "Please assign field which contain name of private subscriber or organization.");
    EXPECT_EQ(FieldMapProblem(FieldMap({{itPhone, 0}, {itOrganization, 1}})), "");
}

}  // namespace

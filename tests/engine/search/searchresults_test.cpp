// Result sets: listing files and hits, the description, and the sort orders within one file and
// across files.

#include <gtest/gtest.h>

#include <memory>

#include "engine/datafile/datafile.h"
#include "engine/core/errors.h"
#include "engine/search/searchresults.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/tempfolder.h"

namespace {

// Record numbers follow the phones: east 0 .. 3, west 0 .. 2.
std::vector<TPhoneItem> EastEntries() {
    // Some values meet those of the west file: phone 1005, building 3 and, apart from case, the
    // name Сидоров Иван. These are the ties that the sort tests settle, so changing a row here can
    // change several expected orders.
    return {{1001, "Сидоров", "Иван", "", "Тверь", "Мира", 3, "", 0, ""},
            {1005, "Ёлкин", "Пётр", "", "Тверь", "Ленина", 7, "", 0, ""},
            {1007, "Андреев", "Олег", "", "Тверь", "Ленина", 2, "", 0, ""},
            {1009, "Елисеев", "Олег", "", "Тверь", "Арбат", 1, "", 0, ""}};
}

std::vector<TPhoneItem> WestEntries() {
    // Two entries are in Москва, which comes before Тверь in the address order. The last entry has
    // the only building letter of both files, and every flat is 0; the HasField test rests on both
    // facts.
    return {{1002, "Борисов", "Иван", "", "Москва", "Мира", 3, "", 0, ""},
            {1005, "сидоров", "иван", "", "Москва", "Арбат", 5, "", 0, ""},
            {1008, "Яковлев", "Олег", "", "Тверь", "Ленина", 2, "б", 0, ""}};
}

class SearchResultsTest : public testing::Test {
protected:
    // The two files are written once for the whole suite, and the tests only read them. SetUp
    // opens them anew and makes an empty result set, so no hits or file lists pass from one test
    // to the next.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TempFolder>();
        WriteDirectory(folder_->File("east.dat"), EastEntries(), {.digits = 4, .codePage = 1200});
        WriteDirectory(folder_->File("west.dat"), WestEntries(), {.digits = 4, .codePage = 1200});
    }
    static void TearDownTestSuite() { folder_.reset(); }

    void SetUp() override {
        east_ = TDataFile::CreateDataFile(folder_->File("east.dat"));
        west_ = TDataFile::CreateDataFile(folder_->File("west.dat"));
        results_ = MakeCounted(new TSearchResults);
    }

    // Each call wraps the one object that SetUp opened, so two calls to West() name the same file
    // to the result set. Opening the path again would give a different object.
    IPtr<IDataFile> East() const { return IPtr<IDataFile>(east_.get()); }
    IPtr<IDataFile> West() const { return IPtr<IDataFile>(west_.get()); }

    // Every record of both files, east first.
    void AddEverything() {
        // The order of these calls sets the file indexes, east 0 and west 1, that AddRange and
        // Hits() use. The files must be listed first, because AddRange throws for an index that is
        // not in the list.
        results_->AddDataFile(East());
        results_->AddDataFile(West());
        results_->AddRange(0, 0, 3);
        results_->AddRange(1, 0, 2);
    }

    // The hits as "e2" (east, record 2) or "w0".
    std::vector<std::string> Hits() const {
        std::vector<std::string> hits;
        for (int i = 0; i < results_->Count(); ++i) {
            // Any file index other than 0 is shown as west, so the text is right only in tests
            // that list east first.
            std::string hit(1, results_->HitDataFileIndex(i) == 0 ? 'e' : 'w');
            hit += std::to_string(results_->HitRecordIndex(i));
            hits.push_back(hit);
        }
        return hits;
    }

    // Static because SetUpTestSuite has no object to work on.
    static std::unique_ptr<TempFolder> folder_;
    IPtr<TDataFile> east_, west_;
    IPtr<TSearchResults> results_;
};

std::unique_ptr<TempFolder> SearchResultsTest::folder_;

using HitList = std::vector<std::string>;

TEST_F(SearchResultsTest, SortKindsAcrossTwoFiles) {
    struct KindCase {
        TSortKind kind;
        HitList expected;
    };
    // The address order compares town, street, building and then its letter: both Москва entries
    // come first, Арбат before Мира, and e2 (Ленина 2) precedes w2 (Ленина 2 б). By record number,
    // equal numbers of the two files follow the file order, which gives e0, w0, e1, w1.
    const KindCase cases[] = {
        // Equal phones of different files (1005) compare equal; the listed file comes first.
        {skPhone, {"e0", "w0", "e1", "w1", "e2", "w2", "e3"}},
        // Across files by language: Елисеев before Ёлкин; сидоров equals Сидоров.
        {skNames, {"e2", "w0", "e3", "e1", "e0", "w1", "w2"}},
        {skAddress, {"w1", "w0", "e3", "e2", "w2", "e1", "e0"}},
        {skRecordNumber, {"e0", "w0", "e1", "w1", "e2", "w2", "e3"}},
    };
    for (const auto& c : cases) {
        results_->Clear();
        // Clear keeps the file list, so from the second pass on both files are listed again at the
        // end. The ranges still use indexes 0 and 1, and Hits() keeps its meaning.
        AddEverything();
        results_->Sort(c.kind);
        EXPECT_EQ(Hits(), c.expected) << "kind " << int(c.kind);
        EXPECT_EQ(results_->SortKind(), c.kind);
    }
}

// Only one file may be listed here. The stored dictionary order puts Ёлкин (e1) before Андреев,
// while the sort across two files puts him after Елисеев (e3).
TEST_F(SearchResultsTest, WithinOneFileNamesFollowTheDictionary) {
    results_->AddDataFile(East());
    results_->AddRange(0, 0, 3);
    results_->Sort(skNames);
    // Ё is below every other capital letter in the dictionary order.
    EXPECT_EQ(Hits(), (HitList{"e1", "e2", "e3", "e0"}));
}

TEST_F(SearchResultsTest, SortByPartsAcrossFiles) {
    AddEverything();
    const TRecordPart byBuildingThenPhone[] = {rpBuilding, rpPhone};
    results_->SortBy(byBuildingThenPhone);
    // Buildings run 1, 2, 2, 3, 3, 5, 7. The phone settles the ties: 1007 before 1008 for building
    // 2, and 1001 before 1002 for building 3.
    EXPECT_EQ(Hits(), (HitList{"e3", "e2", "w2", "e0", "w0", "w1", "e1"}));
    EXPECT_EQ(results_->SortParts(), std::vector<TRecordPart>(std::begin(byBuildingThenPhone),
                                                              std::end(byBuildingThenPhone)));
    EXPECT_EQ(results_->SortKind(), skRecordNumber) << "SortBy leaves the sort kind";
}

TEST_F(SearchResultsTest, SortReportsProgressAndCountsItsSteps) {
    AddEverything();
    std::vector<std::pair<QString, int>> reports;
    results_->OnProgress = [&](const QString& step, int percent) {
        reports.emplace_back(step, percent);
    };
    const TRecordPart byName[] = {rpLastName};
    results_->SortBy(byName);
    // The first report is 0 and the last 100, with at least one between them. How many there are
    // is left open, so the reporting interval can change.
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(reports.front(), std::make_pair(QString("Sorting"), 0));
    EXPECT_EQ(reports.back(), std::make_pair(QString("Sorting"), 100));
    for (const auto& [step, percent] : reports) EXPECT_LE(percent, 100);
    // The counter is not reset by a sort, so the steps of one sort are the difference between two
    // readings.
    const int steps = results_->ProgressCounter();
    EXPECT_GT(steps, 0);
    results_->Sort(skPhone);
    EXPECT_GT(results_->ProgressCounter(), steps) << "counted since the set was created";
}

TEST_F(SearchResultsTest, FewHitsOnlySetTheSortKind) {
    EXPECT_EQ(results_->SortKind(), skRecordNumber);
    results_->AddDataFile(East());
    // A range of one record leaves nothing to compare: the sort kind is stored, but the step
    // counter stays 0. An invalid kind is refused even then, and the earlier kind is kept.
    results_->AddRange(0, 3, 3);
    results_->Sort(skNames);
    EXPECT_EQ(results_->SortKind(), skNames);
    EXPECT_EQ(results_->ProgressCounter(), 0);
    EXPECT_THROW(results_->Sort(4), InvalidValueError);
    EXPECT_EQ(results_->SortKind(), skNames);
}

// AddHit looks for the file in the list and adds it only when it is absent, while AddDataFile
// appends without looking. West takes index 0 and, listed again, index 1, so East's first hit puts
// it at 2. The first two hits both refer to index 0.
TEST_F(SearchResultsTest, AddHitListsAFileOnceAndAddDataFileAlways) {
    results_->AddHit(West(), 2);
    results_->AddHit(West(), 0);
    EXPECT_EQ(results_->DataFileCount(), 1);
    results_->AddDataFile(West());
    EXPECT_EQ(results_->DataFileCount(), 2);
    results_->AddHit(East(), 1);
    EXPECT_EQ(results_->DataFileCount(), 3);
    EXPECT_EQ(results_->HitDataFileIndex(0), 0);
    EXPECT_EQ(results_->HitDataFileIndex(2), 2);
    IPtr<IDataFile> file;
    int record = -1;
    results_->GetHit(2, file, record);
    EXPECT_EQ(file, East());
    EXPECT_EQ(record, 1);
    TPhoneRecord rec;
    results_->GetRecord(0, rec);
    EXPECT_EQ(GetPartText(rec, rpLastName), "Яковлев");
}

TEST_F(SearchResultsTest, ClearKeepsFilesQueryTitleAndSortKind) {
    AddEverything();
    results_->SetTitle("Тверь");
    results_->Sort(skNames);
    results_->Clear();
    EXPECT_EQ(results_->Count(), 0);
    EXPECT_EQ(results_->DataFileCount(), 2);
    EXPECT_EQ(results_->GetTitle(), "Тверь");
    EXPECT_EQ(results_->SortKind(), skNames);
}

TEST_F(SearchResultsTest, DescriptionIsTheTitleAndTheConditions) {
    results_->SetTitle("Тверь");
    // With no conditions the description is the bare title, without a line ending. Once a
    // condition is set, "\r" follows the title and the condition's own line ends with "\r\n".
    ClearRecord(results_->Query.Conditions);
    EXPECT_EQ(results_->GetDescription(), "Тверь");
    SetPartText(results_->Query.Conditions, rpLastName, "Иванов");
    EXPECT_EQ(results_->GetDescription(), "Тверь\rLast Name: Иванов\r\n");
}

TEST_F(SearchResultsTest, HitsNameTheirFileAlsoBeyond256Files) {
    std::vector<IPtr<TDataFile>> files;
    // Every pass opens the same path as a new object, and each counts as a file of its own. Index
    // 299 does not fit in one byte, where it would turn into 43 and point the hit at another file.
    // AddHit then lists East at 300, so 301 is the first index refused.
    for (int i = 0; i < 300; ++i) {
        files.push_back(TDataFile::CreateDataFile(folder_->File("west.dat")));
        results_->AddDataFile(IPtr<IDataFile>(files.back().get()));
    }
    results_->AddRange(299, 1, 1);
    results_->AddHit(East(), 2);
    EXPECT_EQ(results_->HitDataFileIndex(0), 299);
    EXPECT_EQ(results_->HitDataFileIndex(1), 300);
    EXPECT_EQ(results_->GetDataFile(299), IPtr<IDataFile>(files[299].get()));
    EXPECT_THROW(results_->AddRange(301, 0, 0), InvalidValueError);
    EXPECT_THROW(results_->AddRange(-1, 0, 0), InvalidValueError);
}

TEST_F(SearchResultsTest, AddRangeAddsAscendingRecordNumbers) {
    results_->AddDataFile(East());
    results_->AddRange(0, 1, 3);
    // A range whose last record lies below its first adds nothing and does not throw.
    results_->AddRange(0, 2, 1);
    EXPECT_EQ(Hits(), (HitList{"e1", "e2", "e3"}));
}

TEST_F(SearchResultsTest, AddRecordsAddsTheGivenRecordsInOrderOrNothing) {
    results_->AddDataFile(East());
    // The numbers are out of order because AddRecords, unlike a range, keeps the order it is
    // given. A refused call leaves the set as it was: the count is still 3 after the list with -1.
    const std::vector<int> records{3, 1, 2};
    results_->AddRecords(0, records);
    EXPECT_EQ(Hits(), (HitList{"e3", "e1", "e2"}));
    EXPECT_THROW(results_->AddRecords(1, records), InvalidValueError);
    EXPECT_THROW(results_->AddRecords(0, std::vector<int>{4, -1}), InvalidValueError);
    EXPECT_EQ(results_->Count(), 3);
}

TEST_F(SearchResultsTest, HasFieldAsksTheListedFiles) {
    // With no files listed the answer is false for any part, not an error.
    EXPECT_FALSE(results_->HasField(rpLastName));
    results_->AddDataFile(West());
    EXPECT_TRUE(results_->HasField(rpBuildingC));
    EXPECT_FALSE(results_->HasField(rpFlat));
}

}  // namespace

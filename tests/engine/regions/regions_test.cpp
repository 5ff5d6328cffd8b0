// Discovery of the installed directories over program folders built here, the regions it makes,
// their names, files and searches, and the ownership of files by regions.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFileInfo>

#include "engine/datafile/datafile.h"
#include "engine/core/errors.h"
#include "engine/phonedata/phonedatamodule.h"
#include "engine/maindata/qvdata.h"
#include "engine/regions/region.h"
#include "engine/regions/regioncache.h"
#include "engine/search/searchresults.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/maindatafixture.h"
#include "tests/support/regionsfixture.h"
#include "tools/builders/regionlisting.h"

namespace {

// Each test starts on a main data file of its own with no directories installed. The tests call
// InstallDirectories themselves, so nothing is discovered before that.
class Discovery : public ::testing::Test {
protected:
    ScopedMainData russia_{kRussiaPlan};

    void InstallDirectories() {
        // The files must be in the program folder before discovery runs, since LoadDataFiles
        // builds the region list from what it finds there.
        InstallRussianDirectories(russia_.Program().Folder());
        LoadDataFiles();
    }
};

// Only the last name is set, so the other parts of the query put no condition on a record.
TQuery LastNameQuery(const QString& lastName) {
    TQuery query;
    SetPartText(query.Conditions, rpLastName, lastName);
    return query;
}

// The listed files and the hits of a result set, as "file name" and "file:record" texts.
QStringList ListedFiles(ISearchResults& results) {
    // Names are cut to the part after the folder, so expectations hold wherever the temporary
    // program folder lies.
    QStringList names;
    for (int i = 0; i < results.DataFileCount(); ++i) names << QFileInfo(results.GetDataFile(i)->FileName()).fileName();
    return names;
}

QStringList Hits(ISearchResults& results) {
    QStringList hits;
    for (int i = 0; i < results.Count(); ++i) {
        IPtr<IDataFile> file;
        int record = 0;
        // GetHit answers through both arguments: the file holding the hit and the record's number
        // in it, counted from 0. The first record of 3852.dat becomes "3852.dat:0".
        results.GetHit(i, file, record);
        hits << QFileInfo(file->FileName()).fileName() + u':' + QString::number(record);
    }
    return hits;
}

// A main data file that describes regions doesn't list them by itself: without a directory the
// cache stays empty, and a search still answers a result set, with no files and no hits.
TEST(DiscoveryWithoutDirectories, OnlyTheMainDataFileGivesNoRegions) {
    ScopedMainData russia{kRussiaPlan};
    LoadDataFiles();
    EXPECT_EQ(RegionCount(), 0);
    const IPtr<ISearchResults> all = SearchAll(LastNameQuery("Ivanov"));
    EXPECT_EQ(all->Count(), 0);
    EXPECT_EQ(all->DataFileCount(), 0);
}

TEST_F(Discovery, FilesJoinTheirRegionTheAncestorsAndTheIncludedIntoRegions) {
    InstallDirectories();
    // Russia lists each Barnaul file twice: through Altai Krai and through Siberia.
    EXPECT_EQ(RegionCacheListing(1033),
              "0\t4\t0\tcity (Tomsk)\t3822.dat:4\n"
              "1\t0\t-1\tRussia\t3822.dat:4\t3852.8.dat:2\t3852.8.dat:2\t3852.dat:2\t3852.dat:2\n"
              "2\t2\t1\tBarnaul\t3852.8.dat:2\t3852.dat:2\n"
              "3\t1\t0\tAltai Krai\t3852.8.dat:2\t3852.dat:2\n"
              "4\t3\t0\tSiberia\t3852.8.dat:2\t3852.dat:2\n");
    // One file of Tomsk plus two of Barnaul counted twice: 1 + 2 * 2 = 5.
    EXPECT_EQ(GetRegion(1)->DataFileCount(), 5);

    const IPtr<IDataFile> withDigitCount = GetRegion(2)->GetDataFile(0);
    const IPtr<IDataFile> plain = GetRegion(2)->GetDataFile(1);
    // The index is the file's place in its owner's list. Russia holds the same files at other
    // places.
    EXPECT_EQ(withDigitCount->IndexInRegion(), 0);
    EXPECT_EQ(plain->IndexInRegion(), 1);
    EXPECT_EQ(plain->CountryCode(), "3");
    EXPECT_EQ(plain->AreaCode(), "852");
    EXPECT_EQ(plain->FileName(), DataPath + "3852.dat");
    EXPECT_TRUE(InternalObject<TRegion>(GetRegion(2))->HasOwnDataFiles());
    // Russia lists five files but owns none, so having files and owning files are separate
    // answers.
    EXPECT_FALSE(InternalObject<TRegion>(GetRegion(1))->HasOwnDataFiles());
}

TEST_F(Discovery, IndexesOutsideTheListsGiveNothing) {
    InstallDirectories();
    // The indexes tried are the nearest ones outside: -1, the count of regions, and 2 for Barnaul,
    // whose two files have indexes 0 and 1. Each gives a null pointer.
    EXPECT_FALSE(GetRegion(-1));
    EXPECT_FALSE(GetRegion(RegionCount()));
    EXPECT_FALSE(GetRegion(2)->GetDataFile(2));
    EXPECT_FALSE(GetRegion(2)->GetDataFile(-1));
}

TEST_F(Discovery, ParentsNotYetListedJoinTheCache) {
    InstallDirectories();
    const int listed = RegionCount();
    // Altai Krai is already in the cache, so asking for the parent returns that same object and
    // adds nothing.
    EXPECT_EQ(GetRegion(2)->GetParent(), GetRegion(3));
    EXPECT_EQ(RegionCount(), listed);

    // Looking up an unlisted region appends it. With five regions listed, Almaty takes index 5 and
    // its parent, made on request, index 6, which is listed + 1.
    const IPtr<IRegion> almaty = TRegion::GetById(8);
    EXPECT_EQ(RegionCount(), listed + 1);
    const IPtr<IRegion> kazakhstan = almaty->GetParent();
    ASSERT_TRUE(kazakhstan);
    EXPECT_EQ(kazakhstan->Id(), 7);
    EXPECT_EQ(RegionCount(), listed + 2);
    EXPECT_EQ(GetRegion(listed + 1), kazakhstan);
    // A top region answers a null parent, just as an id of -1 gives no region.
    EXPECT_FALSE(kazakhstan->GetParent());
    EXPECT_FALSE(TRegion::GetById(-1));
}

TEST_F(Discovery, RegionsWithoutFilesHaveNoPhoneLengthAndNoParts) {
    InstallDirectories();
    // Looking a region up by id works without any file of its own. With no files to ask, the
    // length is 0 and each record part is absent.
    const IPtr<IRegion> closedTown = TRegion::GetById(5);
    EXPECT_EQ(closedTown->MaxPhoneLength(), 0);
    for (int part = 0; part < kRecordPartCount; ++part)
        EXPECT_FALSE(closedTown->HasField(static_cast<TRecordPart>(part))) << part;

    const IPtr<IRegion> barnaul = GetRegion(2);
    barnaul->LoadAll();
    EXPECT_EQ(barnaul->MaxPhoneLength(), 7);
    EXPECT_TRUE(barnaul->HasField(rpLastName));
    EXPECT_FALSE(barnaul->HasField(rpStreet));
    // Barnaul's files have no street, so among Russia's files only Tomsk's 3822.dat can supply it:
    // one file with the part is enough for the region.
    EXPECT_TRUE(GetRegion(1)->HasField(rpStreet));
}

TEST_F(Discovery, SearchesListOwnFilesOnlyWhenAsked) {
    InstallDirectories();
    const TQuery ivanov = LastNameQuery("Ivanov");
    struct Case {
        int regionIndex;
        bool ownFilesOnly;
        QStringList files;
        QStringList hits;
    };
    // The regions are given by cache index, not id: 2 is Barnaul, 3 Altai Krai and 1 Russia. The
    // same query on Altai Krai finds two hits or none, depending on the flag alone.
    const Case cases[] = {
        {2, true, {"3852.8.dat", "3852.dat"}, {"3852.8.dat:0", "3852.dat:0"}},
        {3, false, {"3852.8.dat", "3852.dat"}, {"3852.8.dat:0", "3852.dat:0"}},
        // Altai Krai and Russia own nothing: all their files belong to towns.
        {3, true, {}, {}},
        {1, true, {}, {}},
    };
    for (const Case& c : cases) {
        const IPtr<ISearchResults> results = GetRegion(c.regionIndex)->Search(ivanov, c.ownFilesOnly);
        EXPECT_EQ(ListedFiles(*results), c.files) << c.regionIndex << " own " << c.ownFilesOnly;
        EXPECT_EQ(Hits(*results), c.hits) << c.regionIndex << " own " << c.ownFilesOnly;
    }
}

TEST_F(Discovery, SearchAllSearchesEveryInstalledFileOnce) {
    InstallDirectories();
    const IPtr<ISearchResults> all = SearchAll(LastNameQuery("Ivanov"));
    // The regions' lists name these three files 12 times in all (1 + 5 + 2 + 2 + 2), yet each is
    // searched once and gives its hit once.
    EXPECT_EQ(ListedFiles(*all), QStringList({"3822.dat", "3852.8.dat", "3852.dat"}));
    EXPECT_EQ(Hits(*all), QStringList({"3822.dat:0", "3852.8.dat:0", "3852.dat:0"}));
}

TEST_F(Discovery, AFileOutlivingItsOwnerAnswersNoOwner) {
    InstallDirectories();
    const IPtr<IDataFile> file = GetRegion(2)->GetDataFile(1);
    // This pointer is not const because the test lets go of it later, to watch the owner disappear
    // while the file is still held.
    IPtr<IRegion> oldBarnaul = GetRegion(2);

    LoadDataFiles();
    // The old region is still held here, so the file still has its owner.
    EXPECT_EQ(file->GetOwnerRegion(), oldBarnaul);
    // The second discovery has replaced the cached regions, so this was the last hold on the old
    // one. The file doesn't keep its owner alive and answers null from here on.
    oldBarnaul.reset();
    EXPECT_FALSE(file->GetOwnerRegion());

    const IPtr<IDataFile> rediscovered = GetRegion(2)->GetDataFile(1);
    // A new discovery makes new file objects: the same name on disk doesn't give the old object
    // back.
    EXPECT_FALSE(rediscovered == file);
    EXPECT_EQ(rediscovered->GetOwnerRegion(), GetRegion(2));
}

TEST_F(Discovery, StoppingTheModuleLetsTheRegionsGo) {
    InstallDirectories();
    // Only the file is kept. Holding the region here as well would keep it alive past the stop,
    // and the file would still answer its owner.
    const IPtr<IDataFile> file = GetRegion(2)->GetDataFile(0);
    StopPhoneDataModule();
    EXPECT_EQ(RegionCount(), 0);
    EXPECT_FALSE(file->GetOwnerRegion());
}

TEST_F(Discovery, FindLoadedComparesFileNamesWithoutFolderIgnoringCase) {
    InstallDirectories();
    const struct {
        QString name;
        // The full name of the file found, or empty where none should be.
        QString found;
    } cases[] = {
        {"3852.dat", DataPath + "3852.dat"},
        {"3852.8.DAT", DataPath + "3852.8.dat"},
        {DataPath + "3852.dat", {}},
        {"3823.dat", {}},
        {"notes.dat", {}},
    };
    for (const auto& c : cases) {
        const IPtr<IDataFile> file = TDataFile::FindLoaded(c.name);
        // A null pointer is turned into an empty text, which equals the empty expectation, so hits
        // and misses share one comparison.
        EXPECT_EQ(file ? file->FileName() : QString(), c.found) << c.name.toStdString();
    }
}

TEST(RegionNames, DisplayNamesShowTheQualifierOnlyWithItsFlag) {
    ScopedMainData russia{kRussiaPlan};
    const struct {
        int id;
        std::uint16_t langId;
        QString displayName;
    } cases[] = {
        {4, 1033, "city (Tomsk)"},
        {5, 1033, "Closed town"},
        // Without the flag the qualifier is never shown; the alternative name stands in.
        {6, 1033, "Novosibirsk region"},
        {8, 1049, "Алматы"},
        {8, 1033, "Almaty"},
    };
    for (const auto& c : cases) {
        TQVRegion record;
        MainData->ReadRegion(c.id, record);
        // The region is made straight from its record, so neither discovery nor the cache takes
        // part in these names.
        const IPtr<IRegion> region = TRegion::Create(record);
        EXPECT_EQ(InternalObject<TRegion>(region)->DisplayNameIn(c.langId), c.displayName) << c.id;
    }
    TQVRegion tomsk;
    MainData->ReadRegion(4, tomsk);
    EXPECT_EQ(TRegion::Create(tomsk)->GetDisplayName(), "city (Tomsk)");
}

TEST(DiscoveryOfDamagedPlans, InclusionsLeadingBackAreReported) {
    // Region 0 is included into 1 and region 1 into 0, so a walk up from either one never reaches
    // a top.
    ScopedMainData circle{R"(
region 0 included=1 codes=5
name 0 1033 "A"
region 1 included=0
name 0 1033 "B"
interval 5 5 5 0 1
)"};
    // One directory has to be installed: as with the main data file alone, discovery would
    // otherwise have no file to attach and no ancestors to walk.
    WriteDirectory(circle.Program().Folder().File("Data/5.dat"), {Item(1, "Ivanov")});
    // The call is wrapped in a lambda because ThrowsMessage runs it itself and checks both the
    // exception's type and its text.
    EXPECT_THAT([] { LoadDataFiles(); },
                ::testing::ThrowsMessage<CorruptFileError>(::testing::HasSubstr("lead back to region 0")));
}

}  // namespace

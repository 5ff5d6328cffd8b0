// The reader's behaviour around the records: loading progress, counted opening, backups, the
// interface, dictionary look-ups and files that cannot be opened.

#include <gtest/gtest.h>

#include <QFile>

#include "engine/core/bytecodec.h"
#include "engine/datafile/datafilev2.h"
#include "engine/core/errors.h"
#include "engine/records/iregion.h"
#include "engine/maindata/qvdata.h"
#include "engine/search/searchresults.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/tempfolder.h"

namespace {

// Checks the reader from its caller's side, on the tiny file of two records and on files patched
// or assembled here byte by byte. Several tests delete or rewrite the file on disk between calls,
// so that the next read reveals whether the reader still holds it open. Others compare the answers
// of the object, its interface and its dictionaries, including the errors for positions that do
// not exist. One test sets the global DataPath and has to clear it again, because the tests share
// it.
TEST(DataFileReader, ReportsLoadingEachDictionaryAndEachEntry) {
    TempFolder folder;
    WriteTinyDirectory(folder.File("tiny.dat"));
    TDataFileV2 file(folder.File("tiny.dat"));
    QStringList percents;
    file.OnProgress = [&](const QString& step, int percent) {
        EXPECT_EQ(step, "Loading tiny.dat");
        percents << QString::number(percent);
    };
    file.EnsureLoaded();
    // Last names (2 entries), first names (1), middle names (none), towns (1), streets (none),
    // building parts (none), apartment letters (1).
    EXPECT_EQ(percents.join(' '), "0 0 7 14 14 28 42 42 57 71 85 85");
}

TEST(DataFileReader, OpensOnceForNestedUsersAndBackupClosesWhateverTheCount) {
    TempFolder folder;
    const QString path = folder.File("tiny.dat");
    WriteTinyDirectory(path);
    TDataFileV2 file(path);
    file.Open();
    file.Open();
    QFile::remove(path);  // an open file stays readable
    TPhoneRecord rec;
    file.ReadRecord(1, rec);
    EXPECT_EQ(GetPartText(rec, rpLastName), "Петров");
    file.Close();
    // One of the two Open calls is still outstanding, so the first Close must have left the file
    // open; with its path removed it could not be opened anew.
    file.ReadRecord(0, rec);
    file.Close();
    EXPECT_THROW(file.ReadRecord(0, rec), FileAccessError);

    // The path was removed above, so the file is written again before it can be opened and copied.
    WriteTinyDirectory(path);
    file.Open();
    file.Backup();
    EXPECT_EQ(ReadWholeFile(path + ".bak"), ReadWholeFile(path));
    // Removing the path makes the closed state visible: a file still held open would go on
    // answering, as it did above.
    QFile::remove(path);
    EXPECT_THROW(file.ReadRecord(0, rec), FileAccessError);  // the backup closed the file
}

TEST(DataFileReader, AnswersThroughItsInterfaceAndDictionaryLookups) {
    TempFolder folder;
    WriteTinyDirectory(folder.File("tiny.dat"));
    const IPtr<TDataFile> created = TDataFile::CreateDataFile(folder.File("tiny.dat"));
    const IPtr<IDataFile> file = IPtr<IUnknown>(created.get()).Query<IDataFile>();
    ASSERT_TRUE(file);
    // The way back from the interface has to end at the very same object, not at a copy or a
    // wrapper.
    EXPECT_EQ(InternalObject<TDataFile>(file), created.get());
    EXPECT_EQ(file->RecordCount(), 2);
    EXPECT_TRUE(file->HasNameFields());
    EXPECT_TRUE(file->HasAddressFields());
    EXPECT_FALSE(file->HasField(rpStreet));
    EXPECT_EQ(file->GetString(rpLastName, 1), "Петров");
    // Positions in GetString count from 0, so 2 is the first one past the two last names. The
    // building is a number without a dictionary, and asking for its text is refused in the same
    // way.
    EXPECT_THROW(file->GetString(rpLastName, 2), InvalidValueError);
    EXPECT_THROW(file->GetString(rpBuilding, 0), InvalidValueError);
    // PartString answers an empty text where GetString throws, both for a value past the
    // dictionary and for a part that has none.
    EXPECT_EQ(created->PartString(rpLastName, 3), QString());
    EXPECT_EQ(created->PartString(rpPhone, 1), QString());
    TRawRecord raw;
    created->ReadRawRecord(0, raw);
    // The phone takes 2 bits in the tiny file and so stores at most 3; getting "100" shows that
    // the phone base is added to the raw value.
    EXPECT_EQ(created->RawPartText(raw, rpPhone), "100");
    EXPECT_EQ(created->RawPartText(raw, rpBuilding), "12");
    EXPECT_EQ(created->RawPartText(raw, rpTown), "Город");
    EXPECT_THROW(created->ReadRawRecord(2, raw), InvalidValueError);
    EXPECT_EQ(created->KeyPart(soAddressIndex, 0), rpTown);
    EXPECT_FALSE(created->GetOwnerRegion());
}

TEST(DataFileReader, ReadsEveryLayoutButWholeBytesAsBitPacked) {
    TempFolder folder;
    WriteTinyDirectory(folder.File("tiny.dat"));
    TDataFileV2 written(folder.File("tiny.dat"));
    const std::vector<TPhoneItem> expected = ReadItems(written);
    // Layout 0 stands for whole bytes and is refused, so these values are samples of the others.
    // The patched byte is the only difference from the reference file, and the items have to come
    // out the same.
    for (std::uint8_t layout : {2, 0x80, 0xFF}) {
        QByteArray bytes = ReadWholeFile(folder.File("tiny.dat"));
        bytes[datafile::kLayoutOffset] = char(layout);
        folder.WriteFile("layout.dat", bytes);
        TDataFileV2 file(folder.File("layout.dat"));
        const std::vector<TPhoneItem> read = ReadItems(file);
        // ASSERT, because the loop below indexes expected by the positions of read.
        ASSERT_EQ(read.size(), expected.size()) << int(layout);
        for (std::size_t r = 0; r < read.size(); ++r) EXPECT_TRUE(SameItem(read[r], expected[r])) << int(layout);
    }
}

TEST(DataFileReader, AFileOfNoPartsAndNoRecordsLoadsEmptyAndFindsNothing) {
    // The header with every width 0, then seven dictionaries of count 0 and no index.
    QByteArray bytes(datafile::kHeaderSize, '\0');
    // Each empty dictionary is just its 4-byte count, so with a header of 61 bytes they start at
    // 61, 65 and so on up to 85, with no gap between them.
    for (int s = 0; s < datafile::kDictionaryCount; ++s)
        PatchU32(bytes, datafile::SectionOffsetField(s), datafile::kHeaderSize + 4 * s);
    PatchU32(bytes, datafile::kCodePageOffset, 1251);
    // The length has to lie within 1 to 10 even though this file has no phones; the zero left by
    // the fill would be refused.
    bytes[datafile::kPhoneLengthOffset] = 7;
    bytes[datafile::kLayoutOffset] = char(datafile::kLayoutBitPacked);
    bytes.append(QByteArray(4 * datafile::kDictionaryCount, '\0'));
    TempFolder folder;
    folder.WriteFile("bare.dat", bytes);
    const IPtr<TDataFile> file = TDataFile::CreateDataFile(folder.File("bare.dat"));
    // Widths of 0 are accepted here because there are no records; with 2 records the same widths
    // are an error.
    EXPECT_EQ(file->RecordCount(), 0);
    for (int p = 0; p < kRecordPartCount; ++p) EXPECT_FALSE(file->HasField(TRecordPart(p))) << p;
    for (TRecordPart part : datafile::kDictionaryParts) {
        // An empty dictionary is present with a count of 0, unlike the null pointer that a failed
        // load leaves.
        ASSERT_NE(file->Dictionary(part), nullptr) << part;
        EXPECT_EQ(file->Dictionary(part)->Count(), 0) << part;
    }
    const IPtr<TSearchResults> results = MakeCounted(new TSearchResults);
    results->AddDataFile(IPtr<IDataFile>(file.get()));
    for (const QString& lastName : {QString(), QString("*")}) {
        TQuery query;
        ClearRecord(query.Conditions);
        SetPartText(query.Conditions, rpLastName, lastName);
        file->Search(query, IPtr<ISearchResults>(results.get()));
        EXPECT_EQ(results->Count(), 0) << lastName.toStdString();
    }
}

TEST(DataFileReader, FindsFilesInTheDataFolder) {
    TempFolder folder;
    // FileExists is given a bare name and looks it up under this global folder. The checks below
    // are EXPECTs, which do not return early on failure, so the clearing at the end is still
    // reached.
    DataPath = folder.Path();
    WriteTinyDirectory(folder.File("3852.dat"));
    EXPECT_TRUE(TDataFile::FileExists("3852.dat"));
    EXPECT_FALSE(TDataFile::FileExists("3853.dat"));
    EXPECT_EQ(TDataFile::CreateDataFile(folder.File("3852.dat"))->DataPath(), folder.Path());
    DataPath.clear();
}

TEST(DataFileReader, AFileThatCannotBeOpenedFailsOnceAndStaysEmpty) {
    TempFolder folder;
    TDataFileV2 file(folder.File("missing.dat"));
    try {
        file.EnsureLoaded();
        FAIL() << "loaded";
    } catch (const FileAccessError& e) {
        EXPECT_TRUE(e.Message().startsWith(folder.File("missing.dat") + ": cannot open")) << e.what();
    }
    // After the failure the getters answer as for an empty file and do not throw the open error a
    // second time.
    EXPECT_EQ(file.RecordCount(), 0);
    EXPECT_FALSE(file.HasNameFields());
}

}  // namespace

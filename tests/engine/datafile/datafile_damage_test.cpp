// Damaged directory files are rejected with a message naming the file, the structure and the
// fault; no damage makes the reader read outside the file or crash.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/bytecodec.h"
#include "engine/datafile/datafilev2.h"
#include "engine/core/errors.h"
#include "tests/support/datafileprobe.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/tempfolder.h"

namespace {

using namespace datafile;

// Builds a tiny valid directory file in memory, spoils bytes of it and checks how the reader
// answers. Damage to the header, the sections or the dictionaries has to fail in EnsureLoaded,
// while a bad record, index entry or phone base passes loading and fails once ProbeDataFile reads
// the records. The table rows carry a damage function and the expected piece of the message; their
// offsets and sizes rest on the exact 129 bytes of the tiny file, so a change to that file moves
// them. The last test uses no table and accepts either a successful read or a TdxError.
QByteArray TinyFile() {
    TempFolder folder;
    const QString path = folder.File("tiny.dat");
    WriteTinyDirectory(path);
    return ReadWholeFile(path);
}

void SetU32(QByteArray& file, int offset, std::uint32_t value) { PatchU32(file, offset, value); }

// The message is only a fragment, searched for anywhere in the error text. The function works on
// the bytes in place and may change how many there are, as truncate, chop and insert do.
struct DamageCase {
    const char* name;
    std::function<void(QByteArray&)> damage;
    const char* message;
};

// Found by googletest through argument-dependent lookup; without it a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedFile : public testing::TestWithParam<DamageCase> {};

// The getters are asked again after the failed load: they have to answer as for an empty file and
// must not show what was parsed before the fault was met.
TEST_P(DamagedFile, IsRejectedWithItsMessageAndStaysEmpty) {
    QByteArray bytes = TinyFile();
    GetParam().damage(bytes);
    TempFolder folder;
    folder.WriteFile("damaged.dat", bytes);
    const QString path = folder.File("damaged.dat");
    TDataFileV2 file(path);
    try {
        file.EnsureLoaded();
        // FAIL returns from the test, so the checks for an empty file below run only after a
        // rejection.
        FAIL() << "loaded";
    } catch (const CorruptFileError& e) {
        EXPECT_TRUE(e.Message().startsWith(path + ": ")) << e.what();
        // The expected texts hold Cyrillic names in UTF-8, so they are converted explicitly before
        // the comparison.
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8(GetParam().message))) << e.what();
    }
    EXPECT_EQ(file.RecordCount(), 0);
    EXPECT_FALSE(file.HasField(rpPhone));
    EXPECT_EQ(file.Dictionary(rpLastName), nullptr);
}

// The bare numbers below are positions in the tiny file. The header takes bytes 0 to 60, the two
// records of 2 bytes 61 to 64, and the last name dictionary 65 to 84: its count in 65 to 68, a
// one-byte offset per entry at 69 and 70, counted from 65, then each entry as a length byte and
// its text, at 71 and 78. The first name dictionary follows at 85; the name index at 125 and the
// address index at 127 end the file, 2 bytes each.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    testing::Values(
        DamageCase{"truncatedHeader", [](QByteArray& f) { f.truncate(30); },
                   "header at offset 0x0: the file holds 30 bytes, fewer than the 61 of the header"},
        DamageCase{"widthAbove32", [](QByteArray& f) { f[kWidthsOffset + rpBuilding] = 33; },
                   "header at offset 0x6: the building is 33 bits wide, more than 32"},
        DamageCase{"fieldLeavesItsWindow",
                   [](QByteArray& f) {
                       // A phone of 7 bits moves the last name to bit 7. Its width of 26 is below
                       // the limit of 32, but 7 + 26 = 33 bits are one more than the window holds,
                       // so this reaches the window check and not the width check.
                       f[kWidthsOffset + rpPhone] = 7;
                       f[kWidthsOffset + rpLastName] = 26;
                   },
                   "the last name field (bits 7 to 32 of a record) leaves its 32-bit window"},
        DamageCase{"layoutOfWholeBytes", [](QByteArray& f) { f[kLayoutOffset] = kLayoutWholeBytes; },
                   "header at offset 0x3c: record layout 0 (parts in whole bytes) is not read"},
        DamageCase{"recordsPastTheEnd", [](QByteArray& f) { SetU32(f, kRecordCountOffset, 1000); },
                   "records at offset 0x3d: 1000 records of 2 bytes run past the end of the file (129 bytes)"},
        DamageCase{"recordsOfNoBits", [](QByteArray& f) { f.replace(kWidthsOffset, kRecordPartCount, QByteArray(kRecordPartCount, 0)); },
                   "header at offset 0x33: 2 records of no bits: every part is 0 bits wide"},
        DamageCase{"unknownCodePage", [](QByteArray& f) { f[kCodePageOffset] = 0x34; f[kCodePageOffset + 1] = 0x12; },
                   "code page 4660 is not one this system can read"},
        DamageCase{"sectionInsideTheRecords", [](QByteArray& f) { SetU32(f, SectionOffsetField(0), 62); },
                   "last name dictionary at offset 0x3e: the section starts before the end of the records at 0x41"},
        DamageCase{"sectionsOutOfOrder", [](QByteArray& f) { SetU32(f, SectionOffsetField(2), 70); },
                   "middle name dictionary at offset 0x46: the section starts before the end of the first name dictionary at 0x55"},
        DamageCase{"offsetPastTheEnd", [](QByteArray& f) { SetU32(f, SectionOffsetField(kAddressIndexSection), 0x1000); },
                   "address index at offset 0x1000: the section starts past the end of the file (129 bytes)"},
        DamageCase{"nameIndexMissing", [](QByteArray& f) { SetU32(f, SectionOffsetField(kNameIndexSection), 0); },
                   "header at offset 0x27: the file has the parts of the name index but not the index"},
        DamageCase{"indexTooShort", [](QByteArray& f) { f.chop(1); },
                   "address index at offset 0x7f: the index holds 1 bytes, not the 2 of 2 record numbers"},
        DamageCase{"countLargerThanItsSection", [](QByteArray& f) { SetU32(f, 65, 100); },
                   "last name dictionary at offset 0x45: 100 entries of 1 bytes do not fit in the 16 bytes left"},
        DamageCase{"entryOffsetOutsideTheEntries", [](QByteArray& f) { f[69] = 2; },
                   "last name dictionary at offset 0x46: entry 0 starts at 0x43, not at 0x47 where the offsets end"},
        DamageCase{"dictionaryCountZero", [](QByteArray& f) { SetU32(f, 65, 0); },
                   "last name dictionary at offset 0x45: the 0 entries end 16 bytes before the section does"},
        DamageCase{"dictionaryCountLoweredByOne", [](QByteArray& f) { SetU32(f, 65, 1); },
                   "last name dictionary at offset 0x46: entry 0 starts at 0x47, not at 0x46 where the offsets end"},
        DamageCase{"nextDictionaryOffsetZero", [](QByteArray& f) { SetU32(f, SectionOffsetField(1), 0); },
                   "last name dictionary at offset 0x55: the 2 entries end 10 bytes before the section does"},
        DamageCase{"gapAfterTheRecords",
                   [](QByteArray& f) {
                       f.insert(65, '\0');
                       // Every section offset moves up with the inserted byte, the first from 65
                       // to 66. The sections still join one another, which leaves the gap after
                       // the records as the only fault to report.
                       for (int s = 0; s < kSectionCount; ++s)
                           SetU32(f, SectionOffsetField(s), LoadUN(f.constData() + SectionOffsetField(s), 4) + 1);
                   },
                   "last name dictionary at offset 0x42: the section starts 1 bytes after the end of the records at 0x41"},
        DamageCase{"phoneLengthZero", [](QByteArray& f) { f[kPhoneLengthOffset] = 0; },
                   "header at offset 0x3b: phone length 0 lies outside 1 to 10 digits"},
        DamageCase{"phoneLengthEleven", [](QByteArray& f) { f[kPhoneLengthOffset] = 11; },
                   "header at offset 0x3b: phone length 11 lies outside 1 to 10 digits"},
        DamageCase{"entryPastItsSection", [](QByteArray& f) { f[78] = 0x7F; },
                   "last name dictionary at offset 0x4f: entry 1 of 127 units runs past the section"},
        DamageCase{"dictionaryOutOfOrder", [](QByteArray& f) { f[72] = char(0xDF); },
                   "last name dictionary at offset 0x41: entry 1 \"Петров\" does not sort above entry 0 \"Яванов\""}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// Damage inside the records and indexes loads, and is refused when the record is read.
class DamagedRecord : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedRecord, LoadsAndIsRejectedWhenRead) {
    QByteArray bytes = TinyFile();
    GetParam().damage(bytes);
    TempFolder folder;
    folder.WriteFile("damaged.dat", bytes);
    TDataFileV2 file(folder.File("damaged.dat"));
    // Loading has to succeed first: this fixes that record contents and index entries are not
    // checked by EnsureLoaded. ASSERT stops here if it throws, since the reading below would then
    // prove nothing.
    ASSERT_NO_THROW(file.EnsureLoaded());
    try {
        ProbeDataFile(file.FileName());
        FAIL() << "read";
    } catch (const CorruptFileError& e) {
        // In storedTextBeyondItsDictionary, OR with 0x0C sets bits 2 and 3 of record 0, so its
        // last name becomes 3 whatever it was, and the dictionary has 2 entries. In
        // phoneBeyond32Bits, 2 + 4294967295 is 4294967297, which no longer fits in 32 bits.
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8(GetParam().message))) << e.what();
    }
}

// Record 0 is 100 Иванов Иван, Город, building 12, apartment letter а: phone bits 0-1, last name
// 2-3, first name 4, building 5-8, town 9, apartment letter 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecord,
    testing::Values(
        DamageCase{"indexEntryNamesNoRecord", [](QByteArray& f) { f[125] = 5; },
                   "name index at offset 0x7d: entry 0 names record 5 of 2"},
        DamageCase{"phoneBeyond32Bits", [](QByteArray& f) { SetU32(f, kPhoneBaseOffset, 0xFFFFFFFF); },
                   "records at offset 0x3f: record 1: stored phone 2 plus the phone base 4294967295 passes 32 bits"},
        DamageCase{"storedTextBeyondItsDictionary", [](QByteArray& f) { f[61] = char(f[61] | 0x0C); },
                   "records at offset 0x3d: record 0: the stored last name 3 names no entry of the 2 of its dictionary"}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// A plain TEST can share the name with the parameterized suite, because the instantiated one is
// registered as Cases/DamagedFile.
TEST(DamagedFile, NoTruncationOrFlippedByteReadsOutsideTheFile) {
    const QByteArray good = TinyFile();
    std::vector<QByteArray> variants;
    // Lengths 0 to 128 give 129 shortened files, the empty one included; the flips below add 3 for
    // each of the 129 bytes, 516 variants in all.
    for (qsizetype length = 0; length < good.size(); ++length) variants.push_back(good.left(length));
    for (qsizetype at = 0; at < good.size(); ++at)
        for (char mask : {'\x01', '\x80', '\xFF'}) {
            QByteArray flipped = good;
            // The masks turn the lowest bit, the highest bit or all eight, so a count or offset
            // changes by a little or by a lot.
            flipped[at] = char(flipped[at] ^ mask);
            variants.push_back(flipped);
        }
    TempFolder folder;
    for (std::size_t v = 0; v < variants.size(); ++v) {
        folder.WriteFile("variant.dat", variants[v]);
        // Only TdxError is swallowed; another kind of exception leaves the test body and fails it.
        // A variant that reads without complaint passes too, since a changed letter can still give
        // a valid file. A stray read shows up only as a crash or through a memory checker.
        try {
            ProbeDataFile(folder.File("variant.dat"));
        } catch (const TdxError&) {
            // A clear rejection is what damage should give.
        }
    }
}

}  // namespace

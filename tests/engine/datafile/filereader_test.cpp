// The file reader answers the file's bytes whichever way a read is served (straight from the
// file, from the read-ahead buffer or from cached blocks, within one block or across two), and a
// range outside the file, also one the file lost by shrinking while open, gives our error; a file
// much larger than the cache is answered right while its lines push one another out, and a pass
// over the whole file in order leaves the lines cached before it in the cache.

#include <gtest/gtest.h>

#include <QFile>
#include <cstring>

#include "engine/core/errors.h"
#include "engine/datafile/filereader.h"
#include "tests/support/tempfolder.h"

namespace {

constexpr std::int64_t kBlock = 4096;
// Three whole blocks and part of a fourth.
constexpr std::int64_t kFileSize = 3 * kBlock + 1000;

QByteArray Contents(std::int64_t size = kFileSize) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

class FileReaderTest : public testing::Test {
protected:
    FileReaderTest() { folder_.WriteFile("data.bin", contents_); }
    QString Path() const { return folder_.File("data.bin"); }

    // Reads far apart from one another, so that the reader goes over to its block cache.
    static void ReadScattered(TFileReader& reader) {
        char byte = 0;
        for (std::int64_t offset = 0; offset < 40 * 97; offset += 97) reader.ReadAt(offset, 1, &byte, "test");
    }

    // Whether ReadAt and View both answer the file's bytes at offset .. offset + size.
    ::testing::AssertionResult ReadsBack(TFileReader& reader, std::int64_t offset, std::int64_t size) const {
        return ReadsBackOf(contents_, reader, offset, size);
    }
    static ::testing::AssertionResult ReadsBackOf(const QByteArray& contents, TFileReader& reader,
                                                  std::int64_t offset, std::int64_t size) {
        const QByteArray expected = contents.mid(offset, size);
        QByteArray copied(size, '\0');
        reader.ReadAt(offset, size, copied.data(), "test");
        if (copied != expected) return ::testing::AssertionFailure() << "ReadAt at " << offset << " of " << size;
        const char* viewed = reader.View(offset, size, "test");
        if (std::memcmp(viewed, expected.constData(), static_cast<std::size_t>(size)) != 0)
            return ::testing::AssertionFailure() << "View at " << offset << " of " << size;
        return ::testing::AssertionSuccess();
    }

    TempFolder folder_;
    const QByteArray contents_ = Contents();
};

TEST_F(FileReaderTest, AnswersTheFileBytesInsideAndAcrossBlocks) {
    TFileReader reader(Path());
    EXPECT_EQ(reader.Size(), kFileSize);
    for (const bool cached : {false, true}) {
        if (cached) ReadScattered(reader);
        // Around each block boundary and up to the file's end, as scattered and as successive reads.
        for (const std::int64_t boundary : {kBlock, 2 * kBlock, 3 * kBlock, kFileSize})
            for (const std::int64_t size : {1, 3, 40, 700, 4096, 9000})
                for (const std::int64_t before : {size, size / 2, std::int64_t{1}}) {
                    if (boundary - before < 0 || boundary - before + size > kFileSize) continue;
                    EXPECT_TRUE(ReadsBack(reader, boundary - before, size)) << "cached " << cached;
                    QByteArray direct(size, '\0');
                    reader.ReadDirect(boundary - before, size, direct.data(), "test");
                    EXPECT_EQ(direct, contents_.mid(boundary - before, size)) << "directly";
                }
    }
    EXPECT_TRUE(ReadsBack(reader, 0, kFileSize));
}

// Reads spread over a file many times the cache's room, so that lines of one set push one
// another out, each range also across two lines, then again in another order.
TEST_F(FileReaderTest, AFileLargerThanTheCacheIsAnsweredAsItChangesLines) {
    struct CacheCase {
        const char* name;
        std::int64_t cacheBytes;
    };
    for (const CacheCase cache : {CacheCase{"one set", 1}, CacheCase{"four sets", 4 * kBlock / 2},
                                  CacheCase{"whole file", TFileReader::kDefaultCacheBytes}}) {
        TFileReader reader(Path(), cache.cacheBytes);
        ReadScattered(reader);
        for (const std::int64_t stride : {std::int64_t{1237}, std::int64_t{511}, std::int64_t{3 * kBlock + 13}})
            for (std::int64_t i = 0; i < 200; ++i) {
                const std::int64_t offset = (i * stride) % (kFileSize - 600);
                for (const std::int64_t size : {12, 40, 512})
                    EXPECT_TRUE(ReadsBack(reader, offset, size)) << cache.name << " stride " << stride;
            }
    }
}

// The lines that searches cached stay cached through a pass over every record in file order (an
// export): after the file lost its bytes they are still answered, from the cache.
TEST_F(FileReaderTest, APassInFileOrderLeavesTheCachedLinesCached) {
    constexpr std::int64_t kRecord = 12;
    constexpr std::int64_t kCached = 2 * kBlock;
    TFileReader reader(Path(), 2 * kBlock);
    ReadScattered(reader);
    for (std::int64_t offset = 0; offset < kCached; offset += 97) ASSERT_TRUE(ReadsBack(reader, offset, 1));
    char record[kRecord];
    for (std::int64_t offset = 0; offset + kRecord <= kFileSize; offset += kRecord)
        reader.ReadAt(offset, kRecord, record, "test records");
    ASSERT_TRUE(QFile::resize(Path(), 0));
    for (std::int64_t offset = 0; offset < kCached; offset += 97) EXPECT_TRUE(ReadsBack(reader, offset, 1)) << offset;
}

// Ranges longer than a read-ahead (a dictionary section), read straight into the caller's memory
// or viewed through a buffer grown for them, and the reads inside, around and after them, in file
// order and not.
TEST_F(FileReaderTest, RangesLongerThanAReadAheadAndTheReadsAfterThemAreAnswered) {
    constexpr std::int64_t kLarge = 300 * 1024;
    const QByteArray large = Contents(kLarge);
    folder_.WriteFile("large.bin", large);
    TFileReader reader(folder_.File("large.bin"));
    struct Range {
        std::int64_t offset;
        std::int64_t size;
    };
    for (const Range range : {Range{1000, 150000}, Range{151000, 12}, Range{151012, 70000}, Range{500, 100},
                              Range{0, kLarge}, Range{200000, 40}, Range{0, 65537}, Range{65537, 12},
                              Range{65549, 65536}, Range{kLarge - 70000, 70000}, Range{3000, 12}})
        EXPECT_TRUE(ReadsBackOf(large, reader, range.offset, range.size));
}

TEST_F(FileReaderTest, RangesOutsideTheFileAreCorrupt) {
    TFileReader reader(Path());
    ReadScattered(reader);
    struct Range {
        std::int64_t offset, size;
    };
    for (const Range range : {Range{kFileSize, 1}, Range{kFileSize - 2, 3}, Range{-1, 1}, Range{0, -1},
                              Range{kFileSize - 1, INT64_MAX}, Range{INT64_MAX, 1}}) {
        EXPECT_THROW(reader.View(range.offset, range.size, "test"), CorruptFileError) << range.offset;
        char byte = 0;
        EXPECT_THROW(reader.ReadAt(range.offset, range.size, &byte, "test"), CorruptFileError) << range.offset;
        EXPECT_THROW(reader.ReadDirect(range.offset, range.size, &byte, "test"), CorruptFileError) << range.offset;
    }
}

TEST_F(FileReaderTest, AFileShrunkWhileOpenGivesOurErrorForWhatItLost) {
    TFileReader reader(Path());
    ReadScattered(reader);
    ASSERT_TRUE(QFile::resize(Path(), kBlock + 10));
    // Block 0 was read before; the rest of a range over blocks 0 and 1 is gone, as is block 2.
    // Read through the reader and straight from the file.
    char copy[40];
    for (const bool direct : {false, true})
        for (const std::int64_t offset : {kBlock - 8, 2 * kBlock + 5}) {
            try {
                if (direct)
                    reader.ReadDirect(offset, sizeof copy, copy, "test records");
                else
                    reader.View(offset, sizeof copy, "test records");
                FAIL() << "read at " << offset << (direct ? " directly" : "");
            } catch (const CorruptFileError& e) {
                EXPECT_TRUE(e.Message().contains("test records")) << e.what();
                EXPECT_TRUE(e.Message().contains("the file ended early")) << e.what();
            }
        }
}

}  // namespace

#pragma once
// Reads byte ranges of a file opened for reading without locking it against others. Sequential
// reads are served from a read-ahead buffer. Small reads elsewhere (records and index entries)
// are served from a cache of file blocks, so that the binary searches of a search read each
// block once while the file stays open; a larger read reads only what it asks for.

#include <QFile>
#include <QString>
#include <cstdint>
#include <vector>

// The whole content of the file `path`. Throws FileAccessError naming the path, the step (open
// or read) and the reason.
QByteArray ReadFileWhole(const QString& path);

class TFileReader {
public:
    // Opens the file; throws FileAccessError naming the path and the reason.
    explicit TFileReader(const QString& path);

    std::int64_t Size() const { return size_; }
    // Copies `size` bytes at `offset` into `dest`. Throws CorruptFileError when the range lies
    // past the end of the file (`structure` names what was being read) and FileAccessError when
    // reading fails.
    void ReadAt(std::int64_t offset, std::int64_t size, char* dest, const char* structure);

private:
    struct CachedBlock {
        std::int64_t index = -1;
        std::vector<char> bytes;
    };

    void Fill(std::int64_t offset, std::int64_t size, const char* structure);
    // Reads exactly `size` bytes at `offset` from the file.
    void ReadExactly(std::int64_t offset, std::int64_t size, char* dest, const char* structure);
    // Whether the block holding byte `offset` is cached.
    bool IsCached(std::int64_t offset) const;
    // The cached block holding byte `offset`, read when it is not cached.
    const CachedBlock& BlockAt(std::int64_t offset, const char* structure);

    QFile file_;
    std::int64_t size_ = 0;
    QByteArray buffer_;
    std::int64_t bufferOffset_ = 0;
    std::int64_t nextSequential_ = -1;
    std::vector<CachedBlock> blocks_;
    int scatteredReads_ = 0;
};

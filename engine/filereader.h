#pragma once
// Reads byte ranges of a file opened for reading without locking it against others. Sequential
// reads are served from a read-ahead buffer; a read elsewhere reads only what it asks for.

#include <QFile>
#include <QString>
#include <cstdint>

class TFileReader {
public:
    // Opens the file; throws FileAccessError naming the path and the reason.
    explicit TFileReader(const QString& path);

    std::int64_t Size() const { return size_; }
    // Copies `size` bytes at `offset` into `dest`. Throws CorruptFileError when the range lies
    // past the end of the file (`structure` names what was being read) and FileAccessError when
    // reading fails.
    void ReadAt(std::int64_t offset, std::int64_t size, char* dest, const QString& structure);

private:
    void Fill(std::int64_t offset, std::int64_t size, const QString& structure);

    QFile file_;
    std::int64_t size_ = 0;
    QByteArray buffer_;
    std::int64_t bufferOffset_ = 0;
    std::int64_t nextSequential_ = -1;
};

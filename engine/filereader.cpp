#include "engine/filereader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/bytecodec.h"
#include "engine/errors.h"

namespace {

// Bytes read at once when reads follow one another.
constexpr std::int64_t kReadAhead = 64 * 1024;
// The block cache: reads up to a block long that lie in one block are served from it. Block n
// goes to slot n mod the slot count, which is the file's block count up to kMostCachedBlocks
// (16 MB), so a smaller file is cached whole without two blocks sharing a slot.
constexpr std::int64_t kBlockSize = 4096;
constexpr std::int64_t kMostCachedBlocks = 4096;
// Small reads elsewhere that go straight to the file before the cache is set up: a reader opened
// for a record or two never allocates it.
constexpr int kReadsBeforeCaching = 8;

}  // namespace

QByteArray ReadFileWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileAccessError(QString("%1: cannot open: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileAccessError(QString("%1: cannot read: %2").arg(path, file.errorString()));
    return bytes;
}

TFileReader::TFileReader(const QString& path) : file_(path) {
    // QFile takes no lock: others may read and write the file meanwhile.
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw FileAccessError(QString("%1: cannot open: %2").arg(path, file_.errorString()));
    size_ = file_.size();
}

void TFileReader::ReadAt(std::int64_t offset, std::int64_t size, char* dest, const char* structure) {
    if (offset < 0 || size < 0 || offset > size_ || size > size_ - offset)
        ThrowCorrupt(file_.fileName(), QString::fromLatin1(structure), offset,
                     QString("%1 bytes run past the end of the file (%2 bytes)").arg(size).arg(size_));
    if (size == 0) return;
    const bool sequential = offset == nextSequential_;
    nextSequential_ = offset + size;
    const bool buffered = offset >= bufferOffset_ && offset + size <= bufferOffset_ + buffer_.size();
    const bool inOneBlock = offset / kBlockSize == (offset + size - 1) / kBlockSize;
    // A read that follows a scattered one (a search testing the next records) is served from the
    // block that read cached, rather than reading ahead.
    const bool useCache = inOneBlock && !buffered &&
                          (sequential ? IsCached(offset) : ++scatteredReads_ > kReadsBeforeCaching);
    if (useCache) {
        const CachedBlock& block = BlockAt(offset, structure);
        std::memcpy(dest, block.bytes.data() + (offset - block.index * kBlockSize), static_cast<std::size_t>(size));
        return;
    }
    if (!buffered && !(sequential && size < kReadAhead)) {
        Fill(offset, size, structure);
    } else if (!buffered) {
        Fill(offset, std::min(kReadAhead, size_ - offset), structure);
    }
    std::memcpy(dest, buffer_.constData() + (offset - bufferOffset_), static_cast<std::size_t>(size));
}

bool TFileReader::IsCached(std::int64_t offset) const {
    if (blocks_.empty()) return false;
    const std::int64_t index = offset / kBlockSize;
    return blocks_[static_cast<std::size_t>(index) % blocks_.size()].index == index;
}

const TFileReader::CachedBlock& TFileReader::BlockAt(std::int64_t offset, const char* structure) {
    if (blocks_.empty())
        blocks_.resize(static_cast<std::size_t>(
            std::clamp<std::int64_t>((size_ + kBlockSize - 1) / kBlockSize, 1, kMostCachedBlocks)));
    const std::int64_t index = offset / kBlockSize;
    CachedBlock& block = blocks_[static_cast<std::size_t>(index) % blocks_.size()];
    if (block.index != index) {
        block.index = -1;
        block.bytes.resize(static_cast<std::size_t>(std::min(kBlockSize, size_ - index * kBlockSize)));
        ReadExactly(index * kBlockSize, static_cast<std::int64_t>(block.bytes.size()), block.bytes.data(), structure);
        block.index = index;
    }
    return block;
}

void TFileReader::Fill(std::int64_t offset, std::int64_t size, const char* structure) {
    buffer_.resize(size);
    try {
        ReadExactly(offset, size, buffer_.data(), structure);
    } catch (...) {
        buffer_.clear();
        throw;
    }
    bufferOffset_ = offset;
}

void TFileReader::ReadExactly(std::int64_t offset, std::int64_t size, char* dest, const char* structure) {
    std::int64_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(file_.handle(), dest + done, static_cast<std::size_t>(size - done), offset + done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0)
            throw FileAccessError(QString("%1: cannot read the %2: %3")
                                      .arg(file_.fileName(), QString::fromLatin1(structure),
                                           QString::fromLocal8Bit(std::strerror(errno))));
        if (got == 0)
            ThrowCorrupt(file_.fileName(), QString::fromLatin1(structure), offset + done,
                         "the file ended early (it shrank while open)");
        done += got;
    }
}

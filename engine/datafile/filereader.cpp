#include "engine/datafile/filereader.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "engine/core/bytecodec.h"
#include "engine/core/errors.h"

namespace {

// Bytes read at once when reads follow one another.
constexpr std::int64_t kReadAhead = 64 * 1024;
// The block cache holds up to kMostCachedBlocks blocks (16 MB): the slot count is the file's
// block count rounded up to a power of two, so a smaller file is cached whole without two blocks
// sharing a slot. The slots' memory is taken from the system only where blocks are read.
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
    const char* bytes = View(offset, size, structure);
    if (size > 0) std::memcpy(dest, bytes, static_cast<std::size_t>(size));
}

const char* TFileReader::Locate(std::int64_t offset, std::int64_t size, const char* structure) {
    if (offset < 0 || size < 0 || offset > size_ || size > size_ - offset)
        ThrowCorrupt(file_.fileName(), QString::fromLatin1(structure), offset,
                     QString("%1 bytes run past the end of the file (%2 bytes)").arg(size).arg(size_));
    if (size == 0) return buffer_.constData();
    const bool sequential = offset == nextSequential_;
    nextSequential_ = offset + size;
    if (offset >= bufferOffset_ && offset + size <= bufferOffset_ + buffer_.size())
        return buffer_.constData() + (offset - bufferOffset_);
    // A read that follows a scattered one (a search testing the next records) is served from the
    // block that read cached, rather than reading ahead.
    const bool useCache =
        size <= kBlockSize && (sequential ? IsCached(offset) : ++scatteredReads_ > kReadsBeforeCaching);
    if (useCache) return FromBlocks(offset, size, structure);
    Fill(offset, sequential && size < kReadAhead ? std::min(kReadAhead, size_ - offset) : size, structure);
    return buffer_.constData();
}

const char* TFileReader::FromBlocks(std::int64_t offset, std::int64_t size, const char* structure) {
    const std::int64_t block = offset >> kBlockBits;
    const std::int64_t within = offset & (kBlockSize - 1);
    const std::size_t slot = CacheBlock(block, structure);
    if (within + size <= kBlockSize) return SlotBytes(slot) + within;
    // The first piece is copied before the next block is read, whichever slot that takes.
    char* spare = SlotBytes(slotMask_ + 1);
    const std::int64_t head = kBlockSize - within;
    std::memcpy(spare, SlotBytes(slot) + within, static_cast<std::size_t>(head));
    std::memcpy(spare + head, SlotBytes(CacheBlock(block + 1, structure)), static_cast<std::size_t>(size - head));
    return spare;
}

bool TFileReader::IsCached(std::int64_t offset) const {
    const std::int64_t block = offset >> kBlockBits;
    return slotBlocks_[static_cast<std::size_t>(block) & slotMask_] == block;
}

std::size_t TFileReader::CacheBlock(std::int64_t block, const char* structure) {
    if (!slotBytes_) {
        const auto slotCount = std::bit_ceil(static_cast<std::size_t>(
            std::clamp<std::int64_t>((size_ + kBlockSize - 1) >> kBlockBits, 1, kMostCachedBlocks)));
        slotBlocks_.assign(slotCount, -1);
        slotMask_ = slotCount - 1;
        slotBytes_ = std::make_unique_for_overwrite<char[]>((slotCount + 1) << kBlockBits);
    }
    const std::size_t slot = static_cast<std::size_t>(block) & slotMask_;
    if (slotBlocks_[slot] != block) {
        slotBlocks_[slot] = -1;
        const std::int64_t start = block << kBlockBits;
        ReadExactly(start, std::min(kBlockSize, size_ - start), SlotBytes(slot), structure);
        slotBlocks_[slot] = block;
    }
    return slot;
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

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
// Reads that follow a scattered one for less than this many bytes (a search testing the next
// records) are served from the cache; a longer run goes over to reading ahead.
constexpr std::int64_t kShortRun = 4 * TFileReader::kLineSize;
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

TFileReader::TFileReader(const QString& path, std::int64_t cacheBytes)
    : file_(path), cacheBytes_(std::max(cacheBytes, kLineSize * std::int64_t{kWays})) {
    // QFile takes no lock: others may read and write the file meanwhile.
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw FileAccessError(QString("%1: cannot open: %2").arg(path, file_.errorString()));
    size_ = file_.size();
}

void TFileReader::ReadAt(std::int64_t offset, std::int64_t size, char* dest, const char* structure) {
    // A range longer than a read-ahead (a dictionary) that the buffer does not hold is read
    // once, straight into `dest`: the buffer never grows to its size.
    if (size > kReadAhead && !Buffered(offset, size)) {
        CheckRange(offset, size, structure);
        NoteRead(offset, size);
        ReadExactly(offset, size, dest, structure);
        return;
    }
    const char* bytes = View(offset, size, structure);
    if (size > 0) std::memcpy(dest, bytes, static_cast<std::size_t>(size));
}

void TFileReader::ReadDirect(std::int64_t offset, std::int64_t size, char* dest, const char* structure) const {
    CheckRange(offset, size, structure);
    ReadExactly(offset, size, dest, structure);
}

void TFileReader::CheckRange(std::int64_t offset, std::int64_t size, const char* structure) const {
    if (offset < 0 || size < 0 || offset > size_ || size > size_ - offset)
        ThrowCorrupt(file_.fileName(), QString::fromLatin1(structure), offset,
                     QString("%1 bytes run past the end of the file (%2 bytes)").arg(size).arg(size_));
}

bool TFileReader::NoteRead(std::int64_t offset, std::int64_t size) {
    const bool sequential = offset == nextSequential_;
    if (!sequential) runStart_ = offset;
    nextSequential_ = offset + size;
    return sequential;
}

const char* TFileReader::Locate(std::int64_t offset, std::int64_t size, const char* structure) {
    CheckRange(offset, size, structure);
    if (size == 0) return buffer_.constData();
    const bool sequential = NoteRead(offset, size);
    if (Buffered(offset, size)) return buffer_.constData() + (offset - bufferOffset_);
    if (size <= kLineSize && UsesCache(offset, size, sequential)) return FromLines(offset, size, structure);
    Fill(offset, sequential ? std::min(std::max(size, kReadAhead), size_ - offset) : size, structure);
    return buffer_.constData();
}

bool TFileReader::UsesCache(std::int64_t offset, std::int64_t size, bool sequential) {
    if (!sequential) return ++scatteredReads_ > kReadsBeforeCaching;
    if (!slotBytes_) return false;
    // Further on, only what the cache holds already: a long run brings no line into it.
    return offset - runStart_ < kShortRun ||
           (Recent(offset >> kLineBits) && Recent((offset + size - 1) >> kLineBits));
}

const char* TFileReader::FromLines(std::int64_t offset, std::int64_t size, const char* structure) {
    const std::int64_t line = offset >> kLineBits;
    const std::int64_t within = offset & (kLineSize - 1);
    const std::size_t slot = CacheLine(line, structure);
    if (within + size <= kLineSize) return SlotBytes(slot) + within;
    // The first piece is copied before the next line is read, whichever slot that takes.
    char* spare = SlotBytes(ways_.size());
    const std::int64_t head = kLineSize - within;
    std::memcpy(spare, SlotBytes(slot) + within, static_cast<std::size_t>(head));
    const char* next = SlotBytes(CacheLine(line + 1, structure));
    std::memcpy(spare + head, next, static_cast<std::size_t>(size - head));
    return spare;
}

void TFileReader::SetUpCache() {
    // As many sets as the file's lines need, up to the cache's room: a smaller file is cached
    // whole. The slots' memory is taken from the system only where lines are read.
    const std::int64_t fileLines = std::max<std::int64_t>((size_ + kLineSize - 1) >> kLineBits, 1);
    const std::int64_t lines = std::min(fileLines, cacheBytes_ >> kLineBits);
    const auto sets = std::bit_ceil(static_cast<std::size_t>((lines + kWays - 1) / kWays));
    const std::size_t room = std::bit_floor(static_cast<std::size_t>(cacheBytes_ >> kLineBits) / kWays);
    ways_.assign(std::min(sets, room) * kWays, TWay{});
    for (std::size_t way = 0; way < ways_.size(); ++way) ways_[way].Slot = static_cast<std::uint32_t>(way);
    setMask_ = ways_.size() / kWays - 1;
    slotBytes_ = std::make_unique_for_overwrite<char[]>((ways_.size() + 1) << kLineBits);
}

TFileReader::TWay* TFileReader::Recent(std::int64_t line) {
    TWay* set = SetOf(line);
    for (std::size_t way = 0; way < kWays; ++way)
        if (set[way].Line == line) {
            std::rotate(set, set + way, set + way + 1);
            return set;
        }
    return nullptr;
}

std::size_t TFileReader::CacheLine(std::int64_t line, const char* structure) {
    if (!slotBytes_) SetUpCache();
    if (const TWay* cached = Recent(line)) return cached->Slot;
    // The least recently used way takes the line; it holds none while the read may fail.
    TWay* set = SetOf(line);
    TWay& oldest = set[kWays - 1];
    oldest.Line = -1;
    const std::int64_t start = line << kLineBits;
    ReadExactly(start, std::min(kLineSize, size_ - start), SlotBytes(oldest.Slot), structure);
    oldest.Line = line;
    std::rotate(set, set + kWays - 1, set + kWays);
    return set->Slot;
}
void TFileReader::Fill(std::int64_t offset, std::int64_t size, const char* structure) {
    // A buffer grown for a long range is given back when a read of the usual size follows (the
    // usual size itself takes up to twice its bytes).
    if (size <= kReadAhead && buffer_.capacity() > 4 * kReadAhead) buffer_ = QByteArray();
    buffer_.resize(size);
    try {
        ReadExactly(offset, size, buffer_.data(), structure);
    } catch (...) {
        buffer_.clear();
        throw;
    }
    bufferOffset_ = offset;
}

void TFileReader::ReadExactly(std::int64_t offset, std::int64_t size, char* dest, const char* structure) const {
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

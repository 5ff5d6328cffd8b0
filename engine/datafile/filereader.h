#pragma once
// Reads byte ranges of a file opened for reading without locking it against others. Reads that
// follow one another for long are served from a read-ahead buffer, which a pass over the whole
// file (an export, a scan of the records) goes through without touching the cache. Small reads
// elsewhere (records and index entries) are served from a bounded cache of short lines of the
// file, kept by how recently they were used, so that the binary searches of repeated searches
// find their lines in memory also in a file much larger than the cache; a larger read reads only
// what it asks for.

#include <QFile>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// The whole content of the file `path`. Throws FileAccessError naming the path, the step (open
// or read) and the reason.
QByteArray ReadFileWhole(const QString& path);

class TFileReader {
public:
    // The cache's room unless given: the file lines it holds at most, in bytes.
    static constexpr std::int64_t kDefaultCacheBytes = std::int64_t{16} << 20;
    // Bytes per cache line.
    static constexpr std::int64_t kLineSize = 512;

    // Opens the file; throws FileAccessError naming the path and the reason.
    explicit TFileReader(const QString& path, std::int64_t cacheBytes = kDefaultCacheBytes);

    std::int64_t Size() const { return size_; }
    // Copies `size` bytes at `offset` into `dest`. Throws CorruptFileError when the range lies
    // past the end of the file (`structure` names what was being read) and FileAccessError when
    // reading fails.
    void ReadAt(std::int64_t offset, std::int64_t size, char* dest, const char* structure);
    // ReadAt straight from the file, past the read-ahead buffer and the cache, changing nothing of
    // the reader: several threads may call it at once. Same errors as ReadAt.
    void ReadDirect(std::int64_t offset, std::int64_t size, char* dest, const char* structure) const;
    // The `size` bytes at `offset`, read as ReadAt reads them but without copying when they are
    // cached: the answer stays valid until the next read of this reader. Same errors as ReadAt.
    const char* View(std::int64_t offset, std::int64_t size, const char* structure) {
        // The common case of a search's probes, inline: a range inside the file within the line
        // its set used last. Everything else takes the checked way.
        if (offset >= 0 && size > 0 && offset <= size_ - size) {
            const std::int64_t line = offset >> kLineBits;
            const TWay& recent = ways_[(static_cast<std::size_t>(line) & setMask_) * kWays];
            if (line == (offset + size - 1) >> kLineBits && recent.Line == line) {
                nextSequential_ = offset + size;
                return SlotBytes(recent.Slot) + (offset & (kLineSize - 1));
            }
        }
        return Locate(offset, size, structure);
    }

    // Asks the processor to load the cache's look-up of the line at `offset`, without waiting.
    void PrefetchLookUp(std::int64_t offset) const { __builtin_prefetch(SetOf(offset >> kLineBits)); }
    // Asks the processor to load the cached bytes at `offset`, without waiting; nothing when the
    // cache does not hold them (the file is not read).
    void Prefetch(std::int64_t offset) const {
        const std::int64_t line = offset >> kLineBits;
        const TWay* set = SetOf(line);
        for (std::size_t way = 0; way < kWays; ++way)
            if (set[way].Line == line) return __builtin_prefetch(SlotBytes(set[way].Slot) + (offset & (kLineSize - 1)));
    }

private:
    static constexpr int kLineBits = 9;
    static_assert(kLineSize == std::int64_t{1} << kLineBits);
    // Lines per set: line n may lie in any way of set n & setMask_.
    static constexpr std::size_t kWays = 4;

    // One way of a set: the line it holds (-1 for none) and the slot of its bytes.
    struct TWay {
        std::int64_t Line = -1;
        std::uint32_t Slot = 0;
    };

    char* SlotBytes(std::size_t slot) const { return slotBytes_.get() + (slot << kLineBits); }
    // Throws CorruptFileError when the range does not lie inside the file.
    void CheckRange(std::int64_t offset, std::int64_t size, const char* structure) const;
    // Notes a read of the range; answers whether it follows the one before.
    bool NoteRead(std::int64_t offset, std::int64_t size);
    // Whether the read-ahead buffer holds the range; also for a range that is not checked yet,
    // whose end may lie beyond any offset.
    bool Buffered(std::int64_t offset, std::int64_t size) const {
        return offset >= bufferOffset_ && offset - bufferOffset_ <= buffer_.size() &&
               size <= buffer_.size() - (offset - bufferOffset_);
    }
    // The bytes of a checked range: in the read-ahead buffer, in the cache, or (a small range
    // over two cached lines) copied together into the spare slot.
    const char* Locate(std::int64_t offset, std::int64_t size, const char* structure);
    // Whether a small read that is not in the read-ahead buffer goes to the cache.
    bool UsesCache(std::int64_t offset, std::int64_t size, bool sequential);
    // The bytes of a range of at most a line, from the one or two lines it lies in.
    const char* FromLines(std::int64_t offset, std::int64_t size, const char* structure);
    void Fill(std::int64_t offset, std::int64_t size, const char* structure);
    // Reads exactly `size` bytes at `offset` from the file.
    void ReadExactly(std::int64_t offset, std::int64_t size, char* dest, const char* structure) const;
    // The ways of the set of line `line`.
    TWay* SetOf(std::int64_t line) {
        return ways_.data() + (static_cast<std::size_t>(line) & setMask_) * kWays;
    }
    const TWay* SetOf(std::int64_t line) const {
        return ways_.data() + (static_cast<std::size_t>(line) & setMask_) * kWays;
    }
    // The slot of line `line`, read into the least recently used way of its set when it is not
    // cached; either way the line becomes its set's most recent.
    std::size_t CacheLine(std::int64_t line, const char* structure);
    // The way of its set holding `line`, moved first, or nullptr.
    TWay* Recent(std::int64_t line);
    void SetUpCache();

    QFile file_;
    std::int64_t size_ = 0;
    std::int64_t cacheBytes_;
    QByteArray buffer_;
    std::int64_t bufferOffset_ = 0;
    std::int64_t nextSequential_ = -1;
    // Where the current run of reads that follow one another began.
    std::int64_t runStart_ = 0;
    // ways_[set * kWays + w]: the sets' ways, the most recently used first. Their slots' bytes
    // lie one after the other in slotBytes_, followed by one spare slot. Until the cache is set
    // up a single set of empty ways answers no line.
    std::vector<TWay> ways_ = std::vector<TWay>(kWays);
    std::size_t setMask_ = 0;
    std::unique_ptr<char[]> slotBytes_;
    int scatteredReads_ = 0;
};

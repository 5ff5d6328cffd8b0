#pragma once
// Reads byte ranges of a file opened for reading without locking it against others. Sequential
// reads are served from a read-ahead buffer. Small reads elsewhere (records and index entries)
// are served from a cache of file blocks, so that the binary searches of a search read each
// block once while the file stays open; a larger read reads only what it asks for.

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
    // Opens the file; throws FileAccessError naming the path and the reason.
    explicit TFileReader(const QString& path);

    std::int64_t Size() const { return size_; }
    // Copies `size` bytes at `offset` into `dest`. Throws CorruptFileError when the range lies
    // past the end of the file (`structure` names what was being read) and FileAccessError when
    // reading fails.
    void ReadAt(std::int64_t offset, std::int64_t size, char* dest, const char* structure);
    // The `size` bytes at `offset`, read as ReadAt reads them but without copying when they are
    // cached: the answer stays valid until the next read of this reader. Same errors as ReadAt.
    const char* View(std::int64_t offset, std::int64_t size, const char* structure) {
        // The common case of a search's probes, inline: a range inside the file whose block is
        // cached. Everything else takes the checked way.
        if (offset >= 0 && size > 0 && offset <= size_ - size) {
            const std::int64_t block = offset >> kBlockBits;
            const std::size_t slot = static_cast<std::size_t>(block) & slotMask_;
            if (block == (offset + size - 1) >> kBlockBits && slotBlocks_[slot] == block) {
                nextSequential_ = offset + size;
                return SlotBytes(slot) + (offset & (kBlockSize - 1));
            }
        }
        return Locate(offset, size, structure);
    }

private:
    static constexpr int kBlockBits = 12;
    static constexpr std::int64_t kBlockSize = std::int64_t{1} << kBlockBits;

    char* SlotBytes(std::size_t slot) const { return slotBytes_.get() + (slot << kBlockBits); }
    // The bytes of a checked range: in the read-ahead buffer, in the block cache, or (a small
    // range over two cached blocks) copied together into the spare slot.
    const char* Locate(std::int64_t offset, std::int64_t size, const char* structure);
    // The bytes of a range of at most a block, from the one or two blocks it lies in.
    const char* FromBlocks(std::int64_t offset, std::int64_t size, const char* structure);
    void Fill(std::int64_t offset, std::int64_t size, const char* structure);
    // Reads exactly `size` bytes at `offset` from the file.
    void ReadExactly(std::int64_t offset, std::int64_t size, char* dest, const char* structure);
    // Whether the block holding byte `offset` is cached.
    bool IsCached(std::int64_t offset) const;
    // The cache slot of block `block`, read into it when it is not cached.
    std::size_t CacheBlock(std::int64_t block, const char* structure);

    QFile file_;
    std::int64_t size_ = 0;
    QByteArray buffer_;
    std::int64_t bufferOffset_ = 0;
    std::int64_t nextSequential_ = -1;
    // Block n is cached in slot n & slotMask_ (slotBlocks_[slot] is the block it holds, or -1);
    // the slots' bytes lie one after the other in slotBytes_, followed by one spare slot. Until
    // the cache is set up a single empty slot answers no block.
    std::vector<std::int64_t> slotBlocks_{-1};
    std::size_t slotMask_ = 0;
    std::unique_ptr<char[]> slotBytes_;
    int scatteredReads_ = 0;
};

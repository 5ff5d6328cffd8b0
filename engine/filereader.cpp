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

}  // namespace

TFileReader::TFileReader(const QString& path) : file_(path) {
    // QFile takes no lock: others may read and write the file meanwhile.
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw FileAccessError(QString("%1: cannot open: %2").arg(path, file_.errorString()));
    size_ = file_.size();
}

void TFileReader::ReadAt(std::int64_t offset, std::int64_t size, char* dest, const QString& structure) {
    if (offset < 0 || size < 0 || offset > size_ || size > size_ - offset)
        ThrowCorrupt(file_.fileName(), structure, offset,
                     QString("%1 bytes run past the end of the file (%2 bytes)").arg(size).arg(size_));
    if (size == 0) return;
    const bool sequential = offset == nextSequential_;
    nextSequential_ = offset + size;
    const bool buffered = offset >= bufferOffset_ && offset + size <= bufferOffset_ + buffer_.size();
    if (!buffered && !(sequential && size < kReadAhead)) {
        Fill(offset, size, structure);
    } else if (!buffered) {
        Fill(offset, std::min(kReadAhead, size_ - offset), structure);
    }
    std::memcpy(dest, buffer_.constData() + (offset - bufferOffset_), static_cast<std::size_t>(size));
}

void TFileReader::Fill(std::int64_t offset, std::int64_t size, const QString& structure) {
    buffer_.resize(size);
    std::int64_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(file_.handle(), buffer_.data() + done,
                                    static_cast<std::size_t>(size - done), offset + done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0)
            throw FileAccessError(QString("%1: cannot read the %2: %3")
                                      .arg(file_.fileName(), structure, QString::fromLocal8Bit(std::strerror(errno))));
        if (got == 0) {
            buffer_.clear();
            ThrowCorrupt(file_.fileName(), structure, offset + done, "the file ended early (it shrank while open)");
        }
        done += got;
    }
    bufferOffset_ = offset;
}

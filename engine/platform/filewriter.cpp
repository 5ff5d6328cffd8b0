#include "engine/platform/filewriter.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/errors.h"

int TWriteSeam::OpenTemp(QByteArray& pathTemplate) { return ::mkstemp(pathTemplate.data()); }

long long TWriteSeam::Write(int fd, const char* data, long long size) {
    return ::write(fd, data, static_cast<std::size_t>(size));
}

bool TWriteSeam::Sync(int fd) { return ::fsync(fd) == 0; }

bool TWriteSeam::CloseFile(int fd) { return ::close(fd) == 0; }

bool TWriteSeam::Rename(const QByteArray& from, const QByteArray& to) {
    return ::rename(from.constData(), to.constData()) == 0;
}

bool TWriteSeam::SyncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

void TWriteSeam::Remove(const QByteArray& path) { ::unlink(path.constData()); }

TWriteSeam& DefaultWriteSeam() {
    static TWriteSeam seam;
    return seam;
}

namespace {

// One attempt at writing a file; the temporary file goes when the attempt fails.
class TWholeFileWrite {
public:
    TWholeFileWrite(const QString& path, TWriteSeam& seam)
        : path_(path), target_(QFile::encodeName(path)), seam_(seam) {}
    ~TWholeFileWrite() {
        if (fd_ >= 0) seam_.CloseFile(fd_);
        if (!temp_.isEmpty()) seam_.Remove(temp_);
    }

    void Open() {
        temp_ = target_ + ".tmp-XXXXXX";
        fd_ = seam_.OpenTemp(temp_);
        if (fd_ < 0) {
            temp_.clear();
            Fail("cannot create its temporary file");
        }
        // mkstemp makes the file readable by its owner only; a directory file is for everybody.
        ::fchmod(fd_, 0644);
    }

    void Write(QByteArrayView piece) {
        const char* data = piece.data();
        long long left = piece.size();
        while (left > 0) {
            const long long written = seam_.Write(fd_, data, left);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) Fail("cannot write");
            data += written;
            left -= written;
        }
    }

    void Commit() {
        if (!seam_.Sync(fd_)) Fail("cannot sync");
        const int fd = std::exchange(fd_, -1);
        if (!seam_.CloseFile(fd)) Fail("cannot close");
        if (!seam_.Rename(temp_, target_)) Fail("cannot rename the temporary file over it");
        temp_.clear();
        const QByteArray folder = QFile::encodeName(QFileInfo(path_).absolutePath());
        if (!seam_.SyncFolder(folder)) Fail("cannot sync its folder");
    }

private:
    [[noreturn]] void Fail(const char* step) const {
        const int error = errno;
        throw FileAccessError(QString("%1: %2: %3")
                                  .arg(path_, QString::fromLatin1(step),
                                       QString::fromLocal8Bit(std::strerror(error))));
    }

    QString path_;
    QByteArray target_;
    TWriteSeam& seam_;
    QByteArray temp_;
    int fd_ = -1;
};

}  // namespace

void WriteFileWhole(const QString& path, std::initializer_list<QByteArrayView> pieces, TWriteSeam& seam) {
    TWholeFileWrite file(path, seam);
    file.Open();
    for (QByteArrayView piece : pieces) file.Write(piece);
    file.Commit();
}

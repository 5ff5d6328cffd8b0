#include "engine/platform/filewriter.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/errors.h"

int TWriteSeam::OpenUnnamed(const QByteArray& folder) {
    return ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
}

bool TWriteSeam::Link(int fd, const QByteArray& path) {
    // Through /proc any user may name the file; without /proc only the file itself is left,
    // which the system allows to fewer users.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != ENOENT) return false;
    return ::linkat(fd, "", AT_FDCWD, path.constData(), AT_EMPTY_PATH) == 0;
}

int TWriteSeam::OpenTemp(QByteArray& pathTemplate) { return ::mkostemp(pathTemplate.data(), O_CLOEXEC); }

long long TWriteSeam::Write(int fd, const char* data, long long size) {
    return ::write(fd, data, static_cast<std::size_t>(size));
}

void TWriteSeam::StartWriteback(int fd, long long offset, long long size) {
    ::sync_file_range(fd, offset, size, SYNC_FILE_RANGE_WRITE);
}

bool TWriteSeam::Sync(int fd) { return ::fsync(fd) == 0; }

bool TWriteSeam::CloseFile(int fd) { return ::close(fd) == 0; }

bool TWriteSeam::Rename(const QByteArray& from, const QByteArray& to) {
    return ::rename(from.constData(), to.constData()) == 0;
}

bool TWriteSeam::SyncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

void TWritebackStarter::Written(int fd, long long size) {
    if (!Due(size)) return;
    const long long end = size - size % kWritebackStretch;
    seam_.StartWriteback(fd, started_, end - started_);
    started_ = end;
}

namespace {

// The most bytes of one name in a folder.
constexpr qsizetype kMaxNameBytes = 255;
constexpr char kTempSuffix[] = ".tmp-XXXXXX";
constexpr qsizetype kTempSuffixBytes = sizeof(kTempSuffix) - 1;
constexpr qsizetype kRandomChars = 6;
// Names tried for an unnamed file before giving up: each is taken only by a rare clash.
constexpr int kLinkAttempts = 100;

bool HasNoUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// "<target>.tmp-XXXXXX" in the target's folder, the target's name cut where it would make the
// temporary name too long.
QByteArray TempTemplate(const QString& path) {
    const QFileInfo info(path);
    QString name = info.fileName();
    while (QFile::encodeName(name).size() > kMaxNameBytes - kTempSuffixBytes) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate()) name.chop(1);
    }
    return QFile::encodeName(info.absolutePath()) + '/' + QFile::encodeName(name) + kTempSuffix;
}

// The template with its trailing "XXXXXX" replaced by random letters and digits.
QByteArray RandomName(QByteArray pathTemplate) {
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (qsizetype i = pathTemplate.size() - kRandomChars; i < pathTemplate.size(); ++i)
        pathTemplate[i] = kChars[QRandomGenerator::global()->bounded(int(sizeof(kChars) - 1))];
    return pathTemplate;
}

// Pieces are gathered up to this size before they are written.
constexpr qsizetype kGatherSize = 256 * 1024;

}  // namespace

TWholeFile::TWholeFile(const QString& path, TWriteSeam& seam)
    : path_(path), target_(QFile::encodeName(path)), seam_(seam), writeback_(seam) {
    fd_ = seam_.OpenUnnamed(QFile::encodeName(QFileInfo(path_).absolutePath()));
    unnamed_ = fd_ >= 0;
    if (!unnamed_ && HasNoUnnamedFiles(errno)) {
        QByteArray temp = TempTemplate(path_);
        fd_ = seam_.OpenTemp(temp);
        if (fd_ >= 0) temp_ = temp;
    }
    if (fd_ < 0) Fail("cannot create its temporary file");
    // A directory file is for everybody, whatever the creation mode left of it.
    ::fchmod(fd_, 0644);
}

TWholeFile::~TWholeFile() {
    if (fd_ >= 0) seam_.CloseFile(fd_);
    if (!temp_.isEmpty()) seam_.Remove(temp_);
}

void TWholeFile::Write(QByteArrayView piece) {
    if (gathered_.size() + piece.size() > kGatherSize) Flush();
    if (piece.size() >= kGatherSize)
        WriteOut(piece);
    else
        Gather(piece);
}

void TWholeFile::Gather(QByteArrayView piece) {
    // The room for a whole gathering is taken once and kept: growing by appends would take up
    // to three times it.
    if (gathered_.capacity() < kGatherSize) gathered_.reserve(kGatherSize);
    gathered_.append(piece);
}

void TWholeFile::Flush() {
    WriteOut(gathered_);
    gathered_.resize(0);
}

void TWholeFile::WriteOut(QByteArrayView piece) {
    const char* data = piece.data();
    long long left = piece.size();
    while (left > 0) {
        const long long written = seam_.Write(fd_, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) Fail("cannot write");
        data += written;
        left -= written;
        size_ += written;
    }
    writeback_.Written(fd_, size_);
}

void TWholeFile::Commit() {
    Flush();
    if (!seam_.Sync(fd_)) Fail("cannot sync");
    if (unnamed_) LinkUnnamed();
    const int fd = std::exchange(fd_, -1);
    if (!seam_.CloseFile(fd)) Fail("cannot close");
    if (!seam_.Rename(temp_, target_)) Fail("cannot rename the temporary file over it");
    temp_.clear();
    const QByteArray folder = QFile::encodeName(QFileInfo(path_).absolutePath());
    if (!seam_.SyncFolder(folder)) Fail("cannot sync its folder");
}

// The unnamed file gets a temporary name only now, complete, so that the rename can put it in
// place of the target.
void TWholeFile::LinkUnnamed() {
    const QByteArray pathTemplate = TempTemplate(path_);
    for (int attempt = 0; attempt < kLinkAttempts; ++attempt) {
        const QByteArray name = RandomName(pathTemplate);
        if (seam_.Link(fd_, name)) {
            temp_ = name;
            return;
        }
        if (errno != EEXIST) break;
    }
    Fail("cannot name its temporary file");
}

void TWholeFile::Fail(const char* step) const {
    const int error = errno;
    throw FileAccessError(QString("%1: %2: %3")
                              .arg(path_, QString::fromLatin1(step),
                                   QString::fromLocal8Bit(std::strerror(error))));
}

void WriteFileWhole(const QString& path, std::initializer_list<QByteArrayView> pieces, TWriteSeam& seam) {
    TWholeFile file(path, seam);
    for (QByteArrayView piece : pieces) file.Write(piece);
    file.Commit();
}

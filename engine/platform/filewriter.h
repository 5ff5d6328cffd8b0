#pragma once
// Writes a file whole or not at all. The bytes go to an unnamed file in the target's folder
// (O_TMPFILE), which is synced, given a temporary name beside the target and renamed over it,
// and the folder is synced: a write that is killed before the rename leaves nothing behind.
// Where the file system has no unnamed files, a named temporary file beside the target takes
// their place (a killed write may then leave it). A failure at any step removes the temporary
// file and leaves an existing target as it was.
//
// The file operations go through TWriteSeam, so tests can make any step fail.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <initializer_list>

class TWriteSeam {
public:
    virtual ~TWriteSeam() = default;
    // Each answers false (or -1) on failure, with errno set.
    // Creates and opens an unnamed file in `folder`; EOPNOTSUPP, EISDIR or EINVAL when the file
    // system or the system has none.
    virtual int OpenUnnamed(const QByteArray& folder);
    // Gives the unnamed file open as `fd` the name `path`; EEXIST when the name is taken.
    virtual bool Link(int fd, const QByteArray& path);
    // Creates and opens a new file from a template ending in "XXXXXX", which it completes.
    virtual int OpenTemp(QByteArray& pathTemplate);
    // Writes part of `data`; answers the bytes written or -1.
    virtual long long Write(int fd, const char* data, long long size);
    // Starts writing `size` bytes at `offset` out to the disk without waiting, so that the sync
    // at the end waits only for what followed. A hint: a failure shows at the sync.
    virtual void StartWriteback(int fd, long long offset, long long size);
    virtual bool Sync(int fd);
    virtual bool CloseFile(int fd);
    virtual bool Rename(const QByteArray& from, const QByteArray& to);
    virtual bool SyncFolder(const QByteArray& folder);
    virtual void Remove(const QByteArray& path);
};

// The seam of the real file system.
TWriteSeam& DefaultWriteSeam();

// The bytes a file grows by before they are started on their way to the disk.
inline constexpr long long kWritebackStretch = 8LL * 1024 * 1024;

// Follows a file as it grows and starts each full stretch of kWritebackStretch bytes on its way
// to the disk, so that the writeback of a large file overlaps its writing.
class TWritebackStarter {
public:
    explicit TWritebackStarter(TWriteSeam& seam = DefaultWriteSeam()) : seam_(seam) {}
    // Whether a file of `size` bytes has a full stretch not yet started.
    bool Due(long long size) const { return size - started_ >= kWritebackStretch; }
    // The file open as `fd` now holds `size` bytes, written one after the other.
    void Written(int fd, long long size);

private:
    TWriteSeam& seam_;
    long long started_ = 0;
};

// A file written whole or not at all, piece by piece, as above: Commit puts it in place of the
// target. Each stretch of kWritebackStretch bytes starts on its way to the disk once written. Dropped without Commit, or after a failure, it leaves no temporary file and the
// target as it was. Every failure throws
// FileAccessError naming the path, the step and the reason.
class TWholeFile {
public:
    // Creates the temporary file.
    explicit TWholeFile(const QString& path, TWriteSeam& seam = DefaultWriteSeam());
    ~TWholeFile();
    TWholeFile(const TWholeFile&) = delete;
    TWholeFile& operator=(const TWholeFile&) = delete;

    // Appends a piece; small pieces are gathered before they are written.
    void Write(QByteArrayView piece);
    void Commit();

private:
    void WriteOut(QByteArrayView piece);
    void Gather(QByteArrayView piece);
    void Flush();
    void LinkUnnamed();
    [[noreturn]] void Fail(const char* step) const;

    QString path_;
    QByteArray target_;
    TWriteSeam& seam_;
    QByteArray temp_;
    int fd_ = -1;
    bool unnamed_ = false;
    QByteArray gathered_;
    long long size_ = 0;
    TWritebackStarter writeback_;
};

// Writes the pieces one after another as the file `path`. Throws FileAccessError naming the
// path, the step and the reason.
void WriteFileWhole(const QString& path, std::initializer_list<QByteArrayView> pieces,
                    TWriteSeam& seam = DefaultWriteSeam());

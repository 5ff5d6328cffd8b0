// Files are written whole or not at all: a failure at any step of the write leaves an existing
// file as it was and no temporary file behind.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

#include <csignal>
#include <cerrno>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "engine/platform/filewriter.h"
#include "engine/writer/phonecreator.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/tempfolder.h"

namespace {

// Fails the step with the given number (counted from 0 over all operations), passing the rest
// to the real file system. Without unnamed files it answers as a file system that has none.
class FailingSeam : public TWriteSeam {
public:
    // A failAt of -1 matches no step, as step_ starts at 0 and only grows; such a seam fails
    // nothing and merely shortens writes and, if asked, refuses unnamed files.
    FailingSeam(int failAt, bool unnamedFiles) : failAt_(failAt), unnamedFiles_(unnamedFiles) {}
    QString FailedStep() const { return failed_; }

    int OpenUnnamed(const QByteArray& folder) override {
        // This refusal returns before Fails is called and so uses up no step number. In the named
        // way step 0 is therefore the open in OpenTemp, and both step lists can begin with the
        // same "open".
        if (!unnamedFiles_) {
            errno = EOPNOTSUPP;
            return -1;
        }
        return Fails("open") ? -1 : TWriteSeam::OpenUnnamed(folder);
    }
    // Fails comes first in the condition, so a step chosen to fail never reaches the file system
    // and leaves no half effect to clean up. The other operations here do the same, except
    // CloseFile.
    bool Link(int fd, const QByteArray& path) override { return !Fails("link") && TWriteSeam::Link(fd, path); }
    int OpenTemp(QByteArray& pathTemplate) override { return Fails("open") ? -1 : TWriteSeam::OpenTemp(pathTemplate); }
    long long Write(int fd, const char* data, long long size) override {
        // Short writes, so a piece takes several calls.
        return Fails("write") ? -1 : TWriteSeam::Write(fd, data, std::min(size, 16LL));
    }
    bool Sync(int fd) override { return !Fails("sync") && TWriteSeam::Sync(fd); }
    // The descriptor is closed even when the step is to fail, otherwise each such run would leak
    // one. Fails is asked after the real close, so the EIO it sets is the last errno the caller
    // sees.
    bool CloseFile(int fd) override {
        const bool closed = TWriteSeam::CloseFile(fd);
        return !Fails("close") && closed;
    }
    bool Rename(const QByteArray& from, const QByteArray& to) override {
        return !Fails("rename") && TWriteSeam::Rename(from, to);
    }
    bool SyncFolder(const QByteArray& folder) override { return !Fails("sync folder") && TWriteSeam::SyncFolder(folder); }

private:
    // Every operation shares this one counter, and the comparison uses the number before the
    // increment. Since the counter passes failAt_ once, a seam fails a single step, and whatever
    // cleanup the writer then does through the seam goes to the real file system.
    bool Fails(const char* step) {
        if (step_++ != failAt_) return false;
        failed_ = step;
        errno = EIO;
        return true;
    }

    int failAt_;
    bool unnamedFiles_;
    int step_ = 0;
    // Stays null as long as no failure was injected, which is how the test tells a clean run from
    // a failed one.
    QString failed_;
};

QStringList FilesIn(const TempFolder& folder) { return QDir(folder.Path()).entryList(QDir::Files); }

// The two ways of writing: through an unnamed file, and through a named one where the file
// system has no unnamed files.
struct WayCase {
    const char* name;
    bool unnamedFiles;
    // The steps in the order in which they are expected to fail, one for each failing run.
    QStringList steps;
};

// googletest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const WayCase& c, std::ostream* os) { *os << c.name; }

class WholeFileWrite : public testing::TestWithParam<WayCase> {};

// The 100 bytes of the test go out in calls of at most 16. As pieces of 40 and 60 bytes they take
// 3 and 4 calls, seven in all; as a single run they would also take seven, six of 16 and one of 4.
const QStringList kWrites(7, "write");

// The ways differ in "link": an unnamed file needs a name before it can be renamed, and a link
// cannot replace an existing target, so the rename still follows. A named temporary file has its
// name from the start.
INSTANTIATE_TEST_SUITE_P(
    Ways, WholeFileWrite,
    testing::Values(WayCase{"unnamedFile", true,
                            QStringList{"open"} + kWrites + QStringList{"sync", "link", "close", "rename", "sync folder"}},
                    WayCase{"namedFile", false,
                            QStringList{"open"} + kWrites + QStringList{"sync", "close", "rename", "sync folder"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(WholeFileWrite, FailingAnyStepLeavesTheOldFileAndNoTemporaryFile) {
    TempFolder folder;
    const QString path = folder.File("target.dat");
    folder.WriteFile("target.dat", "old");
    const QByteArray fresh(100, 'n');
    QStringList failedSteps;
    // The loop needs no bound, because once failAt lies past the last step nothing fails and the
    // break ends it. With unnamed files there are 13 steps, so runs 0 to 12 fail and run 13
    // succeeds; with named ones run 12 is the first to succeed.
    for (int failAt = 0;; ++failAt) {
        FailingSeam seam(failAt, GetParam().unnamedFiles);
        try {
            WriteFileWhole(path, {QByteArrayView(fresh).first(40), QByteArrayView(fresh).sliced(40)}, seam);
        } catch (const FileAccessError& e) {
            failedSteps << seam.FailedStep();
            EXPECT_TRUE(e.Message().startsWith(path + ": cannot ")) << e.what();
            EXPECT_TRUE(e.Message().endsWith(QString::fromLocal8Bit(strerror(EIO)))) << e.what();
            EXPECT_EQ(FilesIn(folder), QStringList{"target.dat"}) << "failing " << seam.FailedStep().toStdString();
            // The folder is synced after the rename, when the target already holds the new bytes,
            // so the old content can't be expected here. As this is the last step to fail, no
            // later failing run relies on finding "old".
            if (seam.FailedStep() != "sync folder") {
                EXPECT_EQ(ReadWholeFile(path), "old") << "failing " << seam.FailedStep().toStdString();
            }
            continue;
        }
        // Reached only when the write returned normally. A step name here would mean that the
        // writer ignored an error it was given.
        EXPECT_EQ(seam.FailedStep(), QString()) << "a failure passed unnoticed";
        break;
    }
    EXPECT_EQ(failedSteps, GetParam().steps);
    EXPECT_EQ(ReadWholeFile(path), fresh);
    EXPECT_EQ(FilesIn(folder), QStringList{"target.dat"});
}

// Common Linux file systems allow 255 bytes in a name, so a temporary name made by lengthening the
// target's would be refused. The second name reaches the limit in bytes, not characters: 127
// letters of two UTF-8 bytes and one of a single byte make 255.
TEST_P(WholeFileWrite, WritesATargetWhoseNameTakesAllOf255Bytes) {
    TempFolder folder;
    for (const QString& name : {QString(255, u'a'), QString(127, u'Ж') + "a"}) {
        FailingSeam seam(-1, GetParam().unnamedFiles);
        WriteFileWhole(folder.File(name), {QByteArrayView("abc")}, seam);
        EXPECT_EQ(FilesIn(folder), QStringList{name});
        EXPECT_EQ(ReadWholeFile(folder.File(name)), "abc");
        QFile::remove(folder.File(name));
    }
}

// Kills its own process at the second write, halfway through the file.
class KillingSeam : public TWriteSeam {
public:
    long long Write(int fd, const char* data, long long size) override {
        // SIGKILL can't be caught, so no destructor or handler gets to tidy up. At that moment at
        // most 16 bytes have been written, by the first call.
        if (++writes_ == 2) ::raise(SIGKILL);
        return TWriteSeam::Write(fd, data, std::min(size, 16LL));
    }

private:
    int writes_ = 0;
};

TEST(WriteFileWholeDeathTest, AWriteKilledMidwayLeavesNothingBesideTheTarget) {
    TempFolder folder;
    const QString path = folder.File("target.dat");
    {
        // Only an unnamed file vanishes by itself with its process; a named one would stay behind
        // after the kill. The probe asks the temporary folder's own file system, and GTEST_SKIP
        // leaves the test if it has none.
        FailingSeam probe(-1, true);
        const int fd = probe.OpenUnnamed(QFile::encodeName(folder.Path()));
        if (fd < 0) GTEST_SKIP() << "the temporary folder's file system has no unnamed files";
        ::close(fd);
    }
    for (bool targetExists : {false, true}) {
        if (targetExists) folder.WriteFile("target.dat", "old");
        // The statement runs in a child process, so the signal ends the child while this process
        // lives on to look at the folder.
        EXPECT_EXIT(
            {
                KillingSeam seam;
                WriteFileWhole(path, {QByteArray(100, 'n')}, seam);
            },
            testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(FilesIn(folder), targetExists ? QStringList{"target.dat"} : QStringList{}) << targetExists;
        if (targetExists) {
            EXPECT_EQ(ReadWholeFile(path), "old");
        }
    }
}

// A rename keeps the mode of the file that is moved, so the target ends up with whatever rights
// the new file was given before it.
TEST(WriteFileWhole, ReplacesTheTargetReadableByEverybody) {
    TempFolder folder;
    const QString path = folder.File("shared.dat");
    WriteFileWhole(path, {QByteArrayView("abc")});
    EXPECT_EQ(ReadWholeFile(path), "abc");
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadOther);
}

TEST(WholeFile, DroppedBeforeCommitLeavesTheOldFileAndNoTemporaryFile) {
    TempFolder folder;
    const QString path = folder.File("target.txt");
    folder.WriteFile("target.txt", "old");
    {
        // The inner scope ends without a Commit, so the destructor has run by the time the checks
        // look at the folder.
        TWholeFile file(path);
        file.Write(QByteArray(300 * 1024, 'n'));
        file.Write("tail");
    }
    EXPECT_EQ(ReadWholeFile(path), "old");
    EXPECT_EQ(FilesIn(folder), QStringList{"target.txt"});
}

// Notes the stretches started on their way to the disk.
class WritebackSeam : public TWriteSeam {
public:
    // Only notes the request and does not pass it on; the data itself still goes through the
    // inherited operations.
    void StartWriteback(int, long long offset, long long size) override { started.push_back({offset, size}); }
    std::vector<std::pair<long long, long long>> started;
};

TEST(WholeFile, StartsEachFullStretchOnItsWayToTheDiskOnceAndInOrder) {
    TempFolder folder;
    const QString path = folder.File("large.txt");
    WritebackSeam seam;
    TWholeFile file(path, seam);
    // Pieces that do not end on a stretch's end, small and large, and a tail shorter than one.
    const QByteArray small(100'000, 's');
    const QByteArray large(3 * kWritebackStretch / 2, 'l');
    long long size = 0;
    for (const QByteArray* piece : {&small, &large, &small, &large, &small}) {
        file.Write(*piece);
        size += piece->size();
    }
    file.Commit();
    // The pairs are offset and size, not offset and end. Call the stretch S and let it exceed
    // 400,000 bytes: the second piece brings the total to 100,000 + 1.5 S, which fills the first
    // stretch. The fourth lifts it from below 2 S to 200,000 + 3 S, so two stretches start
    // together, at offset S with size 2 S. The remaining 300,000 bytes fill none.
    const std::vector<std::pair<long long, long long>> stretches = {{0, kWritebackStretch},
                                                                    {kWritebackStretch, 2 * kWritebackStretch}};
    EXPECT_EQ(seam.started, stretches);
    EXPECT_EQ(QFileInfo(path).size(), size);
}

TEST(PhoneCreatorSave, FailingTheWriteLeavesNoFile) {
    TPhoneCreator creator(7, 1251, 1049, true);
    creator.AddItem(1234567, "Иванов", {}, {}, {}, {}, 0, {}, 0, {});
    TempFolder folder;
    // Step 0 is the open, so step 3 fails when the new file has already been begun. The creator is
    // handed a pointer, so the seam has to live until the save is over.
    FailingSeam seam(3, true);
    creator.SetWriteSeam(&seam);
    EXPECT_THROW(creator.SaveToFile(folder.File("new.dat")), FileAccessError);
    EXPECT_TRUE(FilesIn(folder).isEmpty());
}

}  // namespace

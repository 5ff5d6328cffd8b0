// Files are written whole or not at all: a failure at any step of the write leaves an existing
// file as it was and no temporary file behind.

#include <gtest/gtest.h>

#include <QDir>
#include <cerrno>

#include "engine/core/errors.h"
#include "engine/platform/filewriter.h"
#include "engine/writer/phonecreator.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/tempfolder.h"

namespace {

// Fails the step with the given number (counted from 0 over all operations), passing the rest
// to the real file system.
class FailingSeam : public TWriteSeam {
public:
    explicit FailingSeam(int failAt) : failAt_(failAt) {}
    int Steps() const { return step_; }
    QString FailedStep() const { return failed_; }

    int OpenTemp(QByteArray& pathTemplate) override { return Fails("open") ? -1 : TWriteSeam::OpenTemp(pathTemplate); }
    long long Write(int fd, const char* data, long long size) override {
        // Short writes, so a piece takes several calls.
        return Fails("write") ? -1 : TWriteSeam::Write(fd, data, std::min(size, 16LL));
    }
    bool Sync(int fd) override { return !Fails("sync") && TWriteSeam::Sync(fd); }
    bool CloseFile(int fd) override {
        const bool closed = TWriteSeam::CloseFile(fd);
        return !Fails("close") && closed;
    }
    bool Rename(const QByteArray& from, const QByteArray& to) override {
        return !Fails("rename") && TWriteSeam::Rename(from, to);
    }
    bool SyncFolder(const QByteArray& folder) override { return !Fails("sync folder") && TWriteSeam::SyncFolder(folder); }

private:
    bool Fails(const char* step) {
        if (step_++ != failAt_) return false;
        failed_ = step;
        errno = EIO;
        return true;
    }

    int failAt_;
    int step_ = 0;
    QString failed_;
};

QStringList FilesIn(const TempFolder& folder) { return QDir(folder.Path()).entryList(QDir::Files); }

TEST(WriteFileWhole, FailingAnyStepLeavesTheOldFileAndNoTemporaryFile) {
    TempFolder folder;
    const QString path = folder.File("target.dat");
    folder.WriteFile("target.dat", "old");
    const QByteArray fresh(100, 'n');
    QStringList failedSteps;
    for (int failAt = 0;; ++failAt) {
        FailingSeam seam(failAt);
        try {
            WriteFileWhole(path, {QByteArrayView(fresh).first(40), QByteArrayView(fresh).sliced(40)}, seam);
        } catch (const FileAccessError& e) {
            failedSteps << seam.FailedStep();
            EXPECT_TRUE(e.Message().startsWith(path + ": cannot ")) << e.what();
            EXPECT_TRUE(e.Message().endsWith(QString::fromLocal8Bit(strerror(EIO)))) << e.what();
            EXPECT_EQ(FilesIn(folder), QStringList{"target.dat"}) << "failing " << seam.FailedStep().toStdString();
            if (seam.FailedStep() != "sync folder") {
                EXPECT_EQ(ReadWholeFile(path), "old") << "failing " << seam.FailedStep().toStdString();
            }
            continue;
        }
        EXPECT_EQ(seam.FailedStep(), QString()) << "a failure passed unnoticed";
        break;
    }
    EXPECT_EQ(failedSteps, (QStringList{"open", "write", "write", "write", "write", "write", "write", "write",
                                        "sync", "close", "rename", "sync folder"}));
    EXPECT_EQ(ReadWholeFile(path), fresh);
    EXPECT_EQ(FilesIn(folder), QStringList{"target.dat"});
}

TEST(WriteFileWhole, ReplacesTheTargetReadableByEverybody) {
    TempFolder folder;
    const QString path = folder.File("shared.dat");
    WriteFileWhole(path, {QByteArrayView("abc")});
    EXPECT_EQ(ReadWholeFile(path), "abc");
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadOther);
}

TEST(PhoneCreatorSave, FailingTheWriteLeavesNoFile) {
    TPhoneCreator creator(7, 1251, 1049, true);
    creator.AddItem(1234567, "Иванов", {}, {}, {}, {}, 0, {}, 0, {});
    TempFolder folder;
    FailingSeam seam(3);
    creator.SetWriteSeam(&seam);
    EXPECT_THROW(creator.SaveToFile(folder.File("new.dat")), FileAccessError);
    EXPECT_TRUE(FilesIn(folder).isEmpty());
}

}  // namespace

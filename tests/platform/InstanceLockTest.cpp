#include "platform/InstanceLock.h"

#include "TestSupport.h"

#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(InstanceLock, SecondCopyIsRefusedUntilTheFirstLetsGo)
{
    QTemporaryDir dir;
    auto first = std::make_unique<platform::InstanceLock>(u"kestrun"_s, dir.path());
    ASSERT_TRUE(first->tryLock());
    EXPECT_TRUE(first->isLocked());

    platform::InstanceLock second(u"kestrun"_s, dir.path());
    EXPECT_FALSE(second.tryLock());
    EXPECT_FALSE(second.isLocked());

    // Another program's lock in the same folder is no conflict.
    platform::InstanceLock other(u"hueb"_s, dir.path());
    EXPECT_TRUE(other.tryLock());

    first.reset();
    EXPECT_TRUE(second.tryLock());
}

TEST(InstanceLock, LockOfACrashedCopyIsTakenOver)
{
    QTemporaryDir dir;
    // A process that has ended stands for the crashed copy; its lock file stays behind.
    QProcess gone;
    gone.start(u"/bin/true"_s, {});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 deadPid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());

    platform::InstanceLock lock(u"kestrun"_s, dir.path());
    testsupport::writeFile(lock.lockFilePath(), QByteArray::number(deadPid) + "\nkestrun\n" +
                                                    QSysInfo::machineHostName().toUtf8() + "\n");
    EXPECT_TRUE(lock.tryLock());
}

TEST(InstanceLock, AnOldLockOfALiveCopyStillHolds)
{
    // A copy that has been running for hours keeps its lock; age alone is not staleness.
    QTemporaryDir dir;
    platform::InstanceLock first(u"kestrun"_s, dir.path());
    ASSERT_TRUE(first.tryLock());
    QFile f(first.lockFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    f.close();

    platform::InstanceLock second(u"kestrun"_s, dir.path());
    EXPECT_FALSE(second.tryLock());
}

TEST(InstanceLock, AMissingFolderIsMadeAndLocked)
{
    // The data folder of a first start: made, and the lock in it holds against a second copy.
    QTemporaryDir dir;
    platform::InstanceLock first(u"kestrun"_s, dir.filePath(u"new/data"_s));
    ASSERT_TRUE(first.tryLock());
    EXPECT_TRUE(QFileInfo(first.lockFilePath()).isFile());
    platform::InstanceLock second(u"kestrun"_s, dir.filePath(u"new/data"_s));
    EXPECT_FALSE(second.tryLock());
}

TEST(InstanceLock, NoPlaceForTheLockDoesNotLockThePlayerOut)
{
    // A plain file where the folder should be: no lock can exist there.
    QTemporaryDir dir;
    testsupport::writeFile(dir.filePath(u"file"_s), "x");
    platform::InstanceLock lock(u"kestrun"_s, dir.filePath(u"file/folder"_s));
    EXPECT_TRUE(lock.tryLock());
}

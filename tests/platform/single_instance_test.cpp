#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QString probe(const QString& folder, const char* mode, QProcess& process)
{
    process.start(QStringLiteral(SINGLE_INSTANCE_PROBE), {folder, QLatin1String(mode)});
    process.waitForReadyRead(10000);
    return QString::fromLatin1(process.readLine()).trimmed();
}

QString probeOnce(const QString& folder)
{
    QProcess process;
    const QString outcome = probe(folder, "exit", process);
    process.waitForFinished(10000);
    return outcome;
}

} // namespace

TEST(SingleInstance, SecondProcessIsRefusedWhileTheFirstRuns)
{
    QTemporaryDir folder;
    QProcess first;
    ASSERT_EQ(probe(folder.path(), "hold", first), "locked");
    EXPECT_EQ(probeOnce(folder.path()), "refused");
    first.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_EQ(probeOnce(folder.path()), "locked");
}

TEST(SingleInstance, LockOfACrashedCopyDoesNotBlock)
{
    QTemporaryDir folder;
    QProcess crashed;
    ASSERT_EQ(probe(folder.path(), "crash", crashed), "locked");
    crashed.waitForFinished(10000);
    EXPECT_EQ(crashed.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(probeOnce(folder.path()), "locked");
}

TEST(SingleInstance, WhatTheLockFileHoldsNeverBlocksAStart)
{
    // What a power cut or another machine can leave behind.
    const QByteArray leftovers[] = {"", "garbage\x01\xff", "4242\nTrazelaWindows16_17\nanother-host\n",
                                    "999999\nTrazelaWindows16_17\n\n", QByteArray(100000, 'x')};
    for (const QByteArray& content : leftovers) {
        QTemporaryDir folder;
        QFile lock(SingleInstanceGuard(folder.path()).lockPath());
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(content);
        lock.close();
        EXPECT_EQ(probeOnce(folder.path()), "locked") << content.left(40).toStdString();
    }
}

TEST(SingleInstance, ALiveHolderRefusesWhateverTheFileHolds)
{
    QTemporaryDir folder;
    QProcess first;
    ASSERT_EQ(probe(folder.path(), "hold", first), "locked");
    QFile lock(SingleInstanceGuard(folder.path()).lockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.write("garbage");
    lock.close();
    EXPECT_EQ(probeOnce(folder.path()), "refused");
    first.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(10000));
}

TEST(SingleInstance, SomethingElseInTheLocksPlaceNeitherHangsNorBlocks)
{
    // A named pipe is replaced by a lock file; a folder with files in it
    // cannot be, and the program starts without a lock.
    QTemporaryDir pipeFolder;
    const QString pipe = SingleInstanceGuard(pipeFolder.path()).lockPath();
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QProcess first;
    ASSERT_EQ(probe(pipeFolder.path(), "hold", first), "locked");
    EXPECT_EQ(probeOnce(pipeFolder.path()), "refused");
    first.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(10000));

    QTemporaryDir dirFolder;
    const QString dir = SingleInstanceGuard(dirFolder.path()).lockPath();
    ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("/inside")));
    EXPECT_EQ(probeOnce(dirFolder.path()), "locked");
}

TEST(SingleInstance, HolderInThisProcessRefusesAnother)
{
    QTemporaryDir folder;
    SingleInstanceGuard first(folder.path());
    SingleInstanceGuard second(folder.path());
    EXPECT_TRUE(first.acquire());
    EXPECT_FALSE(second.acquire());
    EXPECT_TRUE(first.lockPath().endsWith(QLatin1String("trazela15_16.exe.lock")));
}

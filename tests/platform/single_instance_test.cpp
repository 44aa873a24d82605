/*
 * Checks SingleInstanceGuard, mostly through a separate probe program that is started with a
 * folder and a mode and reports on its first output line whether it got the lock. A holder in hold
 * mode keeps the lock until its input is closed, which lets a test start a second probe meanwhile
 * and then release the first. The tests cover refusal while a holder lives, crashed holders,
 * whatever content or object sits at the lock's path, numbered moves aside, a folder with no way
 * to a lock, and two guards within one process.
 */
#include "platform/single_instance.h"

#include "support/fixture_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <iostream>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString probe(const QString& folder, const char* mode, QProcess& process)
{
    // The probe's path comes from SINGLE_INSTANCE_PROBE; the process is left running so that
    // hold-mode callers can release it later, and an empty string comes back if no line arrives
    // within ten seconds.
    process.start(QStringLiteral(SINGLE_INSTANCE_PROBE), {folder, QLatin1String(mode)});
    process.waitForReadyRead(10000);
    return QString::fromLatin1(process.readLine()).trimmed();
}

QString probeOnce(const QString& folder)
{
    QProcess process;
    // Any mode other than hold or crash makes the probe report and exit straight away.
    const QString outcome = probe(folder, "exit", process);
    process.waitForFinished(10000);
    return outcome;
}

// What can stand at the lock's path, and what must become of it: each is
// renamed aside (never deleted, never followed), a lock file of ours takes its
// place, and a second copy is refused.
struct InTheWay {
    // Label for the scoped trace and for the message printed when the case cannot be set up.
    const char* name;
    // Puts the thing at the lock's path; `elsewhere` is a folder outside it.
    // False when this machine cannot make it.
    std::function<bool(const QString& lock, const QString& elsewhere)> place;
    // What must hold afterwards of what was moved to `aside`.
    std::function<void(const QString& aside, const QString& elsewhere)> kept;
};

QByteArray linkTarget(const QString& path)
{
    return QFileInfo(path).symLinkTarget().toUtf8();
}

// Shared by the placing and checking halves of the other-user case, so both compare the same
// bytes.
const QByteArray kTheirs = "a file of another user\n";

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

TEST(SingleInstance, SecondProcessIsRefusedWhileTheFirstRuns)
{
    QTemporaryDir folder;
    QProcess first;
    ASSERT_EQ(probe(folder.path(), "hold", first), "locked");
    EXPECT_EQ(probeOnce(folder.path()), "refused");
    // Closing the holder's input ends its wait on stdin, so it exits and frees the lock for the
    // last probe.
    first.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_EQ(probeOnce(folder.path()), "locked");
}

TEST(SingleInstance, LockOfACrashedCopyDoesNotBlock)
{
    QTemporaryDir folder;
    QProcess crashed;
    ASSERT_EQ(probe(folder.path(), "crash", crashed), "locked");
    // The probe aborts while holding the lock, so none of the guard's own cleanup runs; the next
    // start must still get the lock.
    crashed.waitForFinished(10000);
    EXPECT_EQ(crashed.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(probeOnce(folder.path()), "locked");
}

TEST(SingleInstance, WhatTheLockFileHoldsNeverBlocksAStart)
{
    // What a power cut or another machine can leave behind.
    const QByteArray leftovers[] = {"", "garbage\x01\xff", "4242\nTrazelaWindows16_17\nanother-host\n",
                                    "999999\nTrazelaWindows16_17\n\n", QByteArray(100000, 'x')};
    // Each leftover is written as the lock file before any probe runs, and none of them may lead
    // to a refusal.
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
    // Overwriting the file under a live holder shows that the refusal does not come from the
    // file's content.
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.write("garbage");
    lock.close();
    EXPECT_EQ(probeOnce(folder.path()), "refused");
    first.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(10000));
}

TEST(SingleInstance, WhateverStandsInTheLocksPlaceIsMovedAsideAndASecondCopyIsRefused)
{
    const InTheWay cases[] = {
        {"a folder with files",
         [](const QString& lock, const QString&) {
             return QDir().mkpath(lock + "/inside") && writeFile(lock + "/inside/notes.txt", "kept");
         },
         [](const QString& aside, const QString&) { EXPECT_EQ(fileBytes(aside + "/inside/notes.txt"), "kept"); }},
        {"an empty folder", [](const QString& lock, const QString&) { return QDir().mkpath(lock); },
         [](const QString& aside, const QString&) { EXPECT_TRUE(QFileInfo(aside).isDir()); }},
        {"a link into a missing folder",
         [](const QString& lock, const QString& elsewhere) {
             return QFile::link(elsewhere + "/missing/trazela.lock", lock);
         },
         [](const QString& aside, const QString& elsewhere) {
             EXPECT_TRUE(QFileInfo(aside).isSymLink());
             EXPECT_FALSE(QFileInfo::exists(elsewhere + "/missing")) << "nothing is created through the link";
         }},
        {"a link to a file elsewhere",
         [](const QString& lock, const QString& elsewhere) {
             return writeFile(elsewhere + "/precious.txt", "precious") &&
                    QFile::link(elsewhere + "/precious.txt", lock);
         },
         [](const QString& aside, const QString& elsewhere) {
             EXPECT_EQ(linkTarget(aside), (elsewhere + "/precious.txt").toUtf8());
             EXPECT_EQ(fileBytes(elsewhere + "/precious.txt"), "precious") << "the link's target is untouched";
         }},
        {"a named pipe",
         [](const QString& lock, const QString&) { return ::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0; },
         [](const QString& aside, const QString&) {
             struct stat info {};
             ASSERT_EQ(::lstat(QFile::encodeName(aside).constData(), &info), 0);
             EXPECT_TRUE(S_ISFIFO(info.st_mode));
         }},
        {"a file of another user",
         [](const QString& lock, const QString&) {
             // Only root can give a file away.
             return writeFile(lock, kTheirs) && ::chown(QFile::encodeName(lock).constData(), 65534, 65534) == 0;
         },
         [](const QString& aside, const QString&) {
             EXPECT_EQ(QFileInfo(aside).ownerId(), 65534u);
             EXPECT_EQ(fileBytes(aside), kTheirs);
         }},
    };
    for (const InTheWay& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString lock = SingleInstanceGuard(folder.path()).lockPath();
        // Placing fails, for example, when handing the file to another owner needs root; such
        // cases are reported and skipped rather than failed.
        if (!c.place(lock, elsewhere.path())) {
            std::cout << "not possible on this machine: " << c.name << std::endl;
            continue;
        }

        QProcess first;
        EXPECT_EQ(probe(folder.path(), "hold", first), "locked");
        EXPECT_EQ(probeOnce(folder.path()), "refused");
        first.closeWriteChannel();
        EXPECT_TRUE(first.waitForFinished(10000));

        // After the holder exits, the path holds a regular file owned by this user, and the old
        // object sits at lock + ".aside-1".
        const QFileInfo made(lock);
        EXPECT_TRUE(made.isFile() && !made.isSymLink()) << "a lock file of ours in its place";
        EXPECT_EQ(made.ownerId(), ::geteuid());
        c.kept(lock + ".aside-1", elsewhere.path());
        EXPECT_EQ(probeOnce(folder.path()), "locked") << "the next start finds its own lock file";
        EXPECT_FALSE(QFileInfo::exists(lock + ".aside-2")) << "and moves nothing more";
    }
}

TEST(SingleInstance, MovingAsideNeverReplacesAnEarlierMove)
{
    QTemporaryDir folder;
    const QString lock = SingleInstanceGuard(folder.path()).lockPath();
    for (const char* name : {"first", "second"}) {
        // Each round puts a folder at the lock's path, lets a probe move it aside and take the
        // lock, then deletes the fresh lock file so the next folder can be made there.
        ASSERT_TRUE(QDir().mkpath(lock + "/" + name));
        EXPECT_EQ(probeOnce(folder.path()), "locked");
        ASSERT_TRUE(QFile::remove(lock));
    }
    // The second folder went to .aside-2 because .aside-1 was already taken.
    EXPECT_TRUE(QFileInfo(lock + ".aside-1/first").isDir());
    EXPECT_TRUE(QFileInfo(lock + ".aside-2/second").isDir());
}

TEST(SingleInstance, WithNoWayToALockTheProgramStartsWithoutOne)
{
    QTemporaryDir folder;
    // The folder does not exist, so the guard gets neither Held nor HeldElsewhere and the probe
    // reports starting without a lock.
    EXPECT_EQ(probeOnce(folder.filePath("missing")), "unlocked");
}

TEST(SingleInstance, HolderInThisProcessRefusesAnother)
{
    QTemporaryDir folder;
    SingleInstanceGuard first(folder.path());
    SingleInstanceGuard second(folder.path());
    EXPECT_EQ(first.acquire(), SingleInstanceGuard::Outcome::Held);
    // Two guards on one folder in one process: the second is refused while the first holds, so the
    // lock is not shared within a process.
    EXPECT_EQ(second.acquire(), SingleInstanceGuard::Outcome::HeldElsewhere);
    EXPECT_TRUE(first.held());
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(first.lockPath().endsWith(QLatin1String("trazela15_16.exe.lock")));
}

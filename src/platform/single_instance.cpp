#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

bool isOurFile(const struct stat& info)
{
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

enum class Opened { Ours, InTheWay, Failed };

// Opens or creates the lock file without following a link and without ever
// blocking (a named pipe would).
Opened openLockFile(const QByteArray& path, int& fd)
{
    fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        // A link (ELOOP), a folder (EISDIR), a socket (ENXIO), a file we may
        // not open (EACCES): something in the way. Anything else (a missing or
        // read-only folder) leaves no way to a lock.
        const int error = errno;
        return error == ELOOP || error == EISDIR || error == ENXIO || error == EACCES || error == EPERM
                   ? Opened::InTheWay
                   : Opened::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && isOurFile(info))
        return Opened::Ours;
    ::close(fd);
    fd = -1;
    return Opened::InTheWay;
}

// Renames what is at the lock's path to the first free "<path>.aside-N",
// never over an existing entry. True when the path is free afterwards, or
// holds a lock file of ours that another copy starting at the same moment has
// just made.
bool moveAside(const QByteArray& path)
{
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return errno == ENOENT;
    if (isOurFile(info) && ::access(path.constData(), R_OK | W_OK) == 0)
        return true;
    for (int n = 1; n <= 100; ++n) {
        const QByteArray aside = path + ".aside-" + QByteArray::number(n);
        if (::renameat2(AT_FDCWD, path.constData(), AT_FDCWD, aside.constData(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno != EEXIST)
            return errno == ENOENT;
    }
    return false;
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& folder)
    : path_(QDir(folder.isEmpty() ? runtimeFolder() : folder).filePath(QLatin1String(kLockName) + QLatin1String(".lock")))
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (fd_ >= 0)
        ::close(fd_);
}

SingleInstanceGuard::Outcome SingleInstanceGuard::acquire()
{
    if (fd_ >= 0)
        return Outcome::Held;
    const QByteArray path = QFile::encodeName(path_);
    int fd = -1;
    Opened opened = openLockFile(path, fd);
    // A second try covers another copy moving things at the same moment.
    for (int attempt = 0; attempt < 2 && opened == Opened::InTheWay && moveAside(path); ++attempt)
        opened = openLockFile(path, fd);
    if (opened != Opened::Ours)
        return Outcome::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool heldElsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return heldElsewhere ? Outcome::HeldElsewhere : Outcome::Unavailable;
    }
    fd_ = fd;
    return Outcome::Held;
}

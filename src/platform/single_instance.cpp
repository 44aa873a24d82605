#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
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

enum class Opened { Regular, NotRegular, Failed };

// Opens the lock file without ever blocking (a named pipe would).
Opened openLockFile(const QByteArray& path, int& fd)
{
    fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EISDIR || errno == ENXIO ? Opened::NotRegular : Opened::Failed;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        return Opened::Regular;
    ::close(fd);
    fd = -1;
    return Opened::NotRegular;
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

bool SingleInstanceGuard::acquire()
{
    if (fd_ >= 0)
        return true;
    const QByteArray path = QFile::encodeName(path_);
    int fd = -1;
    Opened opened = openLockFile(path, fd);
    // A pipe, socket or device in the lock's place counts as no lock: it is
    // replaced (an empty folder too; a folder with files is left alone).
    if (opened == Opened::NotRegular && (::unlink(path.constData()) == 0 || ::rmdir(path.constData()) == 0))
        opened = openLockFile(path, fd);
    if (opened != Opened::Regular)
        return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool heldElsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return !heldElsewhere;
    }
    fd_ = fd;
    return true;
}

#include "platform/regular_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace regular_file {

bool isRegular(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<QByteArray> read(const QString& path, qint64 maxSize)
{
    // Non-blocking, so that opening a pipe returns at once; fstat then tells
    // what was opened.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= maxSize) {
        QByteArray buffer(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
        qsizetype done = 0;
        bool failed = false;
        while (done < buffer.size()) {
            const ssize_t n = ::read(fd, buffer.data() + done, static_cast<size_t>(buffer.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            failed = n < 0;
            if (n <= 0)
                break;
            done += n;
        }
        // A file that shrank while it was read is what it now holds.
        buffer.truncate(done);
        if (!failed)
            bytes = std::move(buffer);
    }
    ::close(fd);
    return bytes;
}

} // namespace regular_file

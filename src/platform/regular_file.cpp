#include "platform/regular_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace regular_file {

bool isRegular(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

namespace {

// Opens a regular file of at most maxSize bytes without waiting on a pipe;
// -1 for anything else. The size is left in `size`.
int openRegular(const QString& path, qint64 maxSize, qint64& size)
{
    // Non-blocking, so that opening a pipe returns at once; fstat then tells
    // what was opened.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxSize) {
        ::close(fd);
        return -1;
    }
    size = info.st_size;
    return fd;
}

// Reads up to `length` bytes; the count, 0 at the end, -1 on an error.
ssize_t readSome(int fd, char* into, size_t length)
{
    for (;;) {
        const ssize_t n = ::read(fd, into, length);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

} // namespace

std::optional<QByteArray> read(const QString& path, qint64 maxSize)
{
    qint64 size = 0;
    const int fd = openRegular(path, maxSize, size);
    if (fd < 0)
        return std::nullopt;
    QByteArray buffer(static_cast<qsizetype>(size), Qt::Uninitialized);
    qsizetype done = 0;
    bool failed = false;
    while (done < buffer.size()) {
        const ssize_t n = readSome(fd, buffer.data() + done, static_cast<size_t>(buffer.size() - done));
        failed = n < 0;
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
    if (failed)
        return std::nullopt;
    // A file that shrank while it was read is what it now holds.
    buffer.truncate(done);
    return buffer;
}

bool readInPieces(const QString& path, qint64 maxSize, size_t pieceLength,
                  const std::function<void(const char*, size_t)>& piece)
{
    qint64 size = 0;
    const int fd = openRegular(path, maxSize, size);
    if (fd < 0)
        return false;
    const size_t capacity = std::max<size_t>(pieceLength, 1);
    const std::unique_ptr<char[]> buffer(new char[capacity]); // not cleared: only read bytes are handed over
    size_t filled = 0;
    qint64 done = 0;
    bool failed = false;
    while (done < size) {
        const size_t wanted = static_cast<size_t>(std::min<qint64>(size - done, qint64(capacity - filled)));
        const ssize_t n = readSome(fd, buffer.get() + filled, wanted);
        failed = n < 0;
        if (n <= 0)
            break;
        filled += static_cast<size_t>(n);
        done += n;
        if (filled == capacity) {
            piece(buffer.get(), filled);
            filled = 0;
        }
    }
    if (filled > 0)
        piece(buffer.get(), filled);
    ::close(fd);
    return !failed;
}

} // namespace regular_file

#include "fuzz_input.h"

#include <QDir>
#include <QFile>

FuzzFolder::FuzzFolder()
    : dir_(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/trazela-fuzz-XXXXXX")
                                                      : QDir::tempPath() + QStringLiteral("/trazela-fuzz-XXXXXX"))
{
}

QString FuzzFolder::write(const char* name, const char* bytes, size_t size)
{
    const QString path = QString::fromLatin1(name);
    QFile file(dir_.filePath(path));
    // Rewritten in place: the file keeps its pages from one input to the next.
    if (file.open(QIODevice::ReadWrite)) {
        file.write(bytes, static_cast<qint64>(size));
        file.resize(static_cast<qint64>(size));
    }
    return path;
}

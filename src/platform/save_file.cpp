#include "platform/save_file.h"

#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace save_file {

namespace {

// The toolkit syncs too but ignores the outcome; a delayed write error (a full
// disk on some file systems) only shows here. A file system that cannot sync
// (EINVAL) has nothing pending to lose.
bool synced(const QSaveFile& file)
{
    return ::fsync(file.handle()) == 0 || errno == EINVAL;
}

} // namespace

bool write(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A failed write that the toolkit buffered surfaces only at flush, and
    // commit() would still replace the target; so each step is checked here.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush() || !synced(file)) {
        file.cancelWriting();
        file.commit(); // drops the temporary file
        return false;
    }
    return file.commit();
}

} // namespace save_file

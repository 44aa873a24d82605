#pragma once

#include <QByteArrayView>
#include <QString>

// Every file the program writes goes through here. The bytes go to a
// temporary file in the target's folder, which replaces the target only once
// every byte has been written, flushed and synced; on any failure (a full
// disk, a missing folder, no permission) the temporary file is dropped and an
// existing target keeps its bytes.
namespace save_file {

// True when the whole file reached the disk.
bool write(const QString& path, QByteArrayView bytes);

} // namespace save_file

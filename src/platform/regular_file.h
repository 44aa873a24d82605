#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Reading files that must be regular files (or links to one). Anything else at
// the path (a folder, a named pipe, a device) reads as absent, without ever
// waiting for a writer.
namespace regular_file {

inline constexpr qint64 kMaxSize = qint64(1) << 30;

bool isRegular(const QString& path);

// The whole file, or nothing when it is absent, not regular, unreadable or
// larger than maxSize bytes.
std::optional<QByteArray> read(const QString& path, qint64 maxSize = kMaxSize);

// The same, handed over in pieces of pieceLength bytes (the last one may be
// shorter) through one buffer: no copy of the whole file is made. False, after
// no piece or some, when read() would give nothing.
bool readInPieces(const QString& path, qint64 maxSize, size_t pieceLength,
                  const std::function<void(const char*, size_t)>& piece);

} // namespace regular_file

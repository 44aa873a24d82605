#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// The data folder's list of its files with the size and a 64-bit hash (XXH3)
// of each, written by the edition compiler. One line per file, LF-ended:
//   <size in decimal> <hash in 16 lower-case hex digits> <path relative to the folder>
namespace manifest {

inline constexpr const char* kFileName = "manifest";

struct Entry {
    QString path;
    qint64 size = 0;
    uint64_t hash = 0;
};

uint64_t hash(const QByteArray& bytes);
Entry entryFor(const QString& path, const QByteArray& bytes);

QByteArray format(const std::vector<Entry>& entries);
// Nothing when any line is malformed.
std::optional<std::vector<Entry>> parse(const QByteArray& text);

// The listed files that are missing, not regular files, or whose size or hash
// differs, in the manifest's order; the manifest itself when it is missing or
// malformed.
QStringList damagedFiles(const QString& dataFolder);

// The first three paths, and how many more: "a, b, c y 4 más".
QString listForMessage(const QStringList& paths);

} // namespace manifest

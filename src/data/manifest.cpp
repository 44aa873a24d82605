/*
 * Reads, writes and checks the data folder's manifest, a text list of each file's size and XXH3
 * 64-bit hash. format turns entries into lines, and parse turns them back, rejecting the whole
 * text at the first malformed line. damagedFiles parses the manifest, then reads each listed file
 * in 64 KiB pieces and compares the bytes read and their hash with the entry. hash and entryFor
 * build entries from bytes already in memory; they give the same hash that damagedFiles computes
 * piece by piece.
 */
#include "data/manifest.h"

#include "platform/regular_file.h"

#include <QDir>
#include <charconv>

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace manifest {

namespace {

// Each field must end at exactly one blank before the next. The path is checked last and must be
// non-empty, must not start with '/' and must not contain "..".
std::optional<Entry> parseLine(QByteArrayView line)
{
    // <size> <16 hex digits> <path>
    const char* p = line.data();
    const char* end = p + line.size();
    Entry entry;
    // The size is parsed as a signed decimal, so a leading minus is accepted here and then
    // rejected by entry.size < 0. A line that ends right after the size has no hash and is
    // rejected.
    const auto size = std::from_chars(p, end, entry.size);
    if (size.ec != std::errc() || size.ptr == p || size.ptr == end || *size.ptr != ' ' || entry.size < 0)
        return std::nullopt;
    p = size.ptr + 1;
    // The hash must take exactly 16 hex digits; a shorter or longer run moves ptr away from p +
    // 16. from_chars also accepts upper-case digits here.
    const auto hash = std::from_chars(p, end, entry.hash, 16);
    if (hash.ec != std::errc() || hash.ptr != p + 16 || hash.ptr == end || *hash.ptr != ' ')
        return std::nullopt;
    // The path is everything after the second blank, blanks included. Lines are split only on LF,
    // so a CR before the LF becomes part of the path.
    entry.path = QString::fromUtf8(hash.ptr + 1, end - hash.ptr - 1);
    if (entry.path.isEmpty() || entry.path.startsWith(QLatin1Char('/')) || entry.path.contains(QLatin1String("..")))
        return std::nullopt;
    return entry;
}

} // namespace

uint64_t hash(const QByteArray& bytes)
{
    // One-shot XXH3; it equals the streaming reset/update/digest sequence in damagedFiles over the
    // same bytes.
    return XXH3_64bits(bytes.constData(), static_cast<size_t>(bytes.size()));
}

Entry entryFor(const QString& path, const QByteArray& bytes)
{
    return {path, bytes.size(), hash(bytes)};
}

QByteArray format(const std::vector<Entry>& entries)
{
    // The hash is written in lower-case hex and padded on the left with zeros, so parseLine's
    // exact 16-digit check accepts it; for example, hash 0xabc is written as 0000000000000abc.
    QByteArray text;
    for (const Entry& entry : entries)
        text += QByteArray::number(entry.size) + ' ' +
                QByteArray::number(static_cast<qulonglong>(entry.hash), 16).rightJustified(16, '0') + ' ' +
                entry.path.toUtf8() + '\n';
    return text;
}

std::optional<std::vector<Entry>> parse(const QByteArray& text)
{
    std::vector<Entry> entries;
    for (const QByteArray& line : text.split('\n')) {
        // Skips blank lines, including the empty piece after the final LF.
        if (line.isEmpty())
            continue;
        auto entry = parseLine(line);
        if (!entry)
            return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

QStringList damagedFiles(const QString& dataFolder)
{
    const QDir folder(dataFolder);
    const auto text = regular_file::read(folder.filePath(QLatin1String(kFileName)));
    const auto entries = text ? parse(*text) : std::nullopt;
    // An unreadable manifest, a malformed one and one with no entries are all reported as the
    // manifest's own name alone.
    if (!entries || entries->empty())
        return {QLatin1String(kFileName)};
    QStringList damaged;
    for (const Entry& entry : *entries) {
        // A file larger than listed is not read at all.
        XXH3_state_t state;
        // Reset for each entry so that no state carries over from the previous file.
        XXH3_64bits_reset(&state);
        qint64 size = 0;
        // Pieces small enough to stay in the processor's cache while hashed.
        const bool read = regular_file::readInPieces(folder.filePath(entry.path), entry.size, 64 * 1024,
                                                     [&](const char* piece, size_t length) {
                                                         XXH3_64bits_update(&state, piece, length);
                                                         size += static_cast<qint64>(length);
                                                     });
        // size counts the bytes actually delivered, so a file shorter than listed fails here even
        // when the hash of its bytes matches.
        if (!read || size != entry.size || XXH3_64bits_digest(&state) != entry.hash)
            damaged << entry.path;
    }
    return damaged;
}

QString listForMessage(const QStringList& paths)
{
    // Three or fewer paths are only joined, and an empty list gives an empty string.
    constexpr qsizetype kNamed = 3;
    QString list = paths.mid(0, kNamed).join(QStringLiteral(", "));
    if (paths.size() > kNamed)
        list += QStringLiteral(" y %1 m\u00e1s").arg(paths.size() - kNamed);
    return list;
}

} // namespace manifest

/*
 * Writes the compiled files below one root folder and records a manifest entry (path and bytes)
 * for each file written through writeLines or writeBytes. writeManifest lists only the files
 * written before it is called. The encoding helpers turn source text into Windows-1252 bytes and
 * report characters outside the code page and texts that are too wide.
 */
#include "output_folder.h"

#include "platform/cp1252.h"
#include "platform/save_file.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

OutputFolder::OutputFolder(QString root, Diagnostics& diagnostics)
    : root_(std::move(root))
    , diagnostics_(diagnostics)
{
}

bool OutputFolder::writeBytes(const QString& path, const QByteArray& bytes)
{
    // Writing a path again replaces its manifest entry, so each path appears once with its latest
    // bytes. The entry is recorded even if saving fails.
    std::erase_if(written_, [&](const manifest::Entry& entry) { return entry.path == path; });
    written_.push_back(manifest::entryFor(path, bytes));
    return save(path, bytes);
}

bool OutputFolder::writeManifest()
{
    std::ranges::sort(written_, {}, &manifest::Entry::path);
    // The manifest goes through save directly, so it never lists itself.
    return save(QLatin1String(manifest::kFileName), manifest::format(written_));
}

bool OutputFolder::save(const QString& path, const QByteArray& bytes)
{
    const QString target = QDir(root_).filePath(path);
    // Missing parent folders are created first, for paths such as "cas/textos".
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !save_file::write(target, bytes)) {
        diagnostics_.error(target, 0, QStringLiteral("cannot write the file"));
        return false;
    }
    return true;
}

bool OutputFolder::writeLines(const QString& path, const std::vector<std::string>& lines)
{
    QByteArray bytes;
    for (const std::string& line : lines)
        bytes.append(line.data(), static_cast<qsizetype>(line.size())).append("\r\n");
    return writeBytes(path, bytes);
}

std::string encodeChecked(const QString& text, const QString& file, int line, Diagnostics& diagnostics)
{
    std::string bytes = cp1252::encode(text);
    // Characters the code page cannot hold do not survive the round trip through encode and
    // decode, which is how they are detected.
    if (cp1252::decode(bytes) != text)
        diagnostics.error(file, line, QStringLiteral("characters outside Windows-1252: ") + text);
    return bytes;
}

std::string encodeWithin(const QString& text, int width, const QString& file, int line, Diagnostics& diagnostics)
{
    std::string bytes = encodeChecked(text, file, line, diagnostics);
    if (static_cast<int>(bytes.size()) > width)
        diagnostics.error(file, line, QStringLiteral("\"%1\" is longer than %2 characters").arg(text).arg(width));
    return bytes;
}

std::string padded(std::string text, int width)
{
    // A negative width gives an empty string.
    text.resize(static_cast<size_t>(std::max(width, 0)), ' ');
    return text;
}

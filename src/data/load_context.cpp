#include "data/load_context.h"

#include "platform/message_service.h"
#include "platform/regular_file.h"

#include <QDir>
#include <cstring>

LoadContext::LoadContext(QString dataFolder, bool& startupAborted)
    : folder_(std::move(dataFolder))
    , aborted_(startupAborted)
{
}

QString LoadContext::absolutePath(const QString& path) const
{
    return QDir(folder_).filePath(path);
}

bool LoadContext::exists(const QString& path) const
{
    return regular_file::isRegular(absolutePath(path));
}

std::optional<QByteArray> LoadContext::tryReadFile(const QString& path) const
{
    return regular_file::read(absolutePath(path));
}

std::optional<QByteArray> LoadContext::readFile(const QString& path) const
{
    auto bytes = tryReadFile(path);
    if (!bytes)
        reportMissing(path);
    return bytes;
}

std::optional<text::Lines> LoadContext::readLines(const QString& path) const
{
    auto bytes = readFile(path);
    if (!bytes)
        return std::nullopt;
    return text::Lines(std::move(*bytes));
}

void LoadContext::reportMissing(const QString& path) const
{
    say(QStringLiteral("Faltan ficheros (") + path + QStringLiteral("). Vuelva a instalar el programa"));
    aborted_ = true;
}

void LoadContext::say(const QString& text) const
{
    messageService().show(text);
}

namespace text {

Lines::Lines(QByteArray bytes)
    : bytes_(std::move(bytes))
{
    const char* p = bytes_.constData();
    const char* const end = p + bytes_.size();
    while (p < end) {
        // The next LF, and a CR before it: most lines end in CR LF.
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        const char* stop = lf ? lf : end;
        const auto* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(stop - p)));
        const char* lineEnd = cr ? cr : stop;
        lines_.emplace_back(p, static_cast<size_t>(lineEnd - p));
        p = lineEnd;
        if (p < end && *p++ == '\r' && p < end && *p == '\n')
            ++p;
    }
}

std::vector<std::string> splitLines(const QByteArray& bytes)
{
    return Lines(bytes).strings();
}

} // namespace text

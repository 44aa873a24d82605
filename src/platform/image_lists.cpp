/*
 * Loads named picture lists from picture strips in the Qt resources. format finds a list's size
 * and count, decode cuts its strip into pictures, and decoding keeps one shared future per format,
 * so each strip is decoded at most once. imageList waits on that future; decodeAside starts
 * decodes on other threads ahead of use.
 */
#include "platform/image_lists.h"

#include "platform/picture_reading.h"

#include <QFile>
#include <future>
#include <map>
#include <mutex>

namespace image_lists {

const Format* format(const QString& name)
{
    for (const Format& f : kFormats)
        if (name == QLatin1String(f.name))
            return &f;
    return nullptr;
}

namespace {

QList<QImage> decode(const Format& f)
{
    QFile file(QStringLiteral(":/image_lists/%1.png").arg(QLatin1String(f.name)));
    const QImage strip = file.open(QIODevice::ReadOnly) ? picture_reading::read(file) : QImage();
    // A missing file, an unreadable picture or a strip of the wrong size gives an empty list,
    // never a partial one.
    if (strip.width() != f.width * f.count || strip.height() != f.height)
        return {};
    QList<QImage> pictures;
    for (int i = 0; i < f.count; ++i)
        pictures << strip.copy(i * f.width, 0, f.width, f.height);
    return pictures;
}

// The decoding of each list asked for, begun on the thread that first asked
// (or aside), shared by every later ask.
std::shared_future<QList<QImage>> decoding(const Format& f, std::launch where)
{
    static std::mutex mutex;
    static std::map<const Format*, std::shared_future<QList<QImage>>> lists;
    const std::scoped_lock lock(mutex);
    auto [entry, added] = lists.try_emplace(&f);
    // Only the first ask sets the policy: deferred runs the decode on the thread of the first get,
    // async starts it at once on its own thread.
    if (added)
        entry->second = std::async(where, [&f] { return decode(f); }).share();
    return entry->second;
}

} // namespace

QList<QImage> imageList(const QString& name)
{
    const Format* f = format(name);
    // An unknown name gives an empty list.
    return f ? decoding(*f, std::launch::deferred).get() : QList<QImage>();
}

void decodeAside(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (const Format* f = format(QLatin1String(name)))
            decoding(*f, std::launch::async);
}

} // namespace image_lists

/*
 * Decodes pictures in the format named by their first bytes, so QImageReader goes straight to that
 * format's handler. Headers that match no signature fall back to the toolkit's auto-detection.
 * read, fromData and sizeOf all set up their reader through configure.
 */
#include "platform/picture_reading.h"

#include <QBuffer>
#include <QImageReader>
#include <utility>

namespace picture_reading {

QByteArray formatOf(QByteArrayView head)
{
    static constexpr std::pair<const char*, const char*> kSignatures[] = {
        {"BM", "bmp"}, {"\x89PNG\r\n\x1a\n", "png"}, {"\xff\xd8\xff", "jpeg"}, {"GIF8", "gif"}};
    for (const auto& [signature, format] : kSignatures)
        if (head.startsWith(QByteArrayView(signature)))
            return format;
    return {};
}

namespace {

void configure(QImageReader& reader, QIODevice& device)
{
    // peek leaves the device's position unchanged, so the reader still starts at the first byte.
    // Eight bytes cover the longest signature, PNG's.
    const QByteArray format = formatOf(device.peek(8));
    reader.setDevice(&device);
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(format.isEmpty());
}

} // namespace

QImage read(QIODevice& device)
{
    QImageReader reader;
    configure(reader, device);
    return reader.read();
}

QImage fromData(const QByteArray& bytes)
{
    // QBuffer takes a non-const array, hence the local copy, which is opened read-only.
    QByteArray shared = bytes;
    QBuffer buffer(&shared);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer);
}

QSize sizeOf(QIODevice& device)
{
    QImageReader reader;
    configure(reader, device);
    // canRead is false when no handler accepts the data, and the size is then invalid.
    return reader.canRead() ? reader.size() : QSize();
}

} // namespace picture_reading

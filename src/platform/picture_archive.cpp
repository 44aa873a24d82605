/*
 * Packs named pictures into one byte archive and reads them back. The layout is a magic tag, a
 * 4-byte entry count, and then for each entry a 2-byte name length, the Latin-1 name, a 4-byte PNG
 * length and the PNG bytes, all little-endian. encode and decode apply the same name rule and
 * refuse duplicate names. decode reads only through Cursor, so a field running past the end, a
 * non-PNG entry or bytes left over make the whole archive fail with nullopt. read loads a file of
 * at most kMaxFileSize before decoding it.
 */
#include "platform/picture_archive.h"

#include "platform/picture_reading.h"
#include "platform/regular_file.h"

#include <QBuffer>
#include <QSet>

namespace picture_archive {

namespace {

constexpr char kMagic[] = "TRZPICS1";
constexpr qsizetype kMagicSize = sizeof(kMagic) - 1;
constexpr qsizetype kMaxNameLength = 255;
// Far above any sprite archive; a larger file is not one of ours.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

bool isValidName(const QString& name)
{
    // Names are 1 to 255 printable ASCII characters without spaces. This keeps toLatin1 exact in
    // encode, and 255 fits the 2-byte length field.
    if (name.isEmpty() || name.size() > kMaxNameLength)
        return false;
    for (const QChar c : name)
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F)
            return false;
    return true;
}

void appendLittleEndian(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Reads fields from the front of the bytes; every read checks that the field
// lies inside them.
class Cursor {
public:
    explicit Cursor(const QByteArray& bytes)
        : bytes_(bytes)
    {
    }

    bool atEnd() const { return position_ == bytes_.size(); }

    std::optional<quint32> integer(int size)
    {
        // The check is done in signed qsizetype, and position_ never passes the size, so the
        // remainder is never negative.
        if (bytes_.size() - position_ < size)
            return std::nullopt;
        quint32 value = 0;
        for (int i = 0; i < size; ++i)
            value |= quint32(static_cast<unsigned char>(bytes_[position_ + i])) << (8 * i);
        position_ += size;
        return value;
    }

    std::optional<QByteArray> take(quint32 size)
    {
        // Widening to 64 bits compares a length near 4 GiB with the remaining bytes without
        // wrapping.
        if (quint64(bytes_.size() - position_) < size)
            return std::nullopt;
        QByteArray field = bytes_.mid(position_, qsizetype(size));
        position_ += qsizetype(size);
        return field;
    }

private:
    // bytes_ is a reference, so a Cursor must not outlive the array it was given; in decode both
    // are locals.
    const QByteArray& bytes_;
    qsizetype position_ = 0;
};

std::optional<QByteArray> pngBytes(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    // A null picture or a failed PNG write makes the whole encode fail.
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return std::nullopt;
    return png;
}

} // namespace

std::optional<QByteArray> encode(const QList<Entry>& entries)
{
    QByteArray bytes(kMagic, kMagicSize);
    // The count is written before any entry is checked; a rejected entry throws the whole buffer
    // away.
    appendLittleEndian(bytes, quint32(entries.size()), 4);
    QSet<QString> names;
    for (const Entry& entry : entries) {
        if (!isValidName(entry.name) || names.contains(entry.name))
            return std::nullopt;
        names.insert(entry.name);
        const std::optional<QByteArray> png = pngBytes(entry.picture);
        if (!png)
            return std::nullopt;
        appendLittleEndian(bytes, quint32(entry.name.size()), 2);
        bytes.append(entry.name.toLatin1());
        appendLittleEndian(bytes, quint32(png->size()), 4);
        bytes.append(*png);
    }
    return bytes;
}

std::optional<Pictures> decode(const QByteArray& bytes)
{
    Cursor cursor(bytes);
    const std::optional<QByteArray> magic = cursor.take(quint32(kMagicSize));
    if (!magic || *magic != QByteArray(kMagic, kMagicSize))
        return std::nullopt;
    const std::optional<quint32> count = cursor.integer(4);
    if (!count)
        return std::nullopt;
    Pictures pictures;
    // The count comes from the file, but each pass must read real fields, so a huge count over few
    // bytes fails at the first missing field.
    for (quint32 i = 0; i < *count; ++i) {
        const std::optional<quint32> nameLength = cursor.integer(2);
        if (!nameLength)
            return std::nullopt;
        const std::optional<QByteArray> nameBytes = cursor.take(*nameLength);
        if (!nameBytes)
            return std::nullopt;
        const QString name = QString::fromLatin1(*nameBytes);
        if (!isValidName(name) || pictures.contains(name))
            return std::nullopt;
        const std::optional<quint32> dataLength = cursor.integer(4);
        if (!dataLength)
            return std::nullopt;
        const std::optional<QByteArray> data = cursor.take(*dataLength);
        if (!data)
            return std::nullopt;
        // PNG only, read without asking the image plugins.
        if (picture_reading::formatOf(*data) != "png")
            return std::nullopt;
        const QImage picture = picture_reading::fromData(*data);
        if (picture.isNull())
            return std::nullopt;
        pictures.insert(name, picture);
    }
    // Trailing bytes after the last entry reject the archive.
    if (!cursor.atEnd())
        return std::nullopt;
    return pictures;
}

std::optional<Pictures> read(const QString& path)
{
    const auto bytes = regular_file::read(path, kMaxFileSize);
    if (!bytes)
        return std::nullopt;
    return decode(*bytes);
}

} // namespace picture_archive

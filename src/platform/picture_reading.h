#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>

class QIODevice;

// Pictures decoded in the format their first bytes name. Left to guess, the
// toolkit asks every image plugin whether it knows the file, which loads them
// all: at start-up that costs more than the decoding.
namespace picture_reading {

// "bmp", "png", "jpeg" or "gif" by the first bytes; empty when none matches.
QByteArray formatOf(QByteArrayView head);

// The picture on an open device; null when it is not one. A device whose first
// bytes name no known format is decoded as the toolkit guesses.
QImage read(QIODevice& device);
QImage fromData(const QByteArray& bytes);
// The picture's size, read from its header; invalid when it is not a picture.
QSize sizeOf(QIODevice& device);

} // namespace picture_reading

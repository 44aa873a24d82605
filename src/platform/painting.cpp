/*
 * Painting helpers for backgrounds: tiling a picture, vertical gradients drawn line by line, and
 * making a picture's background colour transparent. verticalGradientImage paints a new RGB32 image
 * through verticalGradient, which takes the colour of each line from gradientLine.
 */
#include "platform/painting.h"

#include <QPainter>
#include <cmath>

namespace painting {

void tile(QPainter& painter, const QSize& area, const QImage& picture)
{
    // A null picture has zero size, so without this return the loops would never advance.
    if (picture.isNull())
        return;
    for (int y = 0; y < area.height(); y += picture.height())
        for (int x = 0; x < area.width(); x += picture.width())
            painter.drawImage(x, y, picture);
}

QColor gradientLine(const QColor& start, const QColor& end, int height, int line)
{
    auto channel = [&](int from, int to) {
        const double step = height > 0 ? static_cast<double>(to - from) / height : 0.0;
        return static_cast<int>(std::nearbyint(from + step * line)) & 0xFF;
    };
    return QColor(channel(start.red(), end.red()), channel(start.green(), end.green()),
                  channel(start.blue(), end.blue()));
}

void verticalGradient(QPainter& painter, const QRect& rect, const QColor& start, const QColor& end)
{
    const int height = rect.height();
    for (int i = 0; i < height; ++i) {
        painter.setPen(gradientLine(start, end, height, i));
        painter.drawLine(rect.left(), rect.top() + i, rect.right(), rect.top() + i);
    }
}

QImage verticalGradientImage(const QSize& size, const QColor& start, const QColor& end)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    verticalGradient(painter, image.rect(), start, end);
    return image;
}

QImage withoutBackground(const QImage& picture)
{
    if (picture.isNull())
        return picture;
    // ARGB32 gives an alpha channel and 32-bit pixels, so each scan line can be read as QRgb. A
    // pixel becomes clear only when it matches the bottom-left pixel exactly.
    QImage clear = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = clear.pixel(0, clear.height() - 1);
    for (int y = 0; y < clear.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(clear.scanLine(y));
        for (int x = 0; x < clear.width(); ++x)
            if (line[x] == background)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return clear;
}

} // namespace painting

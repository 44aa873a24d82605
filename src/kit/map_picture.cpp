#include "kit/map_picture.h"

#include <QLabel>
#include <algorithm>
#include <QMouseEvent>
#include <QPainter>

MapPicture::MapPicture(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

void MapPicture::setCanvas(const QImage& picture)
{
    canvas_ = picture.convertToFormat(QImage::Format_RGB32);
    update();
}

void MapPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_);
}

void MapPicture::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseMoved(at.x(), at.y());
}

void MapPicture::leaveEvent(QEvent*)
{
    emit mouseLeft();
}

void MapPicture::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && rect().contains(at))
        emit clicked(at.x(), at.y());
}

int mapCaptionWidth(const QLabel& caption, const QString& text, int designWidth)
{
    const QMargins margins = caption.contentsMargins();
    const int needed = caption.fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() +
                       2 * caption.margin() + caption.fontMetrics().averageCharWidth();
    return std::max(designWidth, needed);
}

#include "kit/map_picture.h"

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

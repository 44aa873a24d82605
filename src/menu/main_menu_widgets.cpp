/*
 * Small widgets for the menu screen: a label that reports clicks and mouse moves, the building
 * background that tiles one picture in two rows, the zoom overlay and the guide's speech balloon.
 * The door labels' signals drive Tform0's hover colours and door clicks, and the zoom timer feeds
 * DoorZoomView through showStep.
 */
#include "menu/main_menu_widgets.h"

#include "menu/main_menu_doors.h"
#include "platform/painting.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

void MenuLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the label cancels the click, so dragging off a door does not open it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void MenuLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QLabel::mouseMoveEvent(event);
}

void MenuLabel::enterEvent(QEnterEvent* event)
{
    // Entering also emits, so a door lights up before the mouse moves inside it.
    emit mouseMoved();
    QLabel::enterEvent(event);
}

MenuBackground::MenuBackground(const QImage& tile, QWidget* parent)
    : QWidget(parent)
    , tile_(tile)
{
    // Tracking delivers moves with no button pressed, which the hover reset needs.
    setMouseTracking(true);
}

void MenuBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (tile_.isNull())
        return;
    // Two tiled passes: the lower pattern starts again at y 340, the lower row's top, rather than
    // continuing the upper one; a null tile paints nothing.
    const int lowerTop = menu_doors::rowTop(true);
    painting::tile(painter, QSize(width(), lowerTop), tile_);
    painter.translate(0, lowerTop);
    painting::tile(painter, QSize(width(), height() - lowerTop), tile_);
}

void MenuBackground::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QWidget::mouseMoveEvent(event);
}

DoorZoomView::DoorZoomView(const QImage& tile, QWidget* parent)
    : QWidget(parent)
    , tile_(tile)
{
    // Clicks pass through the overlay to the widgets beneath it during the zoom.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Each step replaces the picture and brings the overlay back above the menu before repainting.
void DoorZoomView::showStep(const QRect& stretchedTile, const QImage& openDoor, QPoint doorAt)
{
    target_ = stretchedTile;
    door_ = openDoor;
    doorAt_ = doorAt;
    show();
    raise();
    update();
}

void DoorZoomView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(target_, tile_);
    painter.drawImage(doorAt_, door_);
}

QRect SpeechBalloon::textArea() const
{
    // For the 262 x 96 balloon this leaves a 216 x 80 area starting at (34, 8), clear of the tail
    // and the rounded edges.
    return rect().adjusted(kTailWidth + 12, 8, -12, -8);
}

void SpeechBalloon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The body leaves the 22-pixel tail plus room for the 2-pixel pen; the tail triangle reaches x
    // = 1 and is united with the body so one outline is drawn.
    const QRectF body = QRectF(rect()).adjusted(kTailWidth + 1, 1, -2, -2);
    QPainterPath balloon;
    balloon.addRoundedRect(body, 18, 18);
    QPainterPath tail;
    const qreal tailY = body.top() + 26;
    tail.moveTo(body.left() + 8, tailY);
    tail.lineTo(1, tailY + 4);
    tail.lineTo(body.left() + 10, tailY + 18);
    balloon = balloon.united(tail);
    painter.setPen(QPen(QColor(80, 80, 80), 2));
    painter.setBrush(Qt::white);
    painter.drawPath(balloon);
}

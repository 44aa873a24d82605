// Tform0: the door-opening animation and the zoom into the door.
#include "menu/main_menu.h"

#include "menu/main_menu_doors.h"
#include "menu/main_menu_widgets.h"

#include <QTimer>

// Draws opening frame frame_ rising 10 pixels per step from doorPoint_; example: upper row, step 4
// gives y = 170 - 40 = 130. guideY_ keeps the last frame's y for the zoom, and after five frames
// the zoom takes over with step_ at 5.
void Tform0::TimerPuertaTimer()
{
    LabelBocadillo1->hide();
    labelBocadillo2->hide();
    const QPoint at = menu_doors::openingFramePosition(doorPoint_, step_);
    anda->setPixmap(QPixmap::fromImage(ImageListPuerta.value(frame_)));
    anda->move(at);
    anda->show();
    anda->raise();
    guideY_ = at.y();
    ++step_;
    ++frame_;
    if (frame_ < menu_doors::kDoorFrames)
        return;
    TimerPuerta->stop();
    anda->hide();
    TimerZoom->start();
}

// Continuing from 5, the zoom draws steps 15, 25 ... 105; the tick after 105 finds step_ past 100,
// stops and runs the door action.
void Tform0::TimerZoomTimer()
{
    const std::optional<int> next = menu_doors::zoomTick(step_);
    if (!next) {
        TimerZoom->stop();
        performDoorAction();
        return;
    }
    step_ = *next;
    zoomView->showStep(menu_doors::zoomRect(selectedDoor_, step_), ImageListPuerta.value(menu_doors::kDoorFrames - 1),
                       QPoint(doorPoint_.x(), guideY_));
}

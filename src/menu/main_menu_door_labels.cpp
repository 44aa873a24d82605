// Tform0: the door labels, their hints, hover colours and clicks.
#include "menu/main_menu.h"

#include "data/data_store.h"
#include "kit/colors.h"
#include "menu/main_menu_doors.h"
#include "menu/main_menu_widgets.h"

#include <QTimer>

namespace {

// Joins the given interface-text lines in order with newlines; an empty list gives an empty
// string.
QString lines(const UiText& texts, std::initializer_list<int> numbers)
{
    QStringList parts;
    for (const int n : numbers)
        parts << texts[n];
    return parts.join(QLatin1Char('\n'));
}

// caption becomes the label's text; hint is kept in doorHints_ so setDoorHint can switch the
// tooltip on and off.
struct DoorTexts {
    QString caption;
    QString hint;
};

} // namespace

void Tform0::createDoors()
{
    const UiText& t = store_.uiText;
    const auto l = [&t](std::initializer_list<int> numbers) { return lines(t, numbers); };
    // Indexed by door number: entry 0 stays empty and unused so doors[door] lines up with doors
    // 1..11; doors 10 and 11 have no hint.
    const std::array<DoorTexts, 12> doors = {{
        {},
        {l({84}), l({306, 551})},
        {l({103}), l({224})},
        {l({513}), l({318, 316, 317})},
        {l({21}), l({179, 180})},
        {l({512}), l({113, 154, 155, 156, 157, 158, 159})},
        {l({263}), l({263, 584})},
        {t[622] + QLatin1Char(' ') + t[623], l({641})},
        {l({8, 9, 10, 11}), l({305, 301, 302})},
        {l({8, 9, 10, 12}), l({305, 509}) + QLatin1Char(' ') + t[510]},
        {l({121, 396, 606}), {}},
        {l({6}), {}},
    }};
    for (int door = 1; door <= menu_doors::kDoorCount; ++door) {
        const DoorTexts& texts = doors[door];
        auto* label = new MenuLabel(texts.caption, this);
        doorHints_[door] = texts.hint;
        label->setToolTip(texts.hint);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, ColorPale);
        label->setPalette(palette);
        setLabelTextColour(label, ColorLabelText);
        label->setMouseTracking(true);
        label->setFixedWidth(menu_doors::kDoorLabelWidth);
        label->adjustSize();
        // Example: door 8 is in the lower row, so top = 340 + 146 = 486, and its column 3 gives a
        // left edge of 2 * 174 + 59 - 4 = 403.
        const int top = menu_doors::rowTop(menu_doors::isLowerRow(door)) + 146;
        label->move(menu_doors::labelLeft(door), top);
        // A door opens its section only once the section's screen has registered.
        label->setEnabled(door == menu_doors::kConfigurationDoor);
        // Door 10 opens the configuration panel directly; every other door goes through DoorClick,
        // which checks for an exit first.
        if (door == menu_doors::kConfigurationDoor)
            connect(label, &MenuLabel::clicked, this, &Tform0::LabelConfigClick);
        else
            connect(label, &MenuLabel::clicked, this, [this, door] { DoorClick(door); });
        connect(label, &MenuLabel::mouseMoved, this, [this, door] { DoorMouseMove(door); });
        doorLabels[door] = label;
    }
    LabelCarreras = doorLabels[1];
    LabelCat = doorLabels[2];
    LabelFpS = doorLabels[3];
    LabelIti = doorLabels[4];
    LabelFPM = doorLabels[5];
    LabelFPip = doorLabels[6];
    LabelProfe = doorLabels[7];
    LabelCuesB = doorLabels[8];
    LabelCuesE = doorLabels[9];
    LabelConfig = doorLabels[10];
    LabelAsistente = doorLabels[11];

    // Turned on when the guide has arrived or the door is used.
    setDoorHint(1, false);
    setDoorHint(2, false);
}

// Clears doors[0] and the configuration door's exit so DoorClick and performDoorAction never call
// them, then enables each other door only when its exit is set; the stop label and image follow
// stopStudying.
void Tform0::setExits(Exits exits)
{
    exits_ = std::move(exits);
    exits_.doors[0] = nullptr;
    exits_.doors[menu_doors::kConfigurationDoor] = nullptr;
    for (int door = 1; door <= menu_doors::kDoorCount; ++door)
        if (door != menu_doors::kConfigurationDoor)
            doorLabels[door]->setEnabled(bool(exits_.doors[door]));
    LabelDejar->setEnabled(bool(exits_.stopStudying));
    ImageDejar->setEnabled(bool(exits_.stopStudying));
}

void Tform0::setDoorHint(int door, bool on)
{
    // Off clears the tooltip entirely; on restores the text stored by createDoors.
    doorLabels[door]->setToolTip(on ? doorHints_[door] : QString());
}

void Tform0::DoorMouseMove(int door)
{
    // Only sets the highlight; mosaicoMouseMove puts every label back when the mouse moves over
    // the background.
    setLabelTextColour(doorLabels[door], ColorHighlight);
}

void Tform0::LabelDejarMouseMove()
{
    setLabelTextColour(LabelDejar, ColorYellow);
}

void Tform0::mosaicoMouseMove()
{
    for (int door = 1; door <= menu_doors::kDoorCount; ++door)
        setLabelTextColour(doorLabels[door], ColorLabelText);
    setLabelTextColour(LabelDejar, ColorListText);
}

void Tform0::LabelDejarClick()
{
    // Without a stopStudying exit the click does nothing and the menu stays.
    if (!exits_.stopStudying)
        return;
    exits_.stopStudying();
    hide();
}

// Ignores doors outside 1..11 or without an exit. With the world active the walk is skipped: step_
// = 110 is already past kZoomEnd (100), so the first zoom tick ends the zoom and runs
// performDoorAction. Otherwise the balloon is cleared and the opening starts from step and frame
// 0.
void Tform0::DoorClick(int door)
{
    if (door < 1 || door > menu_doors::kDoorCount || !exits_.doors[door])
        return;
    if (door == 1 || door == 2) {
        setDoorHint(1, true);
        setDoorHint(2, true);
    }
    selectedDoor_ = door;
    piloto->stop();
    if (store_.run.worldActive) {
        step_ = menu_doors::kImmediateStep;
        TimerZoom->start();
        return;
    }
    TimerTexto->stop();
    MenuLabel* label = doorLabels[door];
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, ColorPanel);
    label->setPalette(palette);
    Bocadillo1->hide();
    LabelBocadillo1->hide();
    labelBocadillo2->hide();
    setDoorHint(door, false);
    doorPoint_ = menu_doors::doorPoint(door, label->x());
    step_ = 0;
    frame_ = 0;
    TimerPuerta->start();
}

// Restores the door's hint and removes the zoom; doors in hidesMenuFirst hide the menu before
// their exit runs, the rest after it.
void Tform0::performDoorAction()
{
    const int door = selectedDoor_;
    setDoorHint(door, true);
    zoomView->hide();
    if (menu_doors::hidesMenuFirst(door))
        hide();
    if (exits_.doors[door])
        exits_.doors[door]();
    hide();
}

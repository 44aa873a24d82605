// Tform0: the help panel and the back button, used when the animated world is
// the main screen.
#include "menu/main_menu.h"

#include "data/data_store.h"
#include "kit/colors.h"
#include "kit/screen_kit.h"
#include "menu/main_menu_doors.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

// The help panel starts hidden and holds the guide picture plus one label per LabelAyu entry, 30
// pixels apart starting at y 18.
void Tform0::createHelpPanel()
{
    PanelAyuda = new QFrame(this);
    PanelAyuda->setFrameShape(QFrame::Panel);
    PanelAyuda->setFrameShadow(QFrame::Raised);
    PanelAyuda->setAutoFillBackground(true);
    QPalette palette = PanelAyuda->palette();
    palette.setColor(QPalette::Window, ColorPanel);
    PanelAyuda->setPalette(palette);
    PanelAyuda->setGeometry(192, 578, 330, 182);
    chica = new QLabel(PanelAyuda);
    chica->setGeometry(QRect(QPoint(8, 7), ImageList1.value(0).size()));
    for (int i = 0; i < int(LabelAyu.size()); ++i) {
        LabelAyu[i] = new QLabel(PanelAyuda);
        setLabelTextColour(LabelAyu[i], ColorLabelText);
        LabelAyu[i]->setGeometry(72, 18 + 30 * i, 252, 24);
    }
    PanelAyuda->hide();

    BotRetroce = new QPushButton(store_.uiText[store_.run.animationEnabled ? kit::kBackLine : 222], this);
    BotRetroce->setGeometry(926, 730, 90, 30);
    BotRetroce->setVisible(!store_.run.animationEnabled);
    connect(BotRetroce, &QPushButton::clicked, this, &Tform0::BotRetroceClick);
}

void Tform0::TimerAyudaTimer()
{
    PanelAyuda->show();
    PanelAyuda->raise();
    BotRetroce->show();
    const int k = helpTick_;
    if (const auto help = menu_doors::helpLineAt(k))
        LabelAyu[help->label - 1]->setText(store_.uiText[help->line]);
    if (k < menu_doors::kHelpTicks) {
        chica->setPixmap(QPixmap::fromImage(ImageList1.value(k)));
        ++helpTick_;
        return;
    }
    TimerAyuda->stop();
    helpTick_ = 0;
}

void Tform0::BotRetroceClick()
{
    // Without the world active the back button closes the form; otherwise it ends the help, hides
    // the menu and hands over to showWorld when set.
    if (!store_.run.worldActive) {
        close();
        return;
    }
    TimerAyuda->stop();
    helpTick_ = 0;
    PanelAyuda->hide();
    hide();
    store_.run.animationEnabled = true;
    if (exits_.showWorld)
        exits_.showWorld();
}

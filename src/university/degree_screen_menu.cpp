// TForm1: the screen's menu, its sub-menus and the way out of the screen.
#include "university/degree_screen.h"

#include "data/data_store.h"

#include <QFrame>
#include "platform/owner_drawn.h"
#include <QLabel>
#include <QPushButton>

void TForm1::botinformacionClick()
{
    PanelMenu->show();
}

// The two sub-menus exclude each other: showing one hides the other.
void TForm1::BotMenuInfoMouseMove()
{
    PanelMenu2->show();
    PanelMenu2->raise();
    PanelMenu4->hide();
}

void TForm1::BotMenuArtesMouseMove()
{
    PanelMenu4->show();
    PanelMenu4->raise();
    PanelMenu2->hide();
}

void TForm1::HideSubMenusMouseMove()
{
    PanelMenu2->hide();
    PanelMenu4->hide();
}

void TForm1::PanelinicioMouseMove()
{
    HideSubMenusMouseMove();
    PanelMapa->hide();
}

// goBack receives the exit callbacks and the run state, and the form hides after the menu closes.
void TForm1::BotMenuRetroClick()
{
    PanelMenu->hide();
    goBack(exits_, store_.run);
    hide();
}

// Does nothing when no openWeightings exit is set. Otherwise the form hides before handing over
// the view and page.
void TForm1::openWeightings(WeightingsView view, int page)
{
    if (!exits_.openWeightings)
        return;
    hide();
    exits_.openWeightings(view, page);
}

// Any grid, doubles view or map state is cleared before leaving.
void TForm1::BotPondeClick()
{
    GridNotas->hide();
    leaveDegreeDoubles();
    hideStarMap();
    openWeightings(WeightingsView::Weightings, 0);
}

void TForm1::BotCorteClick()
{
    GridNotas->hide();
    leaveDegreeDoubles();
    hideStarMap();
    openWeightings(WeightingsView::CutOffMarks, 0);
}

void TForm1::botinfo2Click()
{
    PanelMenu2->hide();
    openWeightings(WeightingsView::Information, 0);
}

// Opens the same information view as botinfo2Click, but at page 2 instead of page 0.
void TForm1::botinfo3Click()
{
    PanelMenu2->hide();
    openWeightings(WeightingsView::Information, 2);
}

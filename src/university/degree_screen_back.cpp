// TForm1: the back action of the content area, one way out of each view.
#include "university/degree_screen.h"

#include "platform/owner_drawn.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

namespace {

void hideAll(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets)
        w->hide();
}

} // namespace

void TForm1::restoreDesignPositions()
{
    PanelSel->move(PanelSel->x(), designTops_[0]);
    PanelSelTit->move(PanelSelTit->x(), designTops_[1]);
    PanelCarSel->move(PanelCarSel->x(), designTops_[2]);
}

// Leaves the current view for the menu. Every path but the community-places one ends with view_
// set to Menu, so a second press always takes the Menu case.
void TForm1::BotRetrocederClick()
{
    HideSubMenusMouseMove();
    // The master's page moves none of the three selection panels. Any other view also stops print
    // collection, blocks the selection list's cursor and undoes the browser's downward shift.
    if (view_ != View::MasterPage) {
        PrintCollect = false;
        ListSel->setCursor(Qt::ForbiddenCursor);
        restoreDesignPositions();
    }
    switch (view_) {
    case View::MasterPage:
        hideAll({LabelMaster, LabelMaster2, PanelSel, PanelSelTit, RichSalidas, BotRetroceder, BotImprimir});
        PanelMenu->show();
        break;
    case View::Universities:
        // From a community's places, back to the map.
        if (!ListComunidad->isHidden()) {
            ListComunidad->hide();
            clearListedPlace();
            PanelEstrellas->show();
            return;
        }
        [[fallthrough]];
    case View::DegreeBrowser:
    case View::DegreeDoubles:
        showDegreeButtons(false);
        hideAll({BotIntUni, BotImprimir, PanelSel, PanelSelTit, PanelCarSel, ListSel, GridNotas, RichSalidas,
                 BotRetroceder, ListComunidad, PanelEstrellas, PanelMapa});
        ListSel->clear();
        hideStarMap();
        PanelMenu->show();
        break;
    case View::Arts:
        hideAll({BotImprimirN, BotRetroceder, ListComunidad, BotArtesTit, BotArtesEsp, BotArtesLug, ListSel, PanelSel,
                 PanelSelTit, PanelCarSel});
        ListSel->clear();
        PanelSelTit->clear();
        PanelCarSel->clear();
        ListSel->setCursor(Qt::ArrowCursor);
        // After its own widgets are cleared, the art view shares the menu cleanup below, which
        // hides and clears the selection widgets again and shows the menu.
        [[fallthrough]];
    case View::Menu:
    case View::DoubleDegreeList:
    case View::OtherStudies:
        hideAll({PanelSel, PanelSelTit, ListSel, GridNotas, BotIntUni, BotImprimir, PanelEstrellas, ListComunidad,
                 listSel2, BotRetroceder});
        PanelSelTit->clear();
        ListSel->clear();
        PanelMenu->show();
        break;
    }
    // Set after the switch, so every case that breaks out of it lands on the menu view.
    view_ = View::Menu;
}

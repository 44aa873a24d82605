#include "app/screen_wiring.h"

#include "app/screens.h"
#include "data/data_store.h"
#include "kit/exit_sequence.h"
#include "kit/question_dialog.h"
#include "kit/screen_exits.h"
#include "menu/main_menu.h"
#include "questionnaires/advice_screen.h"
#include "questionnaires/eso_questionnaire.h"
#include "questionnaires/profession_screen.h"
#include "statistics/fp_statistics_screen.h"
#include "university/degree_screen.h"
#include "university/star_map_window.h"
#include "university/weightings_screen.h"
#include "vocational/basic_screen.h"
#include "vocational/certificates_screen.h"
#include "vocational/higher_screen.h"
#include "vocational/intermediate_screen.h"

#include <type_traits>

namespace {

// Every screen opens exactly where the one it replaces stands, so that moving
// between screens never jumps.
void takePlaceOf(QWidget* window, const QWidget* caller)
{
    window->move(caller->pos());
}

void bringToFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

// A section's exits (ScreenExits, or the screen's own Exits built on it) with
// what every section shares filled in: the way back to the main menu (the
// animated world and the assistant are not part of the program yet), leaving
// the program with the question dialog, and the question dialog itself. The
// screen's own hand-overs are left for the caller.
template <typename Exits>
Exits sectionExits(QWidget* section, const Screens& screens, DataStore& store)
{
    static_assert(std::is_base_of_v<ScreenExits, Exits>);
    Exits exits;
    Tform0* menu = screens.form0;
    TForm4* questions = screens.Form4;
    if (menu)
        exits.showMainMenu = [menu, section] {
            takePlaceOf(menu, section);
            bringToFront(menu);
        };
    if (questions) {
        exits.questions = questions;
        exits.leaveProgram = [menu, questions, &store] {
            if (!confirmLeavingProgram(*questions, store.uiText))
                return false;
            if (menu)
                menu->show();
            exitProgram(store.run);
            return true;
        };
    }
    return exits;
}

} // namespace

void wireScreens(const Screens& screens, DataStore& store)
{
    Tform0::Exits menuExits;
    Tform0* menu = screens.form0;
    if (!menu)
        return;
    if (TForm1* degrees = screens.Form1) {
        degrees->setStarMap(screens.Form7);
        auto degreeExits = sectionExits<TForm1::Exits>(degrees, screens, store);
        if (TForm6* weightings = screens.Form6) {
            auto weightingsExits = sectionExits<TForm6::Exits>(weightings, screens, store);
            weightingsExits.showDegreeScreen = [degrees, weightings] {
                takePlaceOf(degrees, weightings);
                bringToFront(degrees);
            };
            weightings->setExits(std::move(weightingsExits));
            degreeExits.openWeightings = [degrees, weightings](TForm1::WeightingsView view, int page) {
                takePlaceOf(weightings, degrees);
                bringToFront(weightings);
                if (view == TForm1::WeightingsView::CutOffMarks)
                    weightings->ShowCutOffMarks();
                else if (view == TForm1::WeightingsView::Weightings)
                    weightings->ShowWeightings();
                else
                    weightings->ShowInformation(page);
            };
        }
        degrees->setExits(std::move(degreeExits));
        menuExits.doors[1] = [degrees, menu] {
            takePlaceOf(degrees, menu);
            degrees->botinformacionClick();
            degrees->show();
        };
    }
    if (TForm2* eso = screens.Form2) {
        auto esoExits = sectionExits<TForm2::Exits>(eso, screens, store);
        if (TForm3* intermediate = screens.Form3)
            esoExits.openFpQuestionnaire = [eso, intermediate, &store] {
                store.run.fpQuestionnaireRequested = true;
                takePlaceOf(intermediate, eso);
                intermediate->open();
            };
        eso->setExits(std::move(esoExits));
        menuExits.doors[4] = [eso, menu] {
            takePlaceOf(eso, menu);
            eso->openAsItineraries();
        };
        menuExits.doors[9] = [eso, menu] {
            takePlaceOf(eso, menu);
            eso->openAsQuestionnaire();
        };
    }
    if (TForm3* intermediate = screens.Form3) {
        auto intermediateExits = sectionExits<TForm3::Exits>(intermediate, screens, store);
        if (TForm2* eso = screens.Form2)
            intermediateExits.showEsoQuestionnaire = [eso, intermediate] {
                takePlaceOf(eso, intermediate);
                bringToFront(eso);
            };
        intermediate->setExits(std::move(intermediateExits));
        menuExits.doors[5] = [intermediate, menu] {
            takePlaceOf(intermediate, menu);
            intermediate->open();
        };
    }
    if (TFIniPro* basic = screens.FIniPro) {
        basic->setExits(sectionExits<ScreenExits>(basic, screens, store));
        menuExits.doors[6] = [basic, menu] {
            takePlaceOf(basic, menu);
            basic->open();
        };
    }
    if (TCertifica* certificates = screens.Certifica) {
        certificates->setExits(sectionExits<ScreenExits>(certificates, screens, store));
        menuExits.stopStudying = [certificates, menu] {
            takePlaceOf(certificates, menu);
            certificates->open();
        };
    }
    if (TFormCon* advice = screens.FormCon) {
        advice->setExits(sectionExits<ScreenExits>(advice, screens, store));
        menuExits.doors[8] = [advice, menu] {
            takePlaceOf(advice, menu);
            advice->open();
        };
    }
    if (Tprofe* professions = screens.profe) {
        professions->setExits(sectionExits<ScreenExits>(professions, screens, store));
        menuExits.doors[7] = [professions, menu] {
            takePlaceOf(professions, menu);
            professions->open();
        };
    }
    if (TForm8* higher = screens.Form8) {
        auto exits = sectionExits<TForm8::Exits>(higher, screens, store);
        if (TEstadisticas* statistics = screens.Estadisticas) {
            exits.openFpStatistics = [higher, statistics](FpStatisticsView view, int title, int family) {
                switch (view) {
                case FpStatisticsView::Centres: statistics->labelEstad1Click(title); break;
                case FpStatisticsView::Studies: statistics->labelEstad3Click(family, false); break;
                case FpStatisticsView::Workers: statistics->labelEstad3Click(family, true); break;
                case FpStatisticsView::Comparison: statistics->labelEstad4Click(family); break;
                }
                takePlaceOf(statistics, higher);
                bringToFront(statistics);
                higher->hide();
            };
            auto back = sectionExits<TEstadisticas::Exits>(statistics, screens, store);
            back.showHigherGrade = [higher, statistics] {
                takePlaceOf(higher, statistics);
                bringToFront(higher);
            };
            statistics->setExits(std::move(back));
        }
        higher->setExits(std::move(exits));
        menuExits.doors[3] = [higher, menu] {
            takePlaceOf(higher, menu);
            higher->open();
        };
    }
    menu->setExits(std::move(menuExits));
}

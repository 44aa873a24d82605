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
Exits sectionExits(QWidget* section, Screens& screens, DataStore& store)
{
    static_assert(std::is_base_of_v<ScreenExits, Exits>);
    Exits exits;
    Tform0* menu = &*screens.form0;
    TForm4* questions = &*screens.Form4;
    exits.showMainMenu = [menu, section] {
        takePlaceOf(menu, section);
        bringToFront(menu);
    };
    exits.questions = questions;
    exits.leaveProgram = [menu, questions, &store] {
        if (!confirmLeavingProgram(*questions, store.uiText))
            return false;
        menu->show();
        exitProgram(store.run);
        return true;
    };
    return exits;
}

// A section whose exits are only those every section shares.
template <typename T>
void wireSection(ScreenSlot<T>& slot, Screens& screens, DataStore& store)
{
    slot.setOnMade([&screens, &store](T& section) { section.setExits(sectionExits<ScreenExits>(&section, screens, store)); });
}

void wireUniversity(Screens& screens, DataStore& store)
{
    screens.Form1.setOnMade([&screens, &store](TForm1& degrees) {
        degrees.setStarMap(&*screens.Form7);
        auto exits = sectionExits<TForm1::Exits>(&degrees, screens, store);
        exits.openWeightings = [&screens, &degrees](TForm1::WeightingsView view, int page) {
            TForm6& weightings = *screens.Form6;
            takePlaceOf(&weightings, &degrees);
            bringToFront(&weightings);
            if (view == TForm1::WeightingsView::CutOffMarks)
                weightings.ShowCutOffMarks();
            else if (view == TForm1::WeightingsView::Weightings)
                weightings.ShowWeightings();
            else
                weightings.ShowInformation(page);
        };
        degrees.setExits(std::move(exits));
    });
    screens.Form6.setOnMade([&screens, &store](TForm6& weightings) {
        auto exits = sectionExits<TForm6::Exits>(&weightings, screens, store);
        exits.showDegreeScreen = [&screens, &weightings] {
            TForm1& degrees = *screens.Form1;
            takePlaceOf(&degrees, &weightings);
            bringToFront(&degrees);
        };
        weightings.setExits(std::move(exits));
    });
}

void wireVocational(Screens& screens, DataStore& store)
{
    screens.Form3.setOnMade([&screens, &store](TForm3& intermediate) {
        auto exits = sectionExits<TForm3::Exits>(&intermediate, screens, store);
        exits.showEsoQuestionnaire = [&screens, &intermediate] {
            TForm2& eso = *screens.Form2;
            takePlaceOf(&eso, &intermediate);
            bringToFront(&eso);
        };
        intermediate.setExits(std::move(exits));
    });
    screens.Form8.setOnMade([&screens, &store](TForm8& higher) {
        auto exits = sectionExits<TForm8::Exits>(&higher, screens, store);
        exits.openFpStatistics = [&screens, &higher](FpStatisticsView view, int title, int family) {
            TEstadisticas& statistics = *screens.Estadisticas;
            switch (view) {
            case FpStatisticsView::Centres: statistics.labelEstad1Click(title); break;
            case FpStatisticsView::Studies: statistics.labelEstad3Click(family, false); break;
            case FpStatisticsView::Workers: statistics.labelEstad3Click(family, true); break;
            case FpStatisticsView::Comparison: statistics.labelEstad4Click(family); break;
            }
            takePlaceOf(&statistics, &higher);
            bringToFront(&statistics);
            higher.hide();
        };
        higher.setExits(std::move(exits));
    });
    screens.Estadisticas.setOnMade([&screens, &store](TEstadisticas& statistics) {
        auto exits = sectionExits<TEstadisticas::Exits>(&statistics, screens, store);
        exits.showHigherGrade = [&screens, &statistics] {
            TForm8& higher = *screens.Form8;
            takePlaceOf(&higher, &statistics);
            bringToFront(&higher);
        };
        statistics.setExits(std::move(exits));
    });
    wireSection(screens.FIniPro, screens, store);
    wireSection(screens.Certifica, screens, store);
}

void wireQuestionnaires(Screens& screens, DataStore& store)
{
    screens.Form2.setOnMade([&screens, &store](TForm2& eso) {
        auto exits = sectionExits<TForm2::Exits>(&eso, screens, store);
        exits.openFpQuestionnaire = [&screens, &eso, &store] {
            TForm3& intermediate = *screens.Form3;
            store.run.fpQuestionnaireRequested = true;
            takePlaceOf(&intermediate, &eso);
            intermediate.open();
        };
        eso.setExits(std::move(exits));
    });
    wireSection(screens.FormCon, screens, store);
    wireSection(screens.profe, screens, store);
}

// A door of the main menu: the section, made on the first visit, takes the
// menu's place and opens.
template <typename T, typename Open>
std::function<void()> door(Tform0& menu, ScreenSlot<T>& slot, Open open)
{
    return [&menu, &slot, open] {
        T& section = *slot;
        takePlaceOf(&section, &menu);
        open(section);
    };
}

void wireMenu(Screens& screens)
{
    screens.form0.setOnMade([&screens](Tform0& menu) {
        Tform0::Exits exits;
        exits.doors[1] = door(menu, screens.Form1, [](TForm1& degrees) {
            degrees.botinformacionClick();
            degrees.show();
        });
        exits.doors[3] = door(menu, screens.Form8, [](TForm8& higher) { higher.open(); });
        exits.doors[4] = door(menu, screens.Form2, [](TForm2& eso) { eso.openAsItineraries(); });
        exits.doors[5] = door(menu, screens.Form3, [](TForm3& intermediate) { intermediate.open(); });
        exits.doors[6] = door(menu, screens.FIniPro, [](TFIniPro& basic) { basic.open(); });
        exits.doors[7] = door(menu, screens.profe, [](Tprofe& professions) { professions.open(); });
        exits.doors[8] = door(menu, screens.FormCon, [](TFormCon& advice) { advice.open(); });
        exits.doors[9] = door(menu, screens.Form2, [](TForm2& eso) { eso.openAsQuestionnaire(); });
        exits.stopStudying = door(menu, screens.Certifica, [](TCertifica& certificates) { certificates.open(); });
        menu.setExits(std::move(exits));
    });
}

} // namespace

void wireScreens(Screens& screens, DataStore& store)
{
    wireMenu(screens);
    wireUniversity(screens, store);
    wireVocational(screens, store);
    wireQuestionnaires(screens, store);
}

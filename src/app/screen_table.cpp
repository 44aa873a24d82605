#include "app/screen_table.h"

#include "app/screens.h"
#include "data/data_store.h"
#include "data/screen_files.h"
#include "kit/question_dialog.h"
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

#include <algorithm>

std::vector<ScreenEntry> programScreens(Screens& screens)
{
    return {
        {"Tform0", 0, 0, false, {}, {"textos", "pictures"},
         [&screens](DataStore& store) { return screens.form0 = new Tform0(store); }},
        // The weightings screen reads the degree tables only when the degree screen opens it.
        {"TForm6", 1, 10, false, {}, {"textos"},
         [&screens](DataStore& store) { return screens.Form6 = new TForm6(store); }},
        // The statistics read their own files; their views read the centre
        // tables and records only once every screen exists.
        {"TEstadisticas", 1, 0, false, {}, {"textos", "ilustra"},
         [&screens](DataStore& store) { return screens.Estadisticas = new TEstadisticas(store); }},
        // The star map reads the degree tables only when the degree screen shows it.
        {"TForm7", 1, 0, false, {}, {"textos", "pictures", "puntos3"},
         [&screens](DataStore& store) { return screens.Form7 = new TForm7(store); }},
        {"TForm1", 2, 20, false, screen_files::kDegreeBrowserTables, {"textos", "ilustra", "pictures", "puntos3"},
         [&screens](DataStore& store) { return screens.Form1 = new TForm1(store); }},
        {"TForm8", 2, 0, false, screen_files::kHigherFpTables,
         {"textos", "pictures", "puntos3", "comunida", "comuint", "lu1", "lu2", "lu3", "lu4", "fp", "reqfp", "asignafp",
          "familias", "informa_l", "datfps", "datluggs"},
         [&screens](DataStore& store) { return screens.Form8 = new TForm8(store); }},
        {"TFormCon", 3, 30, false, screen_files::kAdviceTables,
         {"textos", "itinerar", "datgrub", "carreran", "datgrados", "fp", "datfps"},
         [&screens](DataStore& store) { return screens.FormCon = new TFormCon(store); }},
        {"TForm2", 3, 0, false, screen_files::kEsoQuestionnaireTables,
         {"textos", "carreran", "datgrados", "datgrub", "fp", "datfps"},
         [&screens](DataStore& store) { return screens.Form2 = new TForm2(store); }},
        {"TForm3", 4, 50, false, {},
         {"textos", "pictures", "puntos3", "comunida", "lu1", "lu2", "lu3", "lu4", "fp", "fp2", "asignagm", "familias",
          "informa_l", "datluggm", "datluggs", "comarcas", "comarcasm"},
         [&screens](DataStore& store) { return screens.Form3 = new TForm3(store); }},
        {"TForm4", 4, 60, false, {}, {"textos"},
         [&screens](DataStore& store) { return screens.Form4 = new TForm4(store.uiText); }},
        {"TFIniPro", 4, 70, false, screen_files::kBasicFpTables,
         {"textos", "pictures", "puntos3", "informa_l", "comunida", "lu1", "lu3", "lu4", "comarcas"},
         [&screens](DataStore& store) { return screens.FIniPro = new TFIniPro(store); }},
        {"TCertifica", 5, 80, false, screen_files::kCertificateTables, {"textos", "ilustra", "pictures"},
         [&screens](DataStore& store) { return screens.Certifica = new TCertifica(store); }},
        {"Tprofe", 6, 90, false, screen_files::kProfessionsTables,
         {"textos", "activida", "profesio", "carreran", "datgrados", "fp", "datfps", "fp2", "datfpm", "otros"},
         [&screens](DataStore& store) { return screens.profe = new Tprofe(store); }},
    };
}

void settleAnimation(RunState& run, const std::vector<ScreenEntry>& screens)
{
    run.worldAvailable =
        std::any_of(screens.begin(), screens.end(), [](const ScreenEntry& entry) { return entry.animatedOnly; });
    run.animationEnabled = run.animationEnabled && run.worldAvailable;
}

std::vector<std::string> unmetNeeds(const std::vector<ScreenEntry>& screens,
                                    const std::vector<std::string_view>& startupTables)
{
    std::vector<std::string_view> loaded = startupTables;
    std::vector<std::string> unmet;
    for (int group = 0; group <= kLastCreationGroup; ++group) {
        for (const ScreenEntry& entry : screens) {
            if (entry.group != group)
                continue;
            for (std::string_view table : entry.needs)
                if (std::find(loaded.begin(), loaded.end(), table) == loaded.end())
                    unmet.push_back(std::string(entry.name) + " needs " + std::string(table));
            loaded.insert(loaded.end(), entry.loads.begin(), entry.loads.end());
        }
    }
    return unmet;
}

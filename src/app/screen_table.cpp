#include "app/screen_table.h"

#include "data/run_state.h"
#include "data/screen_files.h"

#include <algorithm>

std::vector<ScreenEntry> programScreens()
{
    using namespace screen_files;
    return {
        {"Tform0", 0, 0, false, {}, {"textos", "pictures"}, {}},
        // The weightings screen reads the degree tables only when the degree screen opens it.
        {"TForm6", 1, 10, false, {}, {"textos"}, {}},
        // The statistics read their own files; their views read the centre
        // tables and records, all loaded before any screen is made.
        {"TEstadisticas", 1, 0, false, {}, {"textos", "ilustra"}, {}},
        // The star map reads the degree tables only when the degree screen shows it.
        {"TForm7", 1, 0, false, {}, {"textos", "pictures", "puntos3"}, {}},
        {"TForm1", 2, 20, false, kDegreeBrowserTables, {"textos", "ilustra", "pictures", "puntos3"},
         [](DataStore& store) {
             loadDegreeBrowserLanguageTables(store);
             loadDegreeBrowserDataFiles(store);
         }},
        {"TForm8", 2, 0, false, kHigherFpTables,
         {"textos", "pictures", "puntos3", "comunida", "comuint", "lu1", "lu2", "lu3", "lu4", "fp", "reqfp", "asignafp",
          "familias", "informa_l", "datfps", "datluggs"},
         loadHigherFpTables},
        {"TFormCon", 3, 30, false, kAdviceTables, {"textos", "itinerar", "datgrub", "carreran", "datgrados", "fp", "datfps"},
         loadAdviceTables},
        {"TForm2", 3, 0, false, kEsoQuestionnaireTables, {"textos", "carreran", "datgrados", "datgrub", "fp", "datfps"},
         [](DataStore& store) {
             loadEsoQuestionnaireTables(store);
             loadEsoQuestionnaireRecords(store);
         }},
        {"TForm3", 4, 50, false, {},
         {"textos", "pictures", "puntos3", "comunida", "lu1", "lu2", "lu3", "lu4", "fp", "fp2", "asignagm", "familias",
          "informa_l", "datluggm", "datluggs", "comarcas", "comarcasm"},
         {}},
        {"TForm4", 4, 60, false, {}, {"textos"}, {}},
        {"TFIniPro", 4, 70, false, kBasicFpTables,
         {"textos", "pictures", "puntos3", "informa_l", "comunida", "lu1", "lu3", "lu4", "comarcas"}, loadBasicFpTables},
        {"TCertifica", 5, 80, false, kCertificateTables, {"textos", "ilustra", "pictures"}, loadCertificateTables},
        {"Tprofe", 6, 90, false, kProfessionsTables,
         {"textos", "activida", "profesio", "carreran", "datgrados", "fp", "datfps", "fp2", "datfpm", "otros"},
         loadProfessionsTables},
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

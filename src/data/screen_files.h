#pragma once

#include <string_view>
#include <vector>

class DataStore;

// The data files each screen reads, in the order they load. The start-up
// loads them all, screen by screen; each loader below loads its files once per
// store, so a screen that calls it when it is made (or in a test) finds them
// loaded. Tables loaded for one screen are read by others. Tables are named
// after their files.
namespace screen_files {

using Tables = std::vector<std::string_view>;

// What the data store's start-up loads: the interface texts, where each
// domain's figures come from, the start-up pictures, the region grids and the
// two long-line tables.
inline const Tables kStartupTables = {"textos", "ilustra", "pictures", "puntos3", "informa_l", "materias_l"};
// Everything the two degree-browser functions below load.
inline const Tables kDegreeBrowserTables = {
    "materiasp", "carreran", "carrenue", "carreranb", "otros",  "itinerar",  "fp",       "reqfp",
    "asignafp",  "asignaot", "activida", "familias",  "profesio", "comunida", "lugar",   "comuint",
    "lu1",       "lu2",      "lu3",      "lu4",       "datgrub",  "datcarn",  "datcarnue", "datgrados",
    "datfps",    "datluggs", "dobles"};
// What the higher-grade and basic FP functions below load.
inline const Tables kHigherFpTables = {"comarcas", "comarcasm"};
inline const Tables kBasicFpTables = {"datlugbas", "fpba", "asignaba", "lu2Basic"};
inline const Tables kCertificateTables = {"certifica", "certificah"};
// Everything the two ESO-questionnaire functions below load.
inline const Tables kEsoQuestionnaireTables = {"cuestion", "cuesgm", "itinerar", "fp2", "asignagm", "datluggm", "datfpm"};

// What the advice and professions functions below load.
inline const Tables kAdviceTables = {"cualidad", "interes"};
inline const Tables kProfessionsTables = {"fralargas", "fracortas"};

// Degree browser, text setup: the language tables of degrees, FP and other studies.
void loadDegreeBrowserLanguageTables(DataStore& store);
// Degree browser, creation: places, centres, degree records and double degrees.
void loadDegreeBrowserDataFiles(DataStore& store);
// ESO questionnaire: questions, FP intermediate grade, itineraries (width 54).
void loadEsoQuestionnaireTables(DataStore& store);
// ESO questionnaire, at creation only.
void loadEsoQuestionnaireRecords(DataStore& store);
void loadAdviceTables(DataStore& store);
// Professions questionnaire: the long and short phrases (raw lines).
void loadProfessionsTables(DataStore& store);
void loadHigherFpTables(DataStore& store);
void loadBasicFpTables(DataStore& store);
void loadCertificateTables(DataStore& store);

// Every file above in the order of screen creation (for checks and benchmarks).
void loadAll(DataStore& store);

} // namespace screen_files

#pragma once

#include "data/figure_sources.h"
#include "data/load_context.h"
#include "data/map_regions.h"
#include "data/record_files.h"
#include "data/report_printers.h"
#include "data/run_state.h"
#include "data/startup_pictures.h"
#include "data/structured_tables.h"
#include "data/text_loaders.h"
#include "data/ui_text.h"

#include <QStringList>
#include <array>
#include <future>
#include <set>
#include <string>
#include <string_view>

class SettingsStore;

// Everything the run shares: run state, interface texts, pictures, and every
// table and record area, each named after its file. Allocated empty at
// start-up, filled by the data store and by the screens as they are created,
// released at the end of the run. The program uses one, instance(); tests and
// tools construct their own.
class DataStore {
public:
    static constexpr const char* kDataFolderName = "trazela16_17";
    static constexpr int kCourseLine = 175;

    DataStore() = default;
    DataStore(const DataStore&) = delete;
    DataStore& operator=(const DataStore&) = delete;

    // The program's store.
    static DataStore& instance();

    struct StartOptions {
        QStringList arguments;  // the command line without the program
        QString workingFolder;  // the folder that holds trazela16_17/
        QString programFolder;
        const SettingsStore* settings = nullptr;
        // Every file of the folder checked against its manifest first (the
        // program and the check tool; test fixtures have no manifest).
        bool checkManifest = false;
        // The check's result when it was started earlier, beside the
        // toolkit's start (see manifestCheckOf); else it runs in initialise().
        std::shared_future<QStringList> manifestCheck = {};
    };

    // The manifest check of the data folder under workingFolder, started on
    // another thread: it needs nothing but the files.
    static std::shared_future<QStringList> manifestCheckOf(const QString& workingFolder);

    // The start-up sequence of the data store: data folder, its manifest, settings, command
    // line, interface texts, graphics checks, pictures, region grids and the two
    // long-line tables. Sets run.startupAborted on failure.
    void initialise(const StartOptions& options);

    LoadContext context() { return LoadContext(run.dataFolder, run.startupAborted); }
    // A file of the language in use, e.g. "cas/textos".
    QString languageFile(const char* name) const { return run.languageFolder + QLatin1String(name); }

    // A report in one of the shared buffers, with the shared bold lines and
    // the header of every report: the logo and the course.
    Report report(TextTable& buffer) { return {buffer, reportBoldLines, {pictures.chica, uiText[kCourseLine]}}; }

    RunState run;
    UiText uiText;
    FigureSources figureSources;
    StartupPictures pictures;
    RegionGrids regionGrids;
    MapState mapState;

    // The shared report buffers and the lines printed bold.
    TextTable reportBuffer = reportTable();
    TextTable reportColumn2 = reportTable();
    TextTable fpQuestionnaireReport = reportTable();
    ReportBoldLines reportBoldLines;

    // Language tables.
    TextTable informa_l = longLineTable();
    TextTable materias_l = longLineTable();
    TextTable materiasp = subjectTable();
    TextTable carreran = standardTable();
    TextTable carrenue = altNameTable();
    TextTable carreranb = standardTable();
    TextTable otros = standardTable();
    TextTable itinerar = standardTable();
    TextTable fp = standardTable();
    TextTable fpFamilies = standardTable();
    std::vector<int> fpFamilyLines;
    TextTable reqfp = standardTable();
    BlockTable asignafp = blockTable26();
    BlockTable asignaot = blockTable51();
    TextTable activida = standardTable();
    TextTable familias = standardTable();
    Professions profesio;
    TextTable arts = standardTable();
    TextTable cuestion = standardTable();
    TextTable cuesgm = wideTable();
    TextTable fp2 = standardTable();
    TextTable fp2Families = standardTable();
    std::vector<int> fp2FamilyLines;
    BlockTable asignagm = blockTable26();
    // The basic titles by title number; the nine fields of work apart.
    TextTable fpba = standardTable();
    TextTable fpbaFields = standardTable();
    BlockTable asignaba = blockTable26();
    // Families and occupations, and their details line for line; the nine
    // fields of work and the nine requirement kinds apart.
    TextTable certifica = standardTable();
    TextTable certificaFields = standardTable();
    TextTable certificah = longTable();
    TextTable certificahKinds = longTable();
    TextTable cualidad = standardTable();
    TextTable interes = standardTable();
    TextTable fralargas = phraseTable();
    TextTable fracortas = wideTable();

    // Data-folder tables.
    TextTable comunida = standardTable();
    std::array<TextTable, 5> lu = {standardTable(), standardTable(), standardTable(), standardTable(),
                                   standardTable()}; // lu[1]..lu[4]
    TextTable lu2Basic = standardTable();
    Places lugar;
    RegionalLinks comuint;
    DoubleDegrees dobles;
    Comarcas comarcas;
    MadridZones comarcasm;
    CentreZoneCodes centreZoneCodes;

    // Record areas.
    CentreTitles datluggs;
    CentreTitles datluggm;
    CentreTitles datlugbas;
    IntRecords datfps{200, 25};
    IntRecords datfpm{200, 7};
    IntRecords datgrados{350, 14};
    ByteLists datcarn{2, 350, 100};
    ByteLists datcarnue{2, 350, 100};
    AltNameIndex altNames;
    ByteLists datgrub{3, 20, 50};

    // The screen-file loaders that have run (screen_files.h): each runs once.
    std::set<std::string_view> loadedScreenFiles;
};

// UiText line n as bytes; empty for 0, which lists of lines use for an empty line.
std::string uiLine(const DataStore& store, int line);

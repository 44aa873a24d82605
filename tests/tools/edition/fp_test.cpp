#include "fp.h"

#include "data/load_context.h"
#include "data/map_regions.h"
#include "data/record_files.h"
#include "data/text_loaders.h"
#include "languages.h"
#include "platform/cp1252.h"
#include "support/fixture_folder.h"
#include "support/recording_messages.h"

#include <QFile>
#include <gtest/gtest.h>
#include <set>

namespace {

constexpr int kFamilies = 26;
constexpr int kFirstGroupLine = 30;
constexpr int kFields = 9;

std::string trimmed(std::string_view text)
{
    return std::string(text::trim(text));
}

// A catalogue table (fp or fp2) as the screens read it: the lines and the family index.
struct LoadedCatalogue {
    TextTable lines = standardTable();
    TextTable families = standardTable();
    std::vector<int> familyLines;
    BlockTable details = blockTable26();

    // The family heading line above title line d.
    int familyOf(int d) const
    {
        int family = 0;
        for (size_t f = 0; f < familyLines.size() && familyLines[f] < d; ++f)
            family = static_cast<int>(f) + 1;
        return family;
    }
    bool isHeading(int d) const { return lines[d].front() == '-'; }
};

// The real vocational-training sources, compiled once.
class CompiledFp : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        output = new FixtureFolder;
        Diagnostics diagnostics;
        OutputFolder out(output->path(), diagnostics);
        compileVocationalTraining(QStringLiteral(TRAZELA_EDITION_SOURCES), out, diagnostics);
        errors = diagnostics.errors();
    }
    static void TearDownTestSuite() { delete output; }

    LoadContext context() { return LoadContext(output->path(), aborted); }

    // The row of centre table `table` (lu1..lu4) whose line starts, after its
    // first character, with `centre`; 0 when none does. Loads the table into `lu`.
    int centreRow(TextTable& lu, int table, std::string_view centre)
    {
        const int count = loaders::loadFilled(context(), QStringLiteral("lu%1").arg(table), lu, 60);
        for (int r = 1; r <= count; ++r)
            if (lu[r].substr(1).starts_with(centre))
                return r;
        return 0;
    }

    LoadedCatalogue catalogue(const char* language, const char* file, const char* details)
    {
        LoadedCatalogue loaded;
        const QString folder = QLatin1String(language) + QLatin1Char('/');
        loaders::loadFilled(context(), folder + QLatin1String(file), loaded.lines, 60);
        loaders::loadFamilyMarkers(context(), folder + QLatin1String(file), loaded.families, loaded.familyLines, 60);
        loaders::loadBlocks(context(), folder + QLatin1String(details), loaded.details);
        return loaded;
    }

    static inline FixtureFolder* output = nullptr;
    static inline int errors = 0;
    bool aborted = false;
    RecordingMessages messages;
};

TEST_F(CompiledFp, CataloguesHeadTheFamiliesWhereTheScreensLook)
{
    ASSERT_EQ(errors, 0);
    TextTable familias = standardTable();
    loaders::loadRaw(context(), QStringLiteral("cas/familias"), familias);
    ASSERT_GE(familias.count, kFirstGroupLine + 8);
    EXPECT_EQ(familias[1], "1Actividades F\xEDsicas y Deportivas");
    EXPECT_EQ(familias[26].substr(0, 1), "Q");

    for (const auto& [file, details] : {std::pair {"fp", "asignafp"}, std::pair {"fp2", "asignagm"}}) {
        const LoadedCatalogue loaded = catalogue("cas", file, details);
        SCOPED_TRACE(file);
        // The 26 families first, in the familias order, then the arts families, the sports teachings last.
        ASSERT_GT(loaded.families.count, kFamilies + 1);
        for (int f = 1; f <= kFamilies; ++f)
            EXPECT_EQ(trimmed(loaded.families[f]), familias[f].substr(1)) << "family " << f;
        EXPECT_EQ(loaded.families[kFamilies + 1][0], '|');
        EXPECT_EQ(loaded.families[loaded.families.count][0], '!');
        for (int f = kFamilies + 1; f < loaded.families.count; ++f)
            EXPECT_EQ(loaded.families[f][0], '|') << "family " << f;
        EXPECT_EQ(loaded.familyLines.front(), 1);
        // One detail block per catalogue line.
        EXPECT_EQ(loaded.details.groupCount, loaded.lines.count);
    }
}

TEST_F(CompiledFp, GroupsReachEveryFamilyOnce)
{
    TextTable familias = standardTable();
    loaders::loadRaw(context(), QStringLiteral("cas/familias"), familias);
    std::multiset<int> reached;
    for (int line = kFirstGroupLine; line < kFirstGroupLine + 9; ++line) {
        const std::string& group = familias[line];
        EXPECT_FALSE(trimmed(group.substr(6)).empty()) << "line " << line;
        for (int i = 0; i < 3; ++i) {
            int family = 0;
            ASSERT_TRUE(text::parseInteger(group.substr(size_t(2 * i), 2), family)) << group;
            if (family != 0)
                reached.insert(family);
        }
    }
    for (int f = 1; f <= kFamilies; ++f)
        EXPECT_EQ(reached.count(f), 1u) << "family " << f;
}

TEST_F(CompiledFp, DetailBlocksHoldJobsDurationAndNumberedModules)
{
    const LoadedCatalogue fp = catalogue("cas", "fp", "asignafp");
    int finance = 0;
    for (int d = 1; d <= fp.lines.count; ++d)
        if (trimmed(fp.lines[d]) == "Administraci\xF3n y Finanzas")
            finance = d;
    ASSERT_NE(finance, 0);
    EXPECT_EQ(trimmed(fp.details.line(finance, 1)), "Administrativo/a de empresa");
    EXPECT_EQ(trimmed(fp.details.line(finance, 6)), "2000 horas (dos cursos acad\xE9micos)");
    // No source confirms this list yet: its heading carries the note.
    EXPECT_EQ(trimmed(fp.details.line(finance, 7)),
              "-M\xF3"
              "dulos profesionales: (lista no oficial)");
    EXPECT_EQ(trimmed(fp.details.line(finance, 8)),
              "1. Gesti\xF3n de la documentaci\xF3n jur\xED"
              "dica y empresarial");
    EXPECT_EQ(trimmed(fp.details.line(finance, 21)), "14. Formaci\xF3n en centros de trabajo");

    // A module longer than a line goes on in a line that starts with blanks.
    const LoadedCatalogue fp2 = catalogue("cas", "fp2", "asignagm");
    bool continued = false;
    for (int d = 1; d <= fp2.lines.count; ++d) {
        for (int slot = 8; slot <= 25; ++slot) {
            const std::string& line = fp2.details.line(d, slot);
            if (line.starts_with("   ") && !text::isBlank(line)) {
                continued = true;
                EXPECT_NE(fp2.details.line(d, slot - 1)[0], ' ') << "block " << d;
            }
        }
    }
    EXPECT_TRUE(continued);
}

TEST_F(CompiledFp, TitleRecordsFollowTheirCatalogueLines)
{
    const LoadedCatalogue fp = catalogue("cas", "fp", "asignafp");
    const LoadedCatalogue fp2 = catalogue("cas", "fp2", "asignagm");
    TextTable reqfp = standardTable();
    const int requirements = loaders::loadFilled(context(), QStringLiteral("cas/reqfp"), reqfp, 55);
    IntRecords datfps(200, 25), datfpm(200, 7);
    ASSERT_TRUE(loaders::loadRecords(context(), QStringLiteral("datfps"), datfps));
    ASSERT_TRUE(loaders::loadRecords(context(), QStringLiteral("datfpm"), datfpm));

    for (int d = 1; d <= fp.lines.count; ++d) {
        const int family = fp.familyOf(d);
        if (fp.isHeading(d)) {
            for (int field = 1; field <= 25; ++field)
                EXPECT_EQ(datfps.field(d, field), 0) << "heading line " << d;
            continue;
        }
        EXPECT_EQ(datfps.field(d, 24), family <= kFamilies ? family : 0) << "line " << d;
        for (int field = 1; field <= 4; ++field)
            EXPECT_LE(datfps.field(d, field), 13);
        if (family <= kFamilies) {
            EXPECT_NE(datfps.field(d, 5), 0) << "an ordinary title shows its requirements, line " << d;
        }
        for (int field = 5; field <= 17; ++field)
            EXPECT_LE(datfps.field(d, field), requirements) << "line " << d;
    }
    for (int d = 1; d <= fp2.lines.count; ++d) {
        const int family = fp2.familyOf(d);
        EXPECT_EQ(datfpm.field(d, 4), !fp2.isHeading(d) && family <= kFamilies ? family : 0) << "line " << d;
    }
}

TEST_F(CompiledFp, BasicTableShiftsPastItsFields)
{
    TextTable fpba = standardTable();
    const int lines = loaders::loadFilled(context(), QStringLiteral("cas/fpba"), fpba, 60);
    BlockTable asignaba = blockTable26();
    loaders::loadBlocks(context(), QStringLiteral("cas/asignaba"), asignaba);
    EXPECT_EQ(asignaba.groupCount, lines - kFields);
    EXPECT_EQ(fpba[kFields][0], '0') << "the last field is the near-home one";
    std::set<char> fieldCodes;
    for (int f = 1; f <= kFields; ++f)
        for (char code : fpba[f].substr(0, 4))
            fieldCodes.insert(code);
    char family = 0;
    for (int t = 1; t <= lines - kFields; ++t) {
        const std::string& line = fpba[t + kFields];
        if (line[1] == '-') {
            family = line[0];
            EXPECT_TRUE(fieldCodes.count(family)) << "family " << family << " is in no field";
            continue;
        }
        EXPECT_EQ(line[0], family) << "title " << t;
        EXPECT_FALSE(text::isBlank(asignaba.line(t, 1))) << "title " << t << " has jobs";
    }
}

TEST_F(CompiledFp, CentresTeachTitlesOfTheirGrade)
{
    TextTable tables[3] = {standardTable(), standardTable(), standardTable()};
    int counts[3] = {
        loaders::loadFilled(context(), QStringLiteral("cas/fp"), tables[0], 60),
        loaders::loadFilled(context(), QStringLiteral("cas/fp2"), tables[1], 60),
        loaders::loadFilled(context(), QStringLiteral("cas/fpba"), tables[2], 60) - kFields,
    };
    const char* files[3] = {"datluggs", "datluggm", "datlugbas"};
    for (int g = 0; g < 3; ++g) {
        CentreTitles records;
        ASSERT_TRUE(loaders::loadRecords(context(), QLatin1String(files[g]), records));
        int taught = 0;
        for (int block = 1; block <= 4; ++block) {
            TextTable lu = standardTable();
            const int centres = loaders::loadFilled(context(), QStringLiteral("lu%1").arg(block), lu, 60);
            EXPECT_EQ(records.titleCount(block, centres + 1), 0) << files[g] << " past lu" << block;
            for (int row = 1; row <= centres; ++row)
                for (int i = 1; i <= records.titleCount(block, row); ++i) {
                    const int title = records.title(block, row, i);
                    ASSERT_GE(title, 1);
                    ASSERT_LE(title, counts[g]) << files[g];
                    const std::string& line = tables[g][g == 2 ? title + kFields : title];
                    EXPECT_NE(line[g == 2 ? 1 : 0], '-') << files[g] << " names a family heading";
                    ++taught;
                }
        }
        EXPECT_GT(taught, 0) << files[g];
    }
}

TEST_F(CompiledFp, ZonedCentresCarryTheCodesOfTheMaps)
{
    TextTable lu2 = standardTable(), lu4 = standardTable();
    const int madrid = loaders::loadFilled(context(), QStringLiteral("lu2"), lu2, 60);
    const int catalonia = loaders::loadFilled(context(), QStringLiteral("lu4"), lu4, 60);
    // From the first Barcelona line on, lu4 holds Catalonia only (province 5..9, A).
    bool inCatalonia = false;
    for (int r = 1; r <= catalonia; ++r) {
        const char province = lu4[r][0];
        inCatalonia = inCatalonia || province == '5';
        if (inCatalonia) {
            EXPECT_TRUE(std::string("56789A").find(province) != std::string::npos) << lu4[r];
            EXPECT_NE(lu4[r][44], ' ') << "zone character of " << lu4[r];
        }
    }
    EXPECT_TRUE(inCatalonia);
    // lu2: the Madrid block (8 and H) lies before the first Cuenca line and nothing else is inside it.
    int firstMadrid = 0, firstCuenca = 0;
    for (int r = 1; r <= madrid; ++r) {
        const char province = lu2[r][0];
        if ((province == '8' || province == 'H') && !firstMadrid)
            firstMadrid = r;
        if (province == 'D' && !firstCuenca)
            firstCuenca = r;
    }
    ASSERT_NE(firstMadrid, 0);
    ASSERT_GT(firstCuenca, firstMadrid);
    for (int r = firstMadrid; r < firstCuenca; ++r) {
        EXPECT_TRUE(lu2[r][0] == '8' || lu2[r][0] == 'H') << lu2[r];
        EXPECT_NE(lu2[r][44], ' ') << "zone character of " << lu2[r];
    }
}

TEST_F(CompiledFp, EveryPlaceOfTheMapsListsCentresThatTeach)
{
    const char* files[3] = {"datluggs", "datluggm", "datlugbas"};
    CentreTitles records[3];
    for (int g = 0; g < 3; ++g)
        ASSERT_TRUE(loaders::loadRecords(context(), QLatin1String(files[g]), records[g]));
    TextTable lu[4] = {standardTable(), standardTable(), standardTable(), standardTable()};
    int counts[4];
    for (int table = 1; table <= 4; ++table)
        counts[table - 1] = loaders::loadFilled(context(), QStringLiteral("lu%1").arg(table), lu[table - 1], 60);
    // Madrid's centres all carry province 8 (H in the capital): its map finds them by zone.
    const std::set<std::string_view> zonedMadrid = {"29", "2A", "2B", "2C"};
    for (int place = 1; place <= centre_codes::kPlaces; ++place) {
        const std::string_view code = centre_codes::code(place);
        if (zonedMadrid.count(code))
            continue;
        const int table = centre_codes::centreTable(place);
        int teaching = 0;
        for (int row = 1; row <= counts[table - 1]; ++row)
            if (lu[table - 1][row][0] == code[1] &&
                std::any_of(std::begin(records), std::end(records),
                            [&](const CentreTitles& r) { return r.titleCount(table, row) > 0; }))
                ++teaching;
        EXPECT_GT(teaching, 0) << "place " << place << " (" << code << ")";
    }
}

// The number of the last module of a detail block (0 when it lists none).
int moduleCount(const BlockTable& details, int block)
{
    int count = 0;
    for (int slot = 8; slot <= 25; ++slot) {
        const std::string& line = details.line(block, slot);
        const size_t dot = line.find(". ");
        if (dot != std::string::npos && dot > 0 && line[0] != ' ')
            text::parseInteger(line.substr(0, dot), count);
    }
    return count;
}

TEST_F(CompiledFp, RealTitlesAndCentresKeepTheirFacts)
{
    struct Grade {
        const char* catalogue;
        const char* details;
        const char* records;
        int shift; // fpba lines before the first title
    };
    const Grade higher {"fp", "asignafp", "datluggs", 0}, intermediate {"fp2", "asignagm", "datluggm", 0},
        basic {"fpba", "asignaba", "datlugbas", kFields};
    auto titleLine = [&](const Grade& grade, const std::string& name, TextTable& lines, BlockTable& details) {
        const int count = loaders::loadFilled(context(), QStringLiteral("cas/") + QLatin1String(grade.catalogue),
                                              lines, 60);
        loaders::loadBlocks(context(), QStringLiteral("cas/") + QLatin1String(grade.details), details);
        for (int line = grade.shift + 1; line <= count; ++line)
            if (trimmed(lines[line].substr(grade.shift ? 1 : 0)) == name)
                return line - grade.shift;
        return 0;
    };

    // A title per grade with its official modules.
    const struct {
        const Grade& grade;
        const char* name;
        int modules;
    } titles[] = {
        {higher, "Desarrollo de Aplicaciones Web", 13},
        {higher, "Documentaci\xF3n y Administraci\xF3n Sanitarias", 14},
        {higher, "Iluminaci\xF3n, Captaci\xF3n y Tratamiento de Imagen", 14},
        {intermediate, "Sistemas Microinform\xE1ticos y Redes", 11},
        {intermediate, "Producci\xF3n Agropecuaria", 11},
        {intermediate, "V\xED" "deo Disc-jockey y Sonido", 10},
        {intermediate, "Emergencias y Protecci\xF3n Civil", 12}, // a module name shortened to two lines
        {basic, "Servicios Administrativos", 9},
    };
    for (const auto& c : titles) {
        TextTable lines = standardTable();
        BlockTable details = blockTable26();
        const int title = titleLine(c.grade, c.name, lines, details);
        ASSERT_NE(title, 0) << c.name;
        EXPECT_EQ(moduleCount(details, title), c.modules) << c.name;
    }

    // The catalogue of 2016/17: titles the public checklist lacks are in it, titles created later are not.
    const struct {
        const Grade& grade;
        const char* name;
        bool listed;
    } catalogue[] = {
        {higher, "Dise\xF1o T\xE9" "cnico en Textil y Piel", true},
        {higher, "Dise\xF1o y Producci\xF3n de Calzado y Complementos", true},
        {higher, "Termalismo y Bienestar", false},
        {higher, "Gesti\xF3n del Agua", false},
        {higher, "Qu\xED" "mica Ambiental", true}, // LOGSE title, replaced only in 2019
        {intermediate, "Redes y Estaciones de Tratamiento de Aguas", false},
    };
    for (const auto& c : catalogue) {
        TextTable lines = standardTable();
        BlockTable details = blockTable26();
        EXPECT_EQ(titleLine(c.grade, c.name, lines, details) != 0, c.listed) << c.name;
    }

    // Centres of the public files teaching a cycle the file gives them.
    const struct {
        int table;
        const char* centre; // the line's text from column 2
        const Grade& grade;
        const char* title;
    } centres[] = {
        {2, "Sa Pobla         -CIFP Joan Taix", intermediate, "Jardiner\xED" "a y Florister\xED" "a"},
        {2, "Palma            -IES Polit\xE8" "cnic", higher, "Sistemas de Telecomunicaciones e Inform\xE1ticos"},
        {2, "Palma            -IES Polit\xE8" "cnic", basic, "Fabricaci\xF3n y Montaje"},
        {3, "IES Polit\xE9" "cnico Jes\xFAs Mar\xEDn", intermediate, "Carrocer\xED" "a"},
        {2, "Plasencia        -IES Valle del Jerte", higher, "Desarrollo de Aplicaciones Web"},
        {1, "Burgos           -CIFP Juan de Colonia", higher, "Desarrollo de Aplicaciones Web"},
        {2, "Alcal\xE1 de Henares-IES Alonso de Avellaneda", intermediate, "Gesti\xF3n Administrativa"},
        {2, "Vitoria-Gasteiz  -CIFP Mendizabala", higher, "Automoci\xF3n"},
        {2, "CIFP Txurdinaga", intermediate, "Actividades Comerciales"},
    };
    for (const auto& c : centres) {
        SCOPED_TRACE(c.centre);
        TextTable lu = standardTable(), lines = standardTable();
        BlockTable details = blockTable26();
        const int row = centreRow(lu, c.table, c.centre);
        ASSERT_NE(row, 0);
        const int title = titleLine(c.grade, c.title, lines, details);
        ASSERT_NE(title, 0) << c.title;
        CentreTitles records;
        ASSERT_TRUE(loaders::loadRecords(context(), QLatin1String(c.grade.records), records));
        bool taught = false;
        for (int i = 1; i <= records.titleCount(c.table, row); ++i)
            taught = taught || records.title(c.table, row, i) == title;
        EXPECT_TRUE(taught) << c.title;
    }
}

// The modules a title's royal decree lists, and one of another title that a
// list once held (Real Decretos 687/2010, 688/2010, 1686/2007, 1684/2011 and
// the LOGSE titles' small-business module).
TEST_F(CompiledFp, ModuleListsHoldTheModulesOfTheirTitle)
{
    TextTable lines = standardTable();
    BlockTable details = blockTable26();
    const int count = loaders::loadFilled(context(), QStringLiteral("cas/fp"), lines, 60);
    loaders::loadBlocks(context(), QStringLiteral("cas/asignafp"), details);
    auto listed = [&](int title, const std::string& module) {
        std::string list;
        for (int slot = 8; slot <= 25; ++slot)
            list += " " + trimmed(details.line(title, slot));
        return list.find(module) != std::string::npos;
    };
    const struct {
        const char* title;
        const char* module;
        bool listed;
    } cases[] = {
        {"Direcci\xF3n de Cocina", "Gesti\xF3n de la calidad y de la seguridad e higiene", true},
        {"Direcci\xF3n de Cocina", "Empresa e iniciativa emprendedora", true},
        {"Direcci\xF3n de Servicios de Restauraci\xF3n", "Gesti\xF3n de la calidad y de la seguridad e higiene", true},
        {"Direcci\xF3n de Servicios de Restauraci\xF3n", "Empresa e iniciativa emprendedora", true},
        {"Gesti\xF3n de Alojamientos Tur\xED" "sticos", "Recursos humanos en el alojamiento", true},
        {"Gesti\xF3n de Alojamientos Tur\xED" "sticos", "Direcci\xF3n de entidades de intermediaci\xF3n", false},
        {"Animaci\xF3n Sociocultural y Tur\xED" "stica", "Informaci\xF3n juvenil", true},
        {"Animaci\xF3n de Actividades F\xED" "sicas y Deportivas", "comercializaci\xF3n en la peque\xF1" "a empresa", true},
    };
    for (const auto& c : cases) {
        int title = 0;
        for (int line = 1; line <= count && !title; ++line)
            if (trimmed(lines[line]) == c.title)
                title = line;
        ASSERT_NE(title, 0) << c.title;
        EXPECT_EQ(listed(title, c.module), c.listed) << c.title << ": " << c.module;
    }
}

// A title says which of its facts no source confirms: hours of a LOGSE title
// left unknown, and a title without modules says so instead of an empty list.
TEST_F(CompiledFp, TitlesSayWhatNoSourceGives)
{
    const LoadedCatalogue fp = catalogue("cas", "fp", "asignafp");
    int title = 0;
    for (int d = 1; d <= fp.lines.count && !title; ++d)
        if (trimmed(fp.lines[d]) == "Qu\xED" "mica Ambiental")
            title = d;
    ASSERT_NE(title, 0);
    EXPECT_EQ(trimmed(fp.details.line(title, 6)), "Horas sin confirmar (t\xEDtulo LOGSE)");
    EXPECT_EQ(trimmed(fp.details.line(title, 7)),
              "-M\xF3"
              "dulos profesionales:");
    EXPECT_EQ(trimmed(fp.details.line(title, 8)), "Esta edici\xF3n no tiene fuente p\xFA" "blica de sus m\xF3" "dulos.");

    // Lists a coded public listing confirms carry no note; the others do.
    const struct {
        const char* catalogue;
        const char* details;
        const char* title;
        bool confirmed;
    } lists[] = {
        {"fp", "asignafp", "Electromedicina Cl\xEDnica", true},                 // RD 838/2015
        {"fp", "asignafp", "Direcci\xF3n de Cocina", false},
        {"fp2", "asignagm", "V\xED" "deo Disc-jockey y Sonido", true},          // BOE-A-2020-17274
        {"fp2", "asignagm", "Cuidados Auxiliares de Enfermer\xED" "a", false},
    };
    for (const auto& c : lists) {
        const LoadedCatalogue loaded = catalogue("cas", c.catalogue, c.details);
        int line = 0;
        for (int d = 1; d <= loaded.lines.count && !line; ++d)
            if (trimmed(loaded.lines[d]) == c.title)
                line = d;
        ASSERT_NE(line, 0) << c.title;
        EXPECT_EQ(trimmed(loaded.details.line(line, 7)),
                  std::string("-M\xF3" "dulos profesionales:") + (c.confirmed ? "" : " (lista no oficial)"))
            << c.title;
    }

    // Every title of every grade and language: its modules under the heading,
    // with the note unless a source confirms them, or the statement.
    const struct {
        const char* language;
        std::string heading, unconfirmed, unknown;
    } languages[] = {
        {"cas", "-M\xF3" "dulos profesionales:", " (lista no oficial)",
         "Esta edici\xF3n no tiene fuente p\xFA" "blica de sus m\xF3" "dulos."},
        {"catVal", "-M\xF2" "duls professionals:", " (llista no oficial)",
         "Aquesta edici\xF3 no t\xE9 cap font p\xFA" "blica dels seus m\xF2" "duls."},
        {"galego", "-M\xF3" "dulos profesionais:", " (lista non oficial)",
         "Esta edici\xF3n non ten fonte p\xFA" "blica dos seus m\xF3" "dulos."},
        {"euskera", "-Lanbide moduluak:", " (zerrenda ez ofiziala)",
         "Edizio honek ez du bere moduluen iturri publikorik."},
    };
    for (const auto& l : languages)
        for (const auto& [file, details] :
             {std::pair {"fp", "asignafp"}, std::pair {"fp2", "asignagm"}, std::pair {"fpba", "asignaba"}}) {
            const LoadedCatalogue loaded = catalogue(l.language, file, details);
            const bool basic = std::string(file) == "fpba";
            for (int d = 1; d <= loaded.details.groupCount; ++d) {
                const std::string name = loaded.lines[basic ? d + kFields : d];
                if (name.substr(basic ? 1 : 0, 1) == "-")
                    continue; // a family heading
                SCOPED_TRACE(std::string(l.language) + " " + trimmed(name));
                const std::string heading = trimmed(loaded.details.line(d, 7));
                const std::string first = trimmed(loaded.details.line(d, 8));
                if (first.starts_with("1. "))
                    EXPECT_TRUE(heading == l.heading || heading == l.heading + l.unconfirmed) << heading;
                else
                    EXPECT_EQ(heading + "|" + first, l.heading + "|" + l.unknown);
            }
        }
}

TEST_F(CompiledFp, TelephonesComeOnlyFromTheSourcedCentres)
{
    // The Catalan, Castilla y León, Madrid and Basque files are the sources of
    // telephones; every other centre shows none.
    const struct {
        const char* file;
        int kind; // the centre's kind where the name leaves it out ("IES", "CIFP"); -1: none
        int name;
        int phone; // their columns
    } sources[] = {{"fp_centres_catalunya.tsv", -1, 1, 6},
                   {"fp_centres_castilla_y_leon.tsv", -1, 1, 4},
                   {"fp_centres_madrid_2023.tsv", 1, 2, 6},
                   {"fp_centres_euskadi_2025.tsv", 6, 7, 10}};
    auto capitals = [](const std::string& text) { return cp1252::encode(cp1252::decode(text).toUpper()); };
    std::multimap<std::string, std::string> sourced; // telephone digits -> centre names in capitals (a few share one)
    for (const auto& source : sources) {
        QFile file(QStringLiteral(TRAZELA_IMPORT_SOURCES "/fp/") + QLatin1String(source.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << source.file;
        while (!file.atEnd()) {
            const QStringList columns = QString::fromUtf8(file.readLine()).split(QLatin1Char('\t'));
            if (columns.size() <= source.phone)
                continue;
            std::string digits;
            for (const QChar c : columns.at(source.phone))
                if (c.isDigit())
                    digits += char(c.unicode());
            const QString kind = source.kind < 0 ? QString() : columns.at(source.kind) + QLatin1Char(' ');
            sourced.emplace(digits, cp1252::encode((kind + columns.at(source.name)).toUpper()));
        }
    }
    int shown = 0;
    for (int table = 1; table <= 4; ++table) {
        TextTable lu = standardTable();
        const int count = loaders::loadFilled(context(), QStringLiteral("lu%1").arg(table), lu, 60);
        for (int r = 1; r <= count; ++r) {
            const std::string phone = lu[r].substr(45, 9);
            if (text::isBlank(phone))
                continue;
            ++shown;
            const auto [first, last] = sourced.equal_range(phone);
            ASSERT_NE(first, last) << "unsourced telephone in " << lu[r];
            // The telephone stands on its own centre's line: the longest word of the
            // (possibly shortened) name is in the source's name.
            const bool city = (table == 4 && (lu[r][0] == '5' || lu[r][0] == 'A')) // Barcelona's two places
                || (table == 2 && lu[r][0] == 'G');                                // Bilbao
            std::string longest, word;
            for (const char c : lu[r].substr(city ? 1 : 19, city ? 43 : 25) + " ") {
                if (c != ' ' && c != '.') {
                    word += c;
                    continue;
                }
                if (word.size() > longest.size())
                    longest = word;
                word.clear();
            }
            EXPECT_TRUE(std::any_of(first, last,
                                    [&](const auto& s) { return s.second.find(capitals(longest)) != std::string::npos; }))
                << lu[r];
        }
    }
    EXPECT_GT(shown, 0);
    TextTable lu4 = standardTable();
    const int count = loaders::loadFilled(context(), QStringLiteral("lu4"), lu4, 60);
    bool artes = false;
    for (int r = 1; r <= count; ++r)
        if (lu4[r].substr(1).starts_with("Art\xE9s            -Vedruna Art\xE9s ")) {
            artes = true;
            EXPECT_EQ(lu4[r].substr(45, 9), "938305212");
        }
    EXPECT_TRUE(artes);
}

// Real centres with the telephone of their source, and the mark after it: a
// later course's offer, or illustrative titles (an example, or an offer whose
// course is not known to be 2016/17).
TEST_F(CompiledFp, CentreLinesCarryTheirTelephoneAndWhereTheirTitlesComeFrom)
{
    const struct {
        int table;
        const char* centre; // the line's text from column 2
        const char* phone;
        char mark;
    } cases[] = {
        {2, "Alcal\xE1 de Henares-IES Alonso de Avellaneda", "918881174", CentreTitles::kLaterCourseMark},
        {2, "Madrid           -IES Virgen de la Paloma", "913980300", CentreTitles::kLaterCourseMark},
        {2, "Vitoria-Gasteiz  -CIFP Mendizabala", "945000440", CentreTitles::kLaterCourseMark},
        {2, "CIFP Txurdinaga", "944125712", CentreTitles::kLaterCourseMark},
        {1, "Burgos           -CIFP Juan de Colonia", "947245004", CentreTitles::kLaterCourseMark},
        {2, "Sa Pobla         -CIFP Joan Taix", "         ", CentreTitles::kIllustrativeMark},
        {2, "Madrid           -Escuela de Arte La Palma", "         ", CentreTitles::kIllustrativeMark},
        {4, "Art\xE9s            -Vedruna Art\xE9s ", "938305212", CentreTitles::kIllustrativeMark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.centre);
        TextTable lu = standardTable();
        const int row = centreRow(lu, c.table, c.centre);
        ASSERT_NE(row, 0);
        EXPECT_EQ(lu[row].substr(45, 9), c.phone);
        EXPECT_EQ(lu[row][CentreTitles::kOfferMarkColumn - 1], c.mark);
    }
}

TEST_F(CompiledFp, CertificatesRunParallelToTheirDetails)
{
    TextTable certifica = standardTable(), certificah = longTable();
    const int names = loaders::loadFilled(context(), QStringLiteral("cas/certifica"), certifica, 60);
    const int details = loaders::loadRaw(context(), QStringLiteral("cas/certificah"), certificah);
    ASSERT_EQ(names, details);
    ASSERT_GT(names, kFields);
    for (int k = 1; k <= kFields; ++k)
        EXPECT_EQ(certificah[k][0], char('0' + k));
    char family = 0;
    for (int n = kFields + 1; n <= names; ++n) {
        const std::string& line = certifica[n];
        if (line[1] == '-') {
            family = line[0];
            EXPECT_EQ(trimmed(certificah[n]), trimmed(line.substr(2))) << "a family line carries the family name";
            continue;
        }
        EXPECT_EQ(line[0], family);
        int hours = 0;
        EXPECT_TRUE(text::parseInteger(certificah[n].substr(3, 3), hours)) << certificah[n];
        EXPECT_GT(hours, 0);
        for (char code : certificah[n].substr(0, 3))
            EXPECT_TRUE(code == ' ' || (code >= '1' && code <= '9')) << certificah[n];
    }
}

TEST_F(CompiledFp, CertificatesKeepTheirCatalogueFacts)
{
    TextTable certifica = standardTable(), certificah = longTable();
    const int names = loaders::loadFilled(context(), QStringLiteral("cas/certifica"), certifica, 60);
    loaders::loadRaw(context(), QStringLiteral("cas/certificah"), certificah);
    const struct {
        const char* line; // family code and name
        const char* details; // requirement codes, hours, "+" when a source confirms them, the description
    } cases[] = {
        {"2Oper. auxiliares de servicios administrativos y generales", "1  430+Nivel 1. Cualificaci\xF3n ADG305_1"},
        // Hours from its decree's listing, correcting the 850 once recalled.
        {"CPeluquer\xED" "a", "246710+Nivel 2. Cualificaci\xF3n IMP119_2"},
        // One of the certificates that the public file joins with another.
        {"BServicios de bar y cafeter\xED" "a", "246640 Nivel 2. Cualificaci\xF3n HOT679_2"},
        {"1Acondicionamiento f\xED" "sico en sala de entrenamiento", "357600 Nivel 3. Cualificaci\xF3n AFD097_3"},
        // The welding certificate of 2016/17 (not the three of 2019).
        {"ASoldadura oxig\xE1s y soldadura MIG/MAG", "246500 Nivel 2."},
        // Two long names rephrased, each its own, rather than cut to one shared start.
        {"HGesti\xF3n del mantenimiento de redes de fluidos", "357600 Nivel 3. Cualificaci\xF3n IMA378_3"},
        {"HGesti\xF3n del mant. de maquinaria y l\xED" "neas de producci\xF3n", "357600 Nivel 3. Cualificaci\xF3n IMA377_3"},
    };
    for (const auto& c : cases) {
        int found = 0;
        for (int n = kFields + 1; n <= names && !found; ++n)
            if (trimmed(certifica[n]) == c.line)
                found = n;
        ASSERT_NE(found, 0) << c.line;
        EXPECT_TRUE(certificah[found].starts_with(c.details)) << certificah[found];
    }
    // The 2019 welding certificates are not of 2016/17.
    for (int n = kFields + 1; n <= names; ++n)
        EXPECT_EQ(trimmed(certifica[n]).find("por arco bajo gas protector"), std::string::npos) << certifica[n];
}

TEST_F(CompiledFp, FamilyStatisticsHaveTheirColumnsAndTotal)
{
    QFile file(output->filePath(QStringLiteral("fami_estad.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto lines = text::splitLines(file.readAll());
    ASSERT_EQ(lines.size(), 28u);
    long long workers = 0;
    double pupils = 0;
    for (int f = 0; f < kFamilies; ++f) {
        const std::string& line = lines[size_t(f)];
        bool ok = false;
        pupils += QString::fromStdString(trimmed(text::columns(line, 1, 4))).toDouble(&ok);
        EXPECT_TRUE(ok) << line;
        QString::fromStdString(trimmed(text::columns(line, 6, 5))).toDouble(&ok);
        EXPECT_TRUE(ok) << line;
        int count = 0;
        EXPECT_TRUE(text::parseInteger(text::columns(line, 11, 7), count)) << line;
        workers += count;
    }
    EXPECT_NEAR(pupils, 100.0, 0.5);
    QString total = QString::number(workers);
    for (qsizetype at = total.size() - 3; at > 0; at -= 3)
        total.insert(at, QLatin1Char('.'));
    EXPECT_EQ(lines[26], total.toStdString());
}

TEST_F(CompiledFp, LanguagesFallBackToCastilianPerEntry)
{
    for (const Language& language : kLanguages)
        for (const char* file :
             {"familias", "fp", "fp2", "fpba", "asignafp", "asignagm", "asignaba", "reqfp", "certifica", "certificah"})
            EXPECT_TRUE(QFile::exists(output->filePath(QLatin1String(language.folder) + QLatin1String(file))))
                << language.folder << file;
    TextTable cas = standardTable(), catVal = standardTable(), euskera = standardTable();
    loaders::loadRaw(context(), QStringLiteral("cas/familias"), cas);
    loaders::loadRaw(context(), QStringLiteral("catVal/familias"), catVal);
    loaders::loadRaw(context(), QStringLiteral("euskera/familias"), euskera);
    EXPECT_EQ(catVal[2], "2Administraci\xF3 i Gesti\xF3");
    EXPECT_EQ(euskera[2], "2Administrazioa eta Kudeaketa");
    EXPECT_EQ(catVal[kFirstGroupLine].substr(0, 6), cas[kFirstGroupLine].substr(0, 6)) << "groups keep their families";

    // A translated title keeps its line, with its jobs, duration and modules translated.
    const LoadedCatalogue castilian = catalogue("cas", "fp", "asignafp");
    const LoadedCatalogue catalan = catalogue("catVal", "fp", "asignafp");
    ASSERT_EQ(catalan.lines.count, castilian.lines.count);
    int finance = 0;
    for (int d = 1; d <= catalan.lines.count; ++d)
        if (trimmed(catalan.lines[d]) == "Administraci\xF3 i Finances")
            finance = d;
    ASSERT_NE(finance, 0);
    EXPECT_EQ(trimmed(castilian.lines[finance]), "Administraci\xF3n y Finanzas");
    EXPECT_NE(catalan.details.line(finance, 1), castilian.details.line(finance, 1));
    EXPECT_NE(catalan.details.line(finance, 6), castilian.details.line(finance, 6));
    EXPECT_NE(catalan.details.line(finance, 8), castilian.details.line(finance, 8));
}

// A copy of the real sources (fp and the geography tables), for one file to be replaced.
struct FpSources {
    FpSources()
    {
        const QString real = QStringLiteral(TRAZELA_EDITION_SOURCES);
        sources.copyFrom(real, QStringLiteral("fp"));
        // The geography maps are not read by the centres: only its text files are copied.
        sources.copyFrom(real, QStringLiteral("geography"), false);
    }

    // The errors of a compilation, and what it printed.
    int compile(std::string& printed)
    {
        Diagnostics diagnostics;
        OutputFolder out(output.path(), diagnostics);
        testing::internal::CaptureStderr();
        compileVocationalTraining(sources.path(), out, diagnostics);
        printed = testing::internal::GetCapturedStderr();
        return diagnostics.errors();
    }

    FixtureFolder sources;
    FixtureFolder output;
};

QByteArray titles(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += "== t" + QByteArray::number(i) + "\nfamily: ADG\nname: T\nduration: 1\n";
    return text;
}

QByteArray certificates(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += "== c" + QByteArray::number(i) + "\nfamily: ADG\nname: C\nhours: 1\ndescription: D\n";
    return text;
}

TEST(FpErrors, SourceProblemsAreReportedAtTheirLine)
{
    const QByteArray centre = "== c\nplace: Almería\ntown: Almería\nname: IES A\nphone: 950000000\n";
    const QByteArray madrid = "== m\nplace: Madrid (capital)\ntown: Madrid\nname: IES M\nphone: 910000000\n";
    const QByteArray title = "== t\nfamily: ADG\nname: T\nduration: 1\n";
    QByteArray longModules = title;
    for (int i = 0; i < 19; ++i)
        longModules += "module: M\n";
    struct Case {
        const char* file;
        QByteArray content;
        bool append;
        std::string expected; // file:line and message
    };
    const Case cases[] = {
        {"fp/cas/requirements.txt", "bach\tOtra vez\n", true, "requirements.txt:14: error: key \"bach\" already used"},
        {"fp/cas/higher.txt", "== x\nfamily: XYZ\nname: T\nduration: 1\n", true, "unknown family \"XYZ\""},
        {"fp/cas/higher.txt", "== x\nfamily: ADG\nname: T\nduration: 1\nrequires: nada\n", true,
         "unknown requirement \"nada\""},
        {"fp/cas/higher.txt", "== x\nfamily: ADG\nname: T\nduration: 1\ncolour: red\n", true,
         "unknown field \"colour\""},
        {"fp/cas/higher.txt", "== x\nfamily: ADG\nname: T\nduration: 1\ngroups: 14\n", true,
         "advice groups must be 1..13"},
        {"fp/cas/intermediate.txt", title + "name: " + QByteArray(61, 'x') + "\n", false, "\"name\" given twice"},
        {"fp/cas/basic.txt", "== x\nfamily: ADG\nname: " + QByteArray(60, 'x') + "\nduration: 1\n", false,
         "basic.txt:3: error: \"" + std::string(60, 'x') + "\" is longer than 59 characters"},
        {"fp/cas/higher.txt", longModules, false, "the modules need more than the 18 lines"},
        {"fp/cas/higher.txt", titles(171), false, "the catalogue has 198 lines; the program holds 170"},
        {"fp/cas/family-groups.txt", "a\tADG\tUno\n", false, "1 entries given, 9 expected"},
        {"fp/cas/families.txt", "ADG\tRepetida\n", true, "key \"ADG\" already used"},
        {"fp/centres/x.txt", centre + "higher: nada\n", false, "x.txt:1: error: unknown higher title \"nada\""},
        {"fp/centres/x.txt", "== c\nplace: Atlántida\ntown: A\nname: B\nphone: 950000000\n", false,
         "unknown place \"Atlántida\""},
        {"fp/centres/x.txt", centre + "town: Un pueblo muy largo\n", false, "\"town\" given twice"},
        {"fp/centres/x.txt", "== c\nplace: Almería\ntown: Villanueva del Arzobispo\nname: N\nphone: 950000000\n", false,
         "x.txt:3: error: \"Villanueva del Arzobispo\" is longer than 17 characters"},
        {"fp/centres/x.txt", "== c\nplace: Almería\ntown: A\nname: N\nphone: 95-000\n", false,
         "x.txt:5: error: a telephone number is 9 digits"},
        {"fp/centres/x.txt", madrid, false, "a centre of Madrid (capital) needs its zone"},
        {"fp/centres/x.txt", "== c\nplace: Girona\nzone: Segrià\ntown: G\nname: N\nphone: 972000000\n", false,
         "x.txt:3: error: \"Segrià\" is not in the province of the place"},
        {"fp/centres/x.txt", centre + "zone: Tetuán\n", false, "only centres of Catalonia and Madrid have a zone"},
        {"fp/centres/x.txt", centre + "basic: " + QByteArray("ADG-servicios ").repeated(2) + "\n", false,
         "listed twice"},
        {"fp/centres/x.txt", "== ies-alhadra-almeria\nplace: Almería\ntown: A\nname: N\nphone: 950000000\n", false,
         "x.txt:1: error: centre \"ies-alhadra-almeria\" is also in fp/centres/andalucia.txt"},
        {"fp/family-statistics.txt", "AFD\t4,1\t1.00\t10\n", false, "a share in %"},
        {"fp/cas/certificates.txt", "== X\nfamily: ADG\nname: N\nhours: 1200\ndescription: D\n", true,
         "hours must be 1..999"},
        {"fp/cas/certificates.txt", "== X\nfamily: ADG\nname: N\nhours: 100\nhours-source:\ndescription: D\n", true,
         "hours-source names the source"},
        // Nine fields, one family line and 241 certificates: one line more than the certificah table holds.
        {"fp/cas/certificates.txt", certificates(241), false, "the certificate tables hold 250 lines"},
        {"fp/catVal/families.txt", "XYZ\tNom\n", false, "catVal/families.txt:1: error: no Castilian record \"XYZ\""},
        {"fp/catVal/higher.txt", "== ADG-finanzas\nfamily: COM\n", false, "\"family\" is not translated"},
        {"fp/galego/higher.txt", "== ADG-finanzas\nname: " + QByteArray(61, 'x') + "\n", false,
         "galego/higher.txt:2: error:"},
        // A translation that lost a module of the Castilian list.
        {"fp/catVal/higher.txt", "== ADG-finanzas\nmodule: Un\nmodule: Dos\n", false,
         "catVal/higher.txt:2: error: \"ADG-finanzas\": 2 modules translated, the Castilian lists 14"},
        {"fp/cas/higher.txt", "== x\nfamily: ADG\nname: T\nduration: 1\nmodules-source: RD 1/2000\n", true,
         "modules-source names the source of the title's modules"},
        {"fp/cas/higher.txt", "== x\nfamily: ADG\nname: T\nduration: 1\nmodule: M\nmodules-source:\n", true,
         "modules-source names the source of the title's modules"},
    };
    for (const Case& c : cases) {
        FpSources sources;
        const QString file = QLatin1String(c.file);
        QByteArray content = c.content;
        if (c.append)
            content = sources.sources.readBytes(file) + "\n" + content;
        sources.sources.writeBytes(file, content);
        std::string printed;
        EXPECT_GT(sources.compile(printed), 0) << c.file << ": " << c.content.toStdString();
        EXPECT_NE(printed.find(c.expected), std::string::npos) << c.expected << "\nprinted:\n" << printed;
    }
}

TEST(FpErrors, MadridCentresNeedACuencaLineAfterThem)
{
    FpSources sources;
    const QString cuenca = QStringLiteral("fp/centres/castilla-la-mancha.txt");
    QByteArray content = sources.sources.readBytes(cuenca);
    content.replace("place: Cuenca", "place: Toledo");
    sources.sources.writeBytes(cuenca, content);
    std::string printed;
    EXPECT_GT(sources.compile(printed), 0);
    EXPECT_NE(printed.find("need at least one centre of Cuenca"), std::string::npos) << printed;
}

TEST(FpTranslations, WhatALanguageLacksFallsBackToCastilian)
{
    // Galician gives one title's name only, and no certificate.
    FpSources sources;
    sources.sources.writeBytes(QStringLiteral("fp/galego/higher.txt"), "== ADG-finanzas\nname: Nome galego\n");
    sources.sources.writeBytes(QStringLiteral("fp/galego/certificates.txt"), "");
    std::string printed;
    ASSERT_EQ(sources.compile(printed), 0) << printed;
    bool aborted = false;
    const LoadContext context(sources.output.path(), aborted);
    TextTable cas = standardTable(), galego = standardTable();
    BlockTable casDetails = blockTable26(), galegoDetails = blockTable26();
    const int lines = loaders::loadFilled(context, QStringLiteral("cas/fp"), cas, 60);
    ASSERT_EQ(loaders::loadFilled(context, QStringLiteral("galego/fp"), galego, 60), lines);
    loaders::loadBlocks(context, QStringLiteral("cas/asignafp"), casDetails);
    loaders::loadBlocks(context, QStringLiteral("galego/asignafp"), galegoDetails);
    int translated = 0;
    for (int d = 1; d <= lines; ++d) {
        if (trimmed(galego[d]) == "Nome galego") {
            translated = d;
            EXPECT_EQ(trimmed(cas[d]), "Administraci\xF3n y Finanzas");
        } else if (cas[d][0] != '-') {
            EXPECT_EQ(galego[d], cas[d]) << "line " << d;
        }
    }
    ASSERT_NE(translated, 0);
    // Its jobs, duration and modules stay Castilian; only the modules heading (a label) is Galician.
    for (int slot = 1; slot <= 25; ++slot) {
        if (slot == 7)
            continue;
        EXPECT_EQ(galegoDetails.line(translated, slot), casDetails.line(translated, slot)) << "slot " << slot;
    }
    TextTable casCertificates = standardTable(), galegoCertificates = standardTable();
    const int certificates = loaders::loadFilled(context, QStringLiteral("cas/certifica"), casCertificates, 60);
    ASSERT_EQ(loaders::loadFilled(context, QStringLiteral("galego/certifica"), galegoCertificates, 60), certificates);
    EXPECT_EQ(galegoCertificates[certificates], casCertificates[certificates]);
}

// The mark after a centre's telephone follows its record's offer: blank for
// the catalogue's course, "L" for a later course, "I" for none or a course not
// known to be later.
TEST(FpCentreMarks, TheOfferCourseGivesTheMark)
{
    const struct {
        const char* offer; // nullptr: no offer line
        char mark;
    } cases[] = {
        {"2016-17", ' '}, {"2023-24", 'L'}, {"about 2020", 'L'}, {"2015-16 or later", 'I'}, {nullptr, 'I'},
    };
    FpSources sources;
    QByteArray records;
    for (size_t k = 0; k < std::size(cases); ++k) {
        records += "== mark-" + QByteArray::number(qulonglong(k)) + "\nplace: Almer\xC3\xAD" "a\ntown: Marca" +
                   QByteArray::number(qulonglong(k)) + "\nname: IES Marca\nphone: 95000000" +
                   QByteArray::number(qulonglong(k)) + "\nhigher: ADG-finanzas\n";
        if (cases[k].offer)
            records += QByteArray("offer: ") + cases[k].offer + "\n";
        records += "\n";
    }
    sources.sources.writeBytes(QStringLiteral("fp/centres/marks.txt"), records);
    std::string printed;
    ASSERT_EQ(sources.compile(printed), 0) << printed;
    bool aborted = false;
    const LoadContext context(sources.output.path(), aborted);
    TextTable lu = standardTable();
    const int count = loaders::loadFilled(context, QStringLiteral("lu3"), lu, 60);
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].offer ? cases[k].offer : "no offer");
        const std::string town = "Marca" + std::to_string(k);
        int row = 0;
        for (int r = 1; r <= count && !row; ++r)
            if (lu[r].substr(1).starts_with(town + " "))
                row = r;
        ASSERT_NE(row, 0);
        EXPECT_EQ(lu[row].substr(45, 9), "95000000" + std::to_string(k));
        EXPECT_EQ(lu[row][CentreTitles::kOfferMarkColumn - 1], cases[k].mark);
    }
}

TEST(FpErrors, ABrokenCatalogueWritesNoTables)
{
    FpSources sources;
    sources.sources.writeBytes(QStringLiteral("fp/cas/higher.txt"), "== x\nfamily: XYZ\nname: T\nduration: 1\n");
    std::string printed;
    ASSERT_GT(sources.compile(printed), 0);
    EXPECT_FALSE(QFile::exists(sources.output.filePath(QStringLiteral("cas/fp"))));
    EXPECT_FALSE(QFile::exists(sources.output.filePath(QStringLiteral("datfps"))));
}

} // namespace

/*
 * Compiles the university sources, the real ones or copies with one file changed, and checks the
 * output with the same loaders the program uses. CompiledUniversity compiles the real sources once
 * per suite and keeps the error count, and each of its tests asserts that count is zero before it
 * loads anything. The tests join the tables the way the browser does: a degree number indexes the
 * names, the records and the two byte lists (places and marks at matching positions), and a place
 * number indexes the place table and the double-degree blocks. The translation and error tests
 * build their own source copies and check the fallback output or an error count of one.
 */
#include "university.h"

#include "data/load_context.h"
#include "data/record_files.h"
#include "data/structured_tables.h"
#include "data/text_loaders.h"
#include "platform/cp1252.h"
#include "support/fixture_folder.h"
#include "support/recording_messages.h"

#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {


// Fixed-width table entries are compared through text::trimRight, so only the right-hand side is
// trimmed and leading spaces still count.
std::string trimmed(const std::string& text)
{
    return std::string(text::trimRight(text));
}

// The university sources and the two files of other domains they refer to,
// copied into a fixture folder that a test may change.
struct UniversitySources {
    // Copies the university folder, then only the two files of other domains that it refers to by
    // key (communities and professions). Without them those keys could not resolve.
    UniversitySources()
    {
        const QString real = QStringLiteral(TRAZELA_EDITION_SOURCES "/");
        sources.copyFrom(real, QStringLiteral("university"));
        for (const char* file : {"geography/communities.txt", "guidance/professions.txt"})
            sources.writeBytes(QLatin1String(file), fileBytes(real + QLatin1String(file)));
    }

    // Each call uses a new Diagnostics but the same output folder, so a repeat call overwrites the
    // earlier output.
    int compileErrors()
    {
        Diagnostics diagnostics;
        OutputFolder out(output.path(), diagnostics);
        compileUniversity(sources.path(), out, diagnostics);
        return diagnostics.errors();
    }

    void write(const char* file, const QByteArray& content) { sources.writeBytes(QLatin1String(file), content); }
    // Reads the file as it now stands in the fixture, so the file must already exist there.
    void append(const char* file, const QByteArray& content)
    {
        write(file, sources.readBytes(QLatin1String(file)) + content);
    }

    FixtureFolder sources;
    FixtureFolder output;
};

// The real sources, compiled once and read back with the program's loaders.
class CompiledUniversity : public ::testing::Test {
protected:
    // The error count is stored rather than asserted here, so each test reports a failed compile
    // through its own ASSERT_EQ(errors, 0).
    static void SetUpTestSuite()
    {
        compiled = new UniversitySources;
        errors = compiled->compileErrors();
    }
    static void TearDownTestSuite() { delete compiled; }

    // Builds the context over the shared compiled output and this test's own abort flag.
    LoadContext context() { return LoadContext(compiled->output.path(), aborted); }
    QString outputPath(const char* file) const { return compiled->output.filePath(QLatin1String(file)); }

    // The degree number of a Castilian name, 0 when there is none.
    static int degreeNamed(const TextTable& names, const std::string& name)
    {
        for (int d = 1; d <= names.count; ++d)
            if (trimmed(names[d]) == cp1252::encode(QString::fromStdString(name)))
                return d;
        return 0;
    }
    // The degrees, the places and each degree's places, as the browser loads them.
    struct Offer {
        TextTable names = standardTable();
        int degrees = 0;
        Places places;
        ByteLists placeLists{2, 350, 100};
    };
    void load(Offer& offer)
    {
        offer.degrees = loaders::loadFilled(context(), QStringLiteral("cas/carreran"), offer.names, 60);
        loaders::loadPlaces(context(), QStringLiteral("lugar"), offer.places);
        // A failed ASSERT here only returns from load(), so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test.
        ASSERT_TRUE(loaders::loadRecords(context(), QStringLiteral("datcarn"), offer.placeLists));
    }

    // Works like degreeNamed, over the place names.
    static int placeNamed(const Places& places, const std::string& name)
    {
        for (int p = 1; p <= places.count; ++p)
            if (trimmed(places.names[p]) == cp1252::encode(QString::fromStdString(name)))
                return p;
        return 0;
    }

    // Shared by every test of the fixture; SetUpTestSuite fills them before the first test runs.
    static inline UniversitySources* compiled = nullptr;
    static inline int errors = 0;
    bool aborted = false;
    RecordingMessages messages;
};

TEST_F(CompiledUniversity, DegreeTablesAndRecordsJoinAsTheBrowserReadsThem)
{
    ASSERT_EQ(errors, 0);
    TextTable names = standardTable();
    const int degrees = loaders::loadFilled(context(), QStringLiteral("cas/carreran"), names, 60);
    TextTable groups = standardTable();
    const int groupCount = loaders::loadFilled(context(), QStringLiteral("cas/carreranb"), groups, 60);
    Places places;
    ASSERT_GT(loaders::loadPlaces(context(), QStringLiteral("lugar"), places), 30);
    // Record fields used below: 1 is the branch (1 to 5), 2 is a 1-based index into the title
    // groups of carreranb, 3 lies in 1 to 12, and 10 is the degree code.
    IntRecords records(350, 14);
    ByteLists placeLists(2, 350, 100);
    ASSERT_TRUE(loaders::loadRecords(context(), QStringLiteral("datgrados"), records));
    ASSERT_TRUE(loaders::loadRecords(context(), QStringLiteral("datcarn"), placeLists));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QLatin1Char(';')).toStdString();
    ASSERT_GE(degrees, 40);

    std::set<int> codes;
    std::set<int> branches;
    for (int d = 1; d <= degrees; ++d) {
        SCOPED_TRACE(names[d]);
        branches.insert(records.field(d, 1));
        EXPECT_GE(records.field(d, 2), 1);
        EXPECT_LE(records.field(d, 2), groupCount);
        EXPECT_GE(records.field(d, 3), 1);
        EXPECT_LE(records.field(d, 3), 12);
        // std::set::insert reports false for a repeated code, so any code shared by two degrees
        // fails here.
        EXPECT_TRUE(codes.insert(records.field(d, 10)).second) << "code " << records.field(d, 10);
        ASSERT_GE(placeLists.length(1, d), 1) << "every degree is taught somewhere";
        // The mark list must be as long as the place list, because each mark belongs to the place
        // at the same position.
        EXPECT_EQ(placeLists.length(2, d), placeLists.length(1, d));
        for (int k = 1; k <= placeLists.length(1, d); ++k) {
            EXPECT_GE(placeLists.value(1, d, k), 1);
            EXPECT_LE(placeLists.value(1, d, k), places.count);
            const int mark = placeLists.value(2, d, k);
            // 10 marks a place with no official mark. Other marks are tenths from 50 to 140, that
            // is 5.0 to 14.0.
            EXPECT_TRUE(mark == 10 || (mark >= 50 && mark <= 140)) << mark;
        }
    }
    EXPECT_EQ(branches, (std::set<int>{1, 2, 3, 4, 5}));
    // The record just past the last degree must still hold code 0.
    EXPECT_EQ(records.field(degrees + 1, 10), 0) << "records past the degrees stay empty";

    const int medicine = degreeNamed(names, "Grado en Medicina");
    ASSERT_GT(medicine, 0);
    EXPECT_EQ(records.field(medicine, 1), 5);
    EXPECT_EQ(trimmed(groups[records.field(medicine, 2)]), "Medicina y Odontolog\xED" "a");
    const int seville = placeNamed(places, "Universidad de Sevilla");
    ASSERT_GT(seville, 0);
    EXPECT_EQ(places.regions[size_t(seville)], 1);
    EXPECT_EQ(places.addresses[size_t(seville)], "us.es");
    // The first place in Medicine's list is Seville, because place lists keep the order of the
    // degree's source.
    EXPECT_EQ(placeLists.value(1, medicine, 1), seville) << "places keep the order of the degree's source";
}

// Marks from the ministry's 2016/17 admissions (tenths rounded up, 10 for
// no official mark); 0 where the data shows the degree is not taught there.
TEST_F(CompiledUniversity, PlacesAndMarksAreTheOfficialOnes)
{
    ASSERT_EQ(errors, 0);
    Offer offer;
    ASSERT_NO_FATAL_FAILURE(load(offer));
    const auto& [names, degrees, places, placeLists] = offer;

    // Looks the place up in list 1 and returns the mark at the same position k. It returns 0 when
    // the degree is not taught there, a value no real mark takes, since real marks are 10 or from
    // 50 upward.
    auto markAt = [&](int degree, int place) {
        for (int k = 1; k <= placeLists.length(1, degree); ++k)
            if (placeLists.value(1, degree, k) == place)
                return placeLists.value(2, degree, k);
        return 0;
    };
    // Rounding up to tenths: 12.784 is 127.84 tenths and becomes 128, and 9.97 is 99.7 and becomes
    // 100.
    const struct {
        const char* degree;
        const char* place;
        int mark;
    } cases[] = {
        {"Grado en Medicina", "Universidad de Sevilla", 128},                         // 12.784
        {"Grado en Medicina", "Universitat Jaume I", 128},                            // 12.72
        {"Grado en Administraci\xC3\xB3n y Direcci\xC3\xB3n de Empresas", "Universidad de Almer\xC3\xAD" "a", 50},
        {"Grado en Odontolog\xC3\xAD" "a", "Univ. de Zaragoza - Campus Huesca", 116},
        {"Grado en Farmacia", "UCLM - Campus de Albacete", 92},
        {"Grado en Derecho", "Universidad de Navarra", 10},                           // private
        {"Grado en Educaci\xC3\xB3n Infantil", "Universidad del Pa\xC3\xADs Vasco/EHU", 82},
        {"Grado en Farmacia", "Universidad de Zaragoza", 0},
        {"Grado en Arquitectura", "Universidad Complutense de Madrid", 0},
        {"Grado en Ciencias del Mar", "Univ. de Santiago de Compostela", 0},
        {"Grado en F\xC3\xADsica", "Universidad de Almer\xC3\xAD" "a", 0},
        {"Grado en Biolog\xC3\xAD" "a", "Universidad Pablo de Olavide", 0},
        {"Grado en Psicolog\xC3\xAD" "a", "Universidade de Vigo", 0},
        // The in-person faculty's mark, not the 5 of the online centre nor the 9.97 of Fuerteventura.
        {"Grado en Educaci\xC3\xB3n Primaria", "Univ. de Las Palmas de Gran Canaria", 88},     // 8.794
        {"Grado en Trabajo Social", "Univ. de Las Palmas de Gran Canaria", 76},                     // 7.575
        {"Grado en Enfermer\xC3\xAD" "a", "Univ. de Las Palmas de Gran Canaria", 111},             // 11.024
        {"Grado en Enfermer\xC3\xAD" "a", "ULPGC - Sede de Fuerteventura", 100},                   // 9.97
        {"Grado en Educaci\xC3\xB3n Primaria", "ULPGC - Teleformaci\xC3\xB3n (a distancia)", 50},
        // León's degrees taught at Ponferrada are listed there.
        {"Grado en Fisioterapia", "Univ. de Le\xC3\xB3n - Campus Ponferrada", 99},                 // 9.866
        {"Grado en Fisioterapia", "Universidad de Le\xC3\xB3n", 0},
        {"Grado en Enfermer\xC3\xAD" "a", "Univ. de Le\xC3\xB3n - Campus Ponferrada", 93},        // 9.24
        {"Grado en Enfermer\xC3\xAD" "a", "Universidad de Le\xC3\xB3n", 99},                      // 9.815
        {"Grado en Ingenier\xC3\xAD" "a Geom\xC3\xA1tica y Topograf\xC3\xAD" "a", "Univ. de Le\xC3\xB3n - Campus Ponferrada", 50},
        {"Grado en Ingenier\xC3\xAD" "a Forestal y del Medio Natural", "Universidad de Le\xC3\xB3n", 0},
        {"Grado en Ingenier\xC3\xAD" "a Aeroespacial", "Universidad de Le\xC3\xB3n", 110},           // 10.911
        // Affiliated centres have places of their own, by town.
        {"Grado en Enfermer\xC3\xAD" "a", "Centros adscritos UB - Barcelona", 81},
        {"Grado en Enfermer\xC3\xAD" "a", "Centros adscritos UAM - Madrid", 93},
        {"Grado en Derecho", "Centros adscritos UCM - Madrid", 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.degree) + " at " + c.place);
        const int degree = degreeNamed(names, c.degree);
        const int place = placeNamed(places, c.place);
        // A name missing from the tables ends the test here instead of comparing against degree or
        // place 0.
        ASSERT_GT(degree, 0);
        ASSERT_GT(place, 0);
        EXPECT_EQ(markAt(degree, place), c.mark);
    }
    // The Castilian names are unique and no degree is listed twice at one place.
    std::set<std::string> seen;
    for (int d = 1; d <= degrees; ++d) {
        EXPECT_TRUE(seen.insert(trimmed(names[d])).second) << names[d];
        // A fresh set per degree catches the same place number twice in one degree's list.
        std::set<int> at;
        for (int k = 1; k <= placeLists.length(1, d); ++k)
            EXPECT_TRUE(at.insert(placeLists.value(1, d, k)).second) << names[d] << " at place " << placeLists.value(1, d, k);
    }
}

TEST_F(CompiledUniversity, AlternativeNamesAndSubjectsFollowTheirNumbers)
{
    ASSERT_EQ(errors, 0);
    TextTable names = standardTable();
    const int degrees = loaders::loadFilled(context(), QStringLiteral("cas/carreran"), names, 60);
    TextTable altNames = altNameTable();
    // Alternative names come from a long-line table, which is 0-based here: alternative name
    // number 1 is altNames[0].
    loaders::loadLongLines(context(), QStringLiteral("cas/carrenue"), altNames, 60);
    ByteLists placeLists(2, 350, 100);
    ByteLists altLists(2, 350, 100);
    ASSERT_TRUE(loaders::loadRecords(context(), QStringLiteral("datcarn"), placeLists));
    ASSERT_TRUE(loaders::loadRecords(context(), QStringLiteral("datcarnue"), altLists));
    EXPECT_TRUE(text::isBlank(altNames[0])) << "line 1 stands for no alternative name";

    // Each row of the index lists a degree's alternative-name numbers, built from the alternative
    // lists together with the place lists. Number n is read at altNames[n - 1]; for example,
    // number 1 maps to the blank altNames[0].
    const AltNameIndex index = buildAltNameIndex(altLists, placeLists, degrees);
    const AltNameRow& computing = index[size_t(degreeNamed(names, "Grado en Ingenier\xC3\xAD" "a Inform\xC3\xA1tica"))];
    std::vector<std::string> shown;
    for (int n = 0; n < computing.count; ++n)
        shown.push_back(trimmed(altNames[computing.names[size_t(n)] - 1]));
    EXPECT_EQ(shown, (std::vector<std::string>{"Grado en Ingenier\xED" "a Inform\xE1tica - Tecnolog\xED" "as Inform\xE1ticas",
                                               "Grado en Ingenier\xED" "a en Inform\xE1tica"}));
    EXPECT_EQ(index[size_t(degreeNamed(names, "Grado en Medicina"))].count, 0);

    // The Bachillerato subjects keep the numbers the requirements page uses.
    const auto lines = context().readLines(QStringLiteral("cas/materiasp"));
    ASSERT_TRUE(lines);
    // The subject list has exactly 23 lines, which is why appending a 24th subject to the source
    // counts as an error further down.
    ASSERT_EQ(lines->size(), 23u);
    const std::pair<int, const char*> numbered[] = {
        {3, "Biolog\xED" "a"}, {7, "Dibujo T\xE9" "cnico II"}, {9, "Econom\xED" "a"}, {11, "F\xEDsica"},
        {16, "Lat\xEDn II"}, {19, "Matem\xE1ticas II"}, {21, "Qu\xEDmica"}, {23, "Tecnolog\xED" "a Industrial II"},
    };
    for (const auto& [n, name] : numbered)
        EXPECT_EQ((*lines)[size_t(n - 1)], name) << n;
}

TEST_F(CompiledUniversity, DoubleDegreesHaveOneBlockPerPlaceAndNameDegreesByCode)
{
    ASSERT_EQ(errors, 0);
    TextTable names = standardTable();
    const int degrees = loaders::loadFilled(context(), QStringLiteral("cas/carreran"), names, 60);
    Places places;
    loaders::loadPlaces(context(), QStringLiteral("lugar"), places);
    IntRecords records(350, 14);
    ASSERT_TRUE(loaders::loadRecords(context(), QStringLiteral("datgrados"), records));
    DoubleDegrees doubles;
    // loadDoubleDegrees must return one block per place. Block k then carries the region of place
    // k.
    ASSERT_EQ(loaders::loadDoubleDegrees(context(), QStringLiteral("dobles"), doubles, records, degrees), places.count);
    EXPECT_TRUE(messages.shown.isEmpty());
    for (int k = 1; k <= places.count; ++k)
        EXPECT_EQ(doubles.universities[size_t(k)].region, places.regions[size_t(k)]) << "block " << k;

    // Official 2016/17 marks: Getafe's 12.075 rounded up; Colmenarejo (9.783) is a place of its own.
    const auto& carlos = doubles.universities[size_t(placeNamed(places, "Universidad Carlos III de Madrid"))];
    EXPECT_EQ(trimmed(carlos.name), "UNIVERSIDAD CARLOS III DE MADRID");
    const int law = degreeNamed(names, "Grado en Derecho");
    const int business = degreeNamed(names, "Grado en Administraci\xC3\xB3n y Direcci\xC3\xB3n de Empresas");
    std::vector<std::string> marks;
    // Entries are 1-based. Only Law as the first degree with Business as the second is collected,
    // and Getafe's 12.075 rounded up is the one mark "12,1".
    for (int e = 1; e <= carlos.count; ++e)
        if (carlos.entries[size_t(e)].firstDegree == law && carlos.entries[size_t(e)].secondDegree == business)
            marks.push_back(carlos.entries[size_t(e)].mark);
    EXPECT_EQ(marks, std::vector<std::string>{"12,1"});
    // Double degrees stay where they are taught, whatever the campuses of their single degrees.
    const struct {
        const char* place;
        const char* first;
        const char* second;
        const char* mark;
    } taught[] = {
        {"Universidad Complutense de Madrid", "Grado en Derecho", "Grado en Administraci\xC3\xB3n y Direcci\xC3\xB3n de Empresas", "9,5"},
        {"URJC - Campus de Fuenlabrada", "Grado en Derecho", "Grado en Administraci\xC3\xB3n y Direcci\xC3\xB3n de Empresas", "6,3"},
        {"Universidad de Sevilla", "Grado en Derecho", "Grado en Gesti\xC3\xB3n y Administraci\xC3\xB3n P\xC3\xBA" "blica", "7,6"},
        {"Univ. de Le\xC3\xB3n - Campus Ponferrada", "Grado en Ingenier\xC3\xAD" "a Forestal y del Medio Natural",
         "Grado en Ciencias Ambientales", "5,0"},
    };
    for (const auto& c : taught) {
        SCOPED_TRACE(std::string(c.place) + ": " + c.first + " + " + c.second);
        const int place = placeNamed(places, c.place);
        ASSERT_GT(place, 0);
        const int first = degreeNamed(names, c.first);
        const int second = degreeNamed(names, c.second);
        const auto& block = doubles.universities[size_t(place)];
        std::vector<std::string> found;
        for (int e = 1; e <= block.count; ++e) {
            const auto& entry = block.entries[size_t(e)];
            // Comparing the pair as sets accepts the two degrees in either order.
            if (std::set<int>{entry.firstDegree, entry.secondDegree} == std::set<int>{first, second})
                found.push_back(std::string(text::trim(entry.mark)));
        }
        EXPECT_EQ(found, std::vector<std::string>{c.mark});
    }
    const auto& deusto = doubles.universities[size_t(placeNamed(places, "Universidad de Deusto"))];
    ASSERT_GE(deusto.count, 1);
    for (int e = 1; e <= deusto.count; ++e)
        EXPECT_EQ(deusto.entries[size_t(e)].mark, " -  ") << "a private university publishes no official mark";
}

// The importer's report states what the compiled tables hold.
TEST_F(CompiledUniversity, ImportReportCountsWhatTheTablesHold)
{
    ASSERT_EQ(errors, 0);
    std::map<std::string, std::string> stated;
    // Reads "key: value" lines up to the first line starting "Left out". Lines with no ": " after
    // the first character are skipped.
    for (const QByteArray& line : fileBytes(QStringLiteral(TRAZELA_IMPORT_SOURCES "/../university-report.txt")).split('\n')) {
        if (line.startsWith("Left out"))
            break;
        const int colon = line.indexOf(": ");
        if (colon > 0)
            stated[line.left(colon).toStdString()] = line.mid(colon + 2).toStdString();
    }
    Offer offer;
    ASSERT_NO_FATAL_FAILURE(load(offer));
    const auto& [names, degrees, places, placeLists] = offer;
    IntRecords records(350, 14);
    ASSERT_TRUE(loaders::loadRecords(context(), QStringLiteral("datgrados"), records));
    DoubleDegrees doubles;
    loaders::loadDoubleDegrees(context(), QStringLiteral("dobles"), doubles, records, degrees);

    int offered = 0, pairs = 0, marked = 0, doubleCount = 0, doublePlaces = 0;
    for (int d = 1; d <= degrees; ++d) {
        // Each bool adds 0 or 1: offered counts degrees taught somewhere, pairs sums the list
        // lengths, and marked counts marks other than the "no official mark" value 10.
        offered += placeLists.length(1, d) > 0;
        pairs += placeLists.length(1, d);
        for (int k = 1; k <= placeLists.length(1, d); ++k)
            marked += placeLists.value(2, d, k) != 10;
    }
    for (int p = 1; p <= places.count; ++p) {
        doubleCount += doubles.universities[size_t(p)].count;
        doublePlaces += doubles.universities[size_t(p)].count > 0;
    }
    EXPECT_EQ(stated["places"], std::to_string(places.count));
    EXPECT_EQ(stated["degrees"], std::to_string(offered));
    EXPECT_EQ(stated["degree-place pairs"], std::to_string(pairs));
    EXPECT_EQ(stated["pairs with an official 2016/17 cut-off mark"], std::to_string(marked));
    // The report states double degrees as "N at M places", where M counts the places whose block
    // is not empty.
    EXPECT_EQ(stated["double degrees"], std::to_string(doubleCount) + " at " + std::to_string(doublePlaces) + " places");
}

TEST_F(CompiledUniversity, EveryDegreeHasItsPageUnderItsCode)
{
    ASSERT_EQ(errors, 0);
    TextTable names = standardTable();
    const int degrees = loaders::loadFilled(context(), QStringLiteral("cas/carreran"), names, 60);
    IntRecords records(350, 14);
    ASSERT_TRUE(loaders::loadRecords(context(), QStringLiteral("datgrados"), records));
    const auto read = context().readLines(QStringLiteral("grados.txt"));
    ASSERT_TRUE(read);
    const std::vector<std::string> strings = read->strings();
    const auto* lines = &strings;
    // The file ends with a "<<" line, so the last page also has a line that closes it.
    EXPECT_EQ(strings.back(), "<<");
    for (int d = 1; d <= degrees; ++d) {
        // The page lookup: the first line holding the key, the text from two
        // lines below it to the next line holding "<<".
        const std::string key = QStringLiteral("<<%1").arg(records.field(d, 10), 3).toStdString();
        const auto at = std::find_if(lines->begin(), lines->end(), [&](const std::string& l) { return l.find(key) != std::string::npos; });
        ASSERT_NE(at, lines->end()) << key;
        // The search for the closing "<<" starts at at + 3, past the key line, so every page keeps
        // at least its name line at at + 2.
        const auto end = std::find_if(at + 3, lines->end(), [](const std::string& l) { return l.find("<<") != std::string::npos; });
        ASSERT_NE(end, lines->end());
        const std::vector<std::string> page(at + 2, end);
        EXPECT_EQ(page.front(), trimmed(names[d]));
        for (const char* heading : {"Perfil del Alumno", "Salidas Profesionales", "Qu\xE9 estudiar\xE9"})
            EXPECT_NE(std::find(page.begin(), page.end(), heading), page.end()) << key << " " << heading;
    }
}

TEST_F(CompiledUniversity, StudiesPagesHaveTheirLayouts)
{
    ASSERT_EQ(errors, 0);
    // Lines of the school and conservatory lists (data, the same in every language).
    std::map<std::string, int> castilianPlaces;
    for (const char* folder : {"cas/", "catVal/", "galego/", "euskera/"}) {
        SCOPED_TRACE(folder);
        const bool castilian = std::string(folder) == "cas/";
        TextTable items = standardTable();
        // Study lists use width 55. The layout asserts below require the last five lines to be a
        // blank line, a '-' line, two more lines and a final line starting "  3"; the studies are
        // the count - 5 lines before them, one page each.
        const int count = loaders::loadFilled(context(), QLatin1String(folder) + QLatin1String("otros"), items, 55);
        BlockTable pages = blockTable51();
        loaders::loadBlocks(context(), QLatin1String(folder) + QLatin1String("asignaot"), pages);
        ASSERT_GT(count, 5);
        EXPECT_EQ(items[count].substr(0, 3), "  3");
        EXPECT_EQ(items[count - 3][0], '-');
        EXPECT_TRUE(text::isBlank(items[count - 4]));
        EXPECT_EQ(pages.groupCount, count - 5) << "one page per study";
        EXPECT_TRUE(text::isBlank(pages.line(1, 50).substr(0, 16)));

        for (const char* art : {"artesplas", "musica", "danza", "dramatico"}) {
            TextTable lines = standardTable();
            const int n = loaders::loadFilled(context(), QLatin1String(folder) + QLatin1String(art), lines, 90);
            // f1 and f2 end as the last line that starts "f1" or "f2". Schools are counted from
            // them: between f1 and f2 for artesplas, after f2 for the other arts.
            int f1 = 0;
            int f2 = 0;
            for (int i = 1; i <= n; ++i) {
                f1 = lines[i].substr(0, 2) == "f1" ? i : f1;
                f2 = lines[i].substr(0, 2) == "f2" ? i : f2;
            }
            ASSERT_GT(f1, 1) << art;
            ASSERT_GT(f2, f1) << art;
            const int places = std::string(art) == "artesplas" ? f2 - f1 : n - f2;
            // Castilian comes first in the folder list, so castilianPlaces is filled before any
            // other language is compared with it. Dance is left out of the comparison.
            if (castilian) {
                castilianPlaces[art] = places;
            } else if (std::string(art) != "danza") {
                EXPECT_EQ(places, castilianPlaces[art]) << art << ": every school of the Castilian list";
            }
            if (std::string(art) == "artesplas") {
                // After f1 come 17 specialty lines numbered 00 to 16. The first school follows at
                // f1 + 18, with its web address on the next line.
                EXPECT_EQ(lines[f1 + 1].substr(0, 2), "00");
                EXPECT_EQ(lines[f1 + 17].substr(0, 2), "16");
                EXPECT_EQ(lines[f1 + 18].substr(0, 2), " 1") << "the first school, of Andalusia";
                EXPECT_EQ(lines[f1 + 19].substr(0, 9), "  http://");
            }
            if (std::string(art) == "dramatico") {
                EXPECT_TRUE(text::isBlank(lines[f2 + 1]));
                EXPECT_EQ(lines[f2 + 2][0], '0') << "the specialties' heading";
                EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(lines[f2 + 2][1])));
                EXPECT_EQ(lines[f2 + 10][0], '-');
                EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(lines[f2 + 10][40])));
            }
            // Each language reads the section in its own words.
            if (!castilian) {
                // Differing first 40 bytes show the section heading was translated rather than
                // copied from Castilian.
                EXPECT_NE(fileBytes(outputPath(folder) + QLatin1String(art)).left(40),
                          fileBytes(outputPath("cas/") + QLatin1String(art)).left(40)) << art;
            }
        }
        const QByteArray master = fileBytes(outputPath(folder) + QStringLiteral("master.txt"));
        EXPECT_TRUE(master.startsWith('-'));
        if (!castilian) {
            EXPECT_NE(master.left(40), fileBytes(outputPath("cas/") + QStringLiteral("master.txt")).left(40));
        }
    }
}

TEST_F(CompiledUniversity, DocumentsAreReadablePdfFiles)
{
    ASSERT_EQ(errors, 0);
    for (const char* file : {"pdf/Andalucia.pdf", "pdf/Madrid.pdf", "pdf/UNED.pdf", "pdf/est/Becas.pdf",
                             "pdf/est/DeportesCentros.pdf", "pdf/est/insercionLaboral.pdf"}) {
        const QByteArray bytes = fileBytes(outputPath(file));
        EXPECT_TRUE(bytes.startsWith("%PDF-")) << file;
        // trimmed() lets trailing line ends follow the %%EOF marker.
        EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF")) << file;
    }
}

TEST(UniversityTranslations, MissingEntriesFallBackToCastilian)
{
    UniversitySources university;
    // Catalan translates only Medicine's name, and Galician loses its degree translations, so
    // every other degree name must fall back to Castilian.
    university.write("university/translations/catVal/degrees.txt", "medicina\tGrau en Medicina\n");
    university.write("university/translations/catVal/master.txt", "-M\xC3\x80STER\n");
    university.sources.remove(QStringLiteral("university/translations/galego/degrees.txt"));
    ASSERT_EQ(university.compileErrors(), 0);
    bool aborted = false;
    const LoadContext context(university.output.path(), aborted);
    TextTable castilian = standardTable();
    TextTable catalan = standardTable();
    TextTable galician = standardTable();
    const int degrees = loaders::loadFilled(context, QStringLiteral("cas/carreran"), castilian, 60);
    // The Catalan table has exactly as many entries as the Castilian one, even though only one
    // entry is translated.
    ASSERT_EQ(loaders::loadFilled(context, QStringLiteral("catVal/carreran"), catalan, 60), degrees);
    loaders::loadFilled(context, QStringLiteral("galego/carreran"), galician, 60);
    int translated = 0;
    for (int d = 1; d <= degrees; ++d) {
        if (trimmed(castilian[d]) == "Grado en Medicina") {
            EXPECT_EQ(trimmed(catalan[d]), "Grau en Medicina");
            ++translated;
        } else {
            EXPECT_EQ(catalan[d], castilian[d]);
        }
        EXPECT_EQ(galician[d], castilian[d]);
    }
    EXPECT_EQ(translated, 1);
    // The UTF-8 source letter becomes a single byte in the output, and the line gains CR LF.
    EXPECT_EQ(fileBytes(university.output.filePath(QStringLiteral("catVal/master.txt"))), "-M\xC0STER\r\n");
    EXPECT_NE(fileBytes(university.output.filePath(QStringLiteral("galego/master.txt"))),
              fileBytes(university.output.filePath(QStringLiteral("catVal/master.txt"))));
}

// Replaces every '%' with the index: ("p%\tMadrid...", 200) gives keys p0 to p199. The pattern is
// copied first because QByteArray::replace changes the array in place.
QByteArray manyLines(const QByteArray& pattern, int count)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += QByteArray(pattern).replace("%", QByteArray::number(i)) + '\n';
    return lines;
}

TEST(UniversityErrors, EachSourceProblemIsReportedOnce)
{
    // A degree file with every required field and all three page headings, which the Replace cases
    // change in one place each.
    const QByteArray degree = "name\tGrado en Prueba\nbranch\t2\ngroup\tquimica\nadvice\t4\ncode\t900\n"
                              "text\nPerfil del Alumno\nSalidas Profesionales\nQu\xC3\xA9 estudiar\xC3\xA9\n";
    const QByteArray drama = "[access]\nx\n[studies]\ny\n[specialties]\n-\tEspecialidades\n";
    // The real study list with the sports centres moved to fourth place: the translations keep their keys.
    const QByteArray menu = fileBytes(QStringLiteral(TRAZELA_EDITION_SOURCES "/university/other-studies/menu.txt"))
                                .replace("idiomas\t", "@\t")
                                .replace("centros-deportivos\t", "idiomas\t")
                                .replace("@\t", "centros-deportivos\t");
    enum Mode { Replace, Append };
    struct Case {
        const char* what;
        const char* file;
        Mode mode;
        QByteArray content;
    };
    const Case cases[] = {
        {"unknown community", "university/places.txt", Append, "new\tAtl\xC3\xA1ntida\tUniversidad Nueva\tnueva.es\n"},
        {"place name wider than 35", "university/places.txt", Append, "new\tMadrid\tUniversidad Nueva de Madrid, Campus Norte\tnueva.es\n"},
        {"address with the scheme", "university/places.txt", Append, "new\tMadrid\tUniversidad Nueva\thttp://nueva.es\n"},
        {"place key twice", "university/places.txt", Append, "us\tMadrid\tUniversidad Nueva\tnueva.es\n"},
        {"more places than the double degrees hold", "university/places.txt", Append, manyLines("p%\tMadrid\tUniversidad %\tu.es", 200)},
        {"place block twice", "university/double-degrees.txt", Append, "us\n"},
        {"unknown degree", "university/double-degrees.txt", Append, "uclm-almaden\n\tderecho\tastronomia\t9,0\n"},
        {"unknown place", "university/offerings.txt", Append, "medicina\tnowhere\t8,5\n"},
        {"unknown degree offered", "university/offerings.txt", Append, "astronomia\tuclm-almaden\t8,5\n"},
        {"degree twice at one place", "university/offerings.txt", Append, "medicina\tus\t5,0\n"},
        {"unknown alternative name", "university/offerings.txt", Append, "medicina\tuclm-almaden\t8,5\tnone\n"},
        {"mark out of range", "university/offerings.txt", Append, "medicina\tuclm-almaden\t15,0\n"},
        {"mark written with a point", "university/offerings.txt", Append, "medicina\tuclm-almaden\t8.5\n"},
        {"unknown title group", "university/degrees/prueba.txt", Replace, QByteArray(degree).replace("quimica", "alquimia")},
        {"unknown subject", "university/degrees/prueba.txt", Replace, "subjects\tastrologia\n" + degree},
        {"unknown profession", "university/degrees/prueba.txt", Replace, "professions\twizard\n" + degree},
        {"branch out of range", "university/degrees/prueba.txt", Replace, QByteArray(degree).replace("branch\t2", "branch\t6")},
        {"code shared with another degree", "university/degrees/prueba.txt", Replace, QByteArray(degree).replace("900", "45")},
        {"field given twice", "university/degrees/prueba.txt", Replace, "advice\t5\n" + degree},
        {"required field missing", "university/degrees/prueba.txt", Replace, QByteArray(degree).replace("code\t900\n", "")},
        {"unknown field", "university/degrees/prueba.txt", Replace, "colour\tred\n" + degree},
        {"page without a section", "university/degrees/prueba.txt", Replace, QByteArray(degree).replace("Salidas Profesionales\n", "")},
        {"text with the key mark", "university/degrees/prueba.txt", Replace, degree + "<< no\n"},
        {"name wider than 60", "university/degrees/prueba.txt", Replace, QByteArray(degree).replace("Prueba", QByteArray(60, 'x'))},
        {"character outside Windows-1252", "university/degrees/prueba.txt", Replace, degree + "\xE2\x86\x92\n"},
        {"alternative names past the table", "university/alt-names.txt", Append, manyLines("a%\tGrado %", 189)},
        {"24 subjects", "university/subjects.txt", Append, "astrologia\tAstrolog\xC3\xAD" "a\n"},
        {"translation of an unknown key", "university/translations/galego/title-groups.txt", Replace, "alquimia\tAlquimia\n"},
        {"sports centres not third", "university/other-studies/menu.txt", Replace, menu},
        {"page ended early by blank lines", "university/other-studies/idiomas.txt", Append,
         "                  b\n                  c\n"},
        {"16 plastic arts specialty lines", "university/arts/artesplas.txt", Replace,
         "[access]\nx\n[specialties]\n-\tEspecialidades\n" + manyLines("k%\tEspecialidad %", 15) + "[schools]\n"},
        {"unknown drama specialty", "university/arts/dramatico.txt", Replace,
         drama + manyLines("k%\tEspecialidad %", 7) + "[schools]\nRESAD\t913000000\tmimo\thttp://www.resad.es\n"},
        {"section missing", "university/arts/danza.txt", Replace, "[access]\nx\n[schools]\ny\n"},
        {"arts line wider than 60", "university/arts/danza.txt", Replace,
         "[access]\n" + QByteArray(61, 'x') + "\n[specialties]\n[schools]\n"},
        {"weighting scope unknown", "university/weightings.txt", Append, "Atlantida\tAtl\xC3\xA1ntida\tPonderaciones\n"},
    };
    // Each case starts from a fresh copy of the real sources, so one case's change never reaches
    // the next; each must give exactly one error.
    for (const Case& c : cases) {
        UniversitySources university;
        // Cuts the weightings down to one scope before each case. The unknown-scope case appends
        // to this one-line file.
        university.write("university/weightings.txt", "UNED\tuned\tPonderaciones - UNED\n"); // fewer files to write
        if (c.mode == Append)
            university.append(c.file, c.content);
        else
            university.write(c.file, c.content);
        EXPECT_EQ(university.compileErrors(), 1) << c.what;
    }
}

TEST(UniversityErrors, DocumentTheProgramOpensMustExist)
{
    UniversitySources university;
    // Without the document the program opens, the otherwise unchanged sources must give exactly
    // one error.
    university.sources.remove(QStringLiteral("university/documents/Becas.txt"));
    EXPECT_EQ(university.compileErrors(), 1);
}

} // namespace

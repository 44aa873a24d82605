/*
 * Tests the FP place, centre, title and catalogue functions over a small edition the fixture
 * builds in memory. That edition holds CP1252 text tables, fixed-width centre lines and per-grade
 * binary title records. Each test fills the centre tables it needs through setCentres, then calls
 * fp_places, fp_centres, fp_titles or PlacesPath and compares the rows, headings and prints.
 * prepareCentreZones rewrites zoned centre lines, so tests that list by zone call it after their
 * centres are set. Other tests load the bundled edition from the build folder and check its Madrid
 * zones, Barcelona list, catalogue families and real centres.
 */
#include "data/data_store.h"
#include "data/screen_files.h"
#include "data/settings.h"
#include "platform/cp1252.h"
#include "support/bundled_edition.h"
#include "support/fixture_folder.h"
#include "support/recording_messages.h"
#include "vocational/centre_zones.h"
#include "vocational/fp_catalogue.h"
#include "vocational/fp_centres.h"
#include "vocational/fp_places.h"
#include "vocational/fp_titles.h"
#include "vocational/places_path.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// A centre line: province, town (17), "-", name (26), telephone (9).
std::string centre(char province, const std::string& town, const std::string& name, const std::string& phone = "")
{
    // Field widths 1 + 17 + 1 + 26 put the phone at index 45, so index 44 is the last character of
    // the name field.
    return std::string(1, province) + text::fill(town, 17) + "-" + text::fill(name, 26) + text::fill(phone, 9);
}

// A small edition in a store of its own: communities with first-place
// numbers, a few places, centre tables and the titles each centre teaches.
class FpWhere : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every text left unset reads "x". The indices are one less than the 1-based text numbers
        // that the code under test asks for.
        std::vector<std::string> texts(749, "x");
        texts[263 - 1] = "FP Básica";
        texts[289 - 1] = "LUGAR ELEGIDO";
        texts[113 - 1] = "F.P. Grado Medio";
        texts[190 - 1] = "Títulos";
        texts[294 - 1] = "Ciclos Formativos";
        texts[390 - 1] = "Solo Grado Medio";
        texts[391 - 1] = "Ver toda la FP";
        texts[392 - 1] = "Solo Grado Superior";
        folder.writeLines("textos", texts);
        // The fixture folder writes the texts as a file, and the store reads them back through the
        // same loader the edition uses.
        ASSERT_TRUE(store().uiText.load(folder.context(), "textos"));
        // Places: 1 Almería, 2 Sevilla (community 1); 3 Murcia (community 14,
        // no place lines); communities 2..19 start at 3 onwards.
        for (int c = 1; c <= 19; ++c)
            setLine(store().comunida, c, QStringLiteral("%1").arg(c == 1 ? 1 : c + 1, 2).toStdString() + "Comunidad " +
                                             std::to_string(c));
        // This replaces community 14's generated line. Its leading "15" is the first-place number,
        // which murcia.place(1) later returns.
        setLine(store().comunida, 14, "15Región de Murcia");
        // Lines past the 19 communities are place lines, which give Andalusia its two place names.
        setLine(store().comunida, 20, " 1Almería");
        setLine(store().comunida, 21, " 1Sevilla");
        // The count is set by hand because set() only stores lines.
        store().comunida.count = 21;
        for (int k = 1; k <= 3; ++k)
            setLine(store().fp2, k, "Técnico " + std::to_string(k));
        setLine(store().fp, 1, "Técnico Superior 1");
        // The basic-grade title is padded to 60 characters before it is stored.
        store().fpba.set(1, text::fill("1Basica 1", 60));
    }

    static void setLine(TextTable& table, int line, const std::string& utf8)
    {
        // The source is UTF-8, so each line is converted to CP1252 and padded to the table's slot
        // size, as the edition files are.
        table.set(line, text::fill(cp1252::encode(QString::fromStdString(utf8)), table.slotSize()));
    }

    // The centres of table `t` with their titles per grade.
    void setCentres(int t, const std::vector<std::string>& lines, const std::map<int, std::vector<int>>& intermediate,
                    const std::map<int, std::vector<int>>& higher = {}, const std::map<int, std::vector<int>>& basic = {})
    {
        // Centre lines go into table t as given, 1-based and without padding, unlike setLine.
        TextTable& table = store().lu[static_cast<size_t>(t)];
        for (size_t i = 0; i < lines.size(); ++i)
            table.set(static_cast<int>(i + 1), cp1252::encode(QString::fromStdString(lines[i])));
        table.count = static_cast<int>(lines.size());
        // All three grades are assigned on every call. A grade with an empty map still gets its
        // record buffer re-assigned, which keeps any earlier table's titles in place.
        assignTitles(store().datluggm, t, intermediate);
        assignTitles(store().datluggs, t, higher);
        assignTitles(store().datlugbas, t, basic);
    }

    void assignTitles(CentreTitles& records, int t, const std::map<int, std::vector<int>>& titles)
    {
        auto& bytes = recordBytes[&records];
        // The first use of a record set creates a zeroed buffer, so every centre line not listed
        // has a title count of 0 and teaches nothing.
        if (bytes.isEmpty())
            bytes = QByteArray(records.byteSize(), '\0');
        for (const auto& [line, list] : titles) {
            const int record = (t - 1) * CentreTitles::kRowsPerBlock + line - 1;
            // A record is the title count followed by the titles, such as {2, 2, 1} for titles 2
            // and 1.
            std::vector<int32_t> values{static_cast<int32_t>(list.size())};
            values.insert(values.end(), list.begin(), list.end());
            const QByteArray row = integerBytes(values);
            // replace() overwrites in place, so the buffer keeps byteSize bytes. The record starts
            // at record × (1 + kMaxTitles) × 4 bytes, since each value is a 4-byte integer.
            bytes.replace(record * (1 + CentreTitles::kMaxTitles) * 4, row.size(), row);
        }
        // The whole buffer is handed over each time, so it has to hold the records of every table
        // set so far.
        records.assign(bytes.constData());
    }

    // The store is held through a pointer, so const test code can still change it.
    DataStore& store() const { return *owned_; }

    std::unique_ptr<DataStore> owned_ = std::make_unique<DataStore>();
    // Keyed by the record set's address: one byte buffer per grade.
    std::map<const CentreTitles*, QByteArray> recordBytes;
    FixtureFolder folder;
    const FpGrade intermediate = intermediateGrade();
    const FpGrade higher = higherGrade();
};

// Right-trimming lets expectations ignore the padding in the rows.
std::vector<std::string> texts(const std::vector<fp_centres::Row>& rows)
{
    std::vector<std::string> result;
    for (const auto& row : rows)
        result.push_back(std::string(text::trimRight(row.text)));
    return result;
}

} // namespace

TEST_F(FpWhere, ACommunityWithoutPlaceLinesIsItsOwnSinglePlace)
{
    // Community 1 has place lines, so its places come from them, starting at place 1.
    const fp_places::CommunityPlaces andalusia = fp_places::placesOf(store(), 1);
    EXPECT_EQ(andalusia.firstPlace, 1);
    EXPECT_EQ(andalusia.names, (std::vector<std::string>{"Almer\xed" "a", "Sevilla"}));
    EXPECT_EQ(andalusia.place(2), 2);
    const fp_places::CommunityPlaces murcia = fp_places::placesOf(store(), 14);
    // Murcia has no place lines, so its community line becomes its only place. That line's name,
    // without the number, is the short name, and its number 15 is the place.
    EXPECT_EQ(murcia.count(), 1) << "listed at once on the intermediate screen";
    EXPECT_EQ(murcia.shortName(1), "Regi\xf3n de Murcia");
    EXPECT_EQ(murcia.place(1), 15);
    EXPECT_TRUE(intermediate.listsSinglePlace);
    EXPECT_FALSE(higher.listsSinglePlace) << "the higher grade shows a one-row place list";
}

TEST_F(FpWhere, TownsAreRunsOfNeighboursOfCentresThatTeachTheGrade)
{
    // Place 11 is "16": table 1, province "6".
    setCentres(1, {centre('6', "Ronda", "IES Uno"), centre('6', "Ronda", "IES Dos"), centre('6', "Coin", "IES Tres"),
                   centre('7', "Otra", "IES Fuera"), centre('6', "Ronda", "IES Cuatro"), centre('6', "Mijas", "Sin FP")},
               {{1, {1}}, {2, {2}}, {3, {1}}, {4, {1}}, {5, {3}}});
    // Place 11 reads from centre table 1.
    const fp_centres::Source source = fp_centres::placeSource(intermediate, 11);
    ASSERT_EQ(source.table, 1);
    std::vector<std::pair<std::string, int>> towns;
    for (const auto& run : fp_centres::townList(store(), intermediate, source, false))
        towns.emplace_back(text::trimRight(run.town), run.firstLine);
    EXPECT_EQ(towns, (std::vector<std::pair<std::string, int>>{{"Ronda", 1}, {"Coin", 3}, {"Ronda", 5}}))
        << "a town is listed once per run; a centre without the grade is no town of it";
    // With all FP shown, the untitled Mijas centre closes the list.
    EXPECT_EQ(fp_centres::townList(store(), intermediate, source, true).back().town.substr(0, 5), "Mijas")
        << "with all FP shown every centre counts";
}

TEST_F(FpWhere, TheCentreListShowsTheOwnGradeOrEveryGradeAndSkipsCentresWithout)
{
    // Centre 2 has no title in any grade. Centre 1 has two intermediate titles, stored as 2 then
    // 1, and one higher title. Centre 3 has one intermediate title and one basic title.
    setCentres(1, {centre('6', "Ronda", "IES Uno", "952000000"), centre('6', "Ronda", "Sin FP"),
                   centre('6', "Coin", "IES Tres")},
               {{1, {2, 1}}, {3, {3}}}, {{1, {1}}}, {{3, {1}}});
    const fp_centres::Source source = fp_centres::placeSource(intermediate, 11);
    // The last argument is the chosen line, 3 (Coin).
    const fp_centres::CentreList own = fp_centres::centreList(store(), intermediate, source, false, 3);
    // The titles keep their stored order: Técnico 2 before Técnico 1.
    EXPECT_EQ(texts(own.rows), (std::vector<std::string>{"-Ronda            -IES Uno", "T\xe9" "cnico 2",
                                                         "T\xe9" "cnico 1", "", "-Coin             -IES Tres",
                                                         "T\xe9" "cnico 3", ""}));
    EXPECT_EQ(own.rows[0].phone, "952000000");
    EXPECT_EQ(own.rows[1].title, 2);
    // The Ronda block fills rows 0 to 3 (heading, two titles, blank), so Coin's heading is row 4.
    EXPECT_EQ(own.topRow, 4) << "the chosen town's first centre";

    const fp_centres::CentreList all = fp_centres::centreList(store(), intermediate, source, true, 0);
    // In the all-FP list, each grade's titles carry a prefix taken from the texts above, and a "
    // -----" row follows each group. Ronda lists GS, then GM; Coin lists GM, then basic.
    EXPECT_EQ(texts(all.rows),
              (std::vector<std::string>{"-Ronda            -IES Uno", "GS T\xe9" "cnico Superior 1", " -----",
                                        "GM T\xe9" "cnico 2", "GM T\xe9" "cnico 1", " -----", "",
                                        "-Coin             -IES Tres", "GM T\xe9" "cnico 3", " -----",
                                        "FP B\xe1sica Basica 1", ""}))
        << "a centre without any title is never listed";
    // Row 4 is "GM Técnico 1". In the all-FP list it carries title 0, while the own-grade list
    // gave row 1 title 2.
    EXPECT_EQ(all.rows[4].title, 0);
}

TEST_F(FpWhere, CataloniaAndMadridCentresGetTheirZoneCodesOnce)
{
    // Writes a zone character into index 44, the last character of the name field.
    auto zoned = [](char province, const std::string& name, char zone) {
        std::string line = centre(province, "", name);
        line[44] = zone;
        return line;
    };
    setCentres(4, {centre('1', "Girona", "Antes"), zoned('A', "Privado", 'B'), zoned('5', "Publico", 'C')}, {});
    setCentres(2, {centre('2', "Toledo", "Antes"), zoned('H', "Privado", 'P'), zoned('8', "Publico", '7'),
                   zoned('D', "Despues", 'X')},
               {});
    // The second call checks that preparing the zones twice leaves the codes and lines unchanged.
    prepareCentreZones(store());
    prepareCentreZones(store());
    const CentreZoneCodes& codes = store().centreZoneCodes;
    EXPECT_EQ((std::vector<std::string>{codes.lu4[1], codes.lu4[2], codes.lu4[3]}),
              (std::vector<std::string>{"", "5B", "5C"}));
    EXPECT_EQ((std::vector<std::string>{codes.lu2[1], codes.lu2[2], codes.lu2[3], codes.lu2[4]}),
              (std::vector<std::string>{"", "8P", "87", ""}));
    EXPECT_EQ(store().lu[4][2][0], '5') << "Barcelona's private centres join the city's";
    EXPECT_EQ(store().lu[4][2][44], ' ') << "the zone character is blanked, once";
    EXPECT_EQ(store().lu[2][4][44], 'X') << "past Madrid nothing changes";

    // Three Madrid comarca entries share code "87" and zone 7. The second name is stored in
    // CP1252.
    store().comarcasm.entries[1] = {"87", 7, "Moratalaz"};
    store().comarcasm.entries[2] = {"87", 7, cp1252::encode(QStringLiteral("Vicálvaro"))};
    store().comarcasm.entries[3] = {"87", 7, "San Blas-Canillejas"};
    store().comarcasm.zoneEntries[7] = {1, 2, 3};
    // The caption joins the zone's names with " - " and decodes them from CP1252.
    EXPECT_EQ(fp_places::zoneCaption(store(), 7), QString::fromUtf8("Moratalaz - Vicálvaro - San Blas-Canillejas"));
    const fp_centres::Source zone = fp_centres::madridZoneSource(store(), 7);
    EXPECT_EQ(fp_centres::candidateLines(store(), intermediate, zone), std::vector<int>{3});
}

TEST_F(FpWhere, ATitlesCommunitiesCentresAndPrintedSections)
{
    // Places 1 and 2 (Almería "37", Sevilla "38") list the centres of table 3.
    setCentres(3, {centre('7', "Almeria", "IES Sol", "950111111"), centre('8', "Sevilla", "IES Rio")},
               {{1, {2}}, {2, {1}}});
    const fp_titles::CommunityFlags flags = fp_titles::titleCommunities(store(), intermediate, 2);
    EXPECT_TRUE(flags[1]);
    // Only community 1 has a centre with title 2.
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);

    const auto rows = fp_titles::titleInCommunity(store(), intermediate, 2, 1).rows;
    // Sevilla's heading is dropped because IES Rio does not teach title 2. Almería keeps its
    // heading, its centre and a closing blank row.
    EXPECT_EQ(texts(rows), (std::vector<std::string>{"- Almer\xed" "a", "Almeria          -IES Sol", ""}))
        << "a place heading without centres is taken back";
    EXPECT_EQ(rows[1].phone, "950111111");

    // Community 14 is asked first but has no centre for the title, so the first section belongs to
    // community 1, with its name upper-cased.
    const auto printed = fp_titles::titlePrintSections(store(), intermediate, 2, {14, 1});
    ASSERT_EQ(printed.size(), 5u);
    EXPECT_EQ(printed[0], "***  COMUNIDAD 1  ***");
    // No centre in table 3 teaches a higher-grade title, so nothing prints.
    EXPECT_EQ(fp_titles::titlePrintSections(store(), higher, 1, {1}).size(), 0u);
    // With the flag set, the question starts above 150: 150 prints at once and 151 asks.
    EXPECT_FALSE(fp_titles::asksForCommunities(150, true));
    EXPECT_TRUE(fp_titles::asksForCommunities(151, true));
    EXPECT_FALSE(fp_titles::asksForCommunities(400, false)) << "a chosen set prints whatever its length";
}

TEST_F(FpWhere, APlacePrintKeepsTheRowsLayoutAndItsGradesHeading)
{
    // One Ronda centre that teaches title 1 in both the intermediate and the higher grade.
    setCentres(1, {centre('6', "Ronda", "IES Uno", "952000000")}, {{1, {1}}}, {{1, {1}}});
    const fp_centres::Source source = fp_centres::placeSource(intermediate, 11);
    const fp_centres::PlacePrint own =
        fp_centres::placePrint(store(), intermediate, "Ronda   ", fp_centres::centreList(store(), intermediate, source, false, 0));
    // The place name is right-trimmed, and the intermediate heading adds " - " and the grade text.
    EXPECT_EQ(own.heading, "LUGAR ELEGIDO: Ronda - F.P. Grado Medio");
    // The centre heading is padded to 44 characters and the phone follows.
    EXPECT_EQ(own.lines[0], text::fill("-Ronda            -IES Uno", 44) + "952000000");
    EXPECT_TRUE(own.boldLines.empty());
    const fp_centres::PlacePrint high =
        fp_centres::placePrint(store(), higher, "Ronda", fp_centres::centreList(store(), higher, source, false, 0));
    EXPECT_EQ(high.heading, "LUGAR ELEGIDO: Ronda");
    EXPECT_EQ(high.boldLines, std::vector<int>{1});
}

// The bundled edition: Madrid's zones and the Barcelona list.
TEST(FpWhereEdition, MadridZonesAndTheBarcelonaList)
{
    // Records messages during loading, so a failed start can show them.
    RecordingMessages messages;
    const auto store = bundledEdition(QStringLiteral(TRAZELA_BUILD_FOLDER));
    ASSERT_FALSE(store->run.startupAborted) << messages.shown.join('|').toStdString();
    EXPECT_EQ(fp_places::zoneCaption(*store, 25), "Vallecas");
    EXPECT_EQ(fp_places::zoneCaption(*store, 7).count(QStringLiteral(" - ")), 2);
    const QStringList barcelona = fp_places::barcelonaList(*store);
    ASSERT_GT(barcelona.size(), fp_places::kBarcelonaHeading);
    EXPECT_EQ(barcelona[fp_places::kBarcelonaHeading], "Barcelona");
    // The Barcelona list and the comarcas table line up from kBarcelonaListStart, so that entry's
    // code is the source key.
    EXPECT_EQ(fp_centres::comarcaSource(*store, fp_places::kBarcelonaListStart).key,
              store->comarcas.entries[fp_places::kBarcelonaListStart].code);
}

TEST_F(FpWhere, ThePlacesPathGoesFromCommunityToPlaceToTownToCentres)
{
    // Murcia (place 15, "11": table 1, province "1") has one place; Andalucía two.
    setCentres(1, {centre('1', "Lorca", "IES Uno"), centre('1', "Lorca", "Sin grado"), centre('1', "Yecla", "IES Dos")},
               {{1, {1}}, {3, {2}}}, {{2, {1}}});
    PlacesPath path(store(), intermediate);
    path.communityClicked(14);
    EXPECT_EQ(path.view(), PlacesPath::View::TownList) << "a single place lists its towns at once";
    // The second Lorca centre has no intermediate title, so Lorca is one run.
    EXPECT_EQ(path.listRows(), (std::vector<std::string>{"Lorca", "Yecla"}));
    EXPECT_EQ(path.placeName(), "Regi\xf3n de Murcia");
    // Rows are chosen 1-based, so 2 is Yecla.
    path.rowChosen(2);
    // Each centre takes a heading, its title and a blank row: 2 × 3 = 6, and Yecla starts at row
    // 3.
    ASSERT_EQ(path.centres().rows.size(), 6u);
    EXPECT_EQ(path.centres().topRow, 3) << "Yecla's first centre at the top";

    path.toggleAllFp();
    EXPECT_TRUE(path.allFp());
    EXPECT_TRUE(path.centres().rows.empty()) << "the toggle empties the grid";
    EXPECT_EQ(path.listRows(), (std::vector<std::string>{"Lorca", "Yecla"}));
    // Lorca's first centre fills rows 0 to 3 (heading, "GM" title, " -----", blank), so row 5 is
    // the first title of the higher-grade-only centre.
    path.rowChosen(1);
    EXPECT_EQ(path.centres().rows[5].text.substr(0, 3), "GS ") << "the centre of another grade shows with all FP";

    // Going back also turns the all-FP toggle off.
    EXPECT_TRUE(path.back());
    EXPECT_EQ(path.view(), PlacesPath::View::CommunityMap) << "a single place goes back to the map";
    EXPECT_FALSE(path.allFp());
    EXPECT_FALSE(path.back()) << "and from the map the path is left";

    PlacesPath higherPath(store(), higher);
    higherPath.communityClicked(14);
    EXPECT_EQ(higherPath.view(), PlacesPath::View::PlaceList) << "the higher grade shows a one-row place list";
    EXPECT_EQ(higherPath.listRows().size(), 1u);

    path.communityClicked(1);
    EXPECT_EQ(path.view(), PlacesPath::View::PlaceList);
    // Row 0 matches no place, so it is ignored.
    path.rowChosen(0);
    EXPECT_EQ(path.view(), PlacesPath::View::PlaceList) << "no row, nothing happens";
    path.rowChosen(2);
    EXPECT_EQ(path.view(), PlacesPath::View::TownList);
    EXPECT_TRUE(path.back());
    EXPECT_EQ(path.view(), PlacesPath::View::PlaceList) << "back to the places of the community";
}

// At the town level, as after a town is chosen, a print holds every centre
// of the place; the sub-heading names the grade, after "Títulos - " once the
// centres are listed.
TEST_F(FpWhere, APlacePrintsItsWholeListUnderTheGradesSubHeading)
{
    // Both centres teach a title in each of the three grades, which is what lets every case reach
    // the town list.
    setCentres(1, {centre('1', "Lorca", "IES Uno", "968000001"), centre('1', "Yecla", "IES Dos", "968000002")},
               {{1, {1}}, {2, {2}}}, {{1, {1}}, {2, {1}}}, {{1, {1}}, {2, {1}}});
    const std::vector<std::string> whole = {text::fill("-Lorca            -IES Uno", 44) + "968000001",
                                            "T\xe9" "cnico 1", "",
                                            text::fill("-Yecla            -IES Dos", 44) + "968000002",
                                            "T\xe9" "cnico 2", ""};
    // Each case gives the sub-heading before and after a town is chosen.
    const struct {
        FpGrade grade;
        bool allFp;
        std::string towns;
        std::string centres;
    } cases[] = {
        {intermediateGrade(), false, "Solo Grado Medio", "T\xedtulos - Solo Grado Medio"},
        {intermediateGrade(), true, "Ver toda la FP", "T\xedtulos - Ver toda la FP"},
        {higherGrade(), false, "Solo Grado Superior", "T\xedtulos - Solo Grado Superior"},
        {basicGrade(), false, "Ciclos Formativos", "Ciclos Formativos"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.centres);
        PlacesPath path(store(), c.grade);
        path.communityClicked(14);
        // Only grades that show a place list for Murcia need its single row chosen.
        if (path.view() == PlacesPath::View::PlaceList)
            path.rowChosen(1);
        if (c.allFp)
            path.toggleAllFp();
        ASSERT_EQ(path.view(), PlacesPath::View::TownList);
        ASSERT_TRUE(path.centres().rows.empty());
        EXPECT_EQ(path.subHeading(), c.towns);
        // The print taken before any town is chosen is the reference for the one taken after.
        const fp_centres::PlacePrint atTowns = path.print();
        path.rowChosen(2);
        EXPECT_EQ(path.subHeading(), c.centres);
        EXPECT_EQ(path.print().lines, atTowns.lines) << "the chosen town changes nothing in the print";
        if (c.grade.kind == FpGrade::Kind::Intermediate && !c.allFp) {
            EXPECT_EQ(atTowns.heading, "LUGAR ELEGIDO: Regi\xf3n de Murcia - F.P. Grado Medio");
            EXPECT_EQ(atTowns.lines, whole);
        }
        // With all FP shown, each centre grows from 3 lines to 7 (two grade groups of a title and
        // a " -----" row, plus the basic title), adding 4 × 2 = 8.
        EXPECT_EQ(atTowns.lines.size(), whole.size() + (c.allFp ? 8u : 0u)) << "both towns, every title";
    }
}

TEST_F(FpWhere, CataloniaAndMadridListTheirCentresFromTheirMaps)
{
    auto zoned = [](char province, const std::string& name, char zone) {
        std::string line = centre(province, "", name);
        line[44] = zone;
        return line;
    };
    setCentres(4, {zoned('5', "Barceloneta", 'B'), zoned('5', "Girona centre", 'G')}, {{1, {1}}, {2, {1}}});
    setCentres(2, {zoned('8', "Vallecas", 'P')}, {{1, {2}}});
    // The zone codes "5B" and "5G" come from here, and the comarca codes below are matched against
    // them.
    prepareCentreZones(store());
    for (int k = 1; k <= 41; ++k)
        store().comarcas.entries[static_cast<size_t>(k)] = {"5" + std::string(1, k == 20 ? 'G' : 'Z'), "Comarca"};
    const std::vector<std::string> barcelona = {"Badalona", "Hospitalet", "Santa Coloma", "Sant Adria", "Barcelona",
                                                "Ciutat Vella"};
    for (size_t i = 0; i < barcelona.size(); ++i)
        store().comarcas.entries[42 + i] = {i == 0 ? "5B" : "5X", barcelona[i]};
    store().comarcas.count = 47;
    store().comarcasm.entries[1] = {"8P", 25, "Vallecas"};
    store().comarcasm.zoneEntries[25] = {1, 0, 0};

    PlacesPath path(store(), intermediate);
    path.communityClicked(fp_places::kCatalonia);
    EXPECT_EQ(path.view(), PlacesPath::View::ComarcaMap);
    path.comarcaClicked(fp_places::kBarcelonaComarca);
    EXPECT_EQ(path.view(), PlacesPath::View::BarcelonaList);
    EXPECT_FALSE(path.placeChosen());
    path.barcelonaChosen(fp_places::kBarcelonaHeading);
    EXPECT_EQ(path.view(), PlacesPath::View::BarcelonaList) << "the heading does nothing";
    // Entry 0 of the list is Badalona, which lists Barceloneta.
    path.barcelonaChosen(0);
    EXPECT_EQ(path.view(), PlacesPath::View::CentreList);
    EXPECT_TRUE(path.barcelonaOpen()) << "the list stays open after a choice";
    EXPECT_EQ(path.placeName(), "Badalona");
    EXPECT_NE(texts(path.centres().rows).front().find("-Barceloneta"), std::string::npos);
    path.comarcaClicked(20);
    // One centre with one title gives a heading, the title and a blank row.
    EXPECT_EQ(path.centres().rows.size(), 3u);
    EXPECT_TRUE(path.barcelonaOpen());
    path.closeBarcelona();
    EXPECT_FALSE(path.barcelonaOpen());
    const int listings = path.listings();
    path.comarcaClicked(fp_places::kBarcelonaComarca);
    EXPECT_TRUE(path.barcelonaOpen());
    EXPECT_TRUE(path.placeChosen()) << "the comarca listed stays listed, and printable";
    // Reopening the list for the comarca already listed counts no new listing.
    EXPECT_EQ(path.listings(), listings);
    EXPECT_EQ(path.print().lines.size(), 3u);

    path.communityClicked(fp_places::kMadrid);
    EXPECT_EQ(path.view(), PlacesPath::View::MadridMap);
    // Zone 25's only entry has code "8P", the code of the Vallecas line in table 2.
    path.zoneClicked(25);
    EXPECT_EQ(path.placeName(), "Madrid");
    EXPECT_EQ(path.centres().rows.size(), 3u);
    EXPECT_TRUE(path.back());
    EXPECT_EQ(path.view(), PlacesPath::View::CommunityMap);
}

// The titles path over the bundled catalogue.
class FpCatalogueEdition : public ::testing::Test {
protected:
    // The edition loads while the fixture's members are built, so SetUp only checks that startup
    // went through.
    void SetUp() override { ASSERT_FALSE(store->run.startupAborted) << messages.shown.join('|').toStdString(); }

    RecordingMessages messages;
    std::unique_ptr<DataStore> store = bundledEdition(QStringLiteral(TRAZELA_BUILD_FOLDER));
    const FpGrade grade = intermediateGrade();
};

TEST_F(FpCatalogueEdition, GroupsOneAndSixAddTheSportsAndArtsFamilies)
{
    const auto groups = fp_catalogue::familyGroups(*store);
    // The bundled catalogue has nine family groups.
    ASSERT_EQ(groups.size(), 9u);
    const int families = static_cast<int>(grade.familyLines(*store).size());
    const auto first = fp_catalogue::groupFamilies(*store, grade, 1);
    EXPECT_EQ(first.back(), families) << "the sports teachings close group 1";
    EXPECT_EQ(fp_catalogue::familyName(*store, grade, families).front(), '!');
    const auto sixth = fp_catalogue::groupFamilies(*store, grade, 6);
    // Zero entries in the group's family list are empty slots and are not counted.
    const size_t own = std::count_if(groups[5].families.begin(), groups[5].families.end(), [](int f) { return f > 0; });
    ASSERT_GT(sixth.size(), own);
    // The families past the group's own ones all start with '|'.
    for (size_t k = own; k < sixth.size(); ++k)
        EXPECT_EQ(fp_catalogue::familyName(*store, grade, sixth[k]).front(), '|') << "arts families follow";
    for (int family : fp_catalogue::groupFamilies(*store, grade, 3))
        for (int title : fp_catalogue::familyTitles(*store, grade, family))
            EXPECT_NE(store->fp2[title].front(), '-') << "a family's titles are no headings";
}

TEST_F(FpCatalogueEdition, EachKindOfTitleHasItsRequirementsAndPages)
{
    const int families = static_cast<int>(grade.familyLines(*store).size());
    const int sportsTitle = fp_catalogue::familyTitles(*store, grade, families).front();
    // The arts title is the first title of group 6's last family.
    const int artsTitle = fp_catalogue::familyTitles(*store, grade, fp_catalogue::groupFamilies(*store, grade, 6).back())
                              .front();
    const int ordinary = fp_catalogue::familyTitles(*store, grade, 1).front();
    EXPECT_EQ(fp_catalogue::titleKind(*store, grade, sportsTitle), fp_catalogue::TitleKind::Sports);
    EXPECT_EQ(fp_catalogue::titleKind(*store, grade, artsTitle), fp_catalogue::TitleKind::Arts);
    EXPECT_EQ(fp_catalogue::titleKind(*store, grade, ordinary), fp_catalogue::TitleKind::Ordinary);
    for (auto kind : {fp_catalogue::TitleKind::Ordinary, fp_catalogue::TitleKind::Arts, fp_catalogue::TitleKind::Sports})
        EXPECT_FALSE(fp_catalogue::requirementTexts(*store, kind).empty());
    EXPECT_NE(fp_catalogue::requirementTexts(*store, fp_catalogue::TitleKind::Arts),
              fp_catalogue::requirementTexts(*store, fp_catalogue::TitleKind::Ordinary));

    EXPECT_EQ(fp_catalogue::jobLines(*store, grade, ordinary).size(), 5u);
    EXPECT_FALSE(fp_catalogue::jobLines(*store, grade, ordinary).front().empty());
    for (int title = 1; title <= store->fp2.count; ++title) {
        const auto study = fp_catalogue::studyLines(*store, grade, title);
        const bool blankSeventh = text::isBlank(grade.details(*store).line(title, 7));
        ASSERT_EQ(study.size(), blankSeventh ? 20u : 21u) << "an empty row before line 7 only when it is not blank";
    }
}

// The places path over the bundled centres: a town (or, in a city place, a
// centre) of the town list leads to the centre and to a cycle the public file gives it.
TEST_F(FpCatalogueEdition, ThePlacesPathReachesRealCentres)
{
    const struct {
        int community;
        // Row numbers are 1-based, which is why 0 can mean no row is chosen.
        int place; // position in the place list; 0 for a community of one place
        const char* town;
        const char* centre;
        const char* title; // nullptr where the centre's cycles are illustrative
    } cases[] = {
        {4, 0, "Sa Pobla", "CIFP Joan Taix", "Jardiner\xED" "a y Florister\xED" "a"},
        {11, 1, "Ferrol", "CIFP Rodolfo Ucha Pi\xF1" "eiro", nullptr},
        {17, 4, "CIFP Zabalburu", "CIFP Zabalburu", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.centre);
        PlacesPath path(*store, grade);
        path.communityClicked(c.community);
        if (c.place)
            path.rowChosen(c.place);
        ASSERT_EQ(path.view(), PlacesPath::View::TownList);
        const auto& towns = path.listRows();
        const auto town = std::find(towns.begin(), towns.end(), c.town);
        ASSERT_NE(town, towns.end());
        // The iterator distance is 0-based, and rows are chosen 1-based.
        path.rowChosen(static_cast<int>(town - towns.begin()) + 1);
        const std::vector<std::string> rows = texts(path.centres().rows);
        const auto centre = std::find_if(rows.begin(), rows.end(), [&](const std::string& row) {
            return row.starts_with("-") && row.find(c.centre) != std::string::npos;
        });
        ASSERT_NE(centre, rows.end());
        // A centre's block ends at the first blank row after its heading, so the title is searched
        // only among that centre's rows.
        const auto blockEnd = std::find(centre, rows.end(), "");
        if (c.title) {
            EXPECT_TRUE(std::find(centre + 1, blockEnd, c.title) != blockEnd) << "the centre teaches " << c.title;
        }
    }
}

TEST_F(FpWhere, ListsNeverOutgrowTheirTables)
{
    // 1100 centres of one place, each in a town of its own and teaching 25 titles.
    std::vector<std::string> lines;
    std::map<int, std::vector<int>> titles;
    for (int line = 1; line <= 1100; ++line) {
        lines.push_back(centre('6', "Pueblo " + std::to_string(line), "IES " + std::to_string(line)));
        // Each centre lists title 1 twenty-five times, so the length of each block is known.
        titles[line] = std::vector<int>(25, 1);
    }
    setCentres(1, lines, titles);
    const fp_centres::Source source = fp_centres::placeSource(intermediate, 11);
    // Every centre is its own town, so no runs merge and the list stops at the cap.
    EXPECT_EQ(fp_centres::townList(store(), intermediate, source, false).size(), size_t(fp_centres::kMaxTownRuns));
    const fp_centres::CentreList list = fp_centres::centreList(store(), intermediate, source, false, 0);
    EXPECT_LE(list.rows.size(), size_t(fp_centres::kMaxRows));
    // Each centre takes 1 + 25 + 1 = 27 rows, so a count that divides by 27 means no centre was
    // cut off.
    EXPECT_EQ(list.rows.size() % 27, 0u) << "whole centres only: a heading, 25 titles and a blank row each";
    EXPECT_EQ(list.rows.back().text, "");
}

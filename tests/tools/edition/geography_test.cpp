/*
 * Compiles the real geography sources and reads the results back with the program's own loaders.
 * It checks the region grids, the bitmap pictures, the comarca, Madrid zone, link and community
 * tables, and the community names in each language. CompiledGeography holds one compilation for
 * the whole suite in static members, and its tests read outputs from that shared folder.
 * GeographySources gives each error case a fresh copy of the sources, so a single file or index
 * picture can be overwritten and recompiled, with the Diagnostics error count checked afterwards.
 */
#include "geography.h"
#include "languages.h"

#include "data/load_context.h"
#include "data/record_files.h"
#include "data/structured_tables.h"
#include "data/text_loaders.h"
#include "support/fixture_folder.h"
#include "support/recording_messages.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <map>

namespace {

// Star points of the communities map, community k at index k - 1.
constexpr int kStars[19][2] = {
    {102, 141}, {156, 73}, {82, 41},  {221, 100}, {204, 162}, {111, 42}, {128, 108},
    {100, 68},  {188, 64}, {77, 111}, {58, 49},   {131, 60},  {114, 89}, {148, 133},
    {143, 52},  {160, 107}, {130, 47}, {83, 171},  {136, 174},
};

// Counts how many grid cells carry each region number from 0 to regions. The grid is walked
// 1-based in both axes, and cells whose value exceeds regions are skipped rather than counted.
// With regions 19, a cell holding 19 adds to pixels[19] and a cell holding 20 is ignored.
std::vector<int> pixelsPerRegion(const RegionGrid& grid, int regions)
{
    // One slot more than regions, so region k is counted at index k directly; index 0 collects
    // cells holding 0, which the callers never read.
    std::vector<int> pixels(size_t(regions) + 1);
    for (int x = 1; x <= grid.columns(); ++x)
        for (int y = 1; y <= grid.rows(); ++y)
            if (grid.at(x, y) <= regions)
                ++pixels[size_t(grid.at(x, y))];
    return pixels;
}

// The real geography sources, compiled once.
class CompiledGeography : public ::testing::Test {
protected:
    // Runs once before the suite's first test, and only the error count survives. The output
    // folder stays alive until TearDownTestSuite, so the tests can load from it after asserting
    // the count is zero.
    static void SetUpTestSuite()
    {
        output = new FixtureFolder;
        Diagnostics diagnostics;
        OutputFolder out(output->path(), diagnostics);
        compileGeography(QStringLiteral(TRAZELA_EDITION_SOURCES), out, diagnostics);
        errors = diagnostics.errors();
    }
    static void TearDownTestSuite() { delete output; }

    // A new context is built over the shared output folder on each call, with the test's own
    // aborted flag.
    LoadContext context() { return LoadContext(output->path(), aborted); }

    // Static inline, so every test in the suite sees the same compilation; it is created in
    // SetUpTestSuite and deleted in TearDownTestSuite.
    static inline FixtureFolder* output = nullptr;
    static inline int errors = 0;
    bool aborted = false;
    // Tests that load tables expect this to record no shown messages, and print what was shown on
    // failure.
    RecordingMessages messages;
};

// puntos3 must have the exact fixed size the loader expects. Each community's star point must fall
// inside its own region, and each region of the three grids must own at least one pixel.
TEST_F(CompiledGeography, MapsPutEveryRegionWhereTheProgramLooks)
{
    ASSERT_EQ(errors, 0);
    RegionGrids grids;
    ASSERT_TRUE(loaders::loadRecords(context(), QStringLiteral("puntos3"), grids));
    EXPECT_EQ(QFileInfo(output->filePath("puntos3")).size(), RegionGrids::kFileSize);

    // kStars is 0-based while communities are numbered from 1, hence k - 1; each pair is read as
    // (x, y).
    for (int k = 1; k <= 19; ++k)
        EXPECT_EQ(grids.communities.at(kStars[k - 1][0], kStars[k - 1][1]), k) << "star of community " << k;
    const auto communities = pixelsPerRegion(grids.communities, 19);
    // Communities 18 and 19 are the small ones named in the messages, so they must own at least
    // nine pixels rather than just one.
    EXPECT_GE(communities[18], 9) << "Ceuta";
    EXPECT_GE(communities[19], 9) << "Melilla";
    const auto comarcas = pixelsPerRegion(grids.catalonia, 41);
    for (int k = 1; k <= 41; ++k)
        EXPECT_GT(comarcas[size_t(k)], 0) << "comarca " << k;
    const auto zones = pixelsPerRegion(grids.madrid, 28);
    for (int k = 1; k <= 28; ++k)
        EXPECT_GT(zones[size_t(k)], 0) << "zone " << k;
}

// Reads each compiled picture as a raw Windows bitmap and then compares it with the display
// picture. A second compilation must then write the same bytes.
TEST_F(CompiledGeography, PicturesAreTheBitmapsTheScreensShow)
{
    struct Expected {
        const char* file;
        int height;
        int depth;
    };
    for (const Expected& expected : {Expected{"mapa", 196, 8}, Expected{"mapac", 220, 24}, Expected{"mapam", 220, 24}}) {
        QFile file(output->filePath(QLatin1String(expected.file)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << expected.file;
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("BM")) << expected.file;
        // Offset 28 is the bits-per-pixel field of the BMP header (a 14-byte file header plus 14
        // bytes into the info header), so 8 means palette-indexed and 24 means true colour.
        EXPECT_EQ(static_cast<uchar>(bytes.at(28)), expected.depth) << expected.file;
        const QImage picture = QImage::fromData(bytes);
        EXPECT_EQ(picture.size(), QSize(281, expected.height)) << expected.file;
    }
    // The indexed map keeps the display picture's colours exactly.
    const QImage display(QStringLiteral(TRAZELA_EDITION_SOURCES "/geography/maps/communities-display.png"));
    const QImage mapa(output->filePath("mapa"));
    // Both pictures are converted to RGB32, so the indexed map and the PNG are compared by colour,
    // not by storage format.
    EXPECT_EQ(mapa.convertToFormat(QImage::Format_RGB32), display.convertToFormat(QImage::Format_RGB32));

    // Every byte, row padding included, is the same on every compilation.
    FixtureFolder again;
    // A separate compilation into a new folder; comparing its files with the shared ones shows
    // that the output, padding bytes included, does not vary between runs.
    Diagnostics diagnostics;
    OutputFolder out(again.path(), diagnostics);
    compileGeography(QStringLiteral(TRAZELA_EDITION_SOURCES), out, diagnostics);
    for (const char* name : {"mapa", "mapac", "mapam"}) {
        QFile first(output->filePath(QLatin1String(name)));
        QFile second(again.filePath(QLatin1String(name)));
        ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(first.readAll(), second.readAll()) << name;
    }
}

// Loads the compiled comarca, Madrid zone, regional link and community tables with the program's
// loaders, and checks the returned counts and a few entries by position.
TEST_F(CompiledGeography, TablesLoadWithTheProgramsLoaders)
{
    ASSERT_EQ(errors, 0);
    Comarcas comarcas;
    EXPECT_EQ(loaders::loadComarcas(context(), QStringLiteral("comarcas"), comarcas, 20), 56);
    EXPECT_EQ(comarcas.entries[37].name.substr(0, 10), "Barcelon\xE8s");
    EXPECT_EQ(comarcas.entries[46].name.substr(0, 9), "Barcelona");
    // The Barcelona entry at index 46 carries a code of two spaces.
    EXPECT_EQ(comarcas.entries[46].code, "  ");

    MadridZones zones;
    // The loader must return more than 28 because a zone can span several entries; zoneEntries
    // lists a zone's entry indices, with 0 marking an unused slot.
    EXPECT_GT(loaders::loadMadridZones(context(), QStringLiteral("comarcasm"), zones, 25), 28);
    const auto& vallecas = zones.zoneEntries[25];
    // Zone 25 fills exactly one slot, so its second slot stays 0, and its first slot indexes the
    // entry that names it.
    EXPECT_NE(vallecas[0], 0);
    EXPECT_EQ(vallecas[1], 0);
    EXPECT_EQ(zones.entries[size_t(vallecas[0])].name.substr(0, 8), "Vallecas");
    // Zone 7 fills every slot of its list, which is the three-line maximum that the four-lines
    // error case exceeds.
    for (int entry : zones.zoneEntries[7])
        EXPECT_NE(entry, 0) << "zone 7 has three lines";
    for (int zone = 1; zone <= 28; ++zone)
        EXPECT_NE(zones.zoneEntries[size_t(zone)][0], 0) << "zone " << zone;

    RegionalLinks links;
    // One link per community, nineteen in all; each address must contain a dot.
    EXPECT_EQ(loaders::loadRegionalLinks(context(), QStringLiteral("comuint"), links), 19);
    for (int n = 0; n < 19; ++n)
        EXPECT_TRUE(links.addresses[size_t(n)].find('.') != std::string::npos) << "link " << n;

    TextTable comunida(60, 1101);
    EXPECT_EQ(loaders::loadFilled(context(), QStringLiteral("cas/comunida"), comunida, 55), 19 + 64);
    EXPECT_EQ(comunida.text(13).left(8), QStringLiteral("47Madrid"));
    EXPECT_EQ(comunida.text(19 + 47).left(9), QStringLiteral("13Madrid "));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QStringLiteral("; ")).toStdString();
}

// Loads each language's community table from that language's folder and checks a sample of names.
// The two-digit numbers must match the Castilian table line by line.
TEST_F(CompiledGeography, EveryLanguageNamesTheCommunitiesInItsOwnForm)
{
    ASSERT_EQ(errors, 0);
    struct Case {
        const char* language;
        int line;
        QString name;
    };
    const Case cases[] = {
        {"cas", 9, QStringLiteral("Cataluña")},         {"catVal", 9, QStringLiteral("Catalunya")},
        {"galego", 9, QStringLiteral("Cataluña")},      {"euskera", 9, QStringLiteral("Katalunia")},
        {"catVal", 1, QStringLiteral("Andalusia")},     {"euskera", 1, QStringLiteral("Andaluzia")},
        {"catVal", 8, QStringLiteral("Castella i Lleó")}, {"galego", 8, QStringLiteral("Castela e León")},
        {"euskera", 8, QStringLiteral("Gaztela eta Leon")}, {"euskera", 17, QStringLiteral("Euskadi")},
        {"galego", 4, QStringLiteral("Illas Baleares")}, {"catVal", 19 + 53, QStringLiteral("Regió de Múrcia")},
        {"catVal", 19 + 15, QStringLiteral("Astúries")},
        {"euskera", 19 + 64, QStringLiteral("Melilla")}, {"euskera", 19 + 1, QStringLiteral("Almería")},
    };
    std::map<std::string, TextTable> tables;
    for (const Language& language : kLanguages) {
        // try_emplace builds the table in place from the constructor arguments and keys it by
        // language name, so the cases below can look it up with at.
        TextTable& table = tables.try_emplace(language.name, 60, 1101).first->second;
        EXPECT_EQ(loaders::loadFilled(context(), QLatin1String(language.folder) + QStringLiteral("comunida"), table, 55), 19 + 64)
            << language.name;
    }
    for (const Case& c : cases)
        EXPECT_EQ(tables.at(c.language).text(c.line).mid(2).trimmed(), c.name) << c.language << " line " << c.line;
    // The numbers the screens read from the first two columns are the same in every language.
    for (const auto& [language, table] : tables)
        for (int line = 1; line <= 19 + 64; ++line)
            EXPECT_EQ(table.text(line).left(2), tables.at("cas").text(line).left(2)) << language << " line " << line;
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QStringLiteral("; ")).toStdString();
}

// A copy of the real geography sources, for one file to be replaced.
struct GeographySources {
    // Copies only the geography folder of the real sources, so a case can overwrite one file
    // without touching the originals.
    GeographySources()
    {
        sources.copyFrom(QStringLiteral(TRAZELA_EDITION_SOURCES), QStringLiteral("geography"));
    }

    // Compiles the copy into this object's own output folder and returns the error count; repeated
    // calls write into that same folder.
    int compileErrors()
    {
        Diagnostics diagnostics;
        OutputFolder out(output.path(), diagnostics);
        compileGeography(sources.path(), out, diagnostics);
        return diagnostics.errors();
    }

    FixtureFolder sources;
    FixtureFolder output;
};

// Each case starts from a fresh copy of the sources and replaces one file's whole content with a
// short faulty one. It then expects at least one error; the trailing comments name the fault.
TEST(GeographyErrors, SourceProblemsAreReported)
{
    struct Case {
        const char* file;
        QByteArray content;
    };
    // A valid one-line zone file, reused to build the two faulty Madrid zone files.
    const QByteArray zones = "1\t81\tCentro\n";
    const Case cases[] = {
        {"regional-links.txt", "Atlántida\twww.example.org\n"},                     // unknown community, others missing
        {"regional-links.txt", "Aragón\thttp://fp.example.org\n"},                 // scheme in the address
        {"comarcas.txt", "1\t9A\tAlt Camp\n1\t9B\tBaix Camp\n"},                   // number twice, too few comarcas
        {"comarcas.txt", "42\t9A\tAlt Camp\n"},                                     // number out of range
        {"barcelona.txt", "6K\tL'Hospitalet\n-\tBarcelona\n"},                      // heading not fifth
        {"barcelona.txt", "6K\tUn nombre de municipio demasiado largo\n"},          // wider than 30
        {"madrid-zones.txt", zones + "1\t82\tSol\n"},                               // two codes in one zone
        {"madrid-zones.txt", zones + zones + zones + zones},                        // four lines in a zone
        {"communities.txt", "Andalucía\n\t38\tAlmería\n"},                          // code out of the program's order
        {"translations/catVal/communities.txt", "Atlántida\tAtlàntida\n"},          // unknown community
        {"translations/galego/communities.txt", "99\tLugar\n"},                      // unknown place code
        {"translations/euskera/communities.txt", "Cataluña\tKatalunia\nCataluña\tKatalunia\n"}, // given twice
        {"translations/euskera/communities.txt", "Cataluña\t" + QByteArray(54, 'K') + "\n"},     // wider than 53
        {"translations/catVal/communities.txt", "Cataluña\tCatalunya \xE2\x9C\x93\n"},         // not in Windows-1252
    };
    for (const Case& c : cases) {
        GeographySources geography;
        geography.sources.writeBytes(QStringLiteral("geography/") + QLatin1String(c.file), c.content);
        EXPECT_GT(geography.compileErrors(), 0) << c.file << ": " << c.content.toStdString();
    }
}

// Replaces the Madrid index picture with three broken versions in turn. Each must yield exactly
// one error, with no puntos3 written.
TEST(GeographyErrors, BrokenIndexPicturesAreReported)
{
    GeographySources geography;
    const QString index = geography.sources.filePath(QStringLiteral("geography/maps/madrid-index.png"));
    QImage grey(index);
    // Eight-bit grey makes each pixel one byte holding a region number, which scanLine can edit
    // directly.
    grey = grey.convertToFormat(QImage::Format_Grayscale8);
    struct Case {
        const char* what;
        QImage picture;
    };
    QImage outOfRange = grey;
    // 29 is one above the 28 Madrid zones the grid is checked for.
    outOfRange.scanLine(10)[10] = 29;
    QImage missingZone = grey;
    // Repaints every zone 25 pixel as zone 24, which leaves zone 25 with no pixels.
    for (int y = 0; y < missingZone.height(); ++y)
        for (int x = 0; x < missingZone.width(); ++x)
            if (missingZone.constScanLine(y)[x] == 25)
                missingZone.scanLine(y)[x] = 24;
    // The third case crops the picture to 196 rows, the height of the communities map rather than
    // the Madrid one.
    const Case cases[] = {
        {"region out of range", outOfRange},
        {"a zone without pixels", missingZone},
        {"wrong size", grey.copy(0, 0, 281, 196)},
    };
    for (const Case& c : cases) {
        // The same copy is reused, so each case overwrites the index picture saved by the case
        // before.
        ASSERT_TRUE(c.picture.save(index, "PNG"));
        // Removed before each compilation, so a puntos3 left by an earlier run cannot make the
        // no-output check pass or fail.
        geography.output.remove(QStringLiteral("puntos3"));
        EXPECT_EQ(geography.compileErrors(), 1) << c.what;
        EXPECT_FALSE(QFileInfo::exists(geography.output.filePath("puntos3"))) << c.what;
    }
}

} // namespace

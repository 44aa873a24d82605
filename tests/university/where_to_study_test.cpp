/*
 * Checks the byte lines behind the "where to study" lists: how marks are written, the places
 * teaching a degree grouped by community, the degrees taught at a place with branch headings and
 * double degrees, and the printout of those lines. Each test fills the DegreeFixture's tables with
 * addPlace and addDegree; tests that compose lists call commit, and double-degree pairs are added
 * with addDoubles. Title and heading lines start with "-", degree and place entries start with "<"
 * and end with a four-byte mark, and double-degree rows have neither. The last tests check that a
 * name too long for its column is cut at a word, both in the grid and on paper.
 */
#include "university/place_printout.h"
#include "university/where_to_study.h"

#include "degree_fixture.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class WhereToStudy : public DegreeFixture {
protected:
    // Keeps only the text of each line, so lists compare without their degree numbers.
    static QList<QByteArray> texts(const QList<PlaceDegreeLine>& lines)
    {
        QList<QByteArray> result;
        for (const auto& line : lines)
            result.append(line.text);
        return result;
    }
};

// Opens every where-to-study list, followed by the "Not." line.
const QByteArray kTitleLine = "-                 Se imparte en";

TEST(MarkText, WritesTenthsWithACommaAndNoMarkAsAHyphen)
{
    // Marks are given in tenths and written into four bytes: 55 gives " 5,5" and 125 gives "12,5".
    // The value 10 means no mark and gives "  - ", while 5 still gives " 0,5".
    const std::vector<std::pair<int, QByteArray>> cases = {
        {55, " 5,5"}, {100, "10,0"}, {125, "12,5"}, {10, "  - "}, {50, " 5,0"}, {5, " 0,5"}};
    for (const auto& [tenths, expected] : cases)
        EXPECT_EQ(markText(tenths), expected) << tenths;
}

TEST_F(WhereToStudy, DegreeTaughtNowhereListsOnlyTheTitleLines)
{
    addPlace(1, "Universidad A");
    // A degree with no places still gets the two title lines, and no community flag is set.
    const int degree = addDegree("Grado sin lugares", 1, {});
    commit();

    const WhereToStudyList list = composeWhereToStudy(store(), degree);

    EXPECT_EQ(list.lines, (QList<QByteArray>{kTitleLine, "Not."}));
    // Communities are numbered 1 to 19, and the flag array is indexed directly by that number.
    for (int community = 1; community <= 19; ++community)
        EXPECT_FALSE(list.marks.flags[static_cast<size_t>(community)]) << community;
}

TEST_F(WhereToStudy, GroupsPlacesUnderCommunitiesInCommunityOrderKeepingTheDegreesPlaceOrder)
{
    // Places are added out of community order (3, 1, 3, 18), and the place of community 2 teaches
    // nothing.
    const int zeta = addPlace(3, "Zeta");
    const int sur = addPlace(1, "Sur");
    const int alfa = addPlace(3, "Alfa");
    const int ceuta = addPlace(18, "Ceuta");
    addPlace(2, "Ninguna");
    // Each pair is a place and its mark in tenths; within a community the degree's own order Zeta,
    // Ceuta, Sur, Alfa must be kept.
    const int degree = addDegree("Grado", 1, {{zeta, 55}, {ceuta, 10}, {sur, 125}, {alfa, 100}});
    commit();

    const WhereToStudyList list = composeWhereToStudy(store(), degree);

    const auto header = [](int community) {
        // A community header is "- " followed by "Comunidad n" padded to 53.
        return "- " + padded("Comunidad " + std::to_string(community), 53);
    };
    // Community 1 comes first with Sur. Under community 3, Zeta comes before Alfa, following the
    // degree's order and not the names. Ceuta's mark of 10 prints as a hyphen.
    EXPECT_EQ(list.lines, (QList<QByteArray>{kTitleLine, "Not.", header(1), "<" + padded("Sur", 35) + "12,5",
                                             header(3), "<" + padded("Zeta", 35) + " 5,5",
                                             "<" + padded("Alfa", 35) + "10,0", header(18),
                                             "<" + padded("Ceuta", 35) + "  - "}));
    // firstRow is the line index of each community's header: community 1 at 2 (after the two title
    // lines), community 3 at 4 (after its header and Sur), community 18 at 7 (after Zeta and
    // Alfa).
    const std::map<int, int> firstRows = {{1, 2}, {3, 4}, {18, 7}};
    for (int community = 1; community <= 19; ++community) {
        const auto expected = firstRows.find(community);
        EXPECT_EQ(list.marks.flags[static_cast<size_t>(community)], expected != firstRows.end()) << community;
        if (expected != firstRows.end()) {
            EXPECT_EQ(list.marks.firstRow[static_cast<size_t>(community)], expected->second) << community;
        }
    }
}

TEST_F(WhereToStudy, CeutaAndMelillaListThePlacesOfAndalusia)
{
    const int sevilla = addPlace(1, "Sevilla");
    addPlace(2, "Zaragoza");
    const int granada = addPlace(1, "Granada");
    addPlace(18, "Ceuta");

    // Communities 18 and 19 get community 1's places, even though a place was added under 18;
    // community 2 lists its own place, and community 5 lists none.
    const std::vector<std::pair<int, QList<int>>> cases = {
        {1, {sevilla, granada}}, {18, {sevilla, granada}}, {19, {sevilla, granada}}, {2, {2}}, {5, {}}};
    for (const auto& [community, places] : cases)
        EXPECT_EQ(placesOfCommunity(store(), community), places) << community;
}

TEST_F(WhereToStudy, PlaceDegreesAreGroupedByBranchOnlyPastFifteenLines)
{
    const int place = addPlace(1, "Universidad");
    const int other = addPlace(1, "Otra");
    // Sixteen degrees are taught at place: odd i in branch 3, even i in branch 1, each with mark
    // 50 + i, so i = 2 shows " 5,2".
    for (int i = 1; i <= 16; ++i)
        addDegree("Grado " + std::to_string(i), i % 2 ? 3 : 1, {{other, 50}, {place, 50 + i}});
    addDegree("Grado en otro sitio", 2, {{other, 60}});
    commit();

    // Sixteen lines exceed fifteen, so branch headings appear: the Rama 1 heading with eight even
    // degrees, then the Rama 3 heading with eight odd degrees, 18 lines in all, and headings carry
    // degree 0.
    const QList<PlaceDegreeLine> grouped = composePlaceDegrees(store(), place);
    ASSERT_EQ(grouped.size(), 18);
    EXPECT_EQ(grouped[0].text, "-   Rama 1     ");
    EXPECT_EQ(grouped[0].degree, 0);
    EXPECT_EQ(grouped[1].text, "<" + padded("Grado 2", 55) + " 5,2");
    EXPECT_EQ(grouped[1].degree, 2);
    EXPECT_EQ(grouped[9].text, "-   Rama 3     ");
    EXPECT_EQ(grouped[10].degree, 1);
    EXPECT_EQ(grouped[17].degree, 15);

    // Fifteen lines stay in degree order without headers.
    taught.erase(16);
    commit();
    const QList<PlaceDegreeLine> plain = composePlaceDegrees(store(), place);
    ASSERT_EQ(plain.size(), 15);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(plain[i].degree, i + 1);
}

TEST_F(WhereToStudy, PlaceDegreesUseTheAlternativeNameGivenAtThatPlace)
{
    const int place = addPlace(1, "Universidad");
    const int other = addPlace(1, "Otra");
    // The third value, 2, gives the degree the fixture's alternative name at place only; other
    // still shows the official name and the same degree number.
    const int degree = addDegree("Grado oficial", 1, {{other, 50}, {place, 70, 2}});
    commit();

    EXPECT_EQ(texts(composePlaceDegrees(store(), place)),
              (QList<QByteArray>{"<" + padded("Nombre alternativo", 55) + " 7,0"}));
    EXPECT_EQ(texts(composePlaceDegrees(store(), other)),
              (QList<QByteArray>{"<" + padded("Grado oficial", 55) + " 5,0"}));
    EXPECT_EQ(composePlaceDegrees(store(), other)[0].degree, degree);
}

TEST_F(WhereToStudy, APlaceListsEachDegreeAndEachNameOnce)
{
    const int place = addPlace(1, "Universidad");
    // Three entries of one degree at the place become one line with the first mark, 60. The two
    // degrees that share the alternative name show once, with the first one's mark, 90.
    const int repeated = addDegree("Historia", 1, {{place, 60}, {place, 70}, {place, 80}});
    addDegree("Estudios Arabes", 1, {{place, 90, 2}});
    addDegree("Estudios Hebreos", 1, {{place, 95, 2}});
    commit();
    const QList<PlaceDegreeLine> lines = composePlaceDegrees(store(), place);
    EXPECT_EQ(texts(lines), (QList<QByteArray>{"<" + padded("Historia", 55) + " 6,0",
                                               "<" + padded("Nombre alternativo", 55) + " 9,0"}));
    EXPECT_EQ(lines[0].degree, repeated);
    // The degree's own list names the place once, giving four lines: the title line, "Not.", the
    // community header and the place.
    EXPECT_EQ(composeWhereToStudy(store(), repeated).lines.count("<" + padded("Universidad", 35) + " 6,0"), 1)
        << "and the degree's list names the place once";
    EXPECT_EQ(composeWhereToStudy(store(), repeated).lines.size(), 4);
}

TEST_F(WhereToStudy, DoubleDegreesOfThePlaceFollowOnlyWhenItsBlockHasPairs)
{
    const int place = addPlace(1, "Universidad");
    const int other = addPlace(1, "Otra");
    // Both degrees are in branch 3; law uses the alternative name at place.
    const int law = addDegree("Derecho", 3, {{place, 80, 2}, {other, 60}});
    const int business = addDegree("ADE", 3, {{place, 90}, {other, 70}});
    commit();
    // One pair at place, law with business and mark text "11,2"; other gets an empty block.
    addDoubles(place, {{law, business, "11,2", false}});
    addDoubles(other, {});

    const QList<PlaceDegreeLine> lines = composePlaceDegrees(store(), place);
    // Pairs follow a blank line and a heading. The first member is padded to 55 and followed by
    // the mark; the partner is " + " plus its name padded to 51 and four blanks; a rule line
    // closes the pair.
    EXPECT_EQ(texts(lines), (QList<QByteArray>{
                                "<" + padded("Nombre alternativo", 55) + " 8,0",
                                "<" + padded("ADE", 55) + " 9,0",
                                "",
                                "-                Dobles grados     ",
                                padded("Nombre alternativo", 55) + "11,2",
                                " + " + padded("ADE", 51) + "    ",
                                "                 -----     ",
                            }));
    // Every line from the blank onwards carries degree 0.
    for (qsizetype i = 2; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].degree, 0) << i;

    // An empty block adds nothing, so other keeps only its two degree lines.
    EXPECT_EQ(composePlaceDegrees(store(), other).size(), 2);

    // Pairs naming a degree code that no degree has are left out, their heading too.
    addDoubles(other, {{law, 0, "10,0", false}, {store().carreran.count + 5, business, "9,0", false}});
    EXPECT_EQ(composePlaceDegrees(store(), other).size(), 2);
    // The mark text "9,0" is three bytes, so it is written as given followed by a blank; at other,
    // law shows its official name.
    addDoubles(other, {{law, 0, "10,0", false}, {law, business, "9,0", false}});
    EXPECT_EQ(texts(composePlaceDegrees(store(), other)).mid(2),
              (QList<QByteArray>{"", "-                Dobles grados     ", padded("Derecho", 55) + "9,0 ",
                                 " + " + padded("ADE", 51) + "    ", "                 -----     "}));

    // Printed as the grid shows it: a bullet for the degree marker, the layout kept.
    const PlacePrintout printout = composePlacePrintout(store(), place, lines);
    // The printout has one line before the grid's lines, so grid line i is printout line i + 1.
    ASSERT_EQ(printout.lines.size(), size_t(lines.size() + 1));
    // On paper the name is filled to 49 bytes after the marker byte, and the mark takes five
    // bytes, "  8,0".
    EXPECT_EQ(printout.lines[1], "\x95" + std::string(text::fill("Nombre alternativo", 49)) + "  8,0");
    // 18 name bytes plus 33 blanks make 51, followed by the four-byte mark.
    EXPECT_EQ(printout.lines[5], "Nombre alternativo" + std::string(33, ' ') + "11,2") << "a double degree has no marker";
}

TEST_F(WhereToStudy, ANameLongerThanItsColumnEndsAtAWordOnScreenAndOnPaper)
{
    const int place = addPlace(1, "Universidad");
    // A 55-character name and a 54-character name, both in branch 4, at the same place.
    const std::string robotics = "Grado en Ingenieria Electronica, Robotica y Mecatronica"; // 55 characters
    const std::string telecom = "Grado en Ingenieria de Tecnologias de Telecomunicacion";  // 54
    const int first = addDegree(robotics, 4, {{place, 80}});
    const int second = addDegree(telecom, 4, {{place, 90}});
    commit();
    addDoubles(place, {{first, second, " 9,5", false}});
    const QList<PlaceDegreeLine> lines = composePlaceDegrees(store(), place);
    // Two degree lines, a blank, the heading, the two pair lines and the rule make 7.
    ASSERT_EQ(lines.size(), 7);

    struct Case {
        qsizetype line;
        QByteArray cell0;
        QByteArray hint;
    };
    // The degree's cell holds the marker and 54 characters: the 55 of the
    // first name end at "y"; the second fits.
    for (const Case& c : {Case{0, "<Grado en Ingenieria Electronica, Robotica y\x85", QByteArray::fromStdString(robotics)},
                          Case{1, "<" + QByteArray::fromStdString(telecom), {}},
                          // A double degree's partner has 51 characters.
                          Case{4, QByteArray::fromStdString(robotics), {}},
                          Case{5, " + Grado en Ingenieria de Tecnologias de\x85", QByteArray::fromStdString(telecom)}}) {
        const GridRow row = placeGridRow(lines[c.line]);
        EXPECT_EQ(row.cell0.trimmed(), c.cell0.trimmed()) << c.line;
        EXPECT_EQ(row.cell0.size(), 55) << c.line;
        EXPECT_EQ(row.hint, c.hint) << c.line;
    }
    // Cutting the name does not move the mark: the last four bytes stay " 8,0".
    EXPECT_EQ(lines[0].text.right(4), " 8,0") << "the mark keeps its place";

    // On paper the first cell has 50 characters: a name ends at a word there too.
    const PlacePrintout printout = composePlacePrintout(store(), place, lines);
    EXPECT_EQ(printout.lines[1], "\x95Grado en Ingenieria Electronica, Robotica y\x85" + std::string(5, ' ') + "  8,0");
    EXPECT_EQ(printout.lines[2], "\x95Grado en Ingenieria de Tecnologias de\x85" + std::string(11, ' ') + "  9,0");
}

} // namespace

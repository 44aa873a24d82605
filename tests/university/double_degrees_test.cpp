/*
 * Tests the double_degrees listing functions against a small fixture of two places and five
 * degrees. Each test adds pairs of degrees to a place with addDoubles and then checks one of four
 * views of the same data. degreesInDoubles gives the branch listing, doublesOfDegree lists one
 * degree's pairs university by university, doublesPrintout builds the printed form of that
 * listing, and doublesGrid gives the grid rows with their community flags. Degrees added after
 * SetUp need their own commit() before pairs that use them are added.
 */
#include "university/double_degrees.h"

#include "degree_fixture.h"

#include <gtest/gtest.h>

namespace {

using double_degrees::ListingLine;

class DoubleDegreesList : public DegreeFixture {
protected:
    void SetUp() override
    {
        DegreeFixture::SetUp();
        // Text 393 is the line the grid shows for a degree without pairs, as the last test checks.
        loadTexts({{393, "No tiene doble grado."}});
        // The first argument is the community that doublesGrid flags: north's pairs set flag 2,
        // and south's pairs would set flag 1. North is listed as UNIVERSIDAD 1 and south as
        // UNIVERSIDAD 2.
        north = addPlace(2, "Norte");
        south = addPlace(1, "Sur");
        // The second argument is the branch, counted from 1 in the list passed to
        // degreesInDoubles: 1 is "Arte ", 2 is "Ciencias" and 3 is "Sociales". Law's name is
        // longer than 20 characters, so its own side of a pair gets shortened.
        law = addDegree("Derecho y Ciencias Juridicas", 3, {});
        business = addDegree("ADE", 3, {});
        maths = addDegree("Matematicas", 2, {});
        physics = addDegree("Fisica", 2, {});
        alone = addDegree("Historia", 1, {});
        commit();
    }

    // Marks headers with "|H" so that one comparison checks both the text and the header flag of
    // every line.
    static QList<QByteArray> texts(const QList<ListingLine>& lines)
    {
        QList<QByteArray> result;
        for (const ListingLine& line : lines)
            result.append(line.text + (line.header ? "|H" : ""));
        return result;
    }

    // Partner names in pair lines are the stored names padded to 60 characters.
    QByteArray name(int degree) const { return padded(store().carreran[degree], 60); }

    int north = 0, south = 0, law = 0, business = 0, maths = 0, physics = 0, alone = 0;
};

TEST_F(DoubleDegreesList, DegreesTakingPartAreListedUnderTheirBranches)
{
    addDoubles(north, {{maths, physics, " 9,0", false}});
    addDoubles(south, {{business, 0, " 7,0", false}}); // an unknown code pairs nothing
    // The trailing space of "Arte " is trimmed in its header. Every branch gets a header even when
    // it is empty, and rows with degree 0 are headers.
    const auto rows = double_degrees::degreesInDoubles(store(), {"Arte ", "Ciencias", "Sociales", "Ing", "Salud"});
    QList<QByteArray> shown;
    for (const auto& row : rows)
        shown.append(row.degree == 0 ? row.text : QByteArray::number(row.degree));
    EXPECT_EQ(shown, (QList<QByteArray>{"- Arte", "- Ciencias", QByteArray::number(maths), QByteArray::number(physics),
                                        "- Sociales", QByteArray::number(business), "- Ing", "- Salud"}));
}

TEST_F(DoubleDegreesList, PairsAreListedUniversityByUniversity)
{
    // The second and third north pairs name law from either side, so law gets one line with
    // business for each of them.
    addDoubles(north, {{law, business, "10,9", false}, {maths, physics, " 9,0", false}, {business, law, " 8,0", false}});
    addDoubles(south, {{law, law, " 7,0", false}, {law, 0, " 5,0", false}});
    // Longer than 20 characters: shortened at a word, the ellipsis instead of the dot.
    const QByteArray own = " Derecho y Ciencias\x85 + ";
    const QList<ListingLine> lawPairs = double_degrees::doublesOfDegree(store(), law);
    // University headers are indented by eight spaces, and an empty line separates one university
    // from the next.
    EXPECT_EQ(texts(lawPairs), (QList<QByteArray>{"        UNIVERSIDAD 1|H", own + name(business), own + name(business), "",
                                                  "        UNIVERSIDAD 2|H", own + name(law), own + name(law)}));
    EXPECT_EQ(lawPairs[1].hint, " Derecho y Ciencias Juridicas + ADE") << "the whole name on hover";
    EXPECT_TRUE(lawPairs[0].hint.isEmpty());
    // The university without a pair for the degree adds nothing.
    EXPECT_EQ(texts(double_degrees::doublesOfDegree(store(), physics)),
              (QList<QByteArray>{"        UNIVERSIDAD 1|H", " Fisica. + " + name(maths)}));
    EXPECT_TRUE(double_degrees::doublesOfDegree(store(), physics)[1].hint.isEmpty()) << "a whole name needs no hint";
    EXPECT_TRUE(double_degrees::doublesOfDegree(store(), alone).isEmpty());
    EXPECT_TRUE(double_degrees::doublesOfDegree(store(), 0).isEmpty());

    const auto printout = double_degrees::doublesPrintout(store(), physics, double_degrees::doublesOfDegree(store(), physics));
    EXPECT_EQ(printout.title, "Dobles grados: " + name(physics));
    // Printed lines lose the header marker and are cut to 65 characters.
    EXPECT_EQ(printout.lines, (QList<QByteArray>{"        UNIVERSIDAD 1", (" Fisica. + " + name(maths)).left(65)}));
    EXPECT_EQ(printout.boldLines, QList<int>{1});
}

TEST_F(DoubleDegreesList, APrintedLineLongerThanTheReportLineEndsAtAWord)
{
    // The partner name is 54 characters: a prefix of 24 leaves 41, and the last whole word within
    // them ends at character 37. The printed line is therefore 24 + 37 + 1 = 62 characters.
    const int telecom = addDegree("Grado en Ingenieria de Tecnologias de Telecomunicacion", 4, {});
    const int informatics = addDegree("Grado en Ingenieria Informatica", 4, {});
    commit();
    addDoubles(north, {{informatics, telecom, " 9,0", false}});
    const auto printout =
        double_degrees::doublesPrintout(store(), informatics, double_degrees::doublesOfDegree(store(), informatics));
    // " Grado en Ingenieria… + " and the partner's 54 characters make 78: the
    // partner's name ends at its last whole word within 65.
    EXPECT_EQ(printout.lines, (QList<QByteArray>{"        UNIVERSIDAD 1",
                                                 " Grado en Ingenieria\x85 + Grado en Ingenieria de Tecnologias de\x85"}));
}

TEST_F(DoubleDegreesList, GridOfTheSelectedDegreeAndItsCommunities)
{
    // The mark " -  " is shown in the grid as "  -  ", with one space added before the stored
    // text.
    addDoubles(north, {{law, business, "10,9", false}, {business, law, " -  ", false}});
    addDoubles(south, {{maths, physics, " 9,0", false}, {law, 0, " 5,0", false}});
    const auto grid = double_degrees::doublesGrid(store(), law);
    QList<QByteArray> cells;
    for (const GridRow& row : grid.rows)
        cells.append(row.cell0 + "|" + row.cell1);
    const QByteArray partner = "+ " + padded("ADE", 45);
    // Only north has pairs with law, so only one university block appears. South's pair with an
    // unknown partner adds no row.
    EXPECT_EQ(cells, (QList<QByteArray>{"- " + name(law) + "|", "     Se imparte en...|", "|", "- UNIVERSIDAD 1| ",
                                        partner + "| 10,9", partner + "|  -  "}));
    for (const GridRow& row : grid.rows)
        EXPECT_TRUE(row.hint.isEmpty()) << row.cell0.toStdString() << ": nothing shortened";

    // A partner longer than its 45 characters ends at a word, whole on hover.
    const int telecom = addDegree("Grado en Ingenieria de Tecnologias de Telecomunicacion", 4, {});
    commit();
    // Law is the second degree here, so telecom shows as its partner.
    addDoubles(south, {{telecom, law, " 6,5", false}});
    const GridRow longPartner = double_degrees::doublesGrid(store(), law).rows.last();
    EXPECT_EQ(longPartner.cell0, "+ " + padded("Grado en Ingenieria de Tecnologias de\x85", 45));
    EXPECT_EQ(longPartner.cell1, "  6,5");
    EXPECT_EQ(longPartner.hint, "Grado en Ingenieria de Tecnologias de Telecomunicacion");
    EXPECT_TRUE(grid.communities[2]);
    EXPECT_FALSE(grid.communities[1]) << "a pair with an unknown partner counts nowhere";

    const auto none = double_degrees::doublesGrid(store(), alone);
    // A degree without pairs always gives these four rows, and other tests use that count to tell
    // it apart.
    ASSERT_EQ(none.rows.size(), 4);
    EXPECT_EQ(none.rows[0].cell0, "     Dobles grados de...");
    EXPECT_EQ(none.rows[1].cell0, "- " + name(alone));
    EXPECT_EQ(none.rows[3].cell0, "     No tiene doble grado.");
    for (bool flag : none.communities)
        EXPECT_FALSE(flag);
}

} // namespace

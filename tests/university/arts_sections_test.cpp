/*
 * Checks how arts_sections turns an art's study file into display and print lines for music, drama
 * and plastic arts, and how it reads the other-studies rows and pages. Each file is first cut by
 * split at its f1 and f2 lines. The resulting sections go to wherePlaces, the plastic-arts helpers
 * or printout, and whole line lists are compared. The other-studies pages are read from the
 * store's asignaot table, which one case fills directly.
 */
#include "university/arts_sections.h"

#include "degree_fixture.h"

#include <gtest/gtest.h>

namespace {

using arts_sections::Art;

class ArtsSections : public DegreeFixture {};

TEST_F(ArtsSections, MusicPlacesHeadOnlyLinesWithTheirOwnCommunity)
{
    // Lines before f1 become first and lines between f1 and f2 become second. The place lines
    // after f2 may start with a community number, and a line without one joins the last numbered
    // community.
    const arts_sections::Sections music = arts_sections::split(
        {"Titulo", "f1", "- Especialidades", "f2", " 1Sevilla (CSM) http://www.consev.es", "  Malaga http://www.m.es",
         "13Madrid http://www.rcsmm.eu", "  sin direccion", "  x http"});
    EXPECT_EQ(music.first, QList<QByteArray>{"Titulo"});
    EXPECT_EQ(music.second, QList<QByteArray>{"- Especialidades"});
    // Each place splits at its http into a name line and an address line. "  sin direccion" has no
    // http and is dropped, while "  x http" still yields "  x" and "http".
    EXPECT_EQ(arts_sections::wherePlaces(store(), Art::Music, music),
              (QList<QByteArray>{"- Comunidad 1", "  Sevilla (CSM)", "http://www.consev.es", "  Malaga",
                                 "http://www.m.es", "- Comunidad 13", "  Madrid", "http://www.rcsmm.eu", "  x", "http"}));
    // The printout: every line but f1 and f2, the places without their community number.
    EXPECT_EQ(arts_sections::printout(store(), Art::Music, music, "Musica").mid(0, 6),
              (QList<QByteArray>{"Musica", "", "Titulo", "- Especialidades", "Sevilla (CSM) http://www.consev.es",
                                 "Malaga http://www.m.es"}));
}

TEST_F(ArtsSections, DramaSchoolsListSpecialtiesTelephoneAndOnlyRealAddresses)
{
    // A drama school row holds the name padded to 25 columns, a 9-digit telephone, six blanks,
    // then one digit per specialty from column 40. Here "1245" picks Direccion, Escenografia,
    // Textual and Gestual from the numbered list.
    const QByteArray school1 = QByteArray("-RESAD (Madrid)").leftJustified(25, ' ') + "913000001" + "      1245";
    // Codes are read up to the x, so "3x1" gives Interpretacion alone. An address without http is
    // not listed.
    const QByteArray school2 = QByteArray("-ESAD Norte").leftJustified(25, ' ') + "985000000" + "      3x1";
    const arts_sections::Sections drama = arts_sections::split(
        {"Acceso", "f1", "Se estudia", "f2", "", "0Especialidades", "1Direccion", "2Escenografia", "3Interpretacion",
         "4Textual", "5Gestual", "6Musical", "7Objetos", school1, "http://www.resad.es", school2, "www.sin-http.es"});
    // A blank line follows a school only after its address, so the second school ends at its
    // telephone line.
    EXPECT_EQ(arts_sections::wherePlaces(store(), Art::Drama, drama),
              (QList<QByteArray>{school1.left(25) + "Especialidades", "   Direccion", "   Escenografia", "   Textual",
                                 "   Gestual", "Tel. 913000001", "http://www.resad.es", "",
                                 school2.left(25) + "Especialidades", "   Interpretacion", "Tel. 985000000"}));
    const QList<QByteArray> printed = arts_sections::printout(store(), Art::Drama, drama, "Drama");
    // The printout starts with the heading, a blank line and the first two sections, then the same
    // school blocks.
    EXPECT_EQ(printed.mid(0, 5), (QList<QByteArray>{"Drama", "", "Acceso", "Se estudia", school1.left(25) + "Especialidades"}));
}

// Plastic-arts files list one row per specialty code before the school rows built by school().
class PlasticArts : public ArtsSections {
protected:
    // Builds a school row: the community right-justified in 2 columns, the name in 22, the
    // telephone in 9, a blank, then two-digit specialty codes. For example, "0203" means codes 2
    // and 3.
    static QByteArray school(int community, const char* name, const char* phone, const char* codes)
    {
        return QByteArray::number(community).rightJustified(2, ' ') + QByteArray(name).leftJustified(22, ' ') +
               QByteArray(phone).leftJustified(9, ' ') + " " + codes;
    }

    arts_sections::Sections sections()
    {
        // Specialty rows run from 00 to kSpecialties - 1, with code 06 left nameless. The schools
        // follow, before the closing f2.
        QList<QByteArray> file = {"Titulo", "f1"};
        for (int code = 0; code < arts_sections::kSpecialties; ++code)
            file.append(QByteArray::number(code).rightJustified(2, '0') +
                        (code == 6 ? QByteArray() : "Esp " + QByteArray::number(code)));
        file.append({school(1, "EA Sevilla", "954", "0203"), "  http://sevilla", school(1, "EA Jerez", "956", "03"),
                     "  http://jerez", school(9, "Massana", "934", "0210"), "  http://massana", "f2"});
        return arts_sections::split(file);
    }
};

TEST_F(PlasticArts, SchoolsByCommunityAndBySpecialty)
{
    const auto all = sections();
    const auto schools = arts_sections::plasticSchools(all);
    const auto names = arts_sections::specialtyNames(all);
    ASSERT_EQ(schools.size(), 3);
    EXPECT_EQ(schools[0].codes, (QList<int>{2, 3}));
    EXPECT_EQ(names[0], "Esp 0");
    // Per community, each school gets a heading with "-  " and its telephone, one line per
    // specialty name, the address indented seven blanks and a closing blank. Community 4 has no
    // school, so its list is empty.
    EXPECT_EQ(arts_sections::communitySchools(schools, names, 1),
              (QList<QByteArray>{"-  EA Sevilla  -  Tel. 954", "   Esp 2", "   Esp 3", "       http://sevilla", "",
                                 "-  EA Jerez  -  Tel. 956", "   Esp 3", "       http://jerez", ""}));
    EXPECT_TRUE(arts_sections::communitySchools(schools, names, 4).isEmpty());

    struct Case {
        int code;
        QList<QByteArray> lines;
    };
    // By specialty, schools are grouped under "- Comunidad n" headings. Only Massana carries code
    // 10, and codes 0 and 6 give nothing.
    const std::vector<Case> cases = {
        {3, {"- Comunidad 1", "   EA Sevilla  -  Tel. 954", "       http://sevilla", "", "   EA Jerez  -  Tel. 956",
             "       http://jerez", ""}},
        {10, {"- Comunidad 9", "   Massana  -  Tel. 934", "       http://massana", ""}},
        {0, {}}, // the heading row
        {6, {}}, // an empty separator
    };
    for (const Case& c : cases)
        EXPECT_EQ(arts_sections::specialtySchools(store(), schools, c.code), c.lines) << c.code;
}

TEST_F(PlasticArts, PrintoutListsEverySchoolOfEveryCommunity)
{
    // The printout walks the communities in order. Each school is indented two blanks and followed
    // by its specialties and address, with no blank separators.
    EXPECT_EQ(arts_sections::printout(store(), Art::Plastic, sections(), "Artes"),
              (QList<QByteArray>{"Artes", "", "Titulo", "- Comunidad 1", "  EA Sevilla  -  Tel. 954", "   Esp 2",
                                 "   Esp 3", "       http://sevilla", "  EA Jerez  -  Tel. 956", "   Esp 3",
                                 "       http://jerez", "- Comunidad 9", "  Massana  -  Tel. 934", "   Esp 2",
                                 "   Esp 10", "       http://massana"}));
}

TEST_F(ArtsSections, OtherStudiesRowsAndTexts)
{
    // Both the row number and the text decide the action; one sample of each kind is listed.
    const std::vector<std::tuple<int, QByteArray, arts_sections::OtherRow>> rows = {
        {0, "Idiomas", arts_sections::OtherRow::Item},
        {2, "Centros deportivos", arts_sections::OtherRow::SportsCentres},
        {5, "   nota", arts_sections::OtherRow::Nothing},
        {7, "  2 Cursos de formacion", arts_sections::OtherRow::Link},
        {8, "-Buscar cursos", arts_sections::OtherRow::Item},
    };
    for (const auto& [row, text, action] : rows)
        EXPECT_EQ(arts_sections::otherStudiesRow(row, text), action) << text.toStdString();
    // The leading number of a row picks the page link; a row without a number gets none.
    EXPECT_TRUE(arts_sections::otherStudiesLink("  3 Centros").endsWith(QStringLiteral("/centros/centros-estudios-no-reglados/")));
    EXPECT_TRUE(arts_sections::otherStudiesLink("  1 Cursos").endsWith(QStringLiteral("/cursos-superiores/")));
    EXPECT_TRUE(arts_sections::otherStudiesLink("Idiomas").isEmpty());

    // A page ends before two lines whose first 16 characters are blank.
    BlockTable& pages = store().asignaot;
    // The third line has a blank first 16 characters but is followed by text, so it stays. The two
    // empty lines end the page, which leaves Fuera out.
    const std::vector<std::string> page1 = {"- Idiomas", "Texto", std::string(16, ' ') + "x", "Sigue", "", "", "Fuera"};
    for (size_t i = 0; i < page1.size(); ++i)
        pages.set(1, int(i) + 1, page1[i]);
    pages.set(2, 1, "Una linea");
    // groupCount bounds the pages, so asking for group 3 yields an empty list.
    pages.groupCount = 2;
    EXPECT_EQ(arts_sections::otherStudiesText(store(), 1),
              (QList<QByteArray>{"- Idiomas", "Texto", QByteArray(16, ' ') + "x", "Sigue"}));
    EXPECT_EQ(arts_sections::otherStudiesText(store(), 3), QList<QByteArray>{});
}


TEST_F(PlasticArts, ASchoolWithoutATelephoneShowsNoLabelForIt)
{
    QList<QByteArray> file = {"Titulo", "f1"};
    for (int code = 0; code < arts_sections::kSpecialties; ++code)
        file.append(QByteArray::number(code).rightJustified(2, '0') + "Esp " + QByteArray::number(code));
    // This school row has an empty telephone field.
    file.append({school(1, "EA Sevilla", "", "01"), "  http://sevilla", "f2"});
    const auto all = arts_sections::split(file);
    const auto schools = arts_sections::plasticSchools(all);
    // Without a telephone, the "  -  Tel." part is left out of every view.
    EXPECT_EQ(arts_sections::communitySchools(schools, arts_sections::specialtyNames(all), 1).value(0), "-  EA Sevilla");
    EXPECT_EQ(arts_sections::specialtySchools(store(), schools, 1).value(1), "   EA Sevilla");
    EXPECT_TRUE(arts_sections::printout(store(), Art::Plastic, all, "Artes").contains("  EA Sevilla"));

    // A drama row with blanks where the telephone goes; its single code sits at column 40.
    const QByteArray drama = QByteArray("-ESAD Norte").leftJustified(40, ' ') + "1";
    const arts_sections::Sections section =
        arts_sections::split({"Acceso", "f1", "f2", "", "0Especialidades", "1Direccion", drama, "http://www.esad.es"});
    EXPECT_EQ(arts_sections::wherePlaces(store(), Art::Drama, section),
              (QList<QByteArray>{drama.left(25) + "Especialidades", "   Direccion", "http://www.esad.es", ""}));
}

} // namespace

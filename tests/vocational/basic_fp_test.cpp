/*
 * Tests basic_fp's functions over a DataStore filled by hand: the fields and the families they
 * list, a title's job preview, the printed page of a title, and which page rows are drawn blue.
 * setLines writes UTF-8 text into tables as cp1252, filled to each table's slot size. The UI texts
 * are written to a fixture folder and loaded from it. Results come back as cp1252 bytes and are
 * decoded before comparison, except where raw bytes are compared.
 */
#include "vocational/basic_fp.h"

#include "data/data_store.h"
#include "platform/cp1252.h"
#include "support/fixture_folder.h"
#include "support/ui_text_fixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Writes each line into its slot from first onwards, then sets count to the last slot used: three
// lines from slot 1 give count 3. From slot 0, count is the number of lines, so four lines in
// slots 0 to 3 give count 4.
void setLines(TextTable& table, const std::vector<std::string>& utf8, int first = 1)
{
    for (size_t i = 0; i < utf8.size(); ++i)
        table.set(first + static_cast<int>(i), text::fill(cp1252::encode(QString::fromStdString(utf8[i])), table.slotSize()));
    table.count = static_cast<int>(utf8.size()) + (first == 0 ? 0 : first - 1);
}

// Three fields, basic titles of four families out of code order, the pages'
// texts, a title's jobs and contents, and a community.
class BasicFp : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The numbered UI texts that the functions read, such as 271 for the jobs heading and 263
        // for the grade's name.
        writeUiTexts(folder, QStringLiteral("textos"),
                     {{271, "Puestos de trabajo"}, {29, "Requisitos"}, {312, "Estudios"}, {199, "Salidas"},
                      {323, "Este Título se da en:"}, {263, "FP Básica"}});
        ASSERT_TRUE(store->uiText.load(folder.context(), "textos"));
        // A field line begins with its family codes in a four-character column: "2G", "BCN", and
        // "0" for the near-home field.
        setLines(store->fpbaFields, {"2G  Oficina e informática", "BCN Hostelería e imagen", "0   Cerca de casa"});
        // Family headings are a code followed by "-" and the name; titles are a code followed
        // directly by the name. The table order N, B, C differs from field BCN's code order.
        setLines(store->fpba, {"2-   Administración", "2Servicios Administrativos", "N-   Peluquería", "NPeluquería y Estética",
                               "B-   Hostelería", "BCocina", "C-   Imagen", "CEstética", "BAlojamiento"});
        for (int line = 1; line <= 25; ++line)
            store->asignaba.set(6, line, "detalle " + std::to_string(line));
        store->asignaba.groupCount = 9;
        // Written from slot 0: a two-digit number, then the text.
        setLines(store->informa_l, {" 8Tener 15 años", " 9Dos cursos", "10Grado medio", "13otro"}, 0);
        setLines(store->comunida, {" 1Andalucía"});
    }

    static std::vector<std::string> texts(const std::vector<basic_fp::Row>& rows)
    {
        std::vector<std::string> list;
        for (const basic_fp::Row& row : rows)
            list.push_back(cp1252::decode(row.text).toStdString());
        return list;
    }

    FixtureFolder folder;
    std::unique_ptr<DataStore> store = std::make_unique<DataStore>();
};

} // namespace

TEST_F(BasicFp, AFieldListsItsCodesFamiliesInCodeOrderAndTableOrderWithin)
{
    const std::vector<basic_fp::Field> fields = basic_fp::fields(*store);
    ASSERT_EQ(fields.size(), 3u);
    // Field 1 lists code B, then C, then N, keeping table order within each code; headings lose
    // their code and dash but keep three blanks.
    EXPECT_EQ(fields[1].codes, "BCN");
    EXPECT_FALSE(basic_fp::nearHome(fields[0]));
    EXPECT_TRUE(basic_fp::nearHome(fields[2])) << "the field of code 0: study near home";
    EXPECT_EQ(texts(basic_fp::fieldRows(*store, fields[1])),
              (std::vector<std::string>{"   Hostelería", "Cocina", "Alojamiento", "   Imagen", "Estética",
                                        "   Peluquería", "Peluquería y Estética"}));
    // A row keeps its table slot: "B-   Hostelería" is at slot 5.
    EXPECT_EQ(basic_fp::fieldRows(*store, fields[1]).front().line, 5);
    EXPECT_EQ(texts(basic_fp::fieldRows(*store, fields[0])),
              (std::vector<std::string>{"   Administración", "Servicios Administrativos"}))
        << "a code without lines (G) and a blank code list nothing";
}

TEST_F(BasicFp, AFamilyHeadingShowsNoJobsATitleItsHeadingAndFiveJobs)
{
    EXPECT_EQ(basic_fp::jobPreview(*store, 5), std::vector<std::string>{});
    EXPECT_EQ(basic_fp::jobPreview(*store, 6),
              (std::vector<std::string>{"    Puestos de trabajo", "detalle 1", "detalle 2", "detalle 3", "detalle 4",
                                        "detalle 5"}));
}

TEST_F(BasicFp, ATitlePrintHasTheThreeSectionsTheCommunityAndItsCentres)
{
    // One centre, given as its name, its phone and 0.
    const basic_fp::TitlePrint print = basic_fp::titlePrint(*store, "Cocina", 6, 1, {{cp1252::encode(QString::fromUtf8("-Málaga  IES Uno")), "952000000", 0}});
    EXPECT_EQ(cp1252::decode(print.heading).toStdString(), "Cocina (FP Básica)");
    std::vector<std::string> bold;
    // boldLines are 1-based indices into lines.
    for (int line : print.boldLines)
        bold.push_back(cp1252::decode(print.lines[static_cast<size_t>(line - 1)]).toStdString());
    EXPECT_EQ(bold, (std::vector<std::string>{"** Requisitos **", "** Estudios **", "** Salidas **", "Este Título se da en:",
                                              "***  ANDALUCÍA  ***"}));
    // The requirement text loses its two-digit number and is compared as raw cp1252 bytes.
    EXPECT_EQ(print.lines[1], "Tener 15 a\xf1os");
    // The centre line is the name, two blanks and the phone.
    EXPECT_EQ(cp1252::decode(print.lines.back()).toStdString(), "-Málaga  IES Uno  952000000");
}

TEST(BasicFpPages, AWrappedLineKeepsTheColourOfTheRowItContinues)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<bool> blue;
    };
    // A row opening with blanks at the top of the page or after an empty row is a blue heading,
    // and its wrapped line stays blue. Continuations of bullets or numbered modules stay plain. A
    // row of only blanks counts as empty.
    const Case cases[] = {
        {"a heading opening the page, its wrapped line", {"  Salidas", "  del ciclo", "Camarero"}, {true, true, false}},
        {"a heading after an empty row", {"Camarero", "", "  Salidas"}, {false, false, true}},
        {"a bullet's wrapped line", {"- Se obtiene el título", " que acredita", "- Da acceso"}, {false, false, false}},
        {"a numbered module's wrapped lines", {"1. Operaciones de", "   plantas en viveros", "   y jardines"},
         {false, false, false}},
        {"blank rows between", {"- Tener 15 años", "   ", "  Puestos"}, {false, false, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(basic_fp::blueRows(c.rows), c.blue) << c.name;
}

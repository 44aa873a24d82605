/*
 * Drives the degree screen through real clicks and direct form calls over the fixture's data,
 * checking the double-degree, arts and other-studies views. SetUp shows the form and presses
 * botinformacion before each test. Each test then opens a view from its menu button, walks its
 * lists and checks labels, tooltips and hidden or shown controls. A RecordingPrintService or
 * RecordingOpenService held for the test's length records print jobs and opened links.
 * ui_steps::run takes steps of control, action, check and description, and the helpers here build
 * the lists and clicks those checks compare.
 */
#include "degree_screen_fixture.h"

#include "platform/cp1252.h"
#include "platform/owner_drawn.h"
#include "platform/print_service.h"
#include "support/ui_steps.h"
#include "university/double_degrees.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using namespace ui_steps;

QStringList listTexts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// No line offers a telephone label without its number.
void expectNoEmptyTelephone(const QStringList& lines, const char* where)
{
    // Matches a line ending in "Tel." that is followed only by spaces or by one dash, as in "Tel.
    // -". The expression is static, so it is built once for all calls.
    static const QRegularExpression emptyLabel(QStringLiteral("Tel\\.\\s*(-\\s*)?$"));
    for (const QString& line : lines)
        EXPECT_FALSE(emptyLabel.match(line).hasMatch()) << where << ": " << line.toStdString();
}

class DoublesAndArts : public DegreeScreen {
protected:
    void SetUp() override
    {
        DegreeScreen::SetUp();
        form->show();
        form->botinformacionClick();
    }

    OwnerDrawnList& listComunidad() const { return ui<OwnerDrawnList>("ListComunidad"); }
    OwnerDrawnList& listSel() const { return ui<OwnerDrawnList>("ListSel"); }
    QListWidget& listSel2() const { return ui<QListWidget>("listSel2"); }
    OwnerDrawnGrid& gridNotas() const { return ui<OwnerDrawnGrid>("GridNotas"); }

    // Clicks an item of a list, as the pupil does.
    static void clickItem(QListWidget& list, int row)
    {
        // visualItemRect gives viewport coordinates, so the click lands on the item only while it
        // is scrolled into view.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    }

    // The first row of ListComunidad that is not a header.
    int firstDegreeRowOfList() const
    {
        // Header rows start with '-'. The helper returns -1 when every row is a header or the list
        // is empty.
        for (int row = 0; row < listComunidad().count(); ++row)
            if (!listComunidad().item(row)->text().startsWith(QLatin1Char('-')))
                return row;
        return -1;
    }
};

TEST_F(DoublesAndArts, DoubleDegreesFromTheMenuListAndPrintADegreesPairs)
{
    RecordingPrintService printer;
    int row = -1;
    run(*form, {
        {"BotMenuDobles", click(),
         [&] {
             row = firstDegreeRowOfList();
             // The first row is a branch header, so a degree row must have an index above 0.
             return form->doublesMode() && shown("ListComunidad") && !shown("PanelMenu") && row > 0 &&
                    listComunidad().item(0)->text().startsWith(QStringLiteral("- ")) &&
                    ui<QLabel>("PanelSelTit").text() == text(242);
         },
         "the degrees with double degrees are listed by branch"},
    });
    run(*form, {
        {"ListComunidad", clickRow(row),
         [&] {
             // The pairs list listSel2 takes the place of ListSel, and its first line is a
             // university header with eight-space indent.
             return shown("listSel2") && !shown("ListSel") && listSel2().count() > 1 &&
                    listSel2().item(0)->text().startsWith(QStringLiteral("        ")) && shown("BotImprimir");
         },
         "the degree's double degrees are listed university by university"},
        {"BotImprimir", click(), [&] { return printer.jobs.size() == 1; }, "they are printed"},
    });
    // University headers are drawn in red.
    EXPECT_EQ(listSel2().item(0)->foreground().color(), QColor(Qt::red));
    const QString all = printedTexts(printer.jobs[0]).join(QLatin1Char('|'));
    EXPECT_TRUE(all.contains(text(242) + QStringLiteral(": "))) << all.toStdString();
    // The first line after the header, trimmed, must appear in the printout unchanged.
    EXPECT_TRUE(all.contains(listSel2().item(1)->text().trimmed())) << all.toStdString();
    // Printing clears the doubles print flag once the job is done.
    EXPECT_FALSE(form->printDoubles());
    run(*form, {{"BotRetroceder", click(),
                 [&] { return shown("PanelMenu") && !form->doublesMode() && !shown("listSel2"); },
                 "back to the screen's menu"}});
}

TEST_F(DoublesAndArts, ADegreesNameCutInItsPairsEndsAtAWordAndShowsWholeOnHover)
{
    QTest::mouseClick(&ui<QPushButton>("BotMenuDobles"), Qt::LeftButton);
    int longName = -1;
    // Only names over 20 characters are shortened in pair lines, so the test looks for the first
    // degree row with such a name.
    for (int row = 0; row < listComunidad().count() && longName < 0; ++row)
        if (!listComunidad().item(row)->text().startsWith(QLatin1Char('-')) &&
            listComunidad().item(row)->text().trimmed().size() > 20)
            longName = row;
    ASSERT_GE(longName, 0);
    const QString whole = listComunidad().item(longName)->text().trimmed();
    clickItem(listComunidad(), longName);
    ASSERT_TRUE(shown("listSel2"));
    int pairs = 0;
    for (int row = 0; row < listSel2().count(); ++row) {
        const QListWidgetItem* line = listSel2().item(row);
        // Pair lines start with exactly one space. Empty gap lines fail the first test, and
        // eight-space headers pass the second one.
        if (!line->text().startsWith(QLatin1Char(' ')) || line->text().startsWith(QStringLiteral("   ")))
            continue; // a university's header or the gap between universities
        ++pairs;
        const int plus = int(line->text().indexOf(QStringLiteral(" + ")));
        // The own name lies between the leading space and " + ", and it must be a word-boundary
        // cut of the whole name.
        EXPECT_TRUE(cutAtAWord(line->text().mid(1, plus - 1), whole)) << line->text().toStdString();
        // The tooltip repeats the line with the whole own name and the partner without its
        // padding.
        EXPECT_EQ(line->toolTip(), QLatin1Char(' ') + whole + QStringLiteral(" + ") + line->text().mid(plus + 3).trimmed());
    }
    ASSERT_GT(pairs, 0);
    // Checks that the tooltip is really shown when hovering over row 1, the first pair under the
    // header.
    EXPECT_EQ(hintOver(&listSel2(), listSel2().model()->index(1, 0)), listSel2().item(1)->toolTip())
        << "the whole name on hover";

    // Printed, a line keeps the report's width; a longer one ends at a word.
    RecordingPrintService printer;
    QTest::mouseClick(&ui<QPushButton>("BotImprimir"), Qt::LeftButton);
    ASSERT_EQ(printer.jobs.size(), 1u);
    const QStringList printed = printedTexts(printer.jobs[0]);
    // Row 0 is the header, and empty gap lines are skipped. Each other line must be printed whole
    // or cut at a word within 65 characters.
    for (int row = 1; row < listSel2().count(); ++row) {
        const QString line = listSel2().item(row)->text().trimmed();
        if (line.isEmpty())
            continue;
        EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [&](const QString& p) {
            const QString text = p.trimmed();
            return text == line || (text.size() <= 65 && cutAtAWord(text, line));
        })) << line.toStdString();
    }
}

TEST_F(DoublesAndArts, APartnersNameCutInTheGridEndsAtAWordAndShowsWholeOnHover)
{
    form->BotMenuGradosClick();
    form->ListramasClick(degree_lists::kAllDegrees - 1);
    int row = -1;
    // rowDegree maps grid rows to degrees and holds 0 for rows that are not degrees.
    for (size_t r = 0; r < form->rowDegree().size() && row < 0; ++r) {
        const int degree = form->rowDegree()[r];
        if (degree == 0)
            continue;
        for (const GridRow& pair : double_degrees::doublesGrid(store(), degree).rows)
            if (!pair.hint.isEmpty())
                row = int(r);
    }
    ASSERT_GE(row, 0) << "some partner's name is longer than its column";
    OwnerDrawnGrid& degrees = ui<OwnerDrawnGrid>("listgrados");
    const QModelIndex degreeRow = degrees.model()->index(row, 0);
    degrees.scrollTo(degreeRow);
    // The events are processed after scrolling so that visualRect gives the row's scrolled
    // position before the click.
    QApplication::processEvents();
    QTest::mouseClick(degrees.viewport(), Qt::LeftButton, {}, degrees.visualRect(degreeRow).center());
    QTest::mouseClick(&ui<QPushButton>("BotDoblesCar"), Qt::LeftButton);
    ASSERT_TRUE(form->doublesMode());
    int cut = -1;
    for (int r = 0; r < gridNotas().rowCount(); ++r) {
        const QString cell = gridNotas().cellText(r, 0);
        const QString whole = gridNotas().item(r, 0)->toolTip();
        if (!cell.startsWith(QStringLiteral("+ ")))
            continue;
        if (whole.isEmpty()) {
            // On screen the cp1252 ellipsis byte shows as U+2026, so an uncut partner must not end
            // with it.
            EXPECT_FALSE(cell.trimmed().endsWith(QChar(0x2026))) << cell.toStdString();
            continue;
        }
        EXPECT_TRUE(cutAtAWord(cell.mid(2), whole)) << r;
        cut = r;
    }
    ASSERT_GE(cut, 0);
    EXPECT_EQ(hintOver(&gridNotas(), gridNotas().model()->index(cut, 0)), gridNotas().item(cut, 0)->toolTip());
}

TEST_F(DoublesAndArts, DoubleDegreesOfTheSelectedDegreeBlinkOnTheStarMap)
{
    form->BotMenuGradosClick();
    form->ListramasClick(degree_lists::kAllDegrees - 1);
    // A degree with double degrees, and one without.
    int paired = -1, unpaired = -1;
    for (size_t row = 0; row < form->rowDegree().size(); ++row) {
        const int degree = form->rowDegree()[row];
        if (degree == 0)
            continue;
        // A degree without pairs gives exactly four grid rows, so any other count means it has
        // pairs.
        const bool has = double_degrees::doublesGrid(store(), degree).rows.size() != 4;
        if (has && paired < 0)
            paired = int(row);
        if (!has && unpaired < 0)
            unpaired = int(row);
    }
    ASSERT_GE(paired, 0);
    ASSERT_GE(unpaired, 0);

    form->listgradosMouseUp(paired);
    QTest::mouseClick(&ui<QPushButton>("BotDoblesCar"), Qt::LeftButton);
    EXPECT_TRUE(form->doublesMode());
    EXPECT_TRUE(shown("GridNotas"));
    EXPECT_EQ(gridNotas().cellText(0, 0).left(2), QStringLiteral("- "));
    // The second row labels the universities with text 593 followed by "...".
    EXPECT_EQ(gridNotas().cellText(1, 0), QStringLiteral("     ") + text(593) + QStringLiteral("..."));
    EXPECT_TRUE(starMap->isVisible());
    // At least one community star must be marked for the paired degree.
    EXPECT_TRUE(std::any_of(form->communityMarks().flags.begin(), form->communityMarks().flags.end(),
                            [](bool f) { return f; }));

    form->listgradosMouseUp(unpaired);
    QTest::mouseClick(&ui<QPushButton>("BotDoblesCar"), Qt::LeftButton);
    ASSERT_EQ(gridNotas().rowCount(), 4);
    EXPECT_EQ(gridNotas().cellText(3, 0), QStringLiteral("     ") + text(393));
    EXPECT_TRUE(std::none_of(form->communityMarks().flags.begin(), form->communityMarks().flags.end(),
                             [](bool f) { return f; }))
        << "the star map blinks nowhere";
}

TEST_F(DoublesAndArts, ArtisticSectionsShowTheirThreePartsAndPrint)
{
    RecordingPrintService printer;
    RecordingOpenService opener;
    // The arts menu opens on hover, not on a click.
    form->BotMenuArtesMouseMove();
    run(*form, {
        {"BotMusica", click(),
         [&] {
             return form->view() == TForm1::View::Arts && form->art() == arts_sections::Art::Music &&
                    shown("ListSel") && listSel().count() > 3 &&
                    ui<QLabel>("PanelCarSel").text() == text(530) && shown("BotArtesLug");
         },
         "the title and access of music"},
        {"BotArtesEsp", click(), [&] { return listSel().count() > 0 && listSel().item(0)->text().startsWith('-'); },
         "its specialties"},
        {"BotArtesLug", click(),
         [&] {
             // The places list holds links, so the list shows the pointing-hand cursor.
             return listSel().item(0)->text().startsWith(QStringLiteral("- ")) &&
                    listSel().cursor().shape() == Qt::PointingHandCursor;
         },
         "where to study it, by community"},
    });
    const QStringList places = listTexts(&listSel());
    const int link = int(places.indexOf(QRegularExpression(QStringLiteral("http.*"))));
    ASSERT_GE(link, 0) << places.join(QLatin1Char('|')).toStdString();
    const QPoint at = listSel().visualItemRect(listSel().item(link)).center();
    QTest::mouseClick(listSel().viewport(), Qt::LeftButton, {}, at);
    // After both a click and a double click exactly one link must have been opened, and it must
    // equal the line's text.
    QTest::mouseDClick(listSel().viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0].toString(), places[link]);

    QTest::mouseClick(&ui<QPushButton>("BotImprimirN"), Qt::LeftButton);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printedTexts(printer.jobs[0]).join(QLatin1Char('|')).contains(text(530)));
    // Printing leaves the list as it was.
    EXPECT_EQ(listSel().item(0)->text(), text(530)) << "the printout stays on the screen";

    QTest::mouseClick(&ui<QPushButton>("BotRetroceder"), Qt::LeftButton);
    EXPECT_NE(form->view(), TForm1::View::Arts);
    EXPECT_TRUE(shown("PanelMenu"));
    EXPECT_FALSE(shown("BotArtesLug"));
}

TEST_F(DoublesAndArts, PlasticArtsSchoolsByCommunityAndBySpecialty)
{
    RecordingPrintService printer;
    form->BotMenuArtesMouseMove();
    QTest::mouseClick(&ui<QPushButton>("BotArtesPlas"), Qt::LeftButton);
    QTest::mouseClick(&ui<QPushButton>("BotArtesLug"), Qt::LeftButton);
    // BotArtesLug shows the community panel, and clickCommunity picks a community from it.
    ASSERT_TRUE(shown("PanelEstrellas"));
    clickCommunity(1);
    EXPECT_TRUE(listSel().item(0)->text().startsWith(QStringLiteral("-  ")));
    expectNoEmptyTelephone(listTexts(&listSel()), "the schools of a community");

    QTest::mouseClick(&ui<QPushButton>("BotArtesEsp"), Qt::LeftButton);
    ASSERT_TRUE(shown("ListComunidad"));
    // The specialties list must have exactly 17 rows.
    ASSERT_EQ(listComunidad().count(), 17);
    clickItem(listComunidad(), 2);
    EXPECT_GT(listSel().count(), 0);
    EXPECT_EQ(ui<QLabel>("PanelSelTit").text(), listComunidad().item(2)->text().trimmed());
    clickItem(listComunidad(), 0);
    EXPECT_EQ(listSel().count(), 0) << "the heading row lists no school";

    // The printout lists the schools of every community.
    QTest::mouseClick(&ui<QPushButton>("BotImprimirN"), Qt::LeftButton);
    ASSERT_EQ(printer.jobs.size(), 1u);
    // After printing, the on-screen list holds the schools of every community. It must have more
    // than five "- " headers.
    const QStringList printed = listTexts(&listSel());
    EXPECT_GT(printed.filter(QRegularExpression(QStringLiteral("^- "))).size(), 5);
    expectNoEmptyTelephone(printed, "the plastic arts printout on screen");
    expectNoEmptyTelephone(printedTexts(printer.jobs[0]), "the plastic arts printout");
}

TEST_F(DoublesAndArts, DramaSchoolsShowNoTelephoneLabelWithoutANumber)
{
    RecordingPrintService printer;
    form->BotMenuArtesMouseMove();
    QTest::mouseClick(&ui<QPushButton>("BotDramatico"), Qt::LeftButton);
    QTest::mouseClick(&ui<QPushButton>("BotArtesLug"), Qt::LeftButton);
    const QStringList schools = listTexts(&listSel());
    // More than one "Especialidades" line means several schools are listed.
    ASSERT_GT(schools.filter(QStringLiteral("Especialidades")).size(), 1) << "the schools are listed";
    expectNoEmptyTelephone(schools, "where to study drama");
    QTest::mouseClick(&ui<QPushButton>("BotImprimirN"), Qt::LeftButton);
    ASSERT_EQ(printer.jobs.size(), 1u);
    expectNoEmptyTelephone(printedTexts(printer.jobs[0]), "the drama printout");
}

TEST_F(DoublesAndArts, OtherStudiesOpenItemsLinksAndTheSportsCentres)
{
    RecordingOpenService opener;
    RecordingPrintService printer;
    run(*form, {{"BotMenuDepor", click(),
                 [&] {
                     return form->view() == TForm1::View::OtherStudies && shown("ListComunidad") &&
                            listComunidad().count() > 5;
                 },
                 "the other studies are listed"}});
    auto clickRowOf = [&](int row) { clickItem(listComunidad(), row); };
    clickRowOf(0);
    EXPECT_EQ(ui<QLabel>("PanelSelTit").text(), listComunidad().item(0)->text().trimmed());
    EXPECT_GT(listSel().count(), 0);
    EXPECT_TRUE(shown("BotImprimir"));
    QTest::mouseClick(&ui<QPushButton>("BotImprimir"), Qt::LeftButton);
    ASSERT_EQ(printer.jobs.size(), 1u);
    // The printout of the first item includes text 290.
    EXPECT_TRUE(printedTexts(printer.jobs[0]).join(QLatin1Char('|')).contains(text(290)));

    const QString title = ui<QLabel>("PanelSelTit").text();
    clickRowOf(2);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(opener.opened[0].toLocalFile().endsWith(QStringLiteral("pdf/est/DeportesCentros.pdf")));
    // The last three rows are links. Clicking each adds one open to the earlier one, giving four.
    const int links = listComunidad().count() - 3;
    for (int row = links; row < listComunidad().count(); ++row)
        clickRowOf(row);
    ASSERT_EQ(opener.opened.size(), 4);
    EXPECT_TRUE(opener.opened[3].toString().endsWith(QStringLiteral("/centros/centros-estudios-no-reglados/")));
    // Opening links does not change the title.
    EXPECT_EQ(ui<QLabel>("PanelSelTit").text(), title) << "links open outside; the screen stays";

    QTest::mouseClick(&ui<QPushButton>("BotRetroceder"), Qt::LeftButton);
    EXPECT_NE(form->view(), TForm1::View::OtherStudies);
    EXPECT_TRUE(shown("PanelMenu"));
    EXPECT_FALSE(shown("ListComunidad"));
}

} // namespace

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

    // The first row of ListComunidad that is not a header.
    int firstDegreeRowOfList() const
    {
        for (int row = 0; row < form->ListComunidad->count(); ++row)
            if (!form->ListComunidad->item(row)->text().startsWith(QLatin1Char('-')))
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
             return form->DoublesMode && shown(form->ListComunidad) && !shown(form->PanelMenu) && row > 0 &&
                    form->ListComunidad->item(0)->text().startsWith(QStringLiteral("- ")) &&
                    form->PanelSelTit->text() == text(242);
         },
         "the degrees with double degrees are listed by branch"},
    });
    run(*form, {
        {"ListComunidad", clickRow(row),
         [&] {
             return shown(form->listSel2) && !shown(form->ListSel) && form->listSel2->count() > 1 &&
                    form->listSel2->item(0)->text().startsWith(QStringLiteral("        ")) && shown(form->BotImprimir);
         },
         "the degree's double degrees are listed university by university"},
        {"BotImprimir", click(), [&] { return printer.jobs.size() == 1; }, "they are printed"},
    });
    EXPECT_EQ(form->listSel2->item(0)->foreground().color(), QColor(Qt::red));
    const QString all = printedTexts(printer.jobs[0]).join(QLatin1Char('|'));
    EXPECT_TRUE(all.contains(text(242) + QStringLiteral(": "))) << all.toStdString();
    EXPECT_TRUE(all.contains(form->listSel2->item(1)->text().trimmed())) << all.toStdString();
    EXPECT_FALSE(form->PrintDoubles);
    run(*form, {{"BotRetroceder", click(),
                 [&] { return shown(form->PanelMenu) && !form->DoublesMode && !shown(form->listSel2); },
                 "back to the screen's menu"}});
}

TEST_F(DoublesAndArts, ADegreesNameCutInItsPairsEndsAtAWordAndShowsWholeOnHover)
{
    QTest::mouseClick(form->BotMenuDobles, Qt::LeftButton);
    int longName = -1;
    for (int row = 0; row < form->ListComunidad->count() && longName < 0; ++row)
        if (!form->ListComunidad->item(row)->text().startsWith(QLatin1Char('-')) &&
            form->ListComunidad->item(row)->text().trimmed().size() > 20)
            longName = row;
    ASSERT_GE(longName, 0);
    const QString whole = form->ListComunidad->item(longName)->text().trimmed();
    QTest::mouseClick(form->ListComunidad->viewport(), Qt::LeftButton, {},
                      form->ListComunidad->visualItemRect(form->ListComunidad->item(longName)).center());
    ASSERT_TRUE(shown(form->listSel2));
    int pairs = 0;
    for (int row = 0; row < form->listSel2->count(); ++row) {
        const QListWidgetItem* line = form->listSel2->item(row);
        if (!line->text().startsWith(QLatin1Char(' ')) || line->text().startsWith(QStringLiteral("   ")))
            continue; // a university's header or the gap between universities
        ++pairs;
        const int plus = int(line->text().indexOf(QStringLiteral(" + ")));
        EXPECT_TRUE(cutAtAWord(line->text().mid(1, plus - 1), whole)) << line->text().toStdString();
        EXPECT_EQ(line->toolTip(), QLatin1Char(' ') + whole + QStringLiteral(" + ") + line->text().mid(plus + 3).trimmed());
    }
    ASSERT_GT(pairs, 0);
    EXPECT_EQ(hintOver(form->listSel2, form->listSel2->model()->index(1, 0)), form->listSel2->item(1)->toolTip())
        << "the whole name on hover";

    // Printed, a line keeps the report's width; a longer one ends at a word.
    RecordingPrintService printer;
    QTest::mouseClick(form->BotImprimir, Qt::LeftButton);
    ASSERT_EQ(printer.jobs.size(), 1u);
    const QStringList printed = printedTexts(printer.jobs[0]);
    for (int row = 1; row < form->listSel2->count(); ++row) {
        const QString line = form->listSel2->item(row)->text().trimmed();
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
    for (size_t r = 0; r < form->RowDegree.size() && row < 0; ++r) {
        const int degree = form->RowDegree[r];
        if (degree == 0)
            continue;
        for (const GridRow& pair : double_degrees::doublesGrid(store(), degree).rows)
            if (!pair.hint.isEmpty())
                row = int(r);
    }
    ASSERT_GE(row, 0) << "some partner's name is longer than its column";
    const QModelIndex degreeRow = form->listgrados->model()->index(row, 0);
    form->listgrados->scrollTo(degreeRow);
    QApplication::processEvents();
    QTest::mouseClick(form->listgrados->viewport(), Qt::LeftButton, {}, form->listgrados->visualRect(degreeRow).center());
    QTest::mouseClick(form->BotDoblesCar, Qt::LeftButton);
    ASSERT_TRUE(form->DoublesMode);
    int cut = -1;
    for (int r = 0; r < form->GridNotas->rowCount(); ++r) {
        const QString cell = form->GridNotas->cellText(r, 0);
        const QString whole = form->GridNotas->item(r, 0)->toolTip();
        if (!cell.startsWith(QStringLiteral("+ ")))
            continue;
        if (whole.isEmpty()) {
            EXPECT_FALSE(cell.trimmed().endsWith(QChar(0x2026))) << cell.toStdString();
            continue;
        }
        EXPECT_TRUE(cutAtAWord(cell.mid(2), whole)) << r;
        cut = r;
    }
    ASSERT_GE(cut, 0);
    EXPECT_EQ(hintOver(form->GridNotas, form->GridNotas->model()->index(cut, 0)), form->GridNotas->item(cut, 0)->toolTip());
}

TEST_F(DoublesAndArts, DoubleDegreesOfTheSelectedDegreeBlinkOnTheStarMap)
{
    form->BotMenuGradosClick();
    form->ListramasClick(degree_lists::kAllDegrees - 1);
    // A degree with double degrees, and one without.
    int paired = -1, unpaired = -1;
    for (size_t row = 0; row < form->RowDegree.size(); ++row) {
        const int degree = form->RowDegree[row];
        if (degree == 0)
            continue;
        const bool has = double_degrees::doublesGrid(store(), degree).rows.size() != 4;
        if (has && paired < 0)
            paired = int(row);
        if (!has && unpaired < 0)
            unpaired = int(row);
    }
    ASSERT_GE(paired, 0);
    ASSERT_GE(unpaired, 0);

    form->listgradosMouseUp(paired);
    QTest::mouseClick(form->BotDoblesCar, Qt::LeftButton);
    EXPECT_TRUE(form->DoublesMode);
    EXPECT_TRUE(shown(form->GridNotas));
    EXPECT_EQ(form->GridNotas->cellText(0, 0).left(2), QStringLiteral("- "));
    EXPECT_EQ(form->GridNotas->cellText(1, 0), QStringLiteral("     ") + text(593) + QStringLiteral("..."));
    EXPECT_TRUE(starMap->isVisible());
    EXPECT_TRUE(std::any_of(form->communityMarks().flags.begin(), form->communityMarks().flags.end(),
                            [](bool f) { return f; }));

    form->listgradosMouseUp(unpaired);
    QTest::mouseClick(form->BotDoblesCar, Qt::LeftButton);
    ASSERT_EQ(form->GridNotas->rowCount(), 4);
    EXPECT_EQ(form->GridNotas->cellText(3, 0), QStringLiteral("     ") + text(393));
    EXPECT_TRUE(std::none_of(form->communityMarks().flags.begin(), form->communityMarks().flags.end(),
                             [](bool f) { return f; }))
        << "the star map blinks nowhere";
}

TEST_F(DoublesAndArts, ArtisticSectionsShowTheirThreePartsAndPrint)
{
    RecordingPrintService printer;
    RecordingOpenService opener;
    form->BotMenuArtesMouseMove();
    run(*form, {
        {"BotMusica", click(),
         [&] {
             return form->ArtsMode && form->ArtKind[1] && shown(form->ListSel) && form->ListSel->count() > 3 &&
                    form->PanelCarSel->text() == text(530) && shown(form->BotArtesLug);
         },
         "the title and access of music"},
        {"BotArtesEsp", click(), [&] { return form->ListSel->count() > 0 && form->ListSel->item(0)->text().startsWith('-'); },
         "its specialties"},
        {"BotArtesLug", click(),
         [&] {
             return form->ListSel->item(0)->text().startsWith(QStringLiteral("- ")) &&
                    form->ListSel->cursor().shape() == Qt::PointingHandCursor;
         },
         "where to study it, by community"},
    });
    const QStringList places = listTexts(form->ListSel);
    const int link = int(places.indexOf(QRegularExpression(QStringLiteral("http.*"))));
    ASSERT_GE(link, 0) << places.join(QLatin1Char('|')).toStdString();
    const QPoint at = form->ListSel->visualItemRect(form->ListSel->item(link)).center();
    QTest::mouseClick(form->ListSel->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(form->ListSel->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0].toString(), places[link]);

    QTest::mouseClick(form->BotImprimirN, Qt::LeftButton);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printedTexts(printer.jobs[0]).join(QLatin1Char('|')).contains(text(530)));
    EXPECT_EQ(form->ListSel->item(0)->text(), text(530)) << "the printout stays on the screen";

    QTest::mouseClick(form->BotRetroceder, Qt::LeftButton);
    EXPECT_FALSE(form->ArtsMode);
    EXPECT_TRUE(shown(form->PanelMenu));
    EXPECT_FALSE(shown(form->BotArtesLug));
}

TEST_F(DoublesAndArts, PlasticArtsSchoolsByCommunityAndBySpecialty)
{
    RecordingPrintService printer;
    form->BotMenuArtesMouseMove();
    QTest::mouseClick(form->BotArtesPlas, Qt::LeftButton);
    QTest::mouseClick(form->BotArtesLug, Qt::LeftButton);
    ASSERT_TRUE(shown(form->PanelEstrellas));
    clickCommunity(1);
    EXPECT_TRUE(form->ListSel->item(0)->text().startsWith(QStringLiteral("-  ")));
    expectNoEmptyTelephone(listTexts(form->ListSel), "the schools of a community");

    QTest::mouseClick(form->BotArtesEsp, Qt::LeftButton);
    ASSERT_TRUE(shown(form->ListComunidad));
    ASSERT_EQ(form->ListComunidad->count(), 17);
    QTest::mouseClick(form->ListComunidad->viewport(), Qt::LeftButton, {},
                      form->ListComunidad->visualItemRect(form->ListComunidad->item(2)).center());
    EXPECT_GT(form->ListSel->count(), 0);
    EXPECT_EQ(form->PanelSelTit->text(), form->ListComunidad->item(2)->text().trimmed());
    QTest::mouseClick(form->ListComunidad->viewport(), Qt::LeftButton, {},
                      form->ListComunidad->visualItemRect(form->ListComunidad->item(0)).center());
    EXPECT_EQ(form->ListSel->count(), 0) << "the heading row lists no school";

    // The printout lists the schools of every community.
    QTest::mouseClick(form->BotImprimirN, Qt::LeftButton);
    ASSERT_EQ(printer.jobs.size(), 1u);
    const QStringList printed = listTexts(form->ListSel);
    EXPECT_GT(printed.filter(QRegularExpression(QStringLiteral("^- "))).size(), 5);
    expectNoEmptyTelephone(printed, "the plastic arts printout on screen");
    expectNoEmptyTelephone(printedTexts(printer.jobs[0]), "the plastic arts printout");
}

TEST_F(DoublesAndArts, DramaSchoolsShowNoTelephoneLabelWithoutANumber)
{
    RecordingPrintService printer;
    form->BotMenuArtesMouseMove();
    QTest::mouseClick(form->BotDramatico, Qt::LeftButton);
    QTest::mouseClick(form->BotArtesLug, Qt::LeftButton);
    const QStringList schools = listTexts(form->ListSel);
    ASSERT_GT(schools.filter(QStringLiteral("Especialidades")).size(), 1) << "the schools are listed";
    expectNoEmptyTelephone(schools, "where to study drama");
    QTest::mouseClick(form->BotImprimirN, Qt::LeftButton);
    ASSERT_EQ(printer.jobs.size(), 1u);
    expectNoEmptyTelephone(printedTexts(printer.jobs[0]), "the drama printout");
}

TEST_F(DoublesAndArts, OtherStudiesOpenItemsLinksAndTheSportsCentres)
{
    RecordingOpenService opener;
    RecordingPrintService printer;
    run(*form, {{"BotMenuDepor", click(),
                 [&] { return form->OtherStudiesMode && shown(form->ListComunidad) && form->ListComunidad->count() > 5; },
                 "the other studies are listed"}});
    auto clickRowOf = [&](int row) {
        QTest::mouseClick(form->ListComunidad->viewport(), Qt::LeftButton, {},
                          form->ListComunidad->visualItemRect(form->ListComunidad->item(row)).center());
    };
    clickRowOf(0);
    EXPECT_EQ(form->PanelSelTit->text(), form->ListComunidad->item(0)->text().trimmed());
    EXPECT_GT(form->ListSel->count(), 0);
    EXPECT_TRUE(shown(form->BotImprimir));
    QTest::mouseClick(form->BotImprimir, Qt::LeftButton);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printedTexts(printer.jobs[0]).join(QLatin1Char('|')).contains(text(290)));

    const QString title = form->PanelSelTit->text();
    clickRowOf(2);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(opener.opened[0].toLocalFile().endsWith(QStringLiteral("pdf/est/DeportesCentros.pdf")));
    const int links = form->ListComunidad->count() - 3;
    for (int row = links; row < form->ListComunidad->count(); ++row)
        clickRowOf(row);
    ASSERT_EQ(opener.opened.size(), 4);
    EXPECT_TRUE(opener.opened[3].toString().endsWith(QStringLiteral("/centros/centros-estudios-no-reglados/")));
    EXPECT_EQ(form->PanelSelTit->text(), title) << "links open outside; the screen stays";

    QTest::mouseClick(form->BotRetroceder, Qt::LeftButton);
    EXPECT_FALSE(form->OtherStudiesMode);
    EXPECT_TRUE(shown(form->PanelMenu));
    EXPECT_FALSE(shown(form->ListComunidad));
}

} // namespace

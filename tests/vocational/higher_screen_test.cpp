#include "vocational/higher_screen.h"
#include "fp_screen_support.h"

#include "data/data_store.h"
#include "data/report_printers.h"
#include "kit/map_picture.h"
#include "platform/cp1252.h"
#include "platform/owner_drawn.h"
#include "platform/panel_transitions.h"
#include "platform/print_service.h"
#include "support/bundled_edition.h"
#include "support/map_points.h"
#include "support/recording_messages.h"
#include "support/recording_open.h"
#include "support/report_columns.h"
#include "support/ui_steps.h"
#include "vocational/fp_catalogue.h"
#include "vocational/fp_places.h"
#include "vocational/fp_titles.h"
#include "vocational/fp_where_view.h"
#include "vocational/higher_titles.h"
#include "vocational/places_path.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace {

QStringList rows(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

QStringList displayed(const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const std::string& line : lines)
        texts << cp1252::decode(line);
    return texts;
}

// The screen over the edition compiled in the build folder, at its menu.
class HigherScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(store->run.startupAborted) << messages.shown.join('|').toStdString();
        form = std::make_unique<TForm8>(*store);
        TForm8::Exits exits;
        exits.showMainMenu = [this] { ++wentBack; };
        exits.openFpStatistics = [this](FpStatisticsView view, int title, int family) {
            asked.emplace_back(view, title, family);
        };
        form->setExits(exits);
        form->open();
    }

    // Saves the screen to TRAZELA_GRAB_FOLDER when it is set.
    void grab(const char* name, int afterMs = 0) const
    {
        const QString folder = qEnvironmentVariable("TRAZELA_GRAB_FOLDER");
        if (folder.isEmpty())
            return;
        QTest::qWait(afterMs);
        form->grab().save(folder + QLatin1Char('/') + QLatin1String(name));
    }

    RecordingMessages messages;
    std::unique_ptr<DataStore> store = bundledEdition(QStringLiteral(TRAZELA_BUILD_FOLDER));
    std::unique_ptr<TForm8> form;
    std::vector<std::tuple<FpStatisticsView, int, int>> asked;
    int wentBack = 0;
};

} // namespace

TEST_F(HigherScreen, TheTitlesPathGoesFromTheGroupsToATitlesMenu)
{
    using namespace ui_steps;
    OwnerDrawnList& listPreFam = control<OwnerDrawnList>(*form, "ListPreFam");
    QFrame& panelFP = control<QFrame>(*form, "PanelFP");
    OwnerDrawnList& listTitFP = control<OwnerDrawnList>(*form, "ListTitFP");
    QFrame& panelFpTit = control<QFrame>(*form, "PanelFpTit");
    QLabel& panelCarSel = control<QLabel>(*form, "PanelCarSel");
    QTimer& timerParpadeo = control<QTimer>(*form, "TimerParpadeo");
    OwnerDrawnList& listSelFP = control<OwnerDrawnList>(*form, "listSelFP");
    QLabel& panelSelTit = control<QLabel>(*form, "PanelSelTit");
    QFrame& panelEstadistica = control<QFrame>(*form, "PanelEstadistica");
    QWidget& panelEstrellas = control<QWidget>(*form, "PanelEstrellas");
    OwnerDrawnGrid& reja = control<OwnerDrawnGrid>(*form, "reja");
    int title = 0;
    run(*form, {
        {"MenuFP1", click(), [&] { return listPreFam.count() == 9 && !shown(panelFP); }, "the nine groups"},
        {"ListPreFam", clickRow(1),
         [&] { return listPreFam.item(0)->text() == store->uiText[82] && listPreFam.height() == 202; },
         "a group's families under Retroceder"},
        {"ListPreFam", clickRow(0), [&] { return listPreFam.count() == 9 && shown(panelFP); },
         "Retroceder: the groups and the screen's menu together"},
        {"ListPreFam", clickRow(1), [&] { return !shown(panelFP); }, "the families again, without the menu"},
        {"ListPreFam", clickRow(1), [&] { return shown(listTitFP) && listTitFP.count() > 0; },
         "the family's titles"},
        {"ListTitFP", clickRow(0),
         [&] {
             title = form->currentTitle();
             return title > 0 && shown(panelFpTit) && !shown(listPreFam) &&
                    panelCarSel.text() == store->fp.text(title).trimmed() && timerParpadeo.isActive();
         },
         "the title's menu"},
    });
    const QString name = store->fp.text(title).trimmed();
    for (int tick = 1; tick <= 9; ++tick) {
        whereViewOf(*form).TimerParpadeoTimer();
        EXPECT_EQ(panelCarSel.text(), tick % 2 == 1 ? name : QString()) << "tick " << tick;
    }
    EXPECT_FALSE(timerParpadeo.isActive()) << "the heading blinks nine times and ends shown";
    run(*form, {
        {"MenuFpTit2", click(),
         [&] {
             return rows(&listSelFP) == displayed(higher_titles::requirementRows(*store, title)) &&
                    control<QPushButton>(*form, "MenuFpTit2").font().italic() &&
                    panelSelTit.text() == store->uiText[277];
         },
         "its requirements, and the entry marked visited"},
        {"MenuFpTit3", click(), [&] { return rows(&listSelFP) == displayed(higher_titles::moduleRows(*store, title)); },
         "its modules"},
    });
    grab("higher_title_modules.png", 400); // after the list's transition
    run(*form, {
        {"MenuFpTit4", click(), [&] { return listSelFP.count() == 5; }, "the way on to university"},
        {"MenuFPTitEst", click(), [&] { return shown(panelEstadistica); }, "the statistics"},
    });
    grab("higher_title_menu.png", 2000); // after the heading has blinked
    run(*form, {
        {"ButtonEstad2", click(),
         [&] {
             return asked.size() == 1 &&
                    asked[0] == std::tuple(FpStatisticsView::Studies, title, higher_titles::statisticsFamily(*store, title));
         },
         "the studies of the title's family"},
        {"MenuFpTit1", click(),
         [&] {
             return shown(panelEstrellas) && control<QTimer>(*form, "TimerEstrellas").isActive() &&
                    !shown(panelFpTit) && !shown(panelEstadistica);
         },
         "where it is taught"},
    });
    const QPoint teaching = communityPoint(*store, teachingCommunity(*store, higherGrade(), title));
    run(*form, {
        {"mapa", hover(teaching), [&] { return true; }, ""},
        {"mapa", clickAt(teaching),
         [&] {
             return reja.rowCount() > 0 && panelSelTit.text() == store->uiText[323];
         },
         "its centres in a community"},
    });
    grab("higher_title_centres.png", 650); // the stars of three ticks
    run(*form, {
        {"BotRetrocederFP", click(),
         [&] { return shown(panelFpTit) && !shown(panelEstrellas) && !shown(reja); },
         "back to the title's menu"},
        {"MenuFpTit6", click(), [&] { return shown(listTitFP) && shown(listPreFam); }, "another title"},
        {"BotRetrocederFP", click(), [&] { return shown(panelFP) && !shown(listTitFP); }, "back to the menu"},
        {"menuFP3", click(), [&] { return !form->isVisible() && wentBack == 1; }, "the screen leaves"},
    });
}

TEST_F(HigherScreen, ThePlacesPathListsEvenASinglePlaceAndOpensTheCommunitysPage)
{
    using namespace ui_steps;
    QWidget& panelEstrellas = control<QWidget>(*form, "PanelEstrellas");
    QFrame& panelFP = control<QFrame>(*form, "PanelFP");
    OwnerDrawnList& listSelLugFP = control<OwnerDrawnList>(*form, "ListSelLugFP");
    QPushButton& botInternetC = control<QPushButton>(*form, "BotInternetC");
    QPushButton& botImprimir = control<QPushButton>(*form, "BotImprimir");
    RecordingOpenService opened;
    const QPoint murcia = communityPoint(*store, 14);
    const std::string address = store->comuint.addresses[13];
    ASSERT_FALSE(address.empty());
    run(*form, {
        {"MenuFP2", click(), [&] { return shown(panelEstrellas) && !shown(panelFP); }, "the map"},
        {"mapa", hover(murcia), [&] { return true; }, ""},
        {"mapa", clickAt(murcia),
         [&] {
             return shown(listSelLugFP) && listSelLugFP.count() == 1 &&
                    shown(botInternetC) && shown(control<QPushButton>(*form, "botTodaFP"));
         },
         "a community of one place still lists it"},
        {"BotInternetC", click(),
         [&] { return opened.opened == QList<QUrl>{QUrl(QStringLiteral("http://") + cp1252::decode(address))}; },
         "the community's FP page"},
        {"ListSelLugFP", clickRow(0), [&] { return form->places().placeChosen(); }, "its towns"},
        {"ListSelLugFP", clickRow(0),
         [&] { return control<OwnerDrawnGrid>(*form, "reja").rowCount() > 0 && shown(botImprimir); },
         "a town's centres"},
    });

    RecordingPrintService printer;
    QTest::mouseClick(&botImprimir, Qt::LeftButton);
    ASSERT_EQ(printer.jobs.size(), 1u);
    int centres = 0;
    for (const PrintedItem& item : printedTextItems(printer.jobs[0]))
        if (item.text.startsWith(QLatin1Char('-'))) {
            ++centres;
            EXPECT_TRUE(item.font.bold()) << "a centre row is bold: " << item.text.toStdString();
        } else if (item.text.startsWith(QLatin1String("  "))) {
            EXPECT_FALSE(item.font.bold()) << "a title row is not: " << item.text.toStdString();
        }
    EXPECT_GT(centres, 0);

    run(*form, {
        {"BotRetrocederFP", click(), [&] { return form->places().view() == PlacesPath::View::PlaceList; },
         "back to the place list"},
        {"BotRetrocederFP", click(), [&] { return shown(panelEstrellas) && !shown(botInternetC); },
         "back to the map"},
        {"BotRetrocederFP", click(),
         [&] { return shown(panelFP) && !shown(control<QFrame>(*form, "PanelSel")) && form->view() == TForm8::View::Menu; },
         "back to the menu"},
    });
}

// Málaga (provincia) prints its whole list from its towns on; in Málaga
// (capital) the first town chosen rolls the grid in, scrolled to its centres,
// and the grid takes the keys unless the assistant is active.
TEST_F(HigherScreen, MalagasPlacesPrintWholeAndTheFirstTownChosenIsInSight)
{
    using namespace ui_steps;
    OwnerDrawnList& listSelLugFP = control<OwnerDrawnList>(*form, "ListSelLugFP");
    const QPoint andalusia = communityPoint(*store, 1);
    auto placeRow = [&](const char* name) {
        const auto found = listSelLugFP.findItems(QString::fromUtf8(name), Qt::MatchExactly);
        return found.isEmpty() ? -1 : listSelLugFP.row(found.front());
    };
    RecordingPrintService printer;
    run(*form, {
        {"MenuFP2", click(), [&] { return shown(control<QWidget>(*form, "PanelEstrellas")); }, "the map"},
        {"mapa", hover(andalusia), [] { return true; }, ""},
        {"mapa", clickAt(andalusia), [&] { return placeRow("Málaga (provincia)") >= 0; }, "Andalucía's places"},
    });
    run(*form, {
        {"ListSelLugFP", clickRow(placeRow("Málaga (provincia)")),
         [&] { return listSelLugFP.count() > 1 && shown(control<QPushButton>(*form, "BotImprimir")); }, "its towns"},
        {"BotImprimir", click(), [&] { return printer.jobs.size() == 1; }, "the place printed"},
    });
    ASSERT_EQ(printer.jobs.size(), 1u);
    const QStringList printed = printedTexts(printer.jobs[0]);
    EXPECT_TRUE(printed.contains(store->uiText[289] + QStringLiteral(": M\u00e1laga (provincia)")));
    for (int row = 0; row < listSelLugFP.count(); ++row) {
        const QString town = QLatin1Char('-') + listSelLugFP.item(row)->text();
        EXPECT_TRUE(printedLineStarting(printed, town)) << "every town's centres: " << town.toStdString();
    }

    run(*form, {
        {"BotRetrocederFP", click(), [&] { return placeRow("Málaga (capital)") >= 0; }, "the places again"},
    });
    panel_transitions::setAnimated(true);
    OwnerDrawnGrid* grid = &control<OwnerDrawnGrid>(*form, "reja");
    int firstCentre = -1;
    run(*form, {
        {"ListSelLugFP", clickRow(placeRow("Málaga (capital)")), [&] { return listSelLugFP.count() > 1; },
         "its centres, as towns"},
        {"ListSelLugFP", clickRow(listSelLugFP.count() - 1),
         [&] {
             const QString town = QLatin1Char('-') + listSelLugFP.currentItem()->text();
             for (int row = grid->rowCount() - 1; row >= 0 && firstCentre < 0; --row)
                 if (grid->cellText(row, 0).startsWith(town))
                     firstCentre = row;
             return firstCentre >= 0 && grid->viewport()->rect().contains(grid->visualItemRect(grid->item(firstCentre, 0))) &&
                    form->focusWidget() == grid;
         },
         "the first town chosen: its first centre in sight, the grid taking the keys"},
    });
    EXPECT_NE(grid->findChild<QWidget*>(QStringLiteral("panelTransition")), nullptr) << "the grid rolls in";
    panel_transitions::setAnimated(false);
    EXPECT_GT((firstCentre + 1) * grid->rowHeight(), grid->viewport()->height()) << "a town below the first rows";
    store->run.assistantActive = true;
    run(*form, {
        {"ListSelLugFP", clickRow(0), [&] { return form->focusWidget() == &listSelLugFP; },
         "with the assistant active the keys stay where they were"},
    });
}

// Catalonia: the Barcelona list stays open while its entries are listed, until Cerrar.
TEST_F(HigherScreen, TheBarcelonaListStaysOpenUntilClosed)
{
    using namespace ui_steps;
    MapPicture& mapac = control<MapPicture>(*form, "mapac");
    QListWidget& listBarcelona = control<QListWidget>(*form, "listBarcelona");
    QPushButton& botCerrar = control<QPushButton>(*form, "BotCerrar");
    QLabel& panelCarSel = control<QLabel>(*form, "PanelCarSel");
    const QPoint catalonia = communityPoint(*store, fp_places::kCatalonia);
    const QPoint barcelones = pointOf(store->regionGrids, MapKind::Catalonia, fp_places::kBarcelonaComarca).value_or(QPoint());
    const QString centresHeading = store->uiText[190] + QStringLiteral(" - ") + store->uiText[392];
    run(*form, {
        {"MenuFP2", click(), [&] { return shown(control<QWidget>(*form, "PanelEstrellas")); }, "the map"},
        {"mapa", hover(catalonia), [] { return true; }, ""},
        {"mapa", clickAt(catalonia), [&] { return shown(mapac); }, "the comarcas"},
        {"mapac", hover(barcelones), [] { return true; }, ""},
        {"mapac", clickAt(barcelones), [&] { return shown(listBarcelona) && shown(botCerrar); },
         "the Barcelona list"},
        {"listBarcelona", clickRow(0),
         [&] {
             return shown(listBarcelona) && form->places().view() == PlacesPath::View::CentreList &&
                    panelCarSel.text() == listBarcelona.item(0)->text() &&
                    control<QLabel>(*form, "PanelSelTit").text() == centresHeading;
         },
         "its first entry listed, the list still open"},
        {"listBarcelona", clickRow(fp_places::kBarcelonaHeading + 1),
         [&] { return shown(listBarcelona) && panelCarSel.text() == listBarcelona.item(5)->text(); },
         "another entry, the list still open"},
        {"BotCerrar", click(), [&] { return !shown(listBarcelona) && !shown(botCerrar) && shown(mapac); },
         "closed"},
    });
}

TEST_F(HigherScreen, ALongTitlePrintoutAsksForCommunitiesFirst)
{
    QPushButton& menuFpTit5 = control<QPushButton>(*form, "MenuFpTit5");
    QFrame& panelFpTit = control<QFrame>(*form, "PanelFpTit");
    int shortTitle = 0, longTitle = 0;
    for (int title = 1; title <= store->fp.count && (!shortTitle || !longTitle); ++title) {
        if (store->fp[title].front() == '-')
            continue;
        const auto print = higher_titles::titlePrint(*store, title, fp_catalogue::allCommunities());
        (print.lines.size() > 150 ? longTitle : shortTitle) = title;
    }
    ASSERT_GT(shortTitle, 0);
    RecordingPrintService printer;
    form->MenuFP1Click();
    form->showTitle(shortTitle);
    QTest::mouseClick(&menuFpTit5, Qt::LeftButton);
    ASSERT_EQ(printer.jobs.size(), 1u);
    const QString requirements = QStringLiteral("- ") + store->uiText[277];
    const auto texts = printedTextItems(printer.jobs[0]);
    const auto heading =
        std::find_if(texts.begin(), texts.end(), [&](const PrintedItem& item) { return item.text == requirements; });
    ASSERT_NE(heading, texts.end());
    EXPECT_TRUE(heading->font.bold());
    if (!longTitle)
        GTEST_SKIP() << "no title of the edition prints more than 150 lines over every community";
    form->showTitle(longTitle);
    QTest::mouseClick(&menuFpTit5, Qt::LeftButton);
    EXPECT_EQ(printer.jobs.size(), 1u);
    ASSERT_TRUE(shown(control<QFrame>(*form, "PanelImp")));
    EXPECT_FALSE(shown(panelFpTit));
    QTest::mouseClick(&control<QPushButton>(*form, "BotAceptar"), Qt::LeftButton);
    EXPECT_EQ(printer.jobs.size(), 2u);
    EXPECT_TRUE(shown(panelFpTit)) << "back to the title's menu";
}

// A module list no source confirms carries its note, a confirmed one does not,
// and a title without a source for its modules says so, on the modules page
// and in the printout.
TEST_F(HigherScreen, ModulesWithoutASourceSaySoOnScreenAndInPrint)
{
    OwnerDrawnList& listSelFP = control<OwnerDrawnList>(*form, "listSelFP");
    const QString note = QStringLiteral("(lista no oficial)");
    const struct {
        const char* title;
        const char* shown;
        bool noted;
        const char* picture;
    } cases[] = {
        {"Direcci\u00f3n de Cocina", "M\u00f3dulos profesionales: (lista no oficial)", true,
         "higher_unconfirmed_modules.png"},
        {"Electromedicina Cl\u00ednica", "1. ", false, "higher_confirmed_modules.png"},
        {"Qu\u00edmica Ambiental", "Esta edici\u00f3n no tiene fuente p\u00fablica de sus m\u00f3dulos.", false,
         "higher_modules_without_source.png"},
    };
    auto holds = [](const QStringList& lines, const QString& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(text); });
    };
    form->MenuFP1Click();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const QString name = QString::fromUtf8(c.title), text = QString::fromUtf8(c.shown);
        int title = 1;
        while (title <= store->fp.count && store->fp.text(title).trimmed() != name)
            ++title;
        ASSERT_LE(title, store->fp.count);
        form->showTitle(title);
        QTest::mouseClick(&control<QPushButton>(*form, "MenuFpTit3"), Qt::LeftButton);
        EXPECT_TRUE(holds(rows(&listSelFP), text)) << rows(&listSelFP).join('|').toStdString();
        EXPECT_EQ(holds(rows(&listSelFP), note), c.noted);
        grab(c.picture, 400); // after the list's transition
        RecordingPrintService printer;
        QTest::mouseClick(&control<QPushButton>(*form, "MenuFpTit5"), Qt::LeftButton);
        if (shown(control<QFrame>(*form, "PanelImp")))
            QTest::mouseClick(&control<QPushButton>(*form, "BotAceptar"), Qt::LeftButton);
        ASSERT_EQ(printer.jobs.size(), 1u);
        EXPECT_EQ(holds(printedTexts(printer.jobs[0]), note), c.noted);
        EXPECT_TRUE(holds(printedTexts(printer.jobs[0]), text)) << printedTexts(printer.jobs[0]).join(QLatin1Char('|')).toStdString();
    }
}

// What a pupil printed: Desarrollo de Aplicaciones Web over Catalonia, whose
// requirement lines and centres are wider than a column.
TEST_F(HigherScreen, TheTitlePrintoutKeepsEachColumnsTextInsideIt)
{
    int title = 1;
    while (title <= store->fp.count && store->fp.text(title).trimmed() != QStringLiteral("Desarrollo de Aplicaciones Web"))
        ++title;
    ASSERT_LE(title, store->fp.count);
    RecordingPrintService printer;
    form->MenuFP1Click();
    form->showTitle(title);
    QTest::mouseClick(&control<QPushButton>(*form, "MenuFpTit5"), Qt::LeftButton);
    if (shown(control<QFrame>(*form, "PanelImp"))) {
        clickCommunity(*form, *store, 9);
        QTest::mouseClick(&control<QPushButton>(*form, "BotAceptar"), Qt::LeftButton);
    }
    ASSERT_EQ(printer.jobs.size(), 1u);
    ASSERT_EQ(printer.jobs[0].orientation, QPageLayout::Landscape);

    const PrintedColumns printed = printedColumns(printer.jobs[0], ReportFont::Fixed);
    EXPECT_TRUE(printed.pastTheirColumn.isEmpty())
        << "run into the next column: " << printed.pastTheirColumn.join(QStringLiteral(" | ")).toStdString();
    int widest = 0;
    for (int line = 1; line <= report::kLastLine; ++line) {
        const QString text = cp1252::decode(store->reportBuffer[line]).trimmed();
        widest = std::max(widest, int(text.size()));
        EXPECT_TRUE(printed.reading.contains(QString(text).remove(QLatin1Char(' ')))) << "lost: " << text.toStdString();
    }
    EXPECT_GT(widest, 55) << "lines wider than a column";
}

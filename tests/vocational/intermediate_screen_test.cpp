/*
 * Checks the intermediate-grade screen outside the questionnaire: the first visit's helicopter
 * flights and pilot bubbles, the titles path, the places path on the community map, community
 * names in Catalan, centre lists with their source notes, and printing a title with a choice of
 * communities. The fixture initialises an empty store with a settings file in a temporary folder
 * and loads the tables the earlier screens load. It then prepares the centre zones, builds the
 * screen and opens it twice, so tests start from the second visit. A subclass changes only the
 * command line. Most tests drive the screen through ui_steps::run, one named control per step.
 */
#include "vocational/intermediate_screen.h"
#include "fp_screen_support.h"

#include "data/data_store.h"
#include "data/map_regions.h"
#include "data/screen_files.h"
#include "data/settings.h"
#include "kit/map_picture.h"
#include "platform/owner_drawn.h"
#include "platform/print_service.h"
#include "support/bundled_edition.h"
#include "support/map_points.h"
#include "support/recording_messages.h"
#include "support/ui_steps.h"
#include "vocational/centre_zones.h"
#include "vocational/fp_catalogue.h"
#include "vocational/places_path.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// The screen over the edition compiled in the build folder, after the screens
// created before it have loaded their tables.
class IntermediateScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings file lives in the temporary folder and is removed with it after the test.
        const SettingsStore settings(config.filePath(QStringLiteral("trazela16_17.ini")));
        // arguments() is virtual, so the Catalan fixture's command line reaches initialise;
        // calling it from SetUp is fine because the object is fully built by then.
        store->initialise({arguments(), QStringLiteral(TRAZELA_BUILD_FOLDER), QStringLiteral(TRAZELA_BUILD_FOLDER), &settings});
        // Loaded in the order the screens created earlier load them, before TForm3 is built over
        // the store.
        screen_files::loadDegreeBrowserLanguageTables(*store);
        screen_files::loadDegreeBrowserDataFiles(*store);
        screen_files::loadEsoQuestionnaireTables(*store);
        screen_files::loadEsoQuestionnaireRecords(*store);
        // What the higher-grade screen, created before it, loads and prepares.
        screen_files::loadHigherFpTables(*store);
        prepareCentreZones(*store);
        form = std::make_unique<TForm3>(*store);
        ASSERT_FALSE(store->run.startupAborted) << messages.shown.join('|').toStdString();
        TForm3::Exits exits;
        exits.showMainMenu = [this] { ++wentBack; };
        form->setExits(exits);
        form->open(); // the first visit's flight,
        form->open(); // and the visit the tests start from
    }
    void TearDown() override { QDir::setCurrent(QDir::tempPath()); }
    // The command line of the run.
    virtual QStringList arguments() const { return {}; }

    // Finds a point inside the given community on the communities map. The optional is empty when
    // there is none, and tests then fall back to QPoint().
    std::optional<QPoint> pointOf(int community) const
    {
        return ::pointOf(store->regionGrids, MapKind::Communities, community);
    }

    // Returns the first row whose text starts with the prefix, or -1 when none does, so a place
    // row with extra text after its name still matches.
    int rowStarting(const QListWidget* list, const QString& start) const
    {
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text().startsWith(start))
                return row;
        return -1;
    }

    RecordingMessages messages;
    QTemporaryDir config;
    std::unique_ptr<DataStore> store = std::make_unique<DataStore>();
    std::unique_ptr<TForm3> form;
    int wentBack = 0;
};

// The same screen in a Catalan/Valencian run.
class IntermediateScreenInCatalan : public IntermediateScreen {
protected:
    // Language code 1 after N selects the catVal/ language folder, as the Catalan test asserts.
    QStringList arguments() const override { return {QStringLiteral("N"), QStringLiteral("1")}; }
};

} // namespace

TEST(IntermediateFlight, TheFirstVisitFliesTheButtonsInWithThePilotsBubbles)
{
    RecordingMessages messages;
    const auto store = bundledEdition(QStringLiteral(TRAZELA_BUILD_FOLDER));
    ASSERT_FALSE(store->run.startupAborted);
    // Built without the fixture, so this open() is the screen's first visit and the buttons must
    // fly in.
    TForm3 form(*store);
    QPushButton& botTit2 = control<QPushButton>(form, "botTit2");
    const QTimer& heli = control<QTimer>(form, "heli");
    const QLabel& bubble = control<QLabel>(form, "bubble");
    form.open();
    EXPECT_TRUE(botTit2.isHidden());
    ASSERT_TRUE(heli.isActive());
    // Thirty-six ticks of the flight timer land the first button at (240, 130) and stop the
    // flight.
    for (int tick = 0; tick < 36; ++tick)
        form.heliTimer();
    EXPECT_EQ(botTit2.pos(), QPoint(240, 130)) << "the first button has landed";
    EXPECT_FALSE(heli.isActive());
    ASSERT_TRUE(control<QTimer>(form, "piloto").isActive());
    // Frames 0 to 8 of the pilot's animation, nine calls, end with the bubble shown and the next
    // flight started.
    for (int frame = 0; frame <= 8; ++frame)
        form.pilotoTimer();
    EXPECT_TRUE(bubble.isVisible());
    EXPECT_TRUE(bubble.text().startsWith(store->uiText[154]));
    EXPECT_TRUE(heli.isActive()) << "the second flight follows";
    for (int tick = 0; tick < 36; ++tick)
        form.heliTimer();
    // The second flight brings in both remaining buttons, each 120 pixels below the one before.
    EXPECT_EQ(control<QPushButton>(form, "botLug2").pos(), QPoint(240, 250));
    EXPECT_EQ(control<QPushButton>(form, "botSalir").pos(), QPoint(240, 370));
    for (int frame = 0; frame <= 8; ++frame)
        form.pilotoTimer();
    EXPECT_TRUE(bubble.text().startsWith(store->uiText[157]));
    EXPECT_FALSE(heli.isActive()) << "two flights only";
    QTest::mouseClick(&botTit2, Qt::LeftButton);
    EXPECT_FALSE(bubble.isVisible()) << "a button erases the bubble";

    // On a second open, the buttons are shown at once with no flight and no bubble.
    form.open();
    EXPECT_FALSE(botTit2.isHidden()) << "the second visit shows the buttons at once";
    EXPECT_FALSE(heli.isActive());
    EXPECT_FALSE(bubble.isVisible());
}

// Each bubble holds its three lines whole, in the bubble's own font, in the
// four languages of the edition.
TEST(IntermediateFlight, ThePilotsBubblesHoldTheirWholeTextInEveryLanguage)
{
    const QTemporaryDir grabs;
    const QString folder = grabFolder(grabs.path());
    // Language codes 0 to 3, one run each with its own store and screen.
    for (const char* language : {"0", "1", "2", "3"}) {
        SCOPED_TRACE(language);
        RecordingMessages messages;
        const QStringList arguments = {QStringLiteral("N"), QLatin1String(language)};
        const auto store = bundledEdition(QStringLiteral(TRAZELA_BUILD_FOLDER), arguments);
        ASSERT_FALSE(store->run.startupAborted);
        ASSERT_EQ(store->run.languageFolder, languageFolderFor(QString::fromLatin1(language).toInt()));
        TForm3 form(*store);
        const QLabel& bubble = control<QLabel>(form, "bubble");
        form.open();
        for (int stage = 1; stage <= 2; ++stage) {
            // Ticks until the flight stops, at most 36, then runs the pilot frames that show that
            // stage's bubble.
            for (int tick = 0; tick < 36 && control<QTimer>(form, "heli").isActive(); ++tick)
                form.heliTimer();
            for (int frame = 0; frame <= 8; ++frame)
                form.pilotoTimer();
            ASSERT_TRUE(bubble.isVisible());
            const QStringList lines = bubble.text().split(QLatin1Char('\n'));
            ASSERT_EQ(lines.size(), 3);
            const QFontMetrics metrics(bubble.font());
            const QRect inside = bubble.contentsRect();
            // Each of the three lines must fit the bubble's inner width in its own font, and three
            // line spacings must fit its height.
            for (const QString& line : lines)
                EXPECT_LE(metrics.horizontalAdvance(line), inside.width()) << line.toStdString();
            EXPECT_LE(3 * metrics.lineSpacing(), inside.height());
            EXPECT_TRUE(form.rect().contains(bubble.geometry()));
            for (const char* name : {"botTit2", "botLug2", "botSalir"}) {
                const QPushButton& b = control<QPushButton>(form, name);
                EXPECT_FALSE(b.isVisible() && b.geometry().intersects(bubble.geometry())) << name;
            }
            // One grab per language and stage, named by both.
            const QString name = QStringLiteral("/fp_gm_bubble_%1_%2.png").arg(QLatin1String(language)).arg(stage);
            form.grab().save(folder + name);
        }
    }
}

TEST_F(IntermediateScreen, TheTitlesPathAnswersRealInput)
{
    using namespace ui_steps;
    const FpGrade grade = intermediateGrade();
    const OwnerDrawnList& families = control<OwnerDrawnList>(*form, "ListPreFam");
    const OwnerDrawnList& titles = control<OwnerDrawnList>(*form, "ListTit");
    const OwnerDrawnList& pages = control<OwnerDrawnList>(*form, "listSelFP");
    const QWidget& stars = control(*form, "PanelEstrellas");
    int title = 0;
    // The first click lists nine groups.
    run(*form, {
        {"botTit2", click(), [&] { return shown(families) && families.count() == 9; }, "the nine groups"},
        {"ListPreFam", clickRow(0),
         [&] {
             // Row 0 is group 1: the list then holds one first row, whose text is entry 82 of the
             // UI text, followed by group 1's families.
             return families.count() == 1 + static_cast<int>(fp_catalogue::groupFamilies(*store, grade, 1).size()) &&
                    families.item(0)->text() == store->uiText[82];
         },
         "group 1: back, its families and the sports teachings"},
        {"ListPreFam", hover(), [&] { return !families.item(families.count() - 1)->text().startsWith('!'); },
         "family names without their marks"},
        {"ListPreFam", clickRow(1),
         [&] { return shown(titles) && titles.count() > 0 && shown(control<QLabel>(*form, "Labeltitulo")); },
         "the family's titles"},
        {"ListTit", clickRow(0),
         [&] {
             title = form->currentTitle();
             return title > 0 && shown(control<QPushButton>(*form, "BotRequisitos")) && shown(stars) &&
                    control<QTimer>(*form, "TimerEstrellas").isActive();
         },
         "a title: its buttons and its stars on the map"},
        {"BotRequisitos", click(),
         [&] {
             // The pages list holds one row per requirement text of the title's kind.
             return pages.count() ==
                    static_cast<int>(fp_catalogue::requirementTexts(*store, fp_catalogue::titleKind(*store, grade, title)).size());
         },
         "the requirements of its kind"},
        {"botAsig", click(),
         [&] { return pages.count() == static_cast<int>(fp_catalogue::studyLines(*store, grade, title).size()); },
         "duration and modules"},
        {"BotRetrocederFP", click(), [&] { return shown(titles) && !shown(stars); }, "back to the family's titles"},
        {"BotRetrocederFP", click(),
         [&] { return shown(control<QPushButton>(*form, "botTit2")) && !shown(control<QFrame>(*form, "PanelSelec")); },
         "back to the start"},
        {"botSalir", click(), [&] { return !form->isVisible() && wentBack == 1; }, "the screen leaves"},
    });
}

TEST_F(IntermediateScreen, ThePlacesPathListsMalagasCentresAndTheirTitles)
{
    using namespace ui_steps;
    // Community 1; without a point the click lands at the map's origin.
    const QPoint andalusia = pointOf(1).value_or(QPoint());
    const QWidget& stars = control(*form, "PanelEstrellas");
    const OwnerDrawnList& places = control<OwnerDrawnList>(*form, "ListSelLugFP");
    const OwnerDrawnGrid& grid = control<OwnerDrawnGrid>(*form, "reja");
    const QPushButton& botLug2 = control<QPushButton>(*form, "botLug2");
    // Found inside the first run and used in a second run, because clickRow(malaga) takes its row
    // when the step list is built.
    int malaga = -1;
    run(*form, {
        {"botLug2", click(), [&] { return shown(stars) && shown(grid); }, "the map"},
        {"mapa", hover(andalusia), [&] { return shown(control<QLabel>(*form, "PanelMapa")); },
         "the community is named"},
        {"mapa", clickAt(andalusia),
         [&] {
             malaga = rowStarting(&places, QString::fromUtf8("Málaga"));
             return shown(places) && malaga >= 0;
         },
         "its places"},
    });
    run(*form, {
        {"ListSelLugFP", clickRow(malaga), [&] { return places.count() > 1; }, "Málaga's towns"},
        {"ListSelLugFP", clickRow(0),
         [&] {
             // The grid's first cell must start with '-', and both the all-grades and print
             // buttons appear.
             return grid.rowCount() > 0 && grid.cellText(0, 0).startsWith(QLatin1Char('-')) &&
                    shown(control<QPushButton>(*form, "BotTodoFP")) &&
                    shown(control<QPushButton>(*form, "BotImprimir"));
         },
         "the centres with their titles"},
        {"reja", [](QWidget& grid) {
             // Row 1 is expected to be a title row that opens its title on a double click.
             auto* view = static_cast<OwnerDrawnGrid*>(&grid);
             const QPoint row = view->visualItemRect(view->item(1, 0)).center();
             QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row); // the press before the double click
             QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, row);
         },
         [&] {
             return form->currentTitle() > 0 && control<QTimer>(*form, "TimerEstrellas").isActive() &&
                    shown(control<QPushButton>(*form, "BotRequisitos"));
         },
         "a title row opens the title"},
        {"BotRetrocederFP", click(), [&] { return shown(control<OwnerDrawnList>(*form, "ListPreFam")); },
         "back in the titles path"},
        {"BotRetrocederFP", click(), [&] { return shown(botLug2); }, "back to the start"},
        {"botLug2", click(), [&] { return shown(stars); }, "the places again"},
        {"mapa", hover(andalusia), [&] { return true; }, ""},
        {"mapa", clickAt(andalusia), [&] { return shown(places); }, "Andalucía's places"},
        {"ListSelLugFP", clickRow(malaga), [&] { return places.count() > 1; }, "Málaga's towns"},
        {"ListSelLugFP", clickRow(0), [&] { return grid.rowCount() > 0; }, "its centres"},
        {"BotTodoFP", click(), [&] { return grid.rowCount() == 0 && form->places().allFp(); },
         "every grade: the towns again, the grid empty"},
        {"BotRetrocederFP", click(), [&] { return form->places().view() == PlacesPath::View::PlaceList; },
         "back to the places"},
        {"BotRetrocederFP", click(), [&] { return shown(stars); }, "back to the map"},
        {"BotRetrocederFP", click(), [&] { return shown(botLug2); }, "back to the start"},
    });
}

TEST_F(IntermediateScreenInCatalan, TheMapNamesTheCommunitiesInThePupilsLanguage)
{
    using namespace ui_steps;
    ASSERT_EQ(store->run.languageFolder, QStringLiteral("catVal/"));
    const QLabel& caption = control<QLabel>(*form, "PanelMapa");
    run(*form, {
        {"botLug2", click(), [&] { return shown(control(*form, "PanelEstrellas")); }, "the map"},
        {"mapa", hover(pointOf(9).value_or(QPoint())),
         [&] { return shown(caption) && caption.text() == QStringLiteral("Catalunya"); },
         "Catalonia under the mouse, named in Catalan"},
        {"mapa", hover(pointOf(8).value_or(QPoint())),
         [&] { return caption.text() == QString::fromUtf8("Castella i Lleó"); }, "and Castile and León"},
        {"mapa", hover(pointOf(16).value_or(QPoint())),
         [&] {
             return caption.text() == QStringLiteral("Comunitat Valenciana") &&
                    caption.contentsRect().width() > caption.fontMetrics().horizontalAdvance(caption.text());
         },
         "a long name shown whole"},
    });
}

// Murcia, a single place, lists its towns at once: Imprimir there prints the
// place's whole centre list, and so it does once a town is chosen.
TEST_F(IntermediateScreen, APlacePrintsItsWholeCentreListFromItsTownsOn)
{
    using namespace ui_steps;
    const QWidget& stars = control(*form, "PanelEstrellas");
    const OwnerDrawnList& places = control<OwnerDrawnList>(*form, "ListSelLugFP");
    const OwnerDrawnGrid& grid = control<OwnerDrawnGrid>(*form, "reja");
    const QLabel& heading = control<QLabel>(*form, "PanelCarSel");
    const QLabel& subHeading = control<QLabel>(*form, "PanelSelTit");
    const QPoint murcia = pointOf(14).value_or(QPoint());
    RecordingPrintService printer;
    run(*form, {
        {"botLug2", click(), [&] { return shown(stars); }, "the map"},
        {"mapa", hover(murcia), [] { return true; }, ""},
        {"mapa", clickAt(murcia),
         [&] {
             // A community of one place goes straight to its towns, with the print button shown
             // but no centre list yet.
             return places.count() > 1 && shown(control<QPushButton>(*form, "BotImprimir")) && grid.rowCount() == 0;
         },
         "Murcia's towns, no centre list yet"},
        {"BotImprimir", click(), [&] { return printer.jobs.size() == 1; }, "the place printed"},
    });
    ASSERT_EQ(printer.jobs.size(), 1u);
    const QStringList atTowns = printedTexts(printer.jobs[0]);
    // The printout carries a heading made from entry 289 of the UI text, the place heading and
    // entry 113, joined as shown.
    EXPECT_TRUE(atTowns.contains(store->uiText[289] + QStringLiteral(": ") + heading.text() + QStringLiteral(" - ") +
                                 store->uiText[113]))
        << atTowns.join('|').toStdString();
    // Each town appears as a printed line starting with '-' and its name.
    for (int row = 0; row < places.count(); ++row) {
        const QString town = QLatin1Char('-') + places.item(row)->text();
        EXPECT_TRUE(printedLineStarting(atTowns, town)) << "every town's centres: " << town.toStdString();
    }
    run(*form, {
        {"ListSelLugFP", clickRow(places.count() - 1),
         [&] {
             // Choosing a town fills the grid, gives it the keyboard focus and sets the
             // sub-heading from entries 190 and 390.
             return grid.rowCount() > 0 && form->focusWidget() == &grid &&
                    subHeading.text() == store->uiText[190] + QStringLiteral(" - ") + store->uiText[390];
         },
         "the centres under \"Títulos - Solo Grado Medio\", the grid taking the keys"},
        {"BotImprimir", click(), [&] { return printer.jobs.size() == 2 && printedTexts(printer.jobs[1]) == atTowns; },
         "the same whole list printed"},
        {"BotRetrocederFP", click(),
         [&] {
             // Going back clears both headings and hides the grid.
             return shown(stars) && heading.text().isEmpty() && subHeading.text().isEmpty() && !shown(grid);
         },
         "the map, with no heading left over an emptied grid"},
    });
}

// Every centre list says where its centres' titles come from, under the grid
// and in its printout: chosen as examples (Murcia's hand-kept centres), the
// public offer of a later course (Guipúzcoa's), or both (Álava's).
TEST_F(IntermediateScreen, EveryCentreListShowsTheNoteOfWhereItsTitlesComeFrom)
{
    using namespace ui_steps;
    const QString illustrative = store->figureSources.noteFor(FigureDomain::FpCentres);
    const QString later = store->figureSources.laterCourseNote();
    ASSERT_FALSE(illustrative.isEmpty());
    // The later-course note is compared with its exact text.
    ASSERT_EQ(later, QString::fromUtf8("Oferta de un curso posterior a 2016/17"));
    // Each case gives a community number, an optional place prefix and the notes expected, joined
    // with "; " under the grid.
    const struct {
        int community;
        const char* place; // the row of the place list; nullptr for a community of one place
        QStringList notes;
    } cases[] = {
        {14, nullptr, {illustrative}},
        {17, "Guip\xC3\xBAzcoa", {later}},
        {17, "\xC3\x81lava", {illustrative, later}},
    };
    const OwnerDrawnList& places = control<OwnerDrawnList>(*form, "ListSelLugFP");
    const OwnerDrawnGrid& grid = control<OwnerDrawnGrid>(*form, "reja");
    const QLabel& note = control<QLabel>(*form, "LabelCifras");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notes.join('|').toStdString());
        const QPoint community = pointOf(c.community).value_or(QPoint());
        RecordingPrintService printer;
        run(*form, {
            {"botLug2", click(), [&] { return shown(control(*form, "PanelEstrellas")) && !shown(note); }, "the map"},
            {"mapa", hover(community), [] { return true; }, ""},
            {"mapa", clickAt(community), [&] { return shown(places); }, "its places or towns"},
        });
        // Only communities with several places need a place chosen before their towns appear.
        if (c.place) {
            const int row = rowStarting(&places, QString::fromUtf8(c.place));
            ASSERT_GE(row, 0);
            run(*form, {{"ListSelLugFP", clickRow(row), [&] { return places.count() > 0; }, "the place's towns"}});
        }
        run(*form, {
            {"ListSelLugFP", clickRow(0), [&] { return grid.rowCount() > 0 && shown(note) && note.text() == c.notes.join(QStringLiteral("; ")); },
             "the centres, with the note under them"},
            {"BotImprimir", click(), [&] { return printer.jobs.size() == 1; }, "printed"},
        });
        ASSERT_EQ(printer.jobs.size(), 1u);
        const QStringList printed = printedTexts(printer.jobs[0]);
        for (const QString& line : c.notes)
            EXPECT_TRUE(printed.contains(line)) << printed.join('|').toStdString();
        // Presses back until the start button shows, so each case begins from the same screen.
        while (!shown(control<QPushButton>(*form, "botLug2")))
            run(*form, {{"BotRetrocederFP", click(), [] { return true; }, "back"}});
    }
}

TEST_F(IntermediateScreen, ATitlePrintsItsPagesAndItsCentresOrAsksWhichCommunities)
{
    const FpGrade grade = intermediateGrade();
    int shortTitle = 0;
    int longTitle = 0;
    // Scans titles until one of each size is found, skipping names that start with '-'. A later
    // title of the same size overwrites the earlier one. For example, with titles 1 and 2 short
    // and 3 long, the loop ends with shortTitle 2 and longTitle 3.
    for (int title = 1; title <= store->fp2.count && (!shortTitle || !longTitle); ++title) {
        if (store->fp2[title].front() == '-')
            continue;
        const auto print = fp_catalogue::titlePrint(*store, grade, title, fp_catalogue::allCommunities());
        (print.lines.size() > 150 ? longTitle : shortTitle) = title;
    }
    ASSERT_GT(shortTitle, 0);

    const QFrame& choice = control<QFrame>(*form, "PanelImp");
    QListWidget& chosen = control<QListWidget>(*form, "ListImp");
    QPushButton& accept = control<QPushButton>(*form, "BotAceptar");
    RecordingPrintService printer;
    form->botTit2Click();
    form->showTitle(shortTitle);
    form->BotImprimirClick();
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(store->reportBuffer[1], "** " + std::string(store->uiText.bytes(29)) + " **");
    EXPECT_TRUE(choice.isHidden());

    // The edition may have no title over 150 lines, and then the rest cannot be checked.
    if (!longTitle)
        GTEST_SKIP() << "no title of the edition prints more than 150 lines over every community";
    form->showTitle(longTitle);
    form->BotImprimirClick();
    EXPECT_EQ(printer.jobs.size(), 1u) << "a long printout waits for the communities";
    EXPECT_TRUE(shown(choice));
    // Clicks 9, 9, 4, 1 give three rows, since the repeated 9 is added once. Clicking row 2,
    // community 1, removes it and leaves 9 and 4.
    for (int community : {9, 9, 4, 1})
        clickCommunity(*form, *store, community);
    EXPECT_EQ(chosen.count(), 3) << "a community chosen twice is added once";
    QTest::mouseClick(chosen.viewport(), Qt::LeftButton, {}, chosen.visualItemRect(chosen.item(2)).center());
    EXPECT_EQ(chosen.count(), 2) << "a click on a chosen community takes it back";
    QTest::mouseClick(&accept, Qt::LeftButton);
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_TRUE(choice.isHidden());
    int sections = 0;
    // Community sections are report lines starting with "***"; two remain for the two chosen
    // communities.
    for (int line = 1; line <= report::kLastLine; ++line)
        sections += store->reportBuffer[line].rfind("***", 0) == 0;
    EXPECT_EQ(sections, 2) << "Catalonia and Balears, in click order";

    // Printing again opens the choice with nothing chosen; accepting still prints, without any
    // community section.
    form->BotImprimirClick();
    ASSERT_TRUE(shown(choice));
    QTest::mouseClick(&accept, Qt::LeftButton);
    ASSERT_EQ(printer.jobs.size(), 3u) << "accepting none still prints";
    for (int line = 1; line <= report::kLastLine; ++line)
        EXPECT_NE(store->reportBuffer[line].rfind("***", 0), 0u) << "and has no community section";
}

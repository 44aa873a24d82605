/*
 * Checks the program's screen table and the wiring of its screens. The `ScreenTable` tests pin the
 * order, groups and splash progress of `programScreens()`, and check what `unmetNeeds` reports.
 * The `WiredProgram` fixture loads the edition in the build folder, wires every screen as at
 * start-up and shows the main menu. Its tests click doors and buttons, answer dialogs through
 * scripted steps, and check visibility, window positions, the hand-overs between screens and the
 * `store.run` flags.
 */
#include "app/screen_wiring.h"

#include "app/screen_table.h"
#include "app/screens.h"
#include "app/startup.h"
#include "data/data_store.h"
#include "data/screen_files.h"
#include "data/settings.h"
#include "kit/question_dialog.h"
#include "menu/main_menu.h"
#include "menu/main_menu_widgets.h"
#include "platform/owner_drawn.h"
#include "platform/print_service.h"
#include "questionnaires/advice_screen.h"
#include "questionnaires/eso_questionnaire.h"
#include "questionnaires/profession_screen.h"
#include "statistics/fp_statistics_screen.h"
#include "support/controls.h"
#include "support/fixture_folder.h"
#include "support/recording_messages.h"
#include "support/scripted_dialogs.h"
#include "support/ui_steps.h"
#include "university/degree_screen.h"
#include "university/star_map_window.h"
#include "university/weightings_screen.h"
#include "vocational/basic_screen.h"
#include "vocational/certificates_screen.h"
#include "vocational/higher_screen.h"
#include "vocational/higher_titles.h"
#include "vocational/intermediate_screen.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <tuple>

namespace {

TEST(ScreenTable, EveryScreenNeedsOnlyTablesLoadedBeforeIt)
{
    // Given the start-up tables, every screen's needs must already be met, so any entry in the
    // returned list fails the test.
    EXPECT_EQ(unmetNeeds(programScreens(), screen_files::kStartupTables), std::vector<std::string>{});
}

TEST(ScreenTable, TablesLoadInTheScreensGroupsWithTheirSplashProgress)
{
    // Each entry is reduced to its name, group and splash progress so the whole table can be
    // compared at once.
    std::vector<std::tuple<std::string, int, int>> entries;
    for (const ScreenEntry& entry : programScreens())
        entries.emplace_back(entry.name, entry.group, entry.progress);
    // The exact list is pinned: adding, moving or regrouping a screen means updating this
    // expectation.
    EXPECT_EQ(entries, (std::vector<std::tuple<std::string, int, int>>{
                           {"Tform0", 0, 0}, {"TForm6", 1, 10}, {"TEstadisticas", 1, 0}, {"TForm7", 1, 0},
                           {"TForm1", 2, 20}, {"TForm8", 2, 0}, {"TFormCon", 3, 30}, {"TForm2", 3, 0}, {"TForm3", 4, 50},
                           {"TForm4", 4, 60}, {"TFIniPro", 4, 70}, {"TCertifica", 5, 80}, {"Tprofe", 6, 90}}));
}

TEST(ScreenTable, TheMainMenuIsTheFirstMainWindow)
{
    const std::vector<ScreenEntry> table = programScreens();
    // The checks on `front()` depend on the table not being empty, so a failure here stops the
    // test.
    ASSERT_FALSE(table.empty());
    EXPECT_STREQ(table.front().name, "Tform0");
    EXPECT_EQ(table.front().group, 0);
    EXPECT_FALSE(table.front().animatedOnly);
}

TEST(ScreenTable, AScreenCreatedBeforeTheLoaderOfItsTablesIsReported)
{
    const auto entry = [](const char* name, int group, std::vector<std::string_view> loads,
                          std::vector<std::string_view> needs) {
        // Only the name, group, loads and needs change between these entries.
        return ScreenEntry{name, group, 0, false, std::move(loads), std::move(needs), nullptr};
    };
    const std::vector<ScreenEntry> table = {
        entry("TForm2", 3, {"cuestion"}, {"textos", "carreran", "cuestion"}),
        entry("TForm1", 4, {"carreran"}, {"textos"}),
        entry("Tform0", 0, {}, {"datgrub"}),
    };
    // Tform0 is listed last but reported first, and TForm2's own "cuestion" load does not count
    // towards its need. TForm1 loads "carreran" in group 4, which is after TForm2's group 3, so
    // that need is also reported.
    EXPECT_EQ(unmetNeeds(table, {"textos"}),
              (std::vector<std::string>{"Tform0 needs datgrub", "TForm2 needs carreran", "TForm2 needs cuestion"}));
}

// The program's screens over the edition compiled in the build folder, created
// and wired as at start-up; dialogs and messages are scripted.
class WiredProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings file lives in the per-test temporary folder, so no test sees another's
        // settings.
        const SettingsStore settings(config.filePath(QStringLiteral("trazela16_17.ini")));
        // Both folder arguments point at `TRAZELA_BUILD_FOLDER`, where the edition is compiled.
        store.initialise({{QStringLiteral("N")}, QStringLiteral(TRAZELA_BUILD_FOLDER),
                          QStringLiteral(TRAZELA_BUILD_FOLDER), &settings});
        TableLoading loading(store, nullptr);
        // The tables must load before wiring. If they fail, the recorded messages are joined with
        // '|' into the failure text.
        ASSERT_TRUE(loading.loadAll(programScreens())) << messages.shown.join(QLatin1Char('|')).toStdString();
        wireScreens(screens, store);
        // The doors act at once, without their animation.
        store.run.worldActive = true;
        // Only the main menu is shown; every other screen is reached through it.
        screens.form0->show();
    }

    void TearDown() override { QDir::setCurrent(QDir::tempPath()); }

    // A door's label, or the stop-studying sign, of the main menu.
    QLabel* doorLabel(const char* name) { return &control<QLabel>(*screens.form0, name); }

    void openDoor(QLabel* door)
    {
        // The door's zoom is driven by hand, one tick at a time while its timer runs, so the door
        // opens without an event loop. The cap of 20 ticks keeps a timer that never stops from
        // hanging the test.
        QTest::mouseClick(door, Qt::LeftButton);
        const QTimer& zoom = control<QTimer>(*screens.form0, "TimerZoom");
        for (int tick = 0; tick < 20 && zoom.isActive(); ++tick)
            screens.form0->TimerZoomTimer();
    }

    // Members are built in declaration order and destroyed in reverse, so the message and dialog
    // recorders outlive `store` and `screens`.
    RecordingMessages messages;
    ScriptedDialogs dialogs;
    QTemporaryDir config;
    DataStore store;
    Screens screens{store};
};

} // namespace

TEST_F(WiredProgram, TheMenuOpensOnlyTheSectionsThatExist)
{
    struct Door {
        const char* label;
        bool open;
    };
    // In this edition the LabelCat and LabelAsistente doors are disabled, and every other door is
    // enabled.
    for (const Door door : {Door{"LabelCarreras", true}, Door{"LabelCat", false}, Door{"LabelFpS", true},
                            Door{"LabelIti", true}, Door{"LabelFPM", true}, Door{"LabelFPip", true},
                            Door{"LabelProfe", true}, Door{"LabelCuesB", true}, Door{"LabelCuesE", true},
                            Door{"LabelAsistente", false}})
        EXPECT_EQ(doorLabel(door.label)->isEnabled(), door.open) << door.label;
    EXPECT_TRUE(doorLabel("LabelDejar")->isEnabled());
}

TEST_F(WiredProgram, ASectionIsMadeOnItsFirstVisitAndKeptForTheNext)
{
    Tform0& menu = *screens.form0;
    // At start-up, `screens.made` holds the main menu alone; other screens are created on demand.
    EXPECT_EQ(screens.made, std::vector<QWidget*>{&menu}) << "only the main menu at start-up";
    openDoor(doorLabel("LabelCarreras"));
    TForm1* degrees = screens.Form1.made();
    ASSERT_NE(degrees, nullptr);
    EXPECT_TRUE(degrees->isVisible());
    // Going back and opening the same door again must give the same `TForm1` object, not a new
    // one.
    QTest::mouseClick(&control<QPushButton>(*degrees, "BotMenuRetro"), Qt::LeftButton);
    openDoor(doorLabel("LabelCarreras"));
    EXPECT_EQ(screens.Form1.made(), degrees) << "the screen of the first visit";
    EXPECT_EQ(screens.Form6.made(), nullptr) << "the weightings screen waits for its first hand-over";
}

TEST_F(WiredProgram, DoorsOpenTheirSectionsAndBackButtonsReturnToTheMenu)
{
    Tform0& menu = *screens.form0;
    TForm1& degrees = *screens.Form1;
    TForm2& eso = *screens.Form2;
    struct Case {
        QLabel* door;
        QWidget* section;
        QPushButton* visibleEntry; // shown only by this door
        QPushButton* back;
    };
    // Leaving the professions questionnaire asks first.
    dialogs.steps = {[](QDialog& d) { QTest::mouseClick(&control<QPushButton>(d, "ShadowSi"), Qt::LeftButton); }};
    // Each case gives a door, the section it opens, a button that only this door shows, and the
    // section's back button. LabelCuesE and LabelIti both open `TForm2`, but with different entry
    // buttons.
    const Case cases[] = {
        {doorLabel("LabelCarreras"), &degrees, &control<QPushButton>(degrees, "BotMenuGrados"),
         &control<QPushButton>(degrees, "BotMenuRetro")},
        {doorLabel("LabelCuesE"), &eso, &control<QPushButton>(eso, "botCuestio"), &control<QPushButton>(eso, "BitAcabarLogse")},
        {doorLabel("LabelIti"), &eso, &control<QPushButton>(eso, "BotLOMCE"), &control<QPushButton>(eso, "BitAcabarLogse")},
        {doorLabel("LabelCuesB"), &*screens.FormCon, &control<QPushButton>(*screens.FormCon, "Menucua"), &control<QPushButton>(*screens.FormCon, "MenuRetroCon")},
        {doorLabel("LabelProfe"), &*screens.profe, &control<QPushButton>(*screens.profe, "BotSi"), &control<QPushButton>(*screens.profe, "BotAcabar")},
    };
    for (const Case& c : cases) {
        openDoor(c.door);
        EXPECT_TRUE(c.section->isVisible()) << c.door->text().toStdString();
        EXPECT_TRUE(c.visibleEntry->isVisible()) << c.door->text().toStdString();
        EXPECT_FALSE(menu.isVisible());
        // The back button must hide the section and bring the main menu back.
        QTest::mouseClick(c.back, Qt::LeftButton);
        EXPECT_FALSE(c.section->isVisible());
        EXPECT_TRUE(menu.isVisible()) << "back to the main menu";
    }
    openDoor(doorLabel("LabelIti"));
    // The same screen opened through LabelIti hides the questionnaire entry that LabelCuesE shows.
    EXPECT_FALSE(control<QPushButton>(eso, "botCuestio").isVisible()) << "the itineraries entry shows the LOMCE button instead";
    QTest::mouseClick(&control<QPushButton>(eso, "BitAcabarLogse"), Qt::LeftButton);

    // The intermediate FP screen: its buttons fly in on the first visit.
    TForm3& intermediate = *screens.Form3;
    openDoor(doorLabel("LabelFPM"));
    EXPECT_TRUE(intermediate.isVisible());
    // The `heli` timer running shows that the first-visit flight of the start buttons has begun.
    EXPECT_TRUE(control<QTimer>(intermediate, "heli").isActive());
    EXPECT_FALSE(menu.isVisible());
    QTest::mouseClick(&control<QPushButton>(intermediate, "botSalir"), Qt::LeftButton);
    EXPECT_FALSE(intermediate.isVisible());
    EXPECT_TRUE(menu.isVisible());

    // Basic FP at door 6, the certificates at the stop-studying sign.
    TFIniPro& basic = *screens.FIniPro;
    openDoor(doorLabel("LabelFPip"));
    EXPECT_TRUE(basic.isVisible());
    // Basic FP opens with its `ListSelFp` list already showing.
    EXPECT_TRUE(control<OwnerDrawnList>(basic, "ListSelFp").isVisible());
    QTest::mouseClick(&control<QPushButton>(basic, "BotRetrocederFP"), Qt::LeftButton);
    EXPECT_FALSE(basic.isVisible());
    EXPECT_TRUE(menu.isVisible());
    TCertifica& certificates = *screens.Certifica;
    // The stop-studying sign opens the certificates screen rather than ending the program.
    QTest::mouseClick(doorLabel("LabelDejar"), Qt::LeftButton);
    EXPECT_TRUE(certificates.isVisible());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(control<QTimer>(certificates, "TimerAyuda").isActive()) << "the help girl starts talking";
    QTest::mouseClick(&control<QPushButton>(certificates, "BotRetrocederFP"), Qt::LeftButton);
    EXPECT_FALSE(certificates.isVisible());
    EXPECT_TRUE(menu.isVisible());
}

TEST_F(WiredProgram, TheVocationalVerdictHandsOverTheFpQuestionnaireWhoseRecordIsPrinted)
{
    using namespace ui_steps;
    TForm2& eso = *screens.Form2;
    TForm3& fp = *screens.Form3;
    const OwnerDrawnList& fpFields = control<OwnerDrawnList>(fp, "ListGM");
    const QListWidget& fpActivities = control<QListWidget>(fp, "ListGM2");
    // The path goes from the ESO short questionnaire, left blank, through the vocational verdict,
    // into the intermediate grade's questionnaire. There a field, an activity and a proposed title
    // are chosen before the record is printed.
    openDoor(doorLabel("LabelCuesE"));
    // "no" to going back to the blank questions.
    dialogs.steps = {[](QDialog& d) { QTest::mouseClick(&control<QPushButton>(d, "ShadowNo"), Qt::LeftButton); }};
    // Each step names a control, an action on it, the condition that must hold after it, and a
    // description of that state.
    run(eso, {
        {"botCuestio", hover(), [&] { return control<QFrame>(eso, "PanelMenu2").isVisible(); }, "the questionnaires"},
        {"BotCuestio3", click(), [&] { return control<QTableWidget>(eso, "Gcuestio").isVisible(); }, "the short questionnaire, unanswered"},
        {"BotResCues", click(),
         [&] { return dialogs.shown == 1 && control<QPushButton>(eso, "BotContinuar").isVisible() && control<QPushButton>(eso, "BotContinuar").isEnabled(); },
         "the blanks told, then the vocational verdict and its arrow"},
        {"BotContinuar", click(),
         [&] { return fp.isVisible() && fp.inQuestionnaire() && !eso.isVisible() && fpFields.isVisible(); },
         "the intermediate grade's questionnaire"},
    });
    run(fp, {
        {"ListGM", clickRow(3), [&] { return fpFields.item(3)->isSelected(); }, "a field"},
        {"BitFleGMde", click(), [&] { return fpActivities.isVisible() && fpActivities.count() > 0; }, "its activities"},
        {"ListGM2", clickRow(0), [&] { return fpActivities.item(0)->isSelected(); }, "an activity"},
        {"BitFleGMde", click(), [&] { return fpFields.isVisible() && !fp.proposals().empty(); }, "the proposals"},
        {"ListGM", clickRow(0), [&] { return control<QPushButton>(fp, "BotImprimirCuesGM").isVisible(); }, "a title"},
    });
    // The PDF goes to `TRAZELA_GRAB_DIR` when that is set, and otherwise to the temporary config
    // folder.
    const QString folder = qEnvironmentVariableIsSet("TRAZELA_GRAB_DIR") ? qEnvironmentVariable("TRAZELA_GRAB_DIR")
                                                                          : config.path();
    const QString pdf = folder + QStringLiteral("/eso_to_fp_questionnaire_record.pdf");
    std::unique_ptr<PrintService> printer = pdfPrintService(pdf);
    // The PDF service is installed only for the print, then cleared before `printer` is destroyed,
    // so no later code prints through it.
    setPrintService(printer.get());
    // This step is appended because the ESO screen's "no" dialog uses the first one. It fills the
    // name in `TForm4` and accepts.
    dialogs.steps.push_back([](QDialog& d) {
        auto& dialog = static_cast<TForm4&>(d);
        control<QLineEdit>(dialog, "EditNombre").setText(QStringLiteral("Pablo Ruiz"));
        QTest::mouseClick(&control<QPushButton>(dialog, "ShadowSi"), Qt::LeftButton);
    });
    run(fp, {
        {"BotImprimirCuesGM", click(), [&] { return dialogs.shown == 2; }, "the name asked"},
    });
    setPrintService(nullptr);
    EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF")) << "the record printed";
    // The name typed in the dialog becomes the report's first text.
    EXPECT_EQ(store.fpQuestionnaireReport.text(0), QStringLiteral("Pablo Ruiz"));
    run(fp, {
        {"BotSalirCues", click(), [&] { return !fp.isVisible() && eso.isVisible() && !store.run.fpQuestionnaireRequested; },
         "back to the ESO screen"},
    });
}

TEST_F(WiredProgram, TheHigherGradeOpensTheStatisticsOfItsTitleAndComesBack)
{
    Tform0& menu = *screens.form0;
    TForm8& higher = *screens.Form8;
    TEstadisticas& statistics = *screens.Estadisticas;
    openDoor(doorLabel("LabelFpS"));
    ASSERT_TRUE(higher.isVisible());
    EXPECT_TRUE(control<QFrame>(higher, "PanelFP").isVisible());
    EXPECT_FALSE(menu.isVisible());

    // The title is opened by calling the screen's methods directly rather than clicking through to
    // it.
    higher.MenuFP1Click();
    higher.showTitle(2);
    QPushButton& statisticsEntry = control<QPushButton>(higher, "MenuFPTitEst");
    QTest::mouseClick(&statisticsEntry, Qt::LeftButton);
    struct Case {
        const char* button;
        const char* panel;
    };
    // Three of the statistics buttons open `PanelEst1`, and `ButtonEstad3` opens `PanelEst2`. Each
    // case opens the entry again before its button.
    for (const Case c : {Case{"ButtonEstad1", "PanelEst1"}, Case{"ButtonEstad2", "PanelEst1"},
                         Case{"ButtonEstadTrabajo", "PanelEst1"}, Case{"ButtonEstad3", "PanelEst2"}}) {
        QTest::mouseClick(&statisticsEntry, Qt::LeftButton);
        QTest::mouseClick(&control<QPushButton>(higher, c.button), Qt::LeftButton);
        EXPECT_TRUE(statistics.isVisible()) << c.button;
        EXPECT_TRUE(control<QFrame>(statistics, c.panel).isVisible());
        EXPECT_FALSE(higher.isVisible());
        QTest::mouseClick(&control<QPushButton>(statistics, "ButtonRetroEsta"), Qt::LeftButton);
        EXPECT_FALSE(statistics.isVisible());
        EXPECT_TRUE(higher.isVisible()) << "back to the higher grade";
    }
    // The chart highlights the family that `statisticsFamily` gives for title 2.
    EXPECT_EQ(statistics.chart().highlighted, higher_titles::statisticsFamily(store, 2)) << "the comparison of its family";

    QTest::mouseClick(&control<QPushButton>(higher, "BotRetrocederFP"), Qt::LeftButton);
    // `menuFP3` leaves the higher grade for the main menu once `BotRetrocederFP` has gone back.
    QTest::mouseClick(&control<QPushButton>(higher, "menuFP3"), Qt::LeftButton);
    EXPECT_FALSE(higher.isVisible());
    EXPECT_TRUE(menu.isVisible());
}

TEST_F(WiredProgram, EveryScreenOpensWhereTheOneItReplacesStands)
{
    Tform0& menu = *screens.form0;
    // The menu is placed at (37, 21). Each section must open there, and after the section is
    // moved, the menu must come back where the section stood. The menu is then put back for the
    // next door.
    menu.move(37, 21);
    for (QLabel* door : {static_cast<QLabel*>(doorLabel("LabelCarreras")), static_cast<QLabel*>(doorLabel("LabelCuesE"))}) {
        openDoor(door);
        QWidget* section = door == doorLabel("LabelCarreras") ? static_cast<QWidget*>(&*screens.Form1) : &*screens.Form2;
        EXPECT_EQ(section->pos(), QPoint(37, 21)) << door->text().toStdString();
        section->move(50, 60); // the pupil moved the window
        QTest::mouseClick(door == doorLabel("LabelCarreras") ? &control<QPushButton>(*screens.Form1, "BotMenuRetro")
                                                             : &control<QPushButton>(*screens.Form2, "BitAcabarLogse"),
                          Qt::LeftButton);
        EXPECT_EQ(menu.pos(), QPoint(50, 60)) << "the menu comes back where the section was";
        menu.move(37, 21);
    }
}

TEST_F(WiredProgram, ClosingASectionAsksWithTheQuestionDialogAndEndsOnYes)
{
    TForm2& eso = *screens.Form2;
    openDoor(doorLabel("LabelCuesE"));
    QString asked;
    dialogs.steps = {
        [&](QDialog& d) {
            asked = control<QLabel>(d, "LabelNombre").text();
            QTest::mouseClick(&control<QPushButton>(d, "ShadowNo"), Qt::LeftButton);
        },
        [](QDialog& d) { QTest::mouseClick(&control<QPushButton>(d, "ShadowSi"), Qt::LeftButton); },
    };
    EXPECT_FALSE(eso.close());
    EXPECT_EQ(asked, store.uiText[49]);
    EXPECT_TRUE(eso.isVisible());
    EXPECT_FALSE(store.run.startupAborted);

    // The second answer is "yes", so the close goes through and `startupAborted` is set.
    EXPECT_TRUE(eso.close());
    EXPECT_TRUE(store.run.startupAborted) << "the exit sequence ran";
    EXPECT_TRUE(screens.form0->isVisible()) << "the main menu is shown as the program ends";
    // Exactly two dialogs, one per close attempt.
    EXPECT_EQ(dialogs.shown, 2);
}

TEST_F(WiredProgram, TheDegreeScreenHandsOverToTheWeightingsScreenAndBack)
{
    TForm1& degrees = *screens.Form1;
    TForm6& weightings = *screens.Form6;
    openDoor(doorLabel("LabelCarreras"));
    struct Case {
        QPushButton* opener;
        QWidget* view;
        QPushButton* close;
        int page; // of the information view
    };
    auto button = [](const QWidget& screen, const char* name) { return &control<QPushButton>(screen, name); };
    // Each case gives an opener on the degree screen, the view it must show on the weightings
    // screen, and that view's close button. The page is the expected `ComboInfo` index, or -1 when
    // not checked.
    const Case cases[] = {
        {button(degrees, "botinfo2"), &control(weightings, "Panelinfo"), button(weightings, "ButtonRetroN"), 0},
        {button(degrees, "botinfo3"), &control(weightings, "Panelinfo"), button(weightings, "ButtonRetroN"), 2},
        {button(degrees, "BotPonde"), &control(weightings, "PanelPonderacion"), button(weightings, "Botcerrar4"), -1},
        {button(degrees, "BotCorte"), &control(weightings, "PanelCorte"), button(weightings, "BotCerrar3"), -1},
    };
    for (const Case& c : cases) {
        const std::string name = c.opener->objectName().toStdString();
        // The degree screen is moved before each case, so the weightings screen must open at (40,
        // 30).
        degrees.move(40, 30);
        c.opener->click();
        EXPECT_TRUE(weightings.isVisible()) << name;
        EXPECT_FALSE(degrees.isVisible()) << name;
        EXPECT_EQ(weightings.pos(), QPoint(40, 30)) << name;
        EXPECT_TRUE(c.view->isVisible()) << name;
        if (c.page >= 0) {
            EXPECT_EQ(control<QComboBox>(weightings, "ComboInfo").currentIndex(), c.page) << name;
        }
        QTest::mouseClick(c.close, Qt::LeftButton);
        EXPECT_FALSE(weightings.isVisible()) << name;
        EXPECT_TRUE(degrees.isVisible()) << name;
    }
    // Closing the window returns to the degree screen; the program goes on.
    button(degrees, "BotCorte")->click();
    // Closing the weightings window itself returns to the degree screen and, unlike closing a
    // section, does not end the program.
    EXPECT_FALSE(weightings.close());
    EXPECT_TRUE(degrees.isVisible());
    EXPECT_FALSE(store.run.startupAborted);
}

/*
 * Checks the main menu window Tform0 over a synthetic data folder written into a temporary
 * directory. Each test builds a DataStore from command-line arguments and a SettingsStore, then
 * the menu from both, and sets the door, sign and world exits through a Tform0::Exits kept in the
 * fixture. Most tests drive the menu's timers by calling their slots directly, so the guide's
 * walk, a door's opening and zoom, and the help panel run without waiting. Questions and notices
 * go through RecordingMessages, which records what was asked or shown and answers from a scripted
 * list.
 */
#include "menu/main_menu.h"

#include "data/data_store.h"
#include "kit/colors.h"
#include "menu/main_menu_doors.h"
#include "menu/main_menu_widgets.h"
#include "support/controls.h"
#include "support/failing_disk.h"
#include "support/fixture_folder.h"
#include "support/recording_messages.h"
#include "support/synthetic_edition.h"
#include "support/ui_steps.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Hover handlers change the label's palette, so the Active WindowText colour is the one the tests
// compare.
QColor textColour(const QWidget& label)
{
    return label.palette().color(QPalette::Active, QPalette::WindowText);
}

// The menu's controls by their objectNames.
QLabel& label(const Tform0& form, const char* name) { return control<QLabel>(form, name); }

// The label of a door, by its number.
QLabel& doorLabel(const Tform0& form, int door)
{
    // Index 0 is left empty so the array can be indexed by the door number, 1 to 11, directly.
    static constexpr const char* kNames[] = {"",         "LabelCarreras", "LabelCat",   "LabelFpS",
                                             "LabelIti", "LabelFPM",      "LabelFPip",  "LabelProfe",
                                             "LabelCuesB", "LabelCuesE",  "LabelConfig", "LabelAsistente"};
    return label(form, kNames[door]);
}
QPushButton& button(const Tform0& form, const char* name) { return control<QPushButton>(form, name); }
QRadioButton& radio(const Tform0& form, const char* name) { return control<QRadioButton>(form, name); }
QFrame& panel(const Tform0& form, const char* name) { return control<QFrame>(form, name); }
QTimer& timer(const Tform0& form, const char* name) { return control<QTimer>(form, name); }

void moveMouseOver(QWidget& widget)
{
    // A move with no buttons held at (2, 2) inside the widget gives a hover without a click.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget.mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

// A menu over a synthetic data folder, settings in a file of the test's own.
class MainMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The data folder lives inside the temporary root, so each test gets a fresh copy of the
        // synthetic edition.
        data = root.filePath(QStringLiteral("trazela16_17"));
        writeSyntheticEdition(data);
    }

    void TearDown() override
    {
        // The menu is destroyed before the temporary root and the store go away, and the working
        // directory is moved out of the root before it is removed.
        menu.reset();
        QDir::setCurrent(QDir::tempPath());
    }

    Tform0& start(const SettingsStore& stored, const QStringList& arguments = {})
    {
        // The store is initialised before the menu is built, since the menu is constructed from
        // it; a startup failure is reported with the messages that were shown.
        store.initialise({arguments, root.path(), root.path(), &stored});
        EXPECT_FALSE(store.run.startupAborted) << messages.shown.join(QLatin1Char('|')).toStdString();
        menu = std::make_unique<Tform0>(store, stored);
        return *menu;
    }
    Tform0& start() { return start(settings); }

    // Sets one exit of the menu, keeping the others.
    void setDoor(Tform0& form, int door, std::function<void()> action)
    {
        // Slots are indexed by the door number.
        exits.doors[static_cast<size_t>(door)] = std::move(action);
        form.setExits(exits);
    }
    void setSign(Tform0& form, std::function<void()> action)
    {
        exits.stopStudying = std::move(action);
        form.setExits(exits);
    }
    void setWorld(Tform0& form, std::function<void()> action)
    {
        exits.showWorld = std::move(action);
        form.setExits(exits);
    }

    // Runs a door's opening and zoom ticks until the door action has run.
    static void runDoorAnimation(Tform0& form)
    {
        // The door timer stops itself after its last frame and starts the zoom timer.
        while (timer(form, "TimerPuerta").isActive())
            form.TimerPuertaTimer();
        // At most 20 zoom ticks are run; ten drawing ticks and one acting tick are expected, so a
        // zoom that never acts cannot loop forever.
        for (int tick = 0; tick < 20 && timer(form, "TimerZoom").isActive(); ++tick)
            form.TimerZoomTimer();
    }

    RecordingMessages messages;
    DataStore store;
    Tform0::Exits exits;
    QTemporaryDir root;
    QString data;
    // root is declared before settings, so the temporary directory exists when the settings path
    // is built from it.
    SettingsStore settings{root.filePath(QStringLiteral("config/trazela16_17.ini"))};
    std::unique_ptr<Tform0> menu;
};

} // namespace

TEST_F(MainMenu, CaptionsAndHintsComeFromTheirInterfaceLines)
{
    Tform0& form = start();
    EXPECT_EQ(form.size(), QSize(1024, 768));
    // The synthetic edition gives captions of the form "Texto N", so each expected string names
    // the interface lines that a caption joins and their separators.
    EXPECT_EQ(label(form, "LabelCuesB").text(), "Texto 8\nTexto 9\nTexto 10\nTexto 11");
    EXPECT_EQ(label(form, "LabelCuesE").text(), "Texto 8\nTexto 9\nTexto 10\nTexto 12");
    EXPECT_EQ(label(form, "LabelProfe").text(), "Texto 622 Texto 623");
    EXPECT_EQ(label(form, "LabelConfig").text(), "Texto 121\nTexto 396\nTexto 606");
    EXPECT_EQ(label(form, "LabelCuesE").toolTip(), "Texto 305\nTexto 509 Texto 510");
    EXPECT_EQ(label(form, "LabelFPM").toolTip(),
              "Texto 113\nTexto 154\nTexto 155\nTexto 156\nTexto 157\nTexto 158\nTexto 159");
    EXPECT_EQ(label(form, "LabelDejar").text(), "Texto 587\nTexto 588");
    EXPECT_EQ(label(form, "ImageDejar").toolTip(), "Texto 580");
    EXPECT_EQ(label(form, "LabelAno").text(), "2016/17");
    EXPECT_EQ(button(form, "BotRetroce").text(), "Texto 222") << "without animation the button ends the program";
    EXPECT_FALSE(button(form, "BotRetroce").isHidden());
    for (const char* hidden : {"Bocadillo1", "anda", "PanelAyuda"})
        EXPECT_TRUE(control<QWidget>(form, hidden).isHidden()) << hidden;
    EXPECT_EQ(form.guidePictures().size(), 8);
    // Eight guide frames for the walk and five door frames, one per opening frame.
    EXPECT_EQ(form.doorPictures().size(), 5);
}

TEST_F(MainMenu, GuideWalksInThenTheBalloonChangesItsText)
{
    Tform0& form = start();
    EXPECT_TRUE(timer(form, "piloto").isActive());
    // The hints of doors 1 and 2 stay empty until the guide has finished walking in.
    EXPECT_TRUE(label(form, "LabelCarreras").toolTip().isEmpty()) << "hints of doors 1 and 2 wait for the guide";
    EXPECT_TRUE(label(form, "LabelCat").toolTip().isEmpty());
    for (int tick = 0; tick < menu_doors::kGuideFrames; ++tick)
        form.pilotoTimer();
    EXPECT_FALSE(timer(form, "piloto").isActive());
    // After kGuideFrames ticks the guide stands at (164, 235), the end point checked in the doors
    // test.
    EXPECT_EQ(label(form, "anda").pos(), QPoint(164, 235));
    EXPECT_EQ(label(form, "LabelCarreras").toolTip(), "Texto 306\nTexto 551");
    EXPECT_EQ(label(form, "LabelCat").toolTip(), "Texto 224");
    EXPECT_FALSE(control<SpeechBalloon>(form, "Bocadillo1").isHidden());
    EXPECT_FALSE(label(form, "LabelBocadillo1").isHidden());
    EXPECT_EQ(label(form, "LabelBocadillo1").text(), "Texto 264\nTrazela.\nTexto 175 2016/17.");
    ASSERT_TRUE(timer(form, "TimerTexto").isActive());
    // The first balloon text stays for 3000 ms before the text timer switches it.
    EXPECT_EQ(timer(form, "TimerTexto").interval(), 3000);

    // One text tick stops the timer and swaps the first balloon label for the second.
    form.TimerTextoTimer();
    EXPECT_FALSE(timer(form, "TimerTexto").isActive());
    EXPECT_TRUE(label(form, "LabelBocadillo1").isHidden());
    EXPECT_FALSE(label(form, "labelBocadillo2").isHidden());
    EXPECT_EQ(label(form, "labelBocadillo2").text(), "Texto 16\nTexto 265\nTexto 266\nTexto 267");
}

TEST_F(MainMenu, DoorsWithoutASectionAreDisabledAndDoNothing)
{
    Tform0& form = start();
    form.show();
    for (int door = 1; door <= menu_doors::kDoorCount; ++door)
        EXPECT_EQ(doorLabel(form, door).isEnabled(), door == menu_doors::kConfigurationDoor) << "door " << door;
    EXPECT_FALSE(label(form, "LabelDejar").isEnabled());
    EXPECT_EQ(label(form, "LabelCuesB").toolTip(), "Texto 305\nTexto 301\nTexto 302")
        << "a disabled door keeps its hint";

    QTest::mouseClick(&label(form, "LabelCuesE"), Qt::LeftButton);
    // Calling DoorClick directly gets past the disabled label, yet no door is selected and no
    // animation starts.
    form.DoorClick(9);
    QTest::mouseClick(&label(form, "LabelDejar"), Qt::LeftButton);
    form.LabelDejarClick();
    EXPECT_EQ(form.selectedDoor(), 0);
    EXPECT_FALSE(timer(form, "TimerPuerta").isActive());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(MainMenu, DoorOpensThenZoomsThenShowsItsSection)
{
    Tform0& form = start();
    form.show();
    int shown = 0;
    bool menuVisibleWhenShown = true;
    setDoor(form, 8, [&] {
        ++shown;
        menuVisibleWhenShown = form.isVisible();
    });
    // Setting an exit for door 8 enables its label.
    ASSERT_TRUE(label(form, "LabelCuesB").isEnabled());

    // Clicking a door selects it, stops the guide, starts the opening frames, paints the label
    // with the panel colour, clears its hint and hides the balloon.
    QTest::mouseClick(&label(form, "LabelCuesB"), Qt::LeftButton);
    EXPECT_EQ(form.selectedDoor(), 8);
    EXPECT_FALSE(timer(form, "piloto").isActive());
    EXPECT_TRUE(timer(form, "TimerPuerta").isActive());
    EXPECT_EQ(label(form, "LabelCuesB").palette().color(QPalette::Window), ColorPanel);
    EXPECT_TRUE(label(form, "LabelCuesB").toolTip().isEmpty());
    EXPECT_TRUE(control<SpeechBalloon>(form, "Bocadillo1").isHidden());

    for (int tick = 0; tick < menu_doors::kDoorFrames; ++tick)
        form.TimerPuertaTimer();
    EXPECT_FALSE(timer(form, "TimerPuerta").isActive());
    EXPECT_TRUE(label(form, "anda").isHidden());
    // The guide sprite is hidden but ends on the last opening frame: x is the label left plus 4,
    // and y is 510 minus 4 * 10 = 470.
    EXPECT_EQ(label(form, "anda").pos(), QPoint(label(form, "LabelCuesB").x() + 4, 470))
        << "the last frame 40 pixels above 510";
    ASSERT_TRUE(timer(form, "TimerZoom").isActive());

    int drawingTicks = 0;
    // Ticks stop as soon as the door action has run, so only drawing ticks are counted and the
    // zoom view must be visible for each.
    while (timer(form, "TimerZoom").isActive() && shown == 0) {
        form.TimerZoomTimer();
        if (shown == 0) {
            ++drawingTicks;
            EXPECT_TRUE(control<DoorZoomView>(form, "zoomView").isVisible());
        }
    }
    // Ten drawing ticks match the zoom steps 15 to 105.
    EXPECT_EQ(drawingTicks, 10);
    EXPECT_EQ(shown, 1);
    // Door 8 is not among the doors that hide the menu first, so the menu was still visible when
    // its action ran, and is hidden after.
    EXPECT_TRUE(menuVisibleWhenShown) << "door 8 shows its section before hiding the menu";
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(control<DoorZoomView>(form, "zoomView").isHidden());
    // The hint cleared at the click comes back once the door has acted.
    EXPECT_EQ(label(form, "LabelCuesB").toolTip(), "Texto 305\nTexto 301\nTexto 302");
}

TEST_F(MainMenu, SomeDoorsHideTheMenuBeforeShowingTheirSection)
{
    Tform0& form = start();
    // Doors 9 and 11 hide the menu before their action and door 1 does not, as hidesMenuFirst
    // says.
    for (const auto& [door, hiddenFirst] : {std::pair{9, true}, std::pair{1, false}, std::pair{11, true}}) {
        // The previous door hid the menu, so it is shown again for each case.
        form.show();
        bool visibleWhenShown = true;
        setDoor(form, door, [&] { visibleWhenShown = form.isVisible(); });
        form.DoorClick(door);
        runDoorAnimation(form);
        EXPECT_EQ(visibleWhenShown, !hiddenFirst) << "door " << door;
        EXPECT_FALSE(form.isVisible()) << "door " << door;
    }
}

TEST_F(MainMenu, WithTheWorldActiveADoorActsWithoutAnimation)
{
    Tform0& form = start();
    // With the world active a door skips the opening frames and the zoom starts at the immediate
    // step, so the first zoom tick runs the action.
    store.run.worldActive = true;
    int shown = 0;
    setDoor(form, 3, [&] { ++shown; });
    form.DoorClick(3);
    EXPECT_FALSE(timer(form, "TimerPuerta").isActive());
    ASSERT_TRUE(timer(form, "TimerZoom").isActive());
    form.TimerZoomTimer();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(timer(form, "TimerZoom").isActive());
    EXPECT_TRUE(control<DoorZoomView>(form, "zoomView").isHidden());
}

TEST_F(MainMenu, HoverPaintsDoorsRedAndTheSignYellowUntilTheMouseIsOverTheBuilding)
{
    Tform0& form = start();
    // Door 2 and the sign get exits so that they are enabled and react to hover.
    setDoor(form, 2, [] {});
    setSign(form, [] {});
    moveMouseOver(label(form, "LabelCat"));
    moveMouseOver(label(form, "LabelConfig"));
    moveMouseOver(label(form, "LabelDejar"));
    EXPECT_EQ(textColour(label(form, "LabelCat")), ColorHighlight);
    EXPECT_EQ(textColour(label(form, "LabelConfig")), ColorHighlight);
    EXPECT_EQ(textColour(label(form, "LabelDejar")), ColorYellow);
    // A door the mouse never passed over keeps the normal label colour.
    EXPECT_EQ(textColour(label(form, "LabelIti")), ColorLabelText);

    // Moving over the building background resets every door and the sign, even those never
    // hovered.
    moveMouseOver(control<MenuBackground>(form, "mosaico"));
    for (int door = 1; door <= menu_doors::kDoorCount; ++door)
        EXPECT_EQ(textColour(doorLabel(form, door)), ColorLabelText) << "door " << door;
    EXPECT_EQ(textColour(label(form, "LabelDejar")), ColorListText);
}

TEST_F(MainMenu, ClosingAsksLine49AndOnlyYesEndsTheProgram)
{
    Tform0& form = start();
    form.show();
    // The two no answers are used in order, one by close() and one by Escape.
    messages.answers = {false, false};
    // close() returns false because the refused question leaves the close event ignored.
    EXPECT_FALSE(form.close());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(store.run.startupAborted);
    EXPECT_EQ(messages.asked, (QStringList{"Texto 49", "Texto 49"}));

    messages.answers = {true};
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(store.run.startupAborted) << "the exit sequence ran";
    // The yes answer was the third question, after the two refused closes.
    EXPECT_EQ(messages.asked.size(), 3);
}

TEST_F(MainMenu, BackButtonClosesWithoutTheWorldAndReturnsToItWhenActive)
{
    Tform0& form = start();
    form.show();
    QTest::mouseClick(&button(form, "BotRetroce"), Qt::LeftButton);
    EXPECT_EQ(messages.asked, QStringList{"Texto 49"});
    EXPECT_TRUE(form.isVisible());

    store.run.worldActive = true;
    store.run.animationEnabled = false;
    int worldShown = 0;
    setWorld(form, [&] { ++worldShown; });
    // Hiding and showing again starts the help panel timer, now that the world is active.
    form.hide();
    form.show();
    ASSERT_TRUE(timer(form, "TimerAyuda").isActive()) << "the help panel starts when the menu is shown";
    // kHelpTicks + 1 ticks show all five help lines and then stop the timer.
    for (int tick = 0; tick <= menu_doors::kHelpTicks; ++tick)
        form.TimerAyudaTimer();
    EXPECT_FALSE(timer(form, "TimerAyuda").isActive());
    EXPECT_TRUE(panel(form, "PanelAyuda").isVisible());
    for (int i = 0; i < 5; ++i) {
        const std::string name = "LabelAyu" + std::to_string(i + 1);
        EXPECT_EQ(label(form, name.c_str()).text(), QStringLiteral("Texto %1").arg(14 + i));
    }

    QTest::mouseClick(&button(form, "BotRetroce"), Qt::LeftButton);
    EXPECT_EQ(worldShown, 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(panel(form, "PanelAyuda").isHidden());
    // Going back to the world turns animation back on, hides the menu and the help panel, and asks
    // nothing new.
    EXPECT_TRUE(store.run.animationEnabled);
    EXPECT_EQ(messages.asked.size(), 1);
}

TEST_F(MainMenu, ConfigurationPanelNamesTheDataSources)
{
    Tform0& form = start();
    QTest::mouseClick(&label(form, "LabelConfig"), Qt::LeftButton);
    const QLabel& sources = label(form, "LabelFuentes");
    const QFrame& configuration = panel(form, "panelConfigu");
    EXPECT_TRUE(sources.isVisibleTo(&form));
    EXPECT_TRUE(sources.text().contains(QStringLiteral("Sistema Integrado de Informaci\u00F3n Universitaria (SIIU)")));
    // The sources label's geometry is relative to the panel, so it is moved by the panel's
    // position before checking that it lies inside the panel's geometry.
    EXPECT_TRUE(configuration.geometry().contains(sources.geometry().translated(configuration.pos())));
}

TEST_F(MainMenu, AnimationChoiceIsOfferedOnlyWithBothSpriteArchives)
{
    Tform0& form = start();
    QTest::mouseClick(&label(form, "LabelConfig"), Qt::LeftButton);
    EXPECT_TRUE(panel(form, "panelConfigu").isVisibleTo(&form));
    EXPECT_TRUE(radio(form, "cas").isChecked());
    EXPECT_TRUE(panel(form, "PanelCofigu2").isHidden());
    EXPECT_TRUE(label(form, "LabelSINO").isHidden());

    // The temporary QFile creates an empty archive file and closes it when it is destroyed; only
    // the files' presence is checked.
    QFile(data + QStringLiteral("/segdxg1.DXG")).open(QIODevice::WriteOnly);
    // Each click on the configuration door checks the archives and the world flag again.
    form.LabelConfigClick();
    EXPECT_TRUE(panel(form, "PanelCofigu2").isHidden()) << "one archive is not enough";
    QFile(data + QStringLiteral("/india.DXG")).open(QIODevice::WriteOnly);
    form.LabelConfigClick();
    EXPECT_TRUE(panel(form, "PanelCofigu2").isHidden()) << "not while the program has no animated world";
    store.run.worldAvailable = true;
    form.LabelConfigClick();
    EXPECT_FALSE(panel(form, "PanelCofigu2").isHidden());
    EXPECT_FALSE(label(form, "LabelSINO").isHidden());
    // The animation choice shows the value stored in the settings, not the one this run uses.
    EXPECT_TRUE(radio(form, "si").isChecked()) << "the stored choice, not this run's";
    EXPECT_EQ(label(form, "LabelSINO").text(), "Texto 141");
    EXPECT_TRUE(button(form, "ButActualizar").isVisibleTo(&form));
    // The update button is shown but disabled.
    EXPECT_FALSE(button(form, "ButActualizar").isEnabled());
}

TEST_F(MainMenu, SavingShowsTheRestartNoticeOnlyWhenAChoiceChanged)
{
    struct Case {
        const char* name;
        int language;
        bool animation;
        bool notice;
    };
    Tform0& form = start();
    form.show();
    // The cases are checked in order: each compares the choices saved with what the settings held
    // before that save, so the same values saved twice in a row give no notice.
    form.LabelConfigClick();
    const std::array<QRadioButton*, 4> languages = {&radio(form, "cas"), &radio(form, "cat"), &radio(form, "gal"),
                                                    &radio(form, "eus")};
    for (const Case c : {Case{"same", 0, true, false}, Case{"language", 2, true, true},
                         Case{"animation", 2, false, true}, Case{"same again", 2, false, false}}) {
        messages.shown.clear();
        // Saving hides the panel, so every case opens it again before choosing.
        form.LabelConfigClick();
        // Language index 0 to 3 is the order of the four radio buttons, and the same number is
        // stored as languageCode.
        QTest::mouseClick(languages[c.language], Qt::LeftButton);
        (c.animation ? &radio(form, "si") : &radio(form, "no"))->setChecked(true);
        QTest::mouseClick(&button(form, "ButtonGrabar"), Qt::LeftButton);
        EXPECT_EQ(messages.shown, c.notice ? QStringList{"Texto 607"} : QStringList{}) << c.name;
        EXPECT_EQ(settings.read().languageCode, c.language) << c.name;
        EXPECT_EQ(settings.read().animation, c.animation) << c.name;
        EXPECT_TRUE(panel(form, "panelConfigu").isHidden()) << c.name;
    }
    EXPECT_EQ(label(form, "LabelIdiomaSel").text(), QString::fromUtf8("Galego"));
    // Saving changes only the stored settings; the language folder of the running program stays
    // the Castilian one.
    EXPECT_EQ(store.run.languageFolder, "cas/") << "the running program keeps its language";
}

// The command line chooses one run's language; the panel edits the stored
// settings, so it shows the stored language and saving it unchanged keeps it.
TEST_F(MainMenu, ConfigurationPanelShowsTheStoredLanguageUnderACommandLineLanguage)
{
    const QDir castilian(data + QStringLiteral("/cas"));
    ASSERT_TRUE(QDir(data).mkdir(QStringLiteral("euskera")));
    // The Castilian texts are copied into a second language folder so that a run in language 3
    // finds its files.
    for (const QString& file : castilian.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(castilian.filePath(file), data + QStringLiteral("/euskera/") + file));
    // These arguments start the run in language 3, so the run uses the copied folder while the
    // stored settings still hold language 0.
    Tform0& form = start(settings, {QStringLiteral("N"), QStringLiteral("3")});
    ASSERT_EQ(store.run.languageFolder, "euskera/");
    form.show();
    QTest::mouseClick(&label(form, "LabelConfig"), Qt::LeftButton);
    EXPECT_TRUE(radio(form, "cas").isChecked()) << "the stored language";
    EXPECT_FALSE(radio(form, "eus").isChecked());

    QTest::mouseClick(&button(form, "ButtonGrabar"), Qt::LeftButton);
    EXPECT_EQ(settings.read().languageCode, 0) << "saving unchanged keeps the stored language";
}

TEST_F(MainMenu, SavingThatFailsSaysSoAndGivesNoRestartNotice)
{
    // The settings file's folder cannot be created: a file stands in its place.
    QFile(root.filePath(QStringLiteral("blocked"))).open(QIODevice::WriteOnly);
    // A plain file named blocked already exists, so the settings folder cannot be created under it
    // and saving fails.
    const SettingsStore unwritable(root.filePath(QStringLiteral("blocked/trazela16_17.ini")));
    Tform0& form = start(unwritable);
    form.show();
    form.LabelConfigClick();
    QTest::mouseClick(&radio(form, "eus"), Qt::LeftButton);
    QTest::mouseClick(&button(form, "ButtonGrabar"), Qt::LeftButton);
    // Only the save error is shown; the panel still closes.
    EXPECT_EQ(messages.shown, QStringList{"Lo siento. No puedo grabar."});
    EXPECT_TRUE(panel(form, "panelConfigu").isHidden());
    // The run's language code stays at the newly chosen 3 even though saving failed.
    EXPECT_EQ(store.run.languageCode, 3) << "the in-memory choice stays changed";
}

TEST_F(MainMenu, SavingOnAFullDiskKeepsTheOldSettingsAndSaysSo)
{
    // The body runs once for each kind of disk failure that FailingDisk can simulate.
    FailingDisk::forEachKind([&](FailingDisk::Kind kind, FailingDisk& disk) {
        SCOPED_TRACE(FailingDisk::name(kind));
        const SettingsStore onDisk(QDir(disk.folder()).filePath(QStringLiteral("trazela16_17.ini")));
        // Known settings are written first so their bytes can be compared after the failed save.
        ASSERT_TRUE(onDisk.write({0, false}));
        const QByteArray before = fileBytes(onDisk.filePath());
        Tform0& form = start(onDisk);
        form.show();
        form.LabelConfigClick();
        QTest::mouseClick(&radio(form, "eus"), Qt::LeftButton);
        messages.shown.clear();
        // The disk fails only after the menu has started and the new language has been chosen, so
        // only the save meets the failure.
        ASSERT_TRUE(disk.fail());
        QTest::mouseClick(&button(form, "ButtonGrabar"), Qt::LeftButton);
        EXPECT_EQ(messages.shown, QStringList{"Lo siento. No puedo grabar."}) << "and no restart notice";
        EXPECT_EQ(fileBytes(onDisk.filePath()), before) << "the old settings keep their bytes";
        EXPECT_EQ(onDisk.read().languageCode, 0);
        // Each kind builds a new menu, so the one from the last kind is destroyed and the recorded
        // messages cleared.
        menu.reset();
        messages.shown.clear();
    });
}

TEST_F(MainMenu, TheGuidesBalloonNeverCoversAnOpenConfigurationPanel)
{
    Tform0& form = start();
    form.show();
    form.LabelConfigClick();
    // childAt gives the widget under a point of the form, so this finds what a click at a button's
    // centre would reach.
    const auto receiverOfAClickOn = [&form](QWidget* button) {
        return form.childAt(button->mapTo(&form, button->rect().center()));
    };
    for (int tick = 0; tick < menu_doors::kGuideFrames; ++tick)
        form.pilotoTimer();
    const QRadioButton& catalan = radio(form, "cat");
    // The check below only means something if the balloon really covers a language button; this
    // makes sure it does.
    ASSERT_TRUE(control<SpeechBalloon>(form, "Bocadillo1")
                    .geometry()
                    .intersects(QRect(catalan.mapTo(&form, QPoint()), catalan.size())))
        << "the case this guards: the balloon overlaps a language button";
    for (QRadioButton* button : {&radio(form, "cas"), &radio(form, "cat"), &radio(form, "gal"), &radio(form, "eus")})
        EXPECT_EQ(receiverOfAClickOn(button), button) << button->text().toStdString();
    // After the text tick swaps the balloon's text the buttons must still be reachable.
    form.TimerTextoTimer();
    for (QRadioButton* button : {&radio(form, "cas"), &radio(form, "cat"), &radio(form, "gal"), &radio(form, "eus")})
        EXPECT_EQ(receiverOfAClickOn(button), button) << button->text().toStdString();
}

TEST_F(MainMenu, MainControlsAnswerRealInput)
{
    using namespace ui_steps;
    Tform0& form = start();
    form.show();
    int degreesShown = 0;
    setDoor(form, 1, [&] { ++degreesShown; });
    // Each step names a control, the input sent to it, a condition that must then hold, and a note
    // for when it fails; the last step clicks door 1 after it has been given an exit.
    run(form, {
        {"LabelCat", hover(), [&] { return textColour(label(form, "LabelCat")) == ColorHighlight; },
         "the door turns red"},
        {"mosaico", hover(), [&] { return textColour(label(form, "LabelCat")) == ColorLabelText; },
         "and back on the building"},
        {"LabelConfig", click(), [&] { return panel(form, "panelConfigu").isVisible(); },
         "the configuration panel opens"},
        {"eus", click(), [&] { return label(form, "LabelIdiomaSel").text() == radio(form, "eus").text(); },
         "the chosen language is named"},
        {"ButtonRetroConf", click(), [&] { return panel(form, "panelConfigu").isHidden(); }, "the panel closes"},
        {"LabelCarreras", click(), [&] { return timer(form, "TimerPuerta").isActive(); }, "the door starts opening"},
    });
    // The door's frames and zoom are run through their slots so that door 1's action runs and the
    // menu is hidden.
    runDoorAnimation(form);
    EXPECT_EQ(degreesShown, 1);
    EXPECT_FALSE(form.isVisible());
}

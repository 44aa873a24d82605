#include "questionnaires/profession_screen.h"

#include "data/data_store.h"
#include "dialog_steps.h"
#include "edition_keys.h"
#include "kit/question_dialog.h"
#include "platform/cp1252.h"
#include "platform/owner_drawn.h"
#include "platform/print_service.h"
#include "support/bundled_edition.h"
#include "support/controls.h"
#include "support/fixture_folder.h"
#include "support/recording_messages.h"
#include "support/screen_grabs.h"
#include "support/ui_steps.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// The screen over the bundled edition with the shared question dialog.
class ProfessionScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(store->run.startupAborted);
        dialog = std::make_unique<TForm4>(store->uiText);
        form = std::make_unique<Tprofe>(*store);
        ScreenExits exits;
        exits.questions = dialog.get();
        exits.showMainMenu = [this] { ++wentBack; };
        exits.showAssistant = [this] { ++toAssistant; };
        form->setExits(exits);
        form->open();
    }

    QString ui(int line) { return store->uiText[line]; }
    QListWidget& list(const char* name) const { return control<QListWidget>(*form, name); }
    QPushButton& button(const char* name) const { return control<QPushButton>(*form, name); }
    QLabel& label(const char* name) const { return control<QLabel>(*form, name); }
    QFrame& panel(const char* name) const { return control<QFrame>(*form, name); }
    OwnerDrawnList& longPhrases() const { return control<OwnerDrawnList>(*form, "ListCues"); }
    QTextEdit& studies() const { return control<QTextEdit>(*form, "ListTit"); }
    int longPhrase(const std::string& key) { return longKeys.at(key) - 1; }
    int shortPhrase(const std::string& key) { return shortKeys.at(key); }
    int keptCount()
    {
        const OwnerDrawnList& review = longPhrases();
        int kept = 0;
        for (int row = 0; row < review.count(); ++row)
            kept += review.item(row)->isSelected();
        return kept;
    }
    // Answers the fifteen phrases: yes to the given ones (0-based).
    void answerPhrases(const std::vector<int>& yes)
    {
        form->BotSiClick(); // past the introduction
        for (int i = 0; i < professions::kLongPhrases; ++i)
            std::count(yes.begin(), yes.end(), i) ? form->BotSiClick() : form->BotNoClick();
    }
    // Picks the given phrases where the current page offers them.
    void pickOnPage(const std::vector<int>& wanted)
    {
        const auto& phrases = form->pages().phrases[static_cast<size_t>(form->currentPage() - 1)];
        for (size_t slot = 0; slot < phrases.size(); ++slot)
            if (std::count(wanted.begin(), wanted.end(), phrases[slot]))
                ui_steps::clickRow(static_cast<int>(slot))(list("ListSel"));
    }
    int rowOf(int phrase)
    {
        const auto& final = form->finalPhrases();
        return static_cast<int>(std::find(final.begin(), final.end(), phrase) - final.begin());
    }
    // Through the pages to the final choice of one phrase, then the results.
    void chooseFinally(const std::vector<int>& wanted, int chosen)
    {
        while (form->view() != Tprofe::View::FinalList) {
            pickOnPage(wanted);
            form->BotFraSigClick();
        }
        ui_steps::clickRow(rowOf(chosen))(list("ListSel"));
        form->BotFraSigClick();
    }
    void hoverRow(const char* name, int row)
    {
        const QListWidget& shown = list(name);
        ui_steps::hover(shown.visualItemRect(shown.item(row)).center())(*shown.viewport());
    }
    void settle()
    {
        for (int tick = 0; tick < 300; ++tick) {
            form->TimerFraseTimer();
            form->TimerAyu0Timer();
            form->TimerAyuTimer();
        }
    }

    static inline std::unique_ptr<DataStore> store = bundledEdition(QStringLiteral(TRAZELA_BUILD_FOLDER));
    const std::map<std::string, int> longKeys = editionKeys("long-phrases.txt");
    const std::map<std::string, int> shortKeys = editionKeys("short-phrases.txt");
    RecordingMessages messages;
    ScriptedDialogs dialogs;
    QTemporaryDir temp;
    std::unique_ptr<TForm4> dialog;
    std::unique_ptr<Tprofe> form;
    int wentBack = 0;
    int toAssistant = 0;
};

TEST_F(ProfessionScreen, MainControlsAnswerRealInput)
{
    using namespace ui_steps;
    const int health = longPhrase("health");
    const int carePatients = shortPhrase("care-patients");
    std::vector<Step> steps = {
        {"BotSi", click(), [&] { return form->position() == 0 && label("LabelFrase0").text() == ui(626); },
         "the first long phrase after the introduction"},
    };
    for (int i = 0; i < professions::kLongPhrases; ++i)
        steps.push_back({i == health || i < 3 ? "BotSi" : "BotNo", click(), [] { return true; }, "an answer"});
    steps.insert(steps.end(), {
        {"BotFraSig", click(),
         [&] {
             return form->position() == professions::kLongPhrases && label("LabelFrase").text().startsWith(ui(634));
         },
         "four kept phrases are more than three: the end-of-part message again"},
        {"ListCues", clickRow(0), [&] { return keptCount() == 3; }, "a click in the review takes one away"},
        {"BotFraSig", click(),
         [&] { return form->currentPage() == 1 && list("ListSel").isVisible() && !longPhrases().isVisible(); },
         "the first page of short phrases"},
        {"ListSel", clickRow(0), [&] { return form->picks()[0] == std::vector<int>{0}; }, "a pick"},
        {"ListSel", clickRow(1), [&] { return form->picks()[0] == (std::vector<int>{0, 1}); }, "a second pick"},
        {"ListSel", clickRow(2),
         [&] { return form->picks()[0] == std::vector<int>{2} && list("ListSel").selectedItems().size() == 1; },
         "a third pick leaves only it"},
        {"BotFraRet", click(),
         [&] {
             return form->currentPage() == 0 && form->view() == Tprofe::View::LongPhrases &&
                    longPhrases().isVisible();
         },
         "back to the long phrases"},
        {"BotFraSig", click(), [&] { return form->currentPage() == 1 && form->picks()[0].empty(); },
         "the pages are dealt again and the picks forgotten"},
    });
    run(*form, steps);

    chooseFinally({carePatients}, carePatients);
    ASSERT_TRUE(panel("PanelResul").isVisible());
    EXPECT_TRUE(studies().toPlainText().isEmpty()) << "nothing pointed at yet";
    run(*form, {
        {"ListResulAct", [&](QWidget&) { hoverRow("ListResulAct", 1); },
         [&] { return list("ListResProf").isVisible() && list("ListResProf").count() > 1 && form->interactive(); },
         "the professions of the best activity"},
        {"ListResulProf", [&](QWidget&) { hoverRow("ListResulProf", 1); },
         [&] { return studies().isVisible() && studies().toPlainText().contains(ui(627)) &&
                      label("LabelTit3").text() == list("ListResulProf").item(1)->text(); },
         "the studies of the profession pointed at"},
        {"ListResulProf", [&](QWidget& list) {
             auto* view = static_cast<QListWidget*>(&list);
             QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(1)).center());
         },
         [&] { return form->frozen(); }, "a click freezes the choice"},
        {"BotFraRet", click(),
         [&] {
             return !panel("PanelResul").isVisible() && list("ListSel").isVisible() &&
                    form->view() == Tprofe::View::FinalList;
         },
         "back to the final list"},
    });
}

TEST_F(ProfessionScreen, TheFifteenthYesCountsBeforeTheEndOfPart)
{
    answerPhrases({14});
    EXPECT_EQ(keptCount(), 1);
    EXPECT_TRUE(longPhrases().item(14)->isSelected());
    EXPECT_EQ(label("LabelFrase").text(), ui(637) + QLatin1Char(' ') + ui(636));
    EXPECT_TRUE(button("BotFraSig").isEnabled());
}

TEST_F(ProfessionScreen, NoKeptPhraseGivesTheReviewMessageAndDoesNotLeave)
{
    answerPhrases({});
    EXPECT_EQ(label("LabelFrase").text(), ui(637) + QLatin1Char(' ') + ui(636));
    form->BotFraSigClick();
    EXPECT_EQ(form->currentPage(), 0);
    EXPECT_TRUE(panel("PanelFrase").isVisible());
    EXPECT_EQ(label("LabelFrase0").text(), ui(639));
}

TEST_F(ProfessionScreen, ResearchLeadsToMasterStudiesOnScreenAndInPrint)
{
    answerPhrases({longPhrase("science")});
    form->BotFraSigClick();
    const int experiments = shortPhrase("lab-experiments");
    chooseFinally({experiments}, experiments);
    // Row 2 onwards: the professions of the phrase; the researcher's studies include a master's.
    int researcher = -1;
    for (int row = 1; row < list("ListResulProf").count(); ++row)
        if (form->phraseProfessions()[static_cast<size_t>(row - 1)] == 52)
            researcher = row;
    ASSERT_GT(researcher, 0);
    hoverRow("ListResulProf", researcher);
    EXPECT_TRUE(studies().toPlainText().contains(QString::fromUtf8("Estudios de Máster")));

    RecordingPrintService printer;
    dialogs.steps = {typeName(QStringLiteral("Ana"))};
    form->BotImpClick();
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(form->PupilName(), "Ana");
    bool master = false;
    for (int line = 1; line <= 200; ++line)
        master = master || store->reportBuffer[line] == "    - Estudios de M\xE1ster";
    EXPECT_TRUE(master);
    EXPECT_EQ(store->reportBuffer[0], "Ana");
    EXPECT_EQ(store->reportBuffer[1], std::string(store->uiText.bytes(648)));
    EXPECT_EQ(store->reportBuffer[3], std::string(store->uiText.bytes(124)));

    // The lecturer's doctorate, through the same rule.
    std::vector<std::string> lines;
    for (const professions::StudyLine& line : professions::studyLines(*store, form->studyLinks(), 53))
        lines.push_back(line.text);
    EXPECT_TRUE(std::count(lines.begin(), lines.end(), "Estudios de Doctorado"));
}

TEST_F(ProfessionScreen, LeavingAsksAndNoKeepsTheScreen)
{
    dialogs.steps = {answer(false)};
    form->close();
    EXPECT_EQ(control<QLabel>(*dialog, "LabelNombre").text(), ui(649));
    EXPECT_TRUE(form->isVisible()) << "no: the screen stays";
    EXPECT_EQ(wentBack, 0);

    dialogs.steps.push_back(answer(true));
    QTest::mouseClick(&button("BotAcabar"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(wentBack, 1);

    // Opened by the assistant, the screen returns to it at once.
    store->run.assistantActive = true;
    form->open();
    QTest::mouseClick(&button("BotAcabar"), Qt::LeftButton);
    store->run.assistantActive = false;
    EXPECT_EQ(dialogs.shown, 2);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ProfessionScreen, APressInTheStudiesLeavesWithTheTitlesLine)
{
    answerPhrases({longPhrase("health")});
    form->BotFraSigClick();
    const int carePatients = shortPhrase("care-patients");
    chooseFinally({carePatients}, carePatients);
    hoverRow("ListResulProf", 1);
    dialogs.steps = {[&](QDialog& d) {
        auto& asked = static_cast<TForm4&>(d);
        EXPECT_EQ(control<QLabel>(asked, "LabelNombre2").text(), ui(650));
        EXPECT_TRUE(control<QLabel>(asked, "LabelNombre2").isVisible());
        QTest::mouseClick(&control<QPushButton>(asked, "ShadowSi"), Qt::LeftButton);
    }};
    QTest::mousePress(studies().viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(panel("PanelResul").isVisible());
}

TEST_F(ProfessionScreen, TheInstructionSlidesInWholeAndSettlesAtOnce)
{
    const QString folder = qEnvironmentVariableIsSet("TRAZELA_GRAB_DIR") ? qEnvironmentVariable("TRAZELA_GRAB_DIR")
                                                                          : temp.path();
    form->show();
    QTest::mouseClick(&button("BotSi"), Qt::LeftButton); // past the introduction
    const int computing = longPhrase("computing"), science = longPhrase("science");
    for (int i = 0; i < professions::kLongPhrases; ++i)
        QTest::mouseClick(i == computing || i == science ? &button("BotSi") : &button("BotNo"), Qt::LeftButton);
    control<QTimer>(*form, "TimerFrase").stop();

    // Where the instruction is each time the pupil can see it: on entering a
    // page and at every tick of its slide.
    QTimer& slideTimer = control<QTimer>(*form, "TimerAyu0");
    const QFrame& instruction = panel("PanelSelTit0");
    QList<QRect> seen;
    QObject::connect(&slideTimer, &QTimer::timeout, form.get(), [&] { seen << instruction.geometry(); });
    auto slide = [&](QPushButton* arrow) {
        seen.clear();
        QTest::mouseClick(arrow, Qt::LeftButton);
        seen << instruction.geometry();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !slideTimer.isActive(); }, 2000)) << "the slide ends soon";
        for (const QRect& place : seen)
            EXPECT_TRUE(form->rect().contains(place)) << place.x() << " is no strip at the window's edge";
        EXPECT_EQ(instruction.x(), 80);
    };

    slide(&button("BotFraSig"));
    ASSERT_EQ(form->currentPage(), 1);
    EXPECT_GT(seen.size(), 2) << "it slides";
    slideTimer.stop();
    // The grab the pupil sees at once.
    QTest::mouseClick(&button("BotFraRet"), Qt::LeftButton);
    QTest::mouseClick(&button("BotFraSig"), Qt::LeftButton);
    EXPECT_TRUE(form->grab().save(folder + QStringLiteral("/professions_instruction_arrives.png")));
    EXPECT_TRUE(form->rect().contains(instruction.geometry()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !slideTimer.isActive(); }, 2000));

    while (form->view() != Tprofe::View::FinalList && form->currentPage() <= form->pages().count) {
        pickOnPage({shortPhrase("write-programs"), shortPhrase("lab-experiments")});
        if (form->currentPage() == form->pages().count)
            slide(&button("BotFraSig"));
        else
            QTest::mouseClick(&button("BotFraSig"), Qt::LeftButton);
    }
    EXPECT_EQ(form->view(), Tprofe::View::FinalList);
    EXPECT_EQ(label("LabelTit0").text(), ui(630));

    QTest::mouseClick(&button("BotFraRet"), Qt::LeftButton);
    while (form->currentPage() > 0)
        QTest::mouseClick(&button("BotFraRet"), Qt::LeftButton);
    EXPECT_FALSE(instruction.isVisible()) << "back at the long phrases the instruction is gone";
}

TEST_F(ProfessionScreen, ScreensGrabbedAndResultsPrintedToPdf)
{
    const QString folder = qEnvironmentVariableIsSet("TRAZELA_GRAB_DIR") ? qEnvironmentVariable("TRAZELA_GRAB_DIR")
                                                                          : temp.path();
    auto grab = [&](const char* name, QWidget* shown) {
        settle();
        screen_grabs::expectGrabbed(*form, folder + QLatin1Char('/') + QLatin1String(name), *shown);
    };
    grab("professions_intro.png", &panel("PanelFrase"));
    form->BotSiClick();
    grab("professions_phrase.png", &label("LabelFrase"));
    const int computing = longPhrase("computing"), science = longPhrase("science");
    for (int i = 0; i < professions::kLongPhrases; ++i)
        i == computing || i == science ? form->BotSiClick() : form->BotNoClick();
    grab("professions_end_of_part.png", &panel("PanelFrase"));
    form->BotFraSigClick();
    const std::vector<int> wanted = {shortPhrase("write-programs"), shortPhrase("make-games"),
                                     shortPhrase("lab-experiments")};
    pickOnPage(wanted);
    grab("professions_page.png", &list("ListSel"));
    while (form->view() != Tprofe::View::FinalList) {
        pickOnPage(wanted);
        form->BotFraSigClick();
    }
    ui_steps::clickRow(rowOf(shortPhrase("write-programs")))(list("ListSel"));
    grab("professions_final.png", &list("ListSel"));
    form->BotFraSigClick();
    hoverRow("ListResulAct", 1);
    hoverRow("ListResulProf", 1);
    grab("professions_results.png", &panel("PanelResul"));

    const QString pdf = folder + QStringLiteral("/professions_results.pdf");
    std::unique_ptr<PrintService> printer = pdfPrintService(pdf);
    setPrintService(printer.get());
    dialogs.steps = {typeName(QString::fromUtf8("Lucía Pérez"))};
    form->BotImpClick();
    setPrintService(nullptr);
    const QString printed = screen_grabs::flattened(screen_grabs::pdfPages(pdf));
    EXPECT_TRUE(printed.contains(QString::fromUtf8("Lucía Pérez")));
    const QListWidget& professionsShown = list("ListResulProf");
    ASSERT_GT(professionsShown.count(), 0);
    for (int row = 0; row < professionsShown.count(); ++row)
        EXPECT_TRUE(printed.contains(professionsShown.item(row)->text().simplified()))
            << "a profession on screen: " << professionsShown.item(row)->text().toStdString();
}

} // namespace

/*
 * Drives the intermediate-grade screen's questionnaire path with real clicks and direct handler
 * calls, while a scripted question dialog gives the answers. The fixture builds a store from the
 * edition compiled in the build folder and creates the question dialog and the screen. It wires
 * the screen's exits to counters, raises the questionnaire request and opens the screen, so each
 * test starts on the fields list. The tests go from fields to activities to proposals to a
 * proposal title, then check the back steps, the shrinking proposal list, the helicopter's
 * drawing, printing under a name, the near-home exit, and grabbed screens with a PDF record.
 */
#include "vocational/intermediate_screen.h"

#include "fp_screen_support.h"
#include "data/data_store.h"
#include "kit/map_picture.h"
#include "kit/question_dialog.h"
#include "kit/screen_kit.h"
#include "platform/owner_drawn.h"
#include "platform/print_service.h"
#include "platform/tiled_picture.h"
#include "support/controls.h"
#include "support/fixture_folder.h"
#include "support/recording_messages.h"
#include "support/screen_grabs.h"
#include "support/scripted_dialogs.h"
#include "support/ui_steps.h"
#include "vocational/fp_questionnaire.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Makes one scripted dialog step that types the name and presses yes or no. The lambda captures
// name and yes by value, so it stays valid after answer returns. The cast relies on the shown
// dialog being a TForm4.
ScriptedDialogs::Step answer(const QString& name, bool yes = true)
{
    return [name, yes](QDialog& d) {
        auto& dialog = static_cast<TForm4&>(d);
        control<QLineEdit>(dialog, "EditNombre").setText(name);
        QTest::mouseClick(yes ? &control<QPushButton>(dialog, "ShadowSi") : &control<QPushButton>(dialog, "ShadowNo"), Qt::LeftButton);
    };
}

// The intermediate screen over the edition compiled in the build folder,
// opened as the ESO screen opens it; the question dialog is scripted.
class FpQuestionnaireScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The store is built by its member initialiser before SetUp runs, so a failed start of the
        // bundled edition stops the test here, before any form exists.
        ASSERT_FALSE(store->run.startupAborted);
        dialog = std::make_unique<TForm4>(store->uiText);
        form = std::make_unique<TForm3>(*store);
        // Checked again because building the screen can itself abort the start; the recorded
        // messages are joined into the failure text to show why.
        ASSERT_FALSE(store->run.startupAborted) << messages.shown.join('|').toStdString();
        TForm3::Exits exits;
        // The screen only refers to the dialog; the fixture keeps ownership of it through the
        // unique_ptr.
        exits.questions = dialog.get();
        exits.showMainMenu = [this] { ++wentToMenu; };
        exits.showEsoQuestionnaire = [this] { ++wentToEso; };
        form->setExits(exits);
        // Raised before open() so the screen opens as the ESO questionnaire opens it; the first
        // test's last step checks that leaving lowers it again.
        store->run.fpQuestionnaireRequested = true;
        form->open();
    }
    void TearDown() override
    {
        // Destroys the screen while the dialog and store it refers to still exist, then moves the
        // working folder to the temporary folder so the next test does not start in a folder the
        // run may have changed.
        form.reset();
        QDir::setCurrent(QDir::tempPath());
    }

    // Collects selected row indices in ascending order. For example, clicking row 9 alone gives
    // {9}, and an empty list or no selection gives an empty vector.
    std::vector<int> selected(const QListWidget* list) const
    {
        std::vector<int> rows;
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->isSelected())
                rows.push_back(row);
        return rows;
    }

    // Calls the reduction timer's handler by hand until the timer stops, so the proposal list
    // finishes shrinking without waiting in real time; the 100-tick cap ends the loop even if the
    // timer never stops.
    void finishReduction()
    {
        for (int tick = 0; tick < 100 && control<QTimer>(*form, "TimerReduce").isActive(); ++tick)
            form->TimerReduceTimer();
    }

    // ListGM shows the fields first and later the proposed titles, so this accessor returns
    // whichever of the two the screen currently holds.
    OwnerDrawnList& fields() const { return control<OwnerDrawnList>(*form, "ListGM"); }
    QListWidget& activities() const { return control<QListWidget>(*form, "ListGM2"); }

    RecordingMessages messages;
    ScriptedDialogs dialogs;
    QTemporaryDir config;
    // Built before SetUp by this default initialiser; the build folder comes from the compile
    // definition TRAZELA_BUILD_FOLDER.
    std::unique_ptr<DataStore> store = bundledEdition(QStringLiteral(TRAZELA_BUILD_FOLDER));
    std::unique_ptr<TForm4> dialog;
    std::unique_ptr<TForm3> form;
    int wentToMenu = 0;
    int wentToEso = 0;
};

} // namespace

TEST_F(FpQuestionnaireScreen, FieldsQuestionsProposalsAndBackStepsAnswerRealInput)
{
    using namespace ui_steps;
    // Row 9, shown as field 10, answers with the questions keyed by digit 0, so the count expected
    // after the first forward step comes from questionList over {0}.
    const std::vector<int> artsQuestions = fp_questionnaire::questionList(*store, {0});
    ASSERT_FALSE(artsQuestions.empty());
    const OwnerDrawnList& list = fields();
    const QListWidget& list2 = activities();
    const OwnerDrawnList& small = control<OwnerDrawnList>(*form, "ListPeque");
    const QWidget& stars = control(*form, "PanelEstrellas");
    int title = 0;
    // Each step names a control, performs an action on it, then checks a condition; the text
    // describes the expected state.
    run(*form, {
        {"BitFleGMde", click(), [&] { return shown(list) && !shown(list2); }, "no field chosen: nothing changes"},
        {"ListGM", clickRow(9), [&] { return selected(&list) == std::vector<int>{9}; }, "field 10"},
        {"BitFleGMde", click(),
         [&] {
             return shown(list2) && list2.count() == static_cast<int>(artsQuestions.size()) &&
                    form->view() == TForm3::View::Activities;
         },
         "the questions whose first digit is 0"},
        {"BitFleGMiz", click(),
         [&] {
             // Going back rebuilds all 11 fields and selects row 9 again, so the earlier choice is
             // not lost.
             return shown(list) && list.count() == 11 && selected(&list) == std::vector<int>{9} &&
                    form->view() == TForm3::View::Fields;
         },
         "back at the fields, the chosen field selected again"},
        {"BitFleGMde", click(), [&] { return shown(list2); }, "the questions again"},
        {"BitFleGMde", click(), [&] { return shown(list2) && form->proposals().empty(); },
         "no question chosen: nothing changes"},
        {"ListGM2", clickRow(0), [&] { return selected(&list2) == std::vector<int>{0}; }, "an activity"},
        {"BitFleGMde", click(),
         [&] { return shown(list) && !form->proposals().empty() &&
                      list.count() == static_cast<int>(form->proposals().size()); },
         "the proposed titles"},
        {"BitFleGMiz", click(), [&] { return shown(list2) && selected(&list2) == std::vector<int>{0}; },
         "back at the activities, the selection kept"},
        {"BitFleGMde", click(), [&] { return shown(list) && !shown(control<QPushButton>(*form, "BitFleGMde")); },
         "the proposals again"},
        {"ListGM", clickRow(0),
         [&] {
             // The title is captured inside the check so the map and print steps below work on the
             // proposal actually shown.
             title = form->currentTitle();
             return title == form->proposals().front() && form->view() == TForm3::View::ProposalTitle &&
                    shown(control<QPushButton>(*form, "BotImprimirCuesGM")) &&
                    control<QTimer>(*form, "TimerReduce").isActive() && shown(stars) &&
                    control<QLabel>(*form, "LabAyuGM").text() == store->fp2.text(title).trimmed();
         },
         "a proposal: its map, its name in the help label, the list shrinking"},
    });
    // The step above only saw the timer start; once it stops, the big list is hidden and the small
    // list holds one row per proposal.
    finishReduction();
    EXPECT_FALSE(shown(list));
    EXPECT_TRUE(shown(small));
    EXPECT_EQ(small.count(), static_cast<int>(form->proposals().size()));

    // The map click below needs a community that teaches this title; zero or less would leave no
    // point to click.
    const int community = teachingCommunity(*store, intermediateGrade(), title);
    ASSERT_GT(community, 0);
    const QPoint at = communityPoint(*store, community);
    const int before = static_cast<int>(form->record().lines.size());
    // The map gets a move over the point before the press, as it would from a mouse.
    run(*form, {
        {"mapa", hover(at), [] { return true; }, ""},
        {"mapa", clickAt(at),
         [&] { return control<OwnerDrawnGrid>(*form, "reja").rowCount() > 0 &&
                      static_cast<int>(form->record().lines.size()) > before &&
                      form->record().headings[3] == before + 2; },
         "the community's centres, recorded under the recommended-title heading"},
        {"BitFleGMiz", click(),
         [&] { return shown(list) && !shown(small) && !shown(stars) && form->view() == TForm3::View::Proposals; },
         "back to the proposals"},
        {"BotSalirCues", click(),
         [&] { return !form->isVisible() && wentToEso == 1 && !store->run.fpQuestionnaireRequested && !form->inQuestionnaire() &&
                      form->view() == TForm3::View::Start; },
         "back to the ESO questionnaire"},
    });
}

// The list of the other proposals ends inside the window and clear of the
// map and of the buttons along the foot.
TEST_F(FpQuestionnaireScreen, TheSmallProposalListFitsTheWindow)
{
    using namespace ui_steps;
    const OwnerDrawnList& small = control<OwnerDrawnList>(*form, "ListPeque");
    run(*form, {
        {"ListGM", clickRow(0), [&] { return selected(&fields()) == std::vector<int>{0}; }, "a field"},
        {"BitFleGMde", click(), [&] { return shown(activities()); }, "its activities"},
        {"ListGM2", clickRow(0), [&] { return selected(&activities()) == std::vector<int>{0}; }, "an activity"},
        {"BitFleGMde", click(), [&] { return shown(fields()) && !form->proposals().empty(); }, "the proposals"},
        {"ListGM", clickRow(0), [&] { return QTest::qWaitFor([&] { return shown(small); }, 5000); },
         "the proposals shrink into the small list"},
    });
    // Geometries of the small list and its caption, both relative to the form, are compared with
    // the form's own rect.
    const QRect list = small.geometry();
    const QRect caption = control<QLabel>(*form, "LabelPeque").geometry();
    EXPECT_TRUE(form->rect().contains(list)) << list.top() << ".." << list.bottom();
    EXPECT_TRUE(form->rect().contains(caption));
    // Room for at least three rows plus 4 pixels for the list's frame.
    EXPECT_GE(list.height(), 3 * small.itemHeight() + 4) << "room for a few titles";
    EXPECT_FALSE(list.intersects(control(*form, "PanelEstrellas").geometry()));
    EXPECT_FALSE(list.intersects(caption));
    for (const QPushButton* button : form->findChildren<QPushButton*>()) {
        // Button geometry is relative to its parent, so it is mapped into form coordinates before
        // being compared with the list.
        const QRect onScreen(button->mapTo(form.get(), QPoint()), button->size());
        EXPECT_FALSE(button->isVisible() && list.intersects(onScreen)) << button->objectName().toStdString();
    }
}

// The helicopter is drawn without the background of its picture: around it
// the screen shows its own floor.
TEST_F(FpQuestionnaireScreen, TheHelicopterShowsTheFloorAroundIt)
{
    // Waits up to 5 seconds for the help's slide timer to stop, so the grab below shows the final
    // layout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !control<QTimer>(*form, "TimerAyu").isActive(); }, 5000))
        << "the help slides in";
    const QLabel& heli = control<QLabel>(*form, "HeliPeque");
    ASSERT_TRUE(shown(heli));
    // The whole screen and the floor picture are grabbed separately; at the sampled points the two
    // must match if the helicopter's picture background was left out.
    const QImage screen = form->grab().toImage();
    const QImage floor = control<TiledPicture>(*form, "fondo").grab().toImage();
    const QRect area = heli.geometry();
    // Samples the helicopter label's four corners and the middle of its left edge. Colours are
    // compared by name so a failure prints readable values.
    for (const QPoint at : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight(),
                            QPoint(area.left(), area.center().y())})
        EXPECT_EQ(QColor(screen.pixel(at)).name().toStdString(), QColor(floor.pixel(at)).name().toStdString())
            << at.x() << "," << at.y();
}

TEST_F(FpQuestionnaireScreen, TheRecordIsPrintedUnderANameThatCannotBeEmpty)
{
    // Handlers are called directly here instead of clicks, reaching the first proposal in four
    // calls.
    fields().item(0)->setSelected(true);
    form->BitFleGMdeClick();
    activities().item(0)->setSelected(true);
    form->BitFleGMdeClick();
    ASSERT_FALSE(form->proposals().empty());
    form->ListGMClick(0);
    finishReduction();

    QPushButton& print = control<QPushButton>(*form, "BotImprimirCuesGM");
    RecordingPrintService printer;
    // Three answers queued: an empty name, a blank one, then a real name. The blank one must count
    // as empty, so the dialog is shown three times.
    dialogs.steps = {answer(QString()), answer(QStringLiteral("   ")), answer(QString::fromUtf8("Lucía Pérez"))};
    QTest::mouseClick(&print, Qt::LeftButton);
    EXPECT_EQ(dialogs.shown, 3) << "an empty name keeps asking";
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(store->fpQuestionnaireReport.text(0), QString::fromUtf8("Lucía Pérez"));
    EXPECT_EQ(store->fpQuestionnaireReport[1], std::string(store->uiText.bytes(594)));

    // The no button cancels the dialog, so the job count must stay at one.
    dialogs.steps.push_back(answer(QStringLiteral("Ana"), false));
    QTest::mouseClick(&print, Qt::LeftButton);
    EXPECT_EQ(printer.jobs.size(), 1u) << "cancel ends the print without printing";
}

TEST_F(FpQuestionnaireScreen, NearHomeWithOtherFieldsLeavesForThePlacesPath)
{
    fields().item(2)->setSelected(true);
    // kNearHomeField is counted from 1, so its row is one less. Choosing it together with another
    // field leaves the questionnaire.
    fields().item(fp_questionnaire::kNearHomeField - 1)->setSelected(true);
    QTest::mouseClick(&control<QPushButton>(*form, "BitFleGMde"), Qt::LeftButton);
    EXPECT_FALSE(form->inQuestionnaire());
    EXPECT_FALSE(store->run.fpQuestionnaireRequested);
    EXPECT_FALSE(shown(fields()));
    EXPECT_TRUE(shown(control(*form, "PanelEstrellas"))) << "the community map of the places path";
    // The back button of the places path then returns to the screen's own start, not to the
    // questionnaire.
    QTest::mouseClick(&control<QPushButton>(*form, "BotRetrocederFP"), Qt::LeftButton);
    EXPECT_TRUE(shown(control<QPushButton>(*form, "botTit2"))) << "then the screen's own start";
}

TEST_F(FpQuestionnaireScreen, ScreensGrabbedAndRecordPrintedToPdf)
{
    // Grabs go to a folder under the fixture's temporary folder.
    const QString folder = grabFolder(config.path());
    auto grab = [&](const char* name, QWidget& shown) {
        screen_grabs::expectGrabbed(*form, folder + QLatin1Char('/') + QLatin1String(name), shown);
    };
    // Twenty ticks of the help timer let its slide finish before each grab.
    for (int tick = 0; tick < 20; ++tick)
        form->TimerAyuTimer();
    fields().item(0)->setSelected(true);
    fields().item(5)->setSelected(true);
    grab("fp_questionnaire_fields.png", fields());
    form->BitFleGMdeClick();
    // Selects up to three activities, fewer when the list is shorter.
    for (int row = 0; row < std::min(3, activities().count()); ++row)
        activities().item(row)->setSelected(true);
    for (int tick = 0; tick < 20; ++tick)
        form->TimerAyuTimer();
    grab("fp_questionnaire_activities.png", activities());
    form->BitFleGMdeClick();
    for (int tick = 0; tick < 20; ++tick)
        form->TimerAyuTimer();
    grab("fp_questionnaire_proposals.png", fields());
    ASSERT_FALSE(form->proposals().empty());
    form->ListGMClick(0);
    finishReduction();
    clickCommunity(*form, *store, teachingCommunity(*store, intermediateGrade(), form->currentTitle()));
    grab("fp_questionnaire_title.png", control<OwnerDrawnGrid>(*form, "reja"));

    const QString pdf = folder + QStringLiteral("/fp_questionnaire_record.pdf");
    std::unique_ptr<PrintService> printer = pdfPrintService(pdf);
    // The PDF service is installed only for this print and removed right after, so later code does
    // not print into the file.
    setPrintService(printer.get());
    dialogs.steps = {answer(QString::fromUtf8("Lucía Pérez"))};
    form->BotImprimirCuesGMClick();
    setPrintService(nullptr);
    const QStringList pages = screen_grabs::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8("Lucía Pérez")));
    // The title text is trimmed on the right and converted for display, to match how it appears in
    // the PDF's text.
    EXPECT_TRUE(pages[0].contains(kit::display(text::trimRight(store->fp2[form->currentTitle()]))))
        << "the recommended title, with its centres";
}

#include "questionnaires/advice_screen.h"

#include "data/data_store.h"
#include "data/screen_files.h"
#include "data/settings.h"
#include "dialog_steps.h"
#include "screen_fixture.h"
#include "kit/exit_sequence.h"
#include "kit/guide_panel.h"
#include "kit/question_dialog.h"
#include "platform/cp1252.h"
#include "platform/owner_drawn.h"
#include "platform/print_file_name.h"
#include "platform/print_service.h"
#include "questionnaires/eso_scoring.h"
#include "support/controls.h"
#include "support/fixture_folder.h"
#include "support/printed_pdf.h"
#include "support/recording_messages.h"
#include "support/screen_grabs.h"
#include "support/ui_steps.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using advice::AdviceList;

class AdviceScreen : public ScreenOverEdition<TFormCon> {
protected:
    // The ESO screen loads the group names as this screen finds them.
    void loadEarlierTables(DataStore& s) override { screen_files::loadEsoQuestionnaireTables(s); }
    void open() override { form->open(); }

    QListWidget& list(const char* name) const { return control<QListWidget>(*form, name); }
    QPushButton& button(const char* name) const { return control<QPushButton>(*form, name); }
    QFrame& panel(const char* name) const { return control<QFrame>(*form, name); }
    QLabel& label(const char* name) const { return control<QLabel>(*form, name); }
    OwnerDrawnGrid& results() const { return control<OwnerDrawnGrid>(*form, "ListResul"); }
    GuidePanel& guidePanel() const { return control<GuidePanel>(*form, "payuda"); }

    std::vector<int> selected(const QListWidget& list)
    {
        std::vector<int> rows;
        for (int row = 0; row < list.count(); ++row)
            if (list.item(row)->isSelected())
                rows.push_back(row);
        return rows;
    }
    // Both lists opened and scored, then the average.
    void average(const std::vector<int>& qualities, const std::vector<int>& interests)
    {
        form->MenucuaClick();
        for (int row : qualities)
            list("ListCua").item(row)->setSelected(true);
        form->VerResulClick();
        form->acabarCuaClick();
        form->MenuGusClick();
        for (int row : interests)
            list("Listint").item(row)->setSelected(true);
        form->VerResulClick();
        form->acabarCuaClick();
        form->MenuMediaClick();
    }
    void finishGuide()
    {
        for (int tick = 0; tick < 9; ++tick)
            guidePanel().tick();
    }
};

TEST_F(AdviceScreen, MainControlsAnswerRealInput)
{
    using namespace ui_steps;
    run(*form, {
        {"Menucua", click(),
         [&] { return list("ListCua").isVisible() && list("ListCua").count() == store().cualidad.count &&
                      button("VerResul").isVisible() && !button("MenuGus").isVisible(); },
         "the qualities list, alone with its results button"},
        {"ListCua", clickRow(2), [&] { return selected(list("ListCua")) == std::vector<int>{0, 1, 2}; },
         "the third letters mark selects the two above it"},
        {"ListCua", clickRow(3), [&] { return selected(list("ListCua")) == std::vector<int>{0, 1, 2, 3}; },
         "the first sciences mark selects only itself"},
        {"VerResul", click(),
         [&] { return results().isVisible() && results().rowCount() == 12 && !list("ListCua").isVisible() &&
                      button("revisa").isVisible() && button("acabarCua").isVisible(); },
         "the qualities ranked against the twelve groups"},
        {"revisa", click(), [&] { return list("ListCua").isVisible() && selected(list("ListCua")).size() == 4; },
         "the list again with its selections"},
        {"VerResul", click(), [&] { return results().isVisible(); }, "the results again"},
        {"acabarCua", click(), [&] { return button("MenuMedia").isVisible() && !results().isVisible(); },
         "back to the menu"},
        {"MenuMedia", click(), [&] { return !results().isVisible() && guidePanel().lines()[2] == ui(415); },
         "the average is refused until both lists are opened"},
        {"MenuGus", click(), [&] { return list("Listint").isVisible() && !list("ListCua").isVisible(); },
         "the interests list"},
        {"Listint", clickRow(5), [&] { return selected(list("Listint")) == std::vector<int>{5}; },
         "the interests list has no marks rule"},
        {"acabarCua", click(), [&] { return button("MenuMedia").isVisible(); }, "back to the menu"},
        {"MenuMedia", click(),
         [&] { return results().isVisible() && button("ImpResul").isVisible() && button("grabar").isVisible() &&
                      label("PanelResCon").text() == ui(288); },
         "the average of both lists, printable and savable"},
        {"ListResul", [](QWidget& grid) {
             auto* view = static_cast<QTableWidget*>(&grid);
             const QRect cell = view->visualRect(view->model()->index(0, 0));
             QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center()); // the press before the double click
             QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
         },
         [&] { return panel("PanelResul").isVisible() && list("ListCarreras").count() > 3; },
         "a double click lists the careers of the best group"},
        {"BotCerrar", click(), [&] { return !panel("PanelResul").isVisible(); }, "the careers close"},
        {"MenuRetroCon", [&](QWidget&) {
             form->acabarCuaClick();
             QTest::mouseClick(&button("MenuRetroCon"), Qt::LeftButton);
         },
         [&] { return !form->isVisible() && wentBack == 1; }, "the screen leaves"},
    });
}

TEST_F(AdviceScreen, TheCareersNoticeNeverStaysOverTheCareersPanel)
{
    average({0, 1, 2}, {5, 9});
    const QLabel& notice = label("LabelAviso");
    QWidget* cells = results().viewport();
    const QRect best = results().visualRect(results().model()->index(0, 0));
    QTest::mouseMove(cells, best.center());
    ASSERT_TRUE(notice.isVisible()) << "the notice follows the pointer over the results";
    EXPECT_EQ(notice.text(), ui(283));

    QTest::mouseClick(cells, Qt::LeftButton, {}, best.center()); // the press before the double click
    QTest::mouseDClick(cells, Qt::LeftButton, {}, best.center());
    ASSERT_TRUE(panel("PanelResul").isVisible());
    EXPECT_FALSE(notice.isVisible()) << "the open careers panel hides the notice";
    QTest::mouseMove(list("ListCarreras").viewport(), QPoint(40, 40));
    EXPECT_FALSE(notice.isVisible());

    QTest::mouseClick(&button("BotCerrar"), Qt::LeftButton);
    ASSERT_FALSE(panel("PanelResul").isVisible());
    QTest::mouseMove(cells, best.center() + QPoint(0, 1));
    EXPECT_TRUE(notice.isVisible()) << "with the panel closed the notice is back";
}

TEST_F(AdviceScreen, AverageUsesTheLastScoresOfEachList)
{
    // Interests opened but never scored: they count 0.
    form->MenucuaClick();
    for (int row : {6, 7, 8})
        list("ListCua").item(row)->setSelected(true);
    form->VerResulClick();
    const advice::GroupScores qualities = form->scores(AdviceList::Qualities);
    form->acabarCuaClick();
    form->MenuGusClick();
    list("Listint").item(0)->setSelected(true);
    form->acabarCuaClick();
    form->MenuMediaClick();
    ASSERT_TRUE(results().isVisible());
    const int best = form->groupOrder().front();
    EXPECT_EQ(results().cellText(0, 1).toStdString(),
              eso::formatScore(qualities[static_cast<size_t>(best)] / 2));
    // Nothing selected: every group 0.0.
    form->acabarCuaClick();
    form->MenucuaClick();
    list("ListCua").clearSelection();
    form->VerResulClick();
    for (int row = 0; row < 12; ++row)
        EXPECT_EQ(results().cellText(row, 1), QStringLiteral(" 0.0"));
}

TEST_F(AdviceScreen, ANewPupilStartsWithEmptyListsAndNoVisitedMarks)
{
    average({0, 1}, {3});
    form->acabarCuaClick();
    EXPECT_TRUE(button("Menucua").font().italic());
    form->MenuRetroConClick();

    dialogs.steps = {answer(false)};
    form->open();
    EXPECT_TRUE(form->listFilled(AdviceList::Qualities)) << "no: everything is kept";
    form->MenucuaClick();
    EXPECT_EQ(selected(list("ListCua")), (std::vector<int>{0, 1}));
    form->acabarCuaClick();

    dialogs.steps.push_back(answer(true));
    form->open();
    EXPECT_EQ(control<QLabel>(*dialog, "LabelNombre").text(), ui(329));
    EXPECT_FALSE(form->listFilled(AdviceList::Qualities));
    EXPECT_FALSE(form->listFilled(AdviceList::Interests));
    for (QPushButton* menu : {&button("Menucua"), &button("MenuGus"), &button("MenuMedia")}) {
        EXPECT_FALSE(menu->font().italic());
        EXPECT_EQ(menu->palette().color(QPalette::ButtonText), QColor(Qt::black));
    }
    form->MenuMediaClick();
    EXPECT_FALSE(results().isVisible()) << "the average is refused again";
    form->MenucuaClick();
    EXPECT_TRUE(selected(list("ListCua")).empty()) << "the list comes back empty";
    EXPECT_EQ(button("Menucua").palette().color(QPalette::ButtonText), QColor(128, 0, 128));
    EXPECT_EQ(dialogs.shown, 2);
}

TEST_F(AdviceScreen, SavedFileIsTheResultsAndTheCareersOfTheThreeBestGroups)
{
    average({0, 1, 2, 6, 7}, {20, 21, 22});
    ScriptedSaveDialog save;
    save.path = temp.filePath(QStringLiteral("Ana.TXT"));
    dialogs.steps = {typeName(QStringLiteral("")), typeName(QString::fromUtf8("Ana Núñez"))};
    form->grabarClick();
    EXPECT_EQ(dialogs.shown, 2) << "an empty name is asked again";
    EXPECT_EQ(form->lastName(), cp1252::encode(QString::fromUtf8("Ana Núñez")));
    EXPECT_EQ(QFileInfo(save.proposals.front()).fileName(), QString::fromUtf8("Ana Núñez"));
    EXPECT_EQ(save.suffixes.front(), QStringLiteral("TXT"));
    EXPECT_FALSE(results().isVisible()) << "saving hides the results";
    EXPECT_EQ(guidePanel().lines()[0], ui(22));

    const QByteArray bytes = fileBytes(save.path);
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_GT(lines.size(), 60);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        ASSERT_TRUE(lines[i].endsWith('\r')) << "line " << i + 1;
    const std::vector<std::string> results = advice::resultsDocument(store(), form->resultTables());
    const advice::CareersDocument careers =
        advice::careersDocument(store(), {form->groupOrder()[0], form->groupOrder()[1], form->groupOrder()[2]});
    // UTF-8, as any editor reads it.
    const auto utf8 = [](const std::string& cp1252Bytes) { return cp1252::decode(cp1252Bytes).toUtf8(); };
    EXPECT_EQ(bytes, utf8(advice::savedAdvice(store(), results, careers)));
    EXPECT_EQ(lines[50].chopped(1), utf8(std::string(store().uiText.bytes(340))));
    EXPECT_EQ(lines[52].chopped(1), utf8(store().itinerar[form->groupOrder()[0]])) << "52 lines before the first group";
    EXPECT_EQ(lines[4].chopped(1), utf8("     " + form->resultTables().qualities[0]));

    // The name is offered again: Enter keeps it.
    dialogs.steps.push_back([](QDialog& d) {
        EXPECT_EQ(control<QLineEdit>(d, "EditNombre").text(), QString::fromUtf8("Ana Núñez"));
        QTest::mouseClick(&control<QPushButton>(d, "ShadowSi"), Qt::LeftButton);
    });
    form->grabarClick();
    EXPECT_EQ(dialogs.shown, 3);
}

// Through the print dialog and the printer it sets up: the pupil prints to a
// file and then says yes to the titles.
TEST_F(AdviceScreen, ResultsAndCareersPrintedToAFileAreBothInIt)
{
    if (!pdfToolsInstalled())
        GTEST_SKIP() << "pdftotext or pdfinfo is not installed";
    average({0, 1, 2, 6, 7}, {20, 21, 22});
    const QString pdf = temp.filePath(QStringLiteral("consejo.pdf"));
    QString proposed;
    dialogs.steps = {typeName(QString::fromUtf8("Lucía Pérez")), printToFile(pdf, &proposed)};
    messages.answers = {true};
    form->ImpResulClick();
    ASSERT_FALSE(messages.asked.isEmpty());
    EXPECT_EQ(messages.asked.back(), ui(274) + QStringLiteral(" ??"));
    EXPECT_EQ(QFileInfo(proposed).fileName(), printFileName(ui(284) + QString::fromUtf8(" Lucía Pérez")))
        << "the file proposed is named after the results";

    const std::vector<PdfPage> pages = pdfPages(pdf);
    ASSERT_GE(pages.size(), 2u);
    const QString results = pages[0].text.simplified();
    EXPECT_TRUE(results.contains(QString::fromUtf8("Lucía Pérez"))) << "the results come first";
    EXPECT_TRUE(results.contains(cp1252::decode(form->resultTables().qualities[0]).simplified()));
    EXPECT_FALSE(pages[0].landscape());
    QString careers;
    for (size_t page = 1; page < pages.size(); ++page)
        careers += pages[page].text.simplified() + QLatin1Char(' ');
    EXPECT_TRUE(careers.contains(ui(340))) << "the careers follow them";
    EXPECT_TRUE(careers.contains(cp1252::decode(store().itinerar[form->groupOrder()[0]]).simplified()));
    EXPECT_FALSE(careers.contains(QString::fromUtf8("Lucía Pérez")));
}

TEST_F(AdviceScreen, SavingIntoTheDataFolderIsRefused)
{
    average({0}, {0});
    ScriptedSaveDialog save;
    save.path = store().run.dataFolder + QStringLiteral("Ana.TXT");
    dialogs.steps = {typeName(QStringLiteral("Ana"))};
    form->grabarClick();
    EXPECT_FALSE(QFileInfo::exists(save.path));
    EXPECT_EQ(messages.shown, QStringList{ui(332)});
}

TEST_F(AdviceScreen, CancellingTheNameLeavesTheScreenAsItWas)
{
    average({0}, {0});
    RecordingPrintService printer;
    dialogs.steps = {answer(false)};
    form->ImpResulClick();
    form->grabarClick();
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(results().isVisible());
    EXPECT_TRUE(form->lastName().empty());
}

TEST_F(AdviceScreen, ClosingAsksToLeaveTheProgram)
{
    dialogs.steps = {answer(false)};
    form->close();
    EXPECT_EQ(control<QLabel>(*dialog, "LabelNombre").text(), ui(49));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), ui(338) + QStringLiteral("  Consejo"));
}

TEST_F(AdviceScreen, ScreensGrabbedAndBothDocumentsPrintedToPdf)
{
    const QString folder = qEnvironmentVariableIsSet("TRAZELA_GRAB_DIR") ? qEnvironmentVariable("TRAZELA_GRAB_DIR")
                                                                          : temp.path();
    auto grab = [&](const char* name, QWidget* shown) {
        screen_grabs::expectGrabbed(*form, folder + QLatin1Char('/') + QLatin1String(name), *shown);
    };
    grab("advice_menu.png", &panel("PanelMenu"));
    form->MenucuaClick();
    for (int row : {0, 1, 3, 6, 9, 12, 14})
        list("ListCua").item(row)->setSelected(true);
    finishGuide();
    grab("advice_qualities.png", &list("ListCua"));
    form->VerResulClick();
    finishGuide();
    grab("advice_quality_results.png", &label("PanelResCon"));
    form->acabarCuaClick();
    form->MenuGusClick();
    for (int row : {10, 11, 12, 13, 30, 31})
        list("Listint").item(row)->setSelected(true);
    form->VerResulClick();
    form->acabarCuaClick();
    form->MenuMediaClick();
    finishGuide();
    grab("advice_average.png", &label("PanelResCon"));
    form->ListResulDblClick(0);
    grab("advice_careers.png", &panel("PanelResul"));
    form->BotCerrarClick();

    const QString pdf = folder + QStringLiteral("/advice_results.pdf");
    std::unique_ptr<PrintService> printer = pdfPrintService(pdf);
    setPrintService(printer.get());
    messages.answers = {false};
    dialogs.steps = {typeName(QString::fromUtf8("Lucía Pérez"))};
    form->ImpResulClick();
    const QString results = screen_grabs::flattened(screen_grabs::pdfPages(pdf));
    EXPECT_TRUE(results.contains(QString::fromUtf8("Lucía Pérez")));
    const OwnerDrawnGrid& shownAverage = control<OwnerDrawnGrid>(*form, "ListResul");
    ASSERT_EQ(shownAverage.rowCount(), 12);
    for (int row = 0; row < shownAverage.rowCount(); ++row) {
        const QString shown =
            shownAverage.cellText(row, 0).simplified() + QLatin1Char(' ') + shownAverage.cellText(row, 1).simplified();
        EXPECT_TRUE(results.contains(shown)) << "the average as on screen: " << shown.toStdString();
    }
    const QString careersPdf = folder + QStringLiteral("/advice_careers.pdf");
    std::unique_ptr<PrintService> careersPrinter = pdfPrintService(careersPdf);
    setPrintService(careersPrinter.get());
    messages.answers = {true};
    dialogs.steps.push_back(answer(true));
    form->ImpResulClick();
    setPrintService(nullptr);
    const QString careers = screen_grabs::flattened(screen_grabs::pdfPages(careersPdf));
    const QListWidget& shownCareers = list("ListCarreras");
    ASSERT_GT(shownCareers.count(), 0);
    for (int row = 0; row < shownCareers.count(); ++row)
        EXPECT_TRUE(screen_grabs::containsWordsInOrder(careers, shownCareers.item(row)->text().simplified()))
            << shownCareers.item(row)->text().toStdString();
    EXPECT_EQ(messages.asked.back(), ui(274) + QStringLiteral(" ??"));
    finishGuide();
    EXPECT_EQ(guidePanel().lines()[1], ui(410));
    grab("advice_printed.png", &guidePanel());
}

} // namespace

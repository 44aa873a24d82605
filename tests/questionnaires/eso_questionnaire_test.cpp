#include "questionnaires/eso_questionnaire.h"

#include "data/data_store.h"
#include "data/screen_files.h"
#include "data/settings.h"
#include "kit/exit_sequence.h"
#include "kit/question_dialog.h"
#include "kit/screen_kit.h"
#include "platform/cp1252.h"
#include "platform/file_dialog_service.h"
#include "platform/print_service.h"
#include "questionnaires/report_file.h"
#include "questionnaires/result_list.h"
#include "support/controls.h"
#include "support/failing_disk.h"
#include "support/fixture_folder.h"
#include "support/recording_messages.h"
#include "support/screen_grabs.h"
#include "support/scripted_dialogs.h"
#include "support/ui_steps.h"
#include "dialog_steps.h"
#include "drawn_text.h"
#include "screen_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

class EsoScreen : public ScreenOverEdition<TForm2> {
protected:
    QTableWidget& grid() const { return control<QTableWidget>(*form, "Gcuestio"); }
    ResultList& results() const { return control<ResultList>(*form, "ListresCues"); }
    QPushButton& button(const char* name) const { return control<QPushButton>(*form, name); }
    QFrame& panel(const char* name) const { return control<QFrame>(*form, name); }
    int typeOf(int question) { return eso::questionFrom(store().cuestion[question]).answerType; }
    QString cell(int question, int column)
    {
        const QTableWidgetItem* item = grid().item(question - 1, column);
        return item ? item->text() : QString();
    }
    QStringList resultList()
    {
        QStringList lines;
        for (int i = 0; i < results().count(); ++i)
            lines << results().item(i)->text();
        return lines;
    }
    void clickRow(int question)
    {
        QTableWidgetItem* item = grid().item(question - 1, 0);
        ASSERT_NE(item, nullptr);
        grid().scrollToItem(item);
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, grid().visualItemRect(item).center());
    }
    double shownScore()
    {
        return eso::shownScore(eso::scoreAnswers(store(), form->answers(), eso::kFirstPartQuestions).overall);
    }
    // Raises the answers of graded questions of the first part one step at a
    // time until the shown overall score lies in [low, high).
    void answerUntilScore(double low, double high)
    {
        for (int pass = 0; pass < 4 && shownScore() < low; ++pass)
            for (int q = 1; q <= eso::kFirstPartQuestions && shownScore() < low; ++q)
                if (typeOf(q) != 2 && form->answers()[q] < eso::optionCount(typeOf(q)))
                    form->GcuestioClick(q);
        ASSERT_GE(shownScore(), low);
        ASSERT_LT(shownScore(), high);
    }
    void answerEverythingHigh(int lastQuestion)
    {
        for (int q = 1; q <= lastQuestion; ++q)
            while (form->answers()[q] < std::min(eso::optionCount(typeOf(q)), 4))
                form->GcuestioClick(q);
    }
    // A full questionnaire answered with a pattern, then its report shown.
    void fullReport()
    {
        form->BotCuestio1Click();
        for (int q = 1; q <= store().cuestion.count; ++q)
            for (int clicks = 0; clicks < 1 + (q * 7) % 4; ++clicks)
                form->GcuestioClick(q);
        form->BotResCuesClick();
        ASSERT_FALSE(form->report().lines.empty());
    }

};

} // namespace

TEST_F(EsoScreen, ItsWaysBackTakeItsExits)
{
    for (QPushButton* entry : {&button("botCuestio"), &button("BotLOMCE")}) {
        if (entry == &button("botCuestio"))
            form->openAsQuestionnaire();
        else
            form->openAsItineraries();
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(entry->isVisible());
        QTest::mouseClick(&button("BitAcabarLogse"), Qt::LeftButton);
        EXPECT_FALSE(form->isVisible());
    }
    EXPECT_EQ(wentBack, 2);

    store().run.assistantActive = true;
    form->openAsQuestionnaire();
    form->BotCuestio3Click();
    EXPECT_TRUE(control<GuidePanel>(*form, "payuda").isVisible());
    form->AcabarCuesClick();
    EXPECT_FALSE(form->isVisible()) << "the assistant's path leads to the main menu while there is no assistant";
    EXPECT_EQ(wentBack, 3);

    form->openAsItineraries();
    EXPECT_FALSE(control<GuidePanel>(*form, "payuda").isVisible()) << "no guide text left by the questionnaire";
}

TEST_F(EsoScreen, MainControlsAnswerRealInput)
{
    using namespace ui_steps;
    // "no" to going back to the blank questions, "no" to a new pupil.
    dialogs.steps = {answer(false), answer(false)};
    form->openAsQuestionnaire();
    run(*form, {
        {"botCuestio", hover(), [&] { return panel("PanelMenu2").isVisible(); }, "the questionnaires are offered"},
        {"BotCuestio3", click(),
         [&] { return panel("PanelCuestio").isVisible() && grid().rowCount() == eso::kFirstPartQuestions; },
         "the short questionnaire's grid"},
        {"Gcuestio", ui_steps::clickRow(0), [&] { return form->answers()[1] == 2; },
         "a click moves the answer from the first option to the second"},
        {"BotResCues", click(), [&] { return results().isVisible() && results().count() == 13; },
         "the verdict is listed"},
        {"AcabarCues", click(), [&] { return panel("PanelMenu").isVisible() && !panel("PanelCuestio").isVisible(); },
         "back to the screen's menu"},
        {"BotCuestio1", click(),
         [&] { return grid().rowCount() == store().cuestion.count && form->answers()[1] == 2; },
         "the full questionnaire keeps the pupil's answers when no new pupil is confirmed"},
        {"AcabarCues", click(), [&] { return panel("PanelMenu").isVisible(); }, "back to the screen's menu"},
        {"BitAcabarLogse", click(), [&] { return !form->isVisible() && wentBack == 1; }, "the screen leaves"},
    });
    EXPECT_EQ(dialogs.shown, 2) << "the blanks and a new pupil were asked about once each";
}

TEST_F(EsoScreen, CaptionsComeFromTheInterfaceTexts)
{
    EXPECT_EQ(form->size(), QSize(1024, 768));
    EXPECT_TRUE(form->windowTitle().startsWith(ui(338) + QStringLiteral("  ")));
    EXPECT_EQ(button("botCuestio").text(), ui(52));
    EXPECT_EQ(button("BotCuestio1").text(), ui(76));
    EXPECT_EQ(button("BotCuestio3").toolTip(), ui(75));
    EXPECT_EQ(control<QLabel>(*form, "LabelAno").text(), ui(175) + QStringLiteral("\n2016/17"));
    EXPECT_FALSE(button("BotCuestio2").isEnabled()) << "offered only with the intermediate grade's questionnaire";
    EXPECT_FALSE(button("BotLOMCE").isEnabled()) << "the LOMCE overview is a later screen";
    EXPECT_TRUE(panel("PanelMenu2").isHidden());
    EXPECT_TRUE(panel("PanelCuestio").isHidden());
    EXPECT_EQ(grid().horizontalHeaderItem(0)->text(), ui(52));
    EXPECT_EQ(grid().horizontalHeaderItem(1)->text(), ui(37));
    EXPECT_EQ(grid().horizontalHeaderItem(2)->text(), QStringLiteral("Not"));

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&button("botCuestio"), &enter);
    EXPECT_TRUE(panel("PanelMenu2").isVisible());
    QApplication::sendEvent(&button("BitAcabarLogse"), &enter);
    EXPECT_FALSE(panel("PanelMenu2").isVisible());
}

TEST_F(EsoScreen, ClosingAsksToLeaveTheProgram)
{
    dialogs.steps = {answer(false)};
    form->close();
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(control<QLabel>(*dialog, "LabelNombre").text(), ui(49));
    EXPECT_TRUE(form->isVisible()) << "refused: the screen stays";
    EXPECT_FALSE(store().run.startupAborted);
}

TEST_F(EsoScreen, ClicksAndEnterCycleEachAnswerType)
{
    form->BotCuestio1Click();
    EXPECT_EQ(grid().rowCount(), store().cuestion.count);
    EXPECT_EQ(cell(1, 0), cp1252::decode(text::trimRight(text::columns(store().cuestion[1], 3, 48))));
    std::map<int, int> firstOfType;
    for (int q = store().cuestion.count; q >= 1; --q)
        firstOfType[typeOf(q)] = q;
    const std::map<int, std::vector<std::pair<int, QString>>> cycles = {
        {2, {{141, "***"}, {140, ""}}},
        {3, {{137, "*"}, {138, "**"}, {139, "***"}, {136, ""}}},
        {4, {{133, "*"}, {134, "**"}, {135, "***"}, {132, ""}}},
        {5, {{128, "*"}, {129, "*"}, {130, "**"}, {131, "***"}, {127, ""}}},
    };
    for (const auto& [type, cycle] : cycles) {
        ASSERT_TRUE(firstOfType.contains(type)) << type;
        const int q = firstOfType[type];
        EXPECT_EQ(cell(q, 1), "");
        for (const auto& [line, stars] : cycle) {
            clickRow(q);
            EXPECT_EQ(cell(q, 1), ui(line).left(12)) << "type " << type;
            EXPECT_EQ(cell(q, 2), stars) << "type " << type;
        }
        EXPECT_EQ(form->answers()[q], 1);
    }

    grid().setCurrentCell(4, 0);
    QTest::keyClick(&grid(), Qt::Key_Return);
    EXPECT_EQ(form->answers()[5], 2) << "Enter answers the selected row";

    // Two quick clicks arrive as a click and a double click: two steps.
    const int q = firstOfType[5];
    const QRect row = grid().visualItemRect(grid().item(q - 1, 0));
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(form->answers()[q], 3);
}

TEST_F(EsoScreen, EveryQuestionShowsWholeInEveryLanguage)
{
    for (const char* language : {"0", "1", "2", "3"}) {
        DataStore s;
        s.initialise({{QStringLiteral("N"), QLatin1String(language)}, QStringLiteral(TRAZELA_BUILD_FOLDER),
                      QStringLiteral(TRAZELA_BUILD_FOLDER), &settings});
        screen_files::loadDegreeBrowserLanguageTables(s);
        screen_files::loadDegreeBrowserDataFiles(s);
        TForm2 eso(s);
        ASSERT_FALSE(s.run.startupAborted) << language;
        eso.show();
        QTest::mouseClick(&control<QPushButton>(eso, "BotCuestio1"), Qt::LeftButton);
        QTableWidget& grid = control<QTableWidget>(eso, "Gcuestio");
        ASSERT_EQ(grid.rowCount(), 112) << language;
        for (int row = 0; row < grid.rowCount(); ++row) {
            const QString question = cp1252::decode(text::trimRight(text::columns(s.cuestion[row + 1], 3, 48)));
            ASSERT_EQ(grid.item(row, 0)->text(), question);
            grid.scrollToItem(grid.item(row, 0));
            QApplication::processEvents();
            EXPECT_TRUE(drawnTexts(*grid.viewport()).contains(question))
                << "language " << language << ", question " << row + 1 << " is drawn whole: "
                << question.toStdString();
        }
        EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
        EXPECT_TRUE(control<QFrame>(eso, "PanelCuestio").rect().contains(grid.geometry()))
            << "the grid stays in its panel";
    }
}

TEST_F(EsoScreen, NoAnswersGiveTheVocationalVerdict)
{
    form->BotCuestio3Click();
    EXPECT_EQ(grid().rowCount(), 35);
    EXPECT_FALSE(button("botCuestio").isEnabled());
    EXPECT_FALSE(button("BitAcabarLogse").isVisible());
    EXPECT_EQ(form->guideLines()[0], ui(207));
    form->BotResCuesClick();
    const QStringList list = resultList();
    ASSERT_EQ(list.size(), 13);
    EXPECT_EQ(list[2], ui(124));
    EXPECT_EQ(list[3], ui(150));
    EXPECT_EQ(list[4], ui(151));
    EXPECT_EQ(list[11], QStringLiteral("   ") + ui(125));
    EXPECT_EQ(list[12], ui(202));
    EXPECT_FALSE(grid().isVisible());
    EXPECT_EQ(button("BotResCues").text(), ui(328));
    EXPECT_TRUE(button("BotContinuar").isVisible());
    EXPECT_FALSE(button("BotContinuar").isEnabled())
        << "without the intermediate grade's questionnaire it leads nowhere";
    EXPECT_FALSE(button("grabar").isVisible());
    EXPECT_EQ(button("BotContinuar").geometry().topLeft(),
              QPoint(button("AcabarCues").geometry().right() + 1 + 10, button("AcabarCues").y() - 4));
}

TEST_F(EsoScreen, TheVocationalArrowAndBotCuestio2HandOverTheIntermediateQuestionnaire)
{
    int opened = 0;
    TForm2::Exits exits;
    exits.questions = dialog.get();
    exits.openFpQuestionnaire = [&] { ++opened; };
    form->setExits(exits);
    form->BotCuestio3Click();
    form->BotResCuesClick();
    EXPECT_EQ(resultList()[12], ui(202));
    ASSERT_TRUE(button("BotContinuar").isEnabled()) << "the arrow after the vocational verdict leads on";
    QTest::mouseClick(&button("BotContinuar"), Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(form->isHidden()) << "the questionnaire shows over this screen";
    EXPECT_FALSE(panel("PanelMenu").isHidden()) << "which waits at its menu";
    EXPECT_TRUE(panel("PanelCuestio").isHidden());

    form->show();
    ui_steps::run(*form, {
        {"botCuestio", ui_steps::hover(), [&] { return panel("PanelMenu2").isVisible(); }, "the questionnaires"},
        {"BotCuestio2", ui_steps::click(), [&] { return opened == 2 && form->isHidden(); },
         "the intermediate grade's questionnaire"},
    });
}

TEST_F(EsoScreen, LowScoreReviewsOnceThenVocational)
{
    form->BotCuestio3Click();
    answerUntilScore(4.4, 5.0);
    form->BotResCuesClick();
    QStringList list = resultList();
    EXPECT_EQ(list.mid(3, 4), (QStringList{ui(146), ui(147), ui(148), ui(149)}));
    EXPECT_EQ(list[11], "");
    EXPECT_EQ(list[12], "");
    EXPECT_FALSE(button("BotContinuar").isVisible());
    EXPECT_FALSE(form->reviewChance());

    form->BotResCuesClick();
    EXPECT_TRUE(grid().isVisible());
    EXPECT_EQ(button("BotResCues").text(), ui(45));
    form->BotResCuesClick();
    EXPECT_TRUE(button("BotContinuar").isVisible()) << "the vocational verdict has its arrow";
    form->BotResCuesClick();
    EXPECT_TRUE(button("BotContinuar").isVisible()) << "back at the grid the arrow stays";
    form->BotResCuesClick();
    list = resultList();
    EXPECT_EQ(list[3], ui(150));
    EXPECT_EQ(list[12], ui(202));
}

TEST_F(EsoScreen, PartTwoKeepsTheFirstAnswers)
{
    form->BotCuestio3Click();
    answerEverythingHigh(35);
    const eso::EsoAnswers firstPart = form->answers();
    form->BotResCuesClick();
    EXPECT_EQ(resultList()[3], ui(142));
    EXPECT_EQ(resultList()[12], ui(201));
    ASSERT_TRUE(button("BotContinuar").isEnabled());
    QTest::mouseClick(&button("BotContinuar"), Qt::LeftButton);

    EXPECT_EQ(form->mode(), TForm2::Mode::Full);
    EXPECT_EQ(grid().rowCount(), store().cuestion.count);
    EXPECT_TRUE(grid().isVisible());
    for (int q = 1; q <= 35; ++q)
        EXPECT_EQ(form->answers()[q], firstPart[q]) << q;
    for (int q = 36; q <= store().cuestion.count; ++q) {
        EXPECT_EQ(form->answers()[q], 1) << q;
        EXPECT_EQ(cell(q, 1), "") << q;
        EXPECT_FALSE(cell(q, 0).isEmpty()) << q;
    }
    EXPECT_FALSE(cell(1, 1).isEmpty()) << "row 1 still shows its answer";
    QApplication::processEvents();
    EXPECT_EQ(grid().rowAt(0), 35) << "question 36 is the top row";
    for (int q = 1; q <= store().cuestion.count; ++q)
        ASSERT_FALSE(cell(q, 0).endsWith(QLatin1Char(' '))) << "padding is no text to elide, question " << q;
}

TEST_F(EsoScreen, BlankQuestionsAreCountedBeforeTheVerdict)
{
    using namespace ui_steps;
    // The question asked, as the pupil reads it, then the answer.
    QStringList asked;
    auto reply = [&](bool yes) {
        return [&asked, yes](QDialog& d) {
            auto& question = static_cast<TForm4&>(d);
            asked << control<QLabel>(question, "LabelNombre").text() + QLatin1Char('|') +
                         (control<QLabel>(question, "LabelNombre2").isVisible() ? control<QLabel>(question, "LabelNombre2").text() : QString());
            answer(yes)(d);
        };
    };
    dialogs.steps = {reply(true), reply(false)};
    form->openAsQuestionnaire();
    run(*form, {
        {"botCuestio", hover(), [&] { return panel("PanelMenu2").isVisible(); }, "the questionnaires"},
        {"BotCuestio3", click(), [&] { return grid().rowCount() == eso::kFirstPartQuestions; },
         "the short questionnaire"},
    });
    for (int q = 1; q <= eso::kFirstPartQuestions; ++q)
        if (q != 12 && q != 30)
            clickRow(q);
    // A yes/no question clicked twice is answered "no", the option it started with.
    int no = 1;
    while (no < eso::kFirstPartQuestions && (typeOf(no) != 2 || no == 12 || no == 30))
        ++no;
    ASSERT_EQ(typeOf(no), 2);
    clickRow(no);
    EXPECT_EQ(form->answers()[no], 1);

    const QString twoBlanks = ui(750) + QStringLiteral(" 2|") + ui(751);
    run(*form, {
        {"BotResCues", click(),
         [&] {
             return asked == QStringList{twoBlanks} && form->view() == TForm2::View::Questions && grid().isVisible() &&
                    grid().currentRow() == 11 && grid().hasFocus();
         },
         "\"si\" goes back to the first blank question"},
    });
    QApplication::processEvents();
    const QRect first = grid().visualItemRect(grid().item(11, 0));
    EXPECT_TRUE(grid().viewport()->rect().contains(first)) << "question 12 is in sight";

    clickRow(12);
    run(*form, {
        {"BotResCues", click(),
         [&] {
             return asked.value(1) == ui(750) + QStringLiteral(" 1|") + ui(751) &&
                    form->view() == TForm2::View::Verdict &&
                    results().isVisible() && results().count() == 13;
         },
         "\"no\" goes on to the verdict"},
        {"BotResCues", click(), [&] { return grid().isVisible(); }, "back to the grid"},
        {"Gcuestio", ui_steps::clickRow(29), [&] { return form->answers().unansweredCount(35) == 0; },
         "the last blank answered"},
        {"BotResCues", click(), [&] { return dialogs.shown == 2 && results().isVisible(); },
         "with every question answered the verdict comes at once"},
    });
}

TEST_F(EsoScreen, AnotherPupilOrTheSameOne)
{
    form->BotCuestio3Click();
    form->GcuestioClick(3);
    form->AcabarCuesClick();
    EXPECT_TRUE(panel("PanelCuestio").isHidden());
    EXPECT_TRUE(button("botCuestio").isEnabled());
    EXPECT_TRUE(form->leftToMenu());

    dialogs.steps = {answer(false), answer(true)};
    form->BotCuestio3Click();
    EXPECT_EQ(control<QLabel>(*dialog, "LabelNombre").text(), ui(329));
    EXPECT_EQ(form->mode(), TForm2::Mode::Full) << "the same pupil continues with the full questionnaire";
    EXPECT_EQ(grid().rowCount(), store().cuestion.count);
    EXPECT_EQ(form->answers()[3], 2);
    EXPECT_FALSE(cell(112, 0).isEmpty()) << "questions not seen before get their rows";

    form->AcabarCuesClick();
    form->BotCuestio3Click();
    EXPECT_EQ(dialogs.shown, 2);
    EXPECT_EQ(form->mode(), TForm2::Mode::Short);
    EXPECT_EQ(form->answers()[3], 1) << "a new pupil starts unanswered";
    EXPECT_EQ(cell(3, 1), "");
    EXPECT_TRUE(form->reviewChance());
}

TEST_F(EsoScreen, FullReportPrintsAndSavesWithTheNameAskedOnce)
{
    fullReport();
    const eso::EsoReport& report = form->report();
    EXPECT_GE(report.lines.size(), 37u);
    EXPECT_LE(report.lines.size(), 48u);
    EXPECT_EQ(resultList().size(), static_cast<int>(report.lines.size()));
    EXPECT_EQ(resultList()[16], cp1252::decode(report.lines[16]));
    EXPECT_TRUE(button("ImpResul").isVisible());
    EXPECT_TRUE(button("grabar").isVisible());
    EXPECT_EQ(form->guideLines()[0], ui(213));

    RecordingPrintService printer;
    dialogs.steps = {typeName(""), typeName(QString::fromUtf8("Lucía Pérez"))};
    form->ImpResulClick();
    EXPECT_EQ(dialogs.shown, 2) << "an empty name is asked again";
    const std::string name = cp1252::encode(QString::fromUtf8("Lucía Pérez  -  4º de ESO"));
    EXPECT_EQ(form->PupilName(), name);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(store().reportBuffer[0], name);
    EXPECT_EQ(store().reportBuffer[2], report.lines[0]);

    ScriptedSaveDialog save;
    save.path = temp.filePath(QStringLiteral("lucia.TXT"));
    form->grabarClick();
    form->grabarClick();
    EXPECT_EQ(dialogs.shown, 2) << "the name is asked only once";
    ASSERT_EQ(save.proposals.size(), 2);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(save.proposals[0], QDir(QFileInfo(documents).isDir() ? documents : QDir::homePath())
                                     .filePath(cp1252::decode(name)))
        << "the first save starts in the documents folder (or home), never in the data folder";
    EXPECT_EQ(save.proposals[1], QDir(temp.path()).filePath(cp1252::decode(name))) << "then where the last one went";
    EXPECT_EQ(save.suffixes.value(0), QStringLiteral("TXT"));
    EXPECT_EQ(messages.asked.size(), 1) << "the second save asks before replacing";
    EXPECT_TRUE(messages.asked.value(0).contains(QStringLiteral("lucia.TXT")));
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files), QStringList{QStringLiteral("lucia.TXT")})
        << "no temporary file is left behind";

    // UTF-8 with CR LF, so that any editor reads the accents.
    QString expected = cp1252::decode(name) + "\r\n\r\n";
    for (const std::string& line : report.lines)
        expected += cp1252::decode(line) + "\r\n";
    const QByteArray saved = fileBytes(save.path);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(saved);
    EXPECT_FALSE(utf8.hasError()) << "valid UTF-8";
    EXPECT_TRUE(saved.startsWith(QString::fromUtf8("Lucía Pérez  -  4º de ESO\r\n").toUtf8()));
    EXPECT_EQ(text, expected);
    EXPECT_TRUE(saved.contains("\r\n   "));
    EXPECT_EQ(form->guideLines()[0], ui(22));
}

TEST(SaveFolder, TheFirstExistingFolderIsProposed)
{
    QTemporaryDir last;
    EXPECT_EQ(proposedSavePath({last.path(), "/nonexistent", QDir::homePath()}, "Ana.TXT"), last.filePath("Ana.TXT"));
    EXPECT_EQ(proposedSavePath({QString(), "/nonexistent/Documents", QDir::homePath()}, "Ana.TXT"),
              QDir::home().filePath("Ana.TXT"));
}

TEST_F(EsoScreen, SavingNeverLosesTheOldFile)
{
    fullReport();
    dialogs.steps = {typeName(QStringLiteral("Ana"))};
    ScriptedSaveDialog save;
    save.path = temp.filePath(QStringLiteral("Ana.TXT"));
    QFile old(save.path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old report\r\n");
    old.close();

    messages.answers = {false};
    form->grabarClick();
    EXPECT_EQ(fileBytes(save.path), "old report\r\n") << "replacing refused";

    save.path = temp.filePath(QStringLiteral("missing-folder/Ana.TXT"));
    form->grabarClick();
    EXPECT_EQ(messages.shown, QStringList{ui(332)}) << "a write error is told to the pupil";
    EXPECT_NE(form->guideLines()[0], ui(22));

    save.path.clear();
    form->grabarClick();
    EXPECT_EQ(messages.shown.size(), 1) << "a cancelled dialog writes nothing";

    save.path = QDir(store().run.dataFolder).filePath(QStringLiteral("Ana.TXT"));
    form->grabarClick();
    EXPECT_FALSE(QFile::exists(save.path)) << "the data folder is never written";
    EXPECT_EQ(messages.shown.size(), 2);
}

TEST_F(EsoScreen, SavingOnAFullDiskKeepsTheOldFileAndSaysSo)
{
    fullReport();
    dialogs.steps = {typeName(QStringLiteral("Ana"))};
    ScriptedSaveDialog save;
    FailingDisk::forEachKind([&](FailingDisk::Kind kind, FailingDisk& disk) {
        SCOPED_TRACE(FailingDisk::name(kind));
        const QString old = QDir(disk.folder()).filePath(QStringLiteral("Ana.TXT"));
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old report\r\n");
        file.close();
        ASSERT_TRUE(disk.fail());
        for (const QString& name : {QStringLiteral("Ana.TXT"), QStringLiteral("Nueva.TXT")}) {
            SCOPED_TRACE(name.toStdString());
            save.path = QDir(disk.folder()).filePath(name);
            messages.shown.clear();
            messages.answers = {true}; // replace the old file
            QTest::mouseClick(&button("grabar"), Qt::LeftButton);
            EXPECT_EQ(messages.shown, QStringList{ui(332)}) << "the pupil is told";
            EXPECT_NE(form->guideLines()[0].toStdString(), ui(22).toStdString()) << "no word of success";
        }
        EXPECT_EQ(fileBytes(old), "old report\r\n") << "the old file keeps its bytes";
        EXPECT_FALSE(QFile::exists(QDir(disk.folder()).filePath(QStringLiteral("Nueva.TXT"))));
    });
}

TEST_F(EsoScreen, CareersPanelOpensFromTheRankedLines)
{
    fullReport();
    const int best = form->report().ranking.front().group;
    const QLabel& notice = control<QLabel>(*form, "LabelAviso");
    QListWidget& careers = control<QListWidget>(*form, "ListCar");
    form->ListresCuesMouseMove(16, QPoint(40, 330));
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(notice.text(), ui(283));
    form->ListresCuesMouseMove(5, QPoint(40, 110));
    EXPECT_FALSE(notice.isVisible());

    form->ListresCuesClick(16);
    EXPECT_TRUE(panel("PanelCar").isVisible());
    EXPECT_EQ(careers.item(0)->text(), QStringLiteral("   ") + store().itinerar.text(best));
    EXPECT_EQ(form->careers(), eso::careerLines(store(), best));

    RecordingPrintService printer;
    store().reportBoldLines.add(3);
    form->BotImpTitClick();
    ASSERT_EQ(printer.jobs.size(), 1u);
    const QString heading = cp1252::decode(text::trimRight(form->careers()[2]));
    int headings = 0;
    for (const PrintedItem& item : printer.jobs[0].pages.front())
        if (item.text.trimmed() == heading) {
            ++headings;
            EXPECT_FALSE(item.font.bold()) << "the titles printout has no bold lines";
        }
    EXPECT_EQ(headings, 1);
    EXPECT_EQ(store().reportBuffer[1], std::string(13, ' ') + std::string(store().uiText.bytes(190)));

    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(panel("PanelCar").isVisible());
    EXPECT_TRUE(results().isVisible()) << "Esc closes the panel first";

    // A click below the last line of a short list closes the panel at once.
    bool shortList = false;
    for (int line = 16; line <= 21 && !shortList; ++line) {
        form->ListresCuesClick(line);
        ASSERT_TRUE(panel("PanelCar").isVisible());
        QWidget* list = careers.viewport();
        const QRect last = careers.visualItemRect(careers.item(careers.count() - 1));
        shortList = last.bottom() < list->height() - 5;
        QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() / 2, list->height() - 3));
        EXPECT_FALSE(panel("PanelCar").isVisible()) << "line " << line;
    }
    EXPECT_TRUE(shortList) << "a ranked group with a short careers list";
}

TEST_F(EsoScreen, TheCareersNoticeNeverStaysOverTheCareersPanel)
{
    fullReport();
    const QLabel& notice = control<QLabel>(*form, "LabelAviso");
    QWidget* lines = results().viewport();
    const QRect ranked = results().visualItemRect(results().item(eso::kFirstRankedLine - 1));
    QTest::mouseMove(lines, ranked.center());
    ASSERT_TRUE(notice.isVisible()) << "the notice follows the pointer over a ranked line";

    QTest::mouseClick(lines, Qt::LeftButton, {}, ranked.center());
    ASSERT_TRUE(panel("PanelCar").isVisible());
    EXPECT_FALSE(notice.isVisible()) << "the open careers panel hides the notice";
    // The ranked lines still show beside the panel: pointing there shows no notice over it.
    QTest::mouseMove(lines, QPoint(4, ranked.center().y()));
    EXPECT_FALSE(notice.isVisible());

    QTest::keyClick(form.get(), Qt::Key_Escape);
    ASSERT_FALSE(panel("PanelCar").isVisible());
    QTest::mouseMove(lines, ranked.center() + QPoint(0, 1));
    EXPECT_TRUE(notice.isVisible()) << "with the panel closed the notice is back";
}

TEST_F(EsoScreen, ScreensGrabbedAndReportPrintedToPdf)
{
    const QString folder = qEnvironmentVariableIsSet("TRAZELA_GRAB_DIR") ? qEnvironmentVariable("TRAZELA_GRAB_DIR")
                                                                          : temp.path();
    auto grab = [&](const char* name, QWidget* shown) {
        screen_grabs::expectGrabbed(*form, folder + QLatin1Char('/') + QLatin1String(name), *shown);
    };
    form->botCuestioMouseEnter();
    grab("eso_menu.png", &panel("PanelMenu2"));
    form->BotCuestio3Click();
    answerEverythingHigh(20);
    for (int tick = 0; tick < 9; ++tick)
        form->TimerAyudaTimer();
    grab("eso_grid.png", &grid());
    // On to the verdict with questions 21-35 blank; then a new pupil.
    dialogs.steps = {answer(false), answer(true)};
    form->BotResCuesClick();
    grab("eso_verdict.png", &control<GuidePanel>(*form, "payuda"));
    form->AcabarCuesClick();
    fullReport();
    for (int tick = 0; tick < 9; ++tick)
        form->TimerAyudaTimer();
    grab("eso_report.png", &results());
    form->ListresCuesClick(16);
    grab("eso_careers.png", &panel("PanelCar"));

    const QString pdf = folder + QStringLiteral("/eso_report.pdf");
    std::unique_ptr<PrintService> printer = pdfPrintService(pdf);
    setPrintService(printer.get());
    dialogs.steps.push_back(typeName(QString::fromUtf8("Lucía Pérez")));
    form->ImpResulClick();
    setPrintService(nullptr);
    const QStringList pages = screen_grabs::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString printed = screen_grabs::flattened(pages);
    EXPECT_TRUE(printed.contains(QString::fromUtf8("Lucía Pérez")));
    for (const std::string& line : form->report().lines)
        EXPECT_TRUE(printed.contains(kit::display(line).simplified())) << line;
}

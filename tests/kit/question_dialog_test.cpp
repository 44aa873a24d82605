/*
 * Checks the yes/no question dialog TForm4 and the helpers built on it. A fixture writes a text
 * file of 749 lines and loads it into UiText, which supplies the question and the two button
 * captions. Most tests hand scripted steps to ScriptedDialogs; each call to ask or askLine runs
 * the next step on the shown dialog and returns what the dialog answered. The last test instead
 * clears the modal service so the dialog runs its own modal loop, and types at whatever widget has
 * the keyboard focus.
 */
#include "kit/question_dialog.h"

#include "data/run_state.h"
#include "data/ui_text.h"
#include "kit/exit_sequence.h"
#include "support/controls.h"
#include "support/fixture_folder.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class QuestionDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<std::string> lines(749, "x");
        lines[48] = "¿Salir del programa?";
        lines[139] = "no";
        lines[140] = "si";
        folder.writeLines("cas/textos", lines);
        // ASSERT here stops the test if the texts fail to load, so no test runs with missing
        // captions.
        ASSERT_TRUE(texts.load(folder.context(), "cas/textos"));
    }

    FixtureFolder folder;
    UiText texts;
    ScriptedDialogs dialogs;
};

} // namespace

TEST_F(QuestionDialog, AnswersYesOnlyThroughTheYesButtonOrEnter)
{
    TForm4 dialog(texts);
    EXPECT_EQ(control<QPushButton>(dialog, "ShadowSi").text(), "si");
    EXPECT_EQ(control<QPushButton>(dialog, "ShadowNo").text(), "no");
    dialog.setWindowTitle(QString());
    // The five steps are used in order, one per ask call below: a click on yes and Return answer
    // yes, while a click on no, Escape and closing the window answer no.
    dialogs.steps = {
        [](QDialog& d) { QTest::mouseClick(&control<QPushButton>(d, "ShadowSi"), Qt::LeftButton); },
        [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); },
        [](QDialog& d) { QTest::mouseClick(&control<QPushButton>(d, "ShadowNo"), Qt::LeftButton); },
        [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](QDialog& d) { d.close(); },
    };
    EXPECT_TRUE(dialog.ask());
    EXPECT_TRUE(dialog.ask());
    EXPECT_FALSE(dialog.ask());
    EXPECT_FALSE(dialog.ask());
    EXPECT_FALSE(dialog.ask()) << "the close box cancels";
    // Five asks must have shown the dialog five times, so no step was skipped or reused.
    EXPECT_EQ(dialogs.shown, 5);

    // Return on a focused push button presses that button, so with "no" focused Enter must answer
    // no rather than act as a default yes.
    dialogs.steps = {[](QDialog& d) { QTest::keyClick(&control<QPushButton>(d, "ShadowNo"), Qt::Key_Return); }};
    EXPECT_FALSE(dialog.ask()) << "Enter on a focused \"no\" answers no";
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "a fixed border";
}

TEST_F(QuestionDialog, EveryUseStartsWithoutTheNameFieldsWhateverTheLastCallerLeft)
{
    TForm4 dialog(texts);
    // The first ask sees the name field that the caller showed; the second step does nothing, and
    // that ask must give false.
    dialogs.steps = {
        [](QDialog& d) {
            auto& form = static_cast<TForm4&>(d);
            EXPECT_TRUE(control<QLineEdit>(form, "EditNombre").isVisible());
            control<QLineEdit>(form, "EditNombre").setText(QString::fromUtf8("Lucía"));
            QTest::mouseClick(&control<QPushButton>(form, "ShadowSi"), Qt::LeftButton);
        },
        [](QDialog& d) {
            auto& form = static_cast<TForm4&>(d);
            // After the first ask the dialog must have hidden both name controls and brought back
            // the no button that the caller hid.
            EXPECT_FALSE(control<QLineEdit>(form, "EditNombre").isVisible());
            EXPECT_FALSE(control<QLabel>(form, "LabelNombre2").isVisible());
            EXPECT_TRUE(control<QPushButton>(form, "ShadowNo").isVisible());
        },
    };
    // Before the first ask the caller leaves the name field and second label shown and the no
    // button hidden.
    control<QLineEdit>(dialog, "EditNombre").show();
    control<QLabel>(dialog, "LabelNombre2").show();
    control<QPushButton>(dialog, "ShadowNo").hide();
    EXPECT_TRUE(dialog.ask());
    // The typed text survives the ask and can still be read, even though the field is hidden
    // again.
    EXPECT_EQ(control<QLineEdit>(dialog, "EditNombre").text(), QString::fromUtf8("Lucía"));
    EXPECT_TRUE(control<QLineEdit>(dialog, "EditNombre").isHidden());
    EXPECT_FALSE(dialog.ask());
}

TEST_F(QuestionDialog, LeavingTheProgramAsksLineFortyNine)
{
    TForm4 dialog(texts);
    RunState run;
    dialogs.steps = {[](QDialog& d) {
        EXPECT_EQ(control<QLabel>(d, "LabelNombre").text(), QString::fromUtf8("¿Salir del programa?"));
        EXPECT_FALSE(control<QLineEdit>(d, "EditNombre").isVisible());
        QTest::mouseClick(&control<QPushButton>(d, "ShadowSi"), Qt::LeftButton);
    }};
    control<QLineEdit>(dialog, "EditNombre").show();
    ASSERT_TRUE(confirmLeavingProgram(dialog, texts));
    // After a yes answer the exit sequence marks the run as ended through startupAborted.
    exitProgram(run);
    EXPECT_TRUE(run.startupAborted);
}

TEST_F(QuestionDialog, AsksALineWithAnEmptyFieldAndGivesNothingOnCancel)
{
    TForm4 dialog(texts);
    // Text left in the field from an earlier use must be cleared before askLine shows it.
    control<QLineEdit>(dialog, "EditNombre").setText(QStringLiteral("left by the last pupil"));
    dialogs.steps = {
        [](QDialog& d) {
            auto& form = static_cast<TForm4&>(d);
            EXPECT_EQ(control<QLabel>(form, "LabelNombre").text(), "¿Nombre?");
            EXPECT_TRUE(control<QLineEdit>(form, "EditNombre").isVisible());
            EXPECT_TRUE(control<QLineEdit>(form, "EditNombre").text().isEmpty());
            QTest::keyClicks(&control<QLineEdit>(form, "EditNombre"), QStringLiteral("Ana"));
            // Return pressed inside the field accepts the dialog with the typed text.
            QTest::keyClick(&control<QLineEdit>(form, "EditNombre"), Qt::Key_Return);
        },
        [](QDialog& d) {
            QTest::keyClicks(&control<QLineEdit>(d, "EditNombre"), QStringLiteral("Luis"));
            // Escape cancels, so askLine must give nullopt even though text was typed.
            QTest::keyClick(&d, Qt::Key_Escape);
        },
    };
    EXPECT_EQ(dialog.askLine(QStringLiteral("¿Nombre?")), std::optional<QString>(QStringLiteral("Ana")));
    EXPECT_EQ(dialog.askLine(QStringLiteral("¿Nombre?")), std::nullopt);
}

TEST_F(QuestionDialog, TheNameFieldHasTheKeyboardEveryTimeALineIsAsked)
{
    // With no modal service the dialog runs its own modal loop, so focus and activation behave as
    // on screen.
    setModalService(nullptr); // the dialog's own modal loop, as on screen
    TForm4 dialog(texts);
    // Another window is shown first, so the dialog has to become the active window over it before
    // it gets the keys.
    QWidget screen;
    screen.show();
    // The pupil types at the keyboard: keys go to whatever has the focus.
    auto typeOnceShown = [&dialog](const QString& name) {
        // A zero-delay timer queued before askLine runs once the modal loop has started, so it
        // acts on the dialog while it is open.
        QTimer::singleShot(0, &dialog, [&dialog, name] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            EXPECT_EQ(QApplication::activeWindow(), &dialog);
            QWidget* focus = QApplication::focusWidget();
            EXPECT_EQ(focus, &control<QLineEdit>(dialog, "EditNombre"));
            if (focus) {
                QTest::keyClicks(focus, name);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            // If typing did not close the dialog, rejecting it ends the modal loop so a failed
            // focus check cannot hang the test.
            if (dialog.isVisible())
                dialog.reject();
        });
    };
    // Three rounds check that the name field gets the focus each time the dialog is used, not only
    // the first time.
    for (const QString& name : {QStringLiteral("Ana"), QStringLiteral("Luis"), QStringLiteral("Eva")}) {
        typeOnceShown(name);
        EXPECT_EQ(dialog.askLine(QStringLiteral("¿Nombre?")), std::optional<QString>(name));
    }
    // Puts the scripted service back so later tests of this fixture run through their steps again.
    setModalService(&dialogs);
}

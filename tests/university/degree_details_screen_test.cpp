/*
 * Drives TForm1's degree details through its widgets: the requirements and profile of a chosen
 * degree, the master's page, and the step-by-step explanation of degree levels. Helpers pick a
 * degree through the degree browser and read the formats and painted colours of the RichSalidas
 * view. Print jobs and opened links are read back from recording services created in each test.
 * ui_steps::run takes rows of a widget name, an action on it, the condition that must then hold,
 * and what that condition means.
 */
#include "degree_screen_fixture.h"

#include "platform/cp1252.h"
#include "platform/owner_drawn.h"
#include "platform/print_service.h"
#include "support/ui_steps.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

namespace {

class DegreeDetails : public DegreeScreen {
protected:
    // Selects the first degree whose text is in grados.txt, through the browser.
    int selectDegreeWithText()
    {
        form->show();
        // Opens the degree menu and the last list, picked by kAllDegrees - 1, before the rows are
        // read.
        form->BotMenuGradosClick();
        form->ListramasClick(degree_lists::kAllDegrees - 1);
        const OwnerDrawnGrid& degrees = ui<OwnerDrawnGrid>("listgrados");
        // rowDegree maps each grid row to a degree, with 0 for rows without one. The click lands
        // on the centre of the row's cell inside the viewport.
        for (size_t row = 0; row < form->rowDegree().size(); ++row) {
            const int degree = form->rowDegree()[row];
            if (degree != 0 && store().datgrados.field(degree, 10) == 19) {
                QTest::mouseClick(degrees.viewport(), Qt::LeftButton, {},
                                  degrees.visualRect(degrees.model()->index(int(row), 0)).center());
                return degree;
            }
        }
        // Returns 0 when no row qualifies; callers assert against it.
        return 0;
    }

    QTextCharFormat formatOfBlock(int n) const
    {
        // The format of the block's first fragment is taken as the paragraph's format.
        return ui<QTextEdit>("RichSalidas").document()->findBlockByNumber(n).begin().fragment().charFormat();
    }

    // The ink of the first plain paragraph (not a list item, not bold) that
    // shows whole in RichSalidas, as painted.
    Ink plainParagraphInk() const
    {
        QTextEdit* view = &ui<QTextEdit>("RichSalidas");
        // Lets layout and scrolling settle before positions are read.
        QApplication::processEvents();
        const int scrolled = view->verticalScrollBar()->value();
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
            const QTextCharFormat format = block.begin().fragment().charFormat();
            // Skips list items, bold headings and lines under 20 trimmed characters, so only body
            // text is sampled.
            if (block.textList() || format.fontWeight() == QFont::Bold || block.text().trimmed().size() < 20)
                continue;
            // The block's document rectangle, shifted up by the scroll value, gives its place in
            // the viewport. Only a block wholly inside the viewport is sampled.
            const QRect shownAt =
                view->document()->documentLayout()->blockBoundingRect(block).toRect().translated(0, -scrolled);
            if (view->viewport()->rect().contains(shownAt))
                return inkOf(view->viewport(), shownAt);
        }
        ADD_FAILURE() << "no plain paragraph in view";
        return {};
    }
};

TEST_F(DegreeDetails, RequirementsProfileAndPrintoutOfTheSelectedDegree)
{
    using namespace ui_steps;
    const int degree = selectDegreeWithText();
    ASSERT_NE(degree, 0);
    ASSERT_EQ(form->selectedDegree(), degree);
    // The expected title is the store's name, trimmed and decoded from cp1252.
    const QString name = cp1252::decode(text::trim(store().carreran[degree]));
    run(*form, {
        {"BotReq", click(),
         [&] {
             return shown("ListSel") && !shown("GridNotas") && !starMap->isVisible() &&
                    ui<OwnerDrawnList>("ListSel").item(0)->text() == QStringLiteral("-     ") + text(277) &&
                    ui<QLabel>("PanelSelTit").text() == name;
         },
         "the requirements are listed under the degree's name"},
        {"BotSal", click(),
         [&] {
             return shown("RichSalidas") &&
                    ui<QTextEdit>("RichSalidas").document()->firstBlock().text().startsWith(QStringLiteral("Grado"));
         },
         "the profile text is shown"},
    });
    // The title in bold maroon, headings in bold green.
    QTextEdit& profile = ui<QTextEdit>("RichSalidas");
    EXPECT_EQ(formatOfBlock(0).foreground().color(), ColorTitle);
    EXPECT_EQ(formatOfBlock(0).fontWeight(), QFont::Bold);
    EXPECT_EQ(profile.document()->findBlockByNumber(1).text(), QStringLiteral("Perfil del Alumno"));
    EXPECT_EQ(formatOfBlock(1).foreground().color(), QColor(0, 128, 0));
    const QTextBlock item = profile.document()->findBlockByNumber(4);
    EXPECT_TRUE(item.textList()) << item.text().toStdString() << ": list items are bulleted";
    // The item must be laid out as a real bullet, with no literal asterisk left in its text.
    EXPECT_FALSE(item.text().startsWith(QLatin1Char('*')));
    const Ink plain = plainParagraphInk();
    // dark above 0 shows that text was found; reddish at 0 rules out the maroon.
    EXPECT_GT(plain.dark, 0);
    EXPECT_EQ(plain.reddish, 0) << "plain paragraphs in the default colour, not the panel's maroon";

    RecordingPrintService printer;
    // The profile is hidden and the list shown before printing, yet RichSalidas is expected on
    // screen again afterwards.
    profile.hide();
    ui("ListSel").show();
    QTest::mouseClick(&ui<QPushButton>("BotImprimirN"), Qt::LeftButton);
    ASSERT_EQ(printer.jobs.size(), 1u);
    const QStringList printed = printedTexts(printer.jobs[0]);
    const QString all = printed.join(QLatin1Char('|'));
    EXPECT_TRUE(all.contains(text(522) + QStringLiteral(": ") + name)) << all.toStdString();
    for (const QString& section : {text(593), text(277), text(278), QStringLiteral("Perfil del Alumno")})
        EXPECT_TRUE(all.contains(section)) << section.toStdString();
    EXPECT_TRUE(shown("RichSalidas")) << "the profile stays on the screen";
    // printCollect is expected to be false once the job is done.
    EXPECT_FALSE(form->printCollect());

    // A cancelled dialog prints nothing; a later click on BotUni shows the grid again.
    printer.acceptDialog = false;
    QTest::mouseClick(&ui<QPushButton>("BotImprimirN"), Qt::LeftButton);
    // The job count stays at one.
    EXPECT_EQ(printer.jobs.size(), 1u);
    QTest::mouseClick(&ui<QPushButton>("BotUni"), Qt::LeftButton);
    EXPECT_TRUE(shown("GridNotas"));
    EXPECT_GT(ui<OwnerDrawnGrid>("GridNotas").rowCount(), 2);
}

TEST_F(DegreeDetails, ComposeOnlyFillsTheLinesAndShowsNothing)
{
    const int degree = selectDegreeWithText();
    OwnerDrawnList& list = ui<OwnerDrawnList>("ListSel");
    list.clear();
    // composeRequirements returns the end of the lines it filled. composeOnly is false afterwards,
    // and ListSel stays empty.
    const int end = form->composeRequirements();
    EXPECT_FALSE(form->composeOnly());
    EXPECT_EQ(list.count(), 0);
    ASSERT_EQ(end, form->composeLines().size());
    // The form's lines must match the free function's result for the same degree.
    EXPECT_EQ(form->composeLines(), degree_details::composeRequirements(store(), degree));
}

TEST_F(DegreeDetails, MasterPageOpensTheRegisterAndPrints)
{
    using namespace ui_steps;
    RecordingOpenService opener;
    RecordingPrintService printer;
    form->show();
    form->botinformacionClick();
    // Hovering BotMenuInfo opens the second menu. Clicking LabelMaster2 opens a link ending in
    // /ListadoTitulos/, and BotImprimir prints one job titled Master.
    run(*form, {
        {"BotMenuInfo", hover(), [&] { return shown("PanelMenu2"); }, "the information menu opens"},
        {"BotMaster", click(),
         [&] {
             // The page must sit six pixels below the bottom edge of the title strip.
             return form->view() == TForm1::View::MasterPage && shown("RichSalidas") && shown("LabelMaster2") &&
                    !shown("PanelMenu") && ui("PanelSelTit").isVisible() &&
                    ui<QLabel>("PanelSelTit").text() == text(551) &&
                    ui("RichSalidas").y() == ui("LabelMaster2").geometry().bottom() + 6;
         },
         "the master's page is shown under its title strip"},
        {"LabelMaster2", click(),
         [&] { return opener.opened.size() == 1 && opener.opened[0].path().endsWith(QStringLiteral("/ListadoTitulos/")); },
         "the register of titles opens"},
        {"BotImprimir", click(), [&] { return printer.jobs.size() == 1 && printer.jobs[0].title == "Master"; },
         "the page is printed"},
        {"BotRetroceder", click(),
         [&] { return shown("PanelMenu") && form->view() != TForm1::View::MasterPage && !shown("RichSalidas"); },
         "back to the menu"},
    });
    // The printed page includes the doctorate text.
    EXPECT_TRUE(printedTexts(printer.jobs[0]).join(QLatin1Char(' ')).contains(QStringLiteral("Doctorado")));
    EXPECT_FALSE(ui<QLabel>("PanelSelTit").isVisible()) << "the strip goes with the page";
}

TEST_F(DegreeDetails, MasterPagePlainParagraphsAreInTheDefaultColour)
{
    form->show();
    form->botinformacionClick();
    // Calls the hover handler directly to open the menu.
    form->BotMenuInfoMouseMove();
    QTest::mouseClick(&ui<QPushButton>("BotMaster"), Qt::LeftButton);
    ASSERT_EQ(form->view(), TForm1::View::MasterPage);
    const Ink plain = plainParagraphInk();
    EXPECT_GT(plain.dark, 0);
    EXPECT_EQ(plain.reddish, 0) << "plain paragraphs in the default colour, not the panel's maroon";
}

TEST_F(DegreeDetails, ExplanationRevealsItsStepsOneByOne)
{
    form->show();
    form->botinformacionClick();
    form->BotMenuInfoMouseMove();
    QTest::mouseClick(&ui<QPushButton>("botinfo1"), Qt::LeftButton);
    ASSERT_TRUE(shown("PanelGradosT"));
    // The explanation panel must cover the whole form.
    EXPECT_EQ(ui<QFrame>("PanelGradosT").geometry(), form->rect());
    EXPECT_FALSE(shown("PanelMenu2"));
    // The word reads down its narrow box, one character a line, all of it inside.
    const QLabel* word = &ui<QLabel>("LabelGT");
    // The word's characters are separated by line breaks, so it reads down the box.
    EXPECT_EQ(QString(word->text()).remove(QLatin1Char('\n')), text(671));
    const QFontMetrics metrics(word->font());
    // Lays the text out as the label would, at its content width with ample height, to measure it.
    const QRect laidOut = metrics.boundingRect(QRect(0, 0, word->contentsRect().width(), 10000),
                                               int(word->alignment()) | (word->wordWrap() ? Qt::TextWordWrap : 0),
                                               word->text());
    // n characters need at least n font heights and less than n + 1 line spacings.
    EXPECT_GE(laidOut.height(), int(text(671).size()) * metrics.height()) << "one character a line";
    EXPECT_LT(laidOut.height(), int(text(671).size() + 1) * metrics.lineSpacing());
    EXPECT_LE(laidOut.height(), word->contentsRect().height());
    EXPECT_LE(laidOut.width(), word->contentsRect().width());
    EXPECT_TRUE(ui<QTimer>("Timergrado").isActive());

    // Ticks until the step's sentence is revealed in full.
    auto reveal = [&] {
        // Drives the timers by hand, up to 1000 ticks each: first until Timergrado stops, then
        // until Timerfrase stops.
        for (int tick = 0; tick < 1000 && ui<QTimer>("Timergrado").isActive(); ++tick)
            form->TimergradoTimer();
        for (int tick = 0; tick < 1000 && ui<QTimer>("Timerfrase").isActive(); ++tick)
            form->TimerfraseTimer();
    };
    reveal();
    const QLabel& sentence = ui<QLabel>("LabelGTexto");
    EXPECT_EQ(sentence.text(), text(539));
    EXPECT_GT(sentence.width(), 600);

    // Steps 2 and 8 show two texts joined by a space.
    const QStringList sentences = {text(540), text(541) + ' ' + text(542), text(543), text(544), text(545),
                                   text(546), text(547), text(548) + ' ' + text(549)};
    for (int step = 1; step <= 8; ++step) {
        QTest::mouseClick(&ui<QPushButton>("BotAvanza"), Qt::LeftButton);
        reveal();
        EXPECT_EQ(sentence.text(), sentences[step - 1]) << step;
        EXPECT_GE(sentence.width(), sentence.sizeHint().width()) << step << ": the whole sentence shows";
    }
    // After eight steps Panelmueve7 has zero width and PanelMueve1 is hidden.
    EXPECT_EQ(ui<QFrame>("Panelmueve7").width(), 0) << "the doctorate is uncovered";
    EXPECT_FALSE(shown("PanelMueve1"));
    // A ninth step hides Panelmueve7 and disables BotAvanza.
    QTest::mouseClick(&ui<QPushButton>("BotAvanza"), Qt::LeftButton);
    reveal();
    EXPECT_FALSE(shown("Panelmueve7"));
    EXPECT_FALSE(ui("BotAvanza").isEnabled());

    // BotAcabarG closes the panel and enables BotAvanza again for the next visit.
    QTest::mouseClick(&ui<QPushButton>("BotAcabarG"), Qt::LeftButton);
    EXPECT_FALSE(shown("PanelGradosT"));
    EXPECT_TRUE(ui("BotAvanza").isEnabled());
    // A second visit starts covered again.
    QTest::mouseClick(&ui<QPushButton>("botinfo1"), Qt::LeftButton);
    EXPECT_TRUE(shown("Panelmueve7"));
    EXPECT_GT(ui<QFrame>("Panelmueve7").width(), 0);
}

} // namespace

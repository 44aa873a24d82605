/*
 * Drives the weightings screen (TForm6) through its cut-off marks, weighting documents and
 * information views, using real widgets found by object name, and checks what each click or direct
 * call shows. Each test builds the screen over the store that the DegreeScreen fixture fills. The
 * fixture wires the screen's exit back to the degree screen to a counter, so a test can check how
 * often the screen left. Several tests pass a list of steps to ui_steps::run; each step names a
 * control, an action, a condition and a description. Opened documents and links are checked
 * through the list that a RecordingOpenService keeps. The last test works from the degree screen
 * and records which view and page its buttons ask for.
 */
#include "university/weightings_screen.h"

#include "data/data_store.h"
#include "data/settings.h"
#include "platform/owner_drawn.h"
#include "support/controls.h"
#include "support/recording_messages.h"
#include "support/ui_steps.h"
#include "university/degree_screen.h"
#include "university/information_pages.h"

#include "degree_screen_fixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

// The weightings screen over the edition, beside the degree screen that loads
// the degree tables.
class WeightingsScreen : public DegreeScreen {
protected:
    void SetUp() override
    {
        // The degree screen's SetUp has to run first, because TForm6 is built over the store that
        // it fills.
        DegreeScreen::SetUp();
        weightings = std::make_unique<TForm6>(store());
        TForm6::Exits exits;
        // Each return to the degree screen raises the counter, so a single close button must leave
        // it at exactly 1.
        exits.showDegreeScreen = [this] { ++returned; };
        weightings->setExits(exits);
        // The screen is shown before any test runs, so visibility checks and item rectangles used
        // for clicks reflect a laid-out window.
        weightings->show();
    }

    std::unique_ptr<TForm6> weightings;
    // Counts calls of showDegreeScreen and starts at zero in each test.
    int returned = 0;
};

TEST_F(WeightingsScreen, ThresholdButtonsListDegreesAndARowItsPlaces)
{
    using namespace ui_steps;
    TForm6& w = *weightings;
    const OwnerDrawnGrid& degrees = control<OwnerDrawnGrid>(w, "L");
    const OwnerDrawnGrid& places = control<OwnerDrawnGrid>(w, "listcalc");
    // Opening the cut-off view shows its panel while the degree grid L stays hidden until a
    // threshold button fills it.
    w.ShowCutOffMarks();
    EXPECT_TRUE(shown(&control(w, "PanelCorte")));
    EXPECT_FALSE(shown(&degrees));
    // The selection label is UI text 696 cut to 40 characters, then two blanks and the edition's
    // year.
    EXPECT_EQ(control<QLabel>(w, "LabelCorteSelecti").text(), text(696).left(40) + QStringLiteral("  2016/17"));
    // Keeps the row count left by Buttoncorte6 so that the next step can require ButtonCorte8 to
    // list at least one degree and strictly fewer.
    int rowsOver6 = 0;
    // The steps run in order and build on each other: clicking row 0 of L only works once a
    // threshold button has filled the grid.
    run(w, {
        {"Buttoncorte6", click(),
         [&] {
             rowsOver6 = degrees.rowCount();
             return shown(&degrees) && rowsOver6 > 0 && control<QLabel>(w, "LabelMasde").text() == text(690);
         },
         "the degrees over 6 are listed"},
        {"ButtonCorte8", click(), [&] { return degrees.rowCount() > 0 && degrees.rowCount() < rowsOver6; },
         "fewer degrees over 10"},
        {"L", clickRow(0),
         [&] {
             // The title over the places must equal the clicked degree's name cell with its
             // padding trimmed.
             return shown(&places) && places.rowCount() > 0 &&
                    control<QLabel>(w, "LabelCorte3").text() == degrees.cellText(0, 0).trimmed();
         },
         "the first degree's places are listed"},
    });
    for (int row = 0; row < places.rowCount(); ++row) {
        const QString mark = places.cellText(row, 1).trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
        EXPECT_GE(mark.toDouble(), 10.0) << row;
    }
    // The count column: entries, then places with a mark in brackets.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[ 0-9]{2}  \\([ 0-9]{2}\\)$")).match(degrees.cellText(0, 1)).hasMatch())
        << degrees.cellText(0, 1).toStdString();
    // The view keeps its lists when it is shown again.
    QTest::mouseClick(&control<QPushButton>(w, "BotCerrar3"), Qt::LeftButton);
    // BotCerrar3 hides the screen and calls the exit once.
    EXPECT_EQ(returned, 1);
    EXPECT_FALSE(w.isVisible());
    // Showing the screen again and reopening the cut-off view must keep the places grid filled by
    // the earlier row click.
    w.show();
    w.ShowCutOffMarks();
    EXPECT_TRUE(shown(&places));
}

TEST_F(WeightingsScreen, WeightingDocumentsOpenOnDoubleClick)
{
    RecordingOpenService opener;
    TForm6& w = *weightings;
    QListWidget& documentList = control<QListWidget>(w, "ListUnis");
    // The list must hold one entry for each document found under the data folder's pdf subfolder,
    // and row 0 must start as current.
    w.ShowWeightings();
    EXPECT_TRUE(shown(&control(w, "PanelPonderacion")));
    const QStringList documents =
        information_pages::weightingDocuments(QDir(store().run.dataFolder).filePath(QStringLiteral("pdf")));
    ASSERT_FALSE(documents.isEmpty());
    ASSERT_EQ(documentList.count(), documents.size());
    EXPECT_EQ(documentList.currentRow(), 0);
    // Item rectangles only become valid once the list has laid out during event processing; if the
    // rectangle is empty, the ASSERT below stops the test.
    QCoreApplication::processEvents(); // the list lays out its items
    const QRect second = documentList.visualItemRect(documentList.item(1));
    ASSERT_FALSE(second.isEmpty());
    // Two quick clicks arrive as a click and a double click.
    QTest::mouseClick(documentList.viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(documentList.viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_EQ(opener.opened.size(), 1);
    // The expected URL is the local file pdf/<item text> under the data folder, so an item's text
    // is its file name.
    const QString pdf = QDir(store().run.dataFolder).filePath(QStringLiteral("pdf/") + documentList.item(1)->text());
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(pdf));
    // Botcerrar4 leaves through the same exit as the other views.
    QTest::mouseClick(&control<QPushButton>(w, "Botcerrar4"), Qt::LeftButton);
    EXPECT_EQ(returned, 1);
}

TEST_F(WeightingsScreen, InformationPagesAreBundledWithTheirOfficialLinks)
{
    RecordingOpenService opener;
    TForm6& w = *weightings;
    QComboBox& pages = control<QComboBox>(w, "ComboInfo");
    QTextBrowser& browser = control<QTextBrowser>(w, "WebBrowser1");
    const QLabel& banner = control<QLabel>(w, "Labelinfo");
    const QTimer& timer = control<QTimer>(w, "Timermueve");
    // Page 2 is asked for; the combo must still list four pages, and the read-only browser must
    // show text starting with "Becas".
    w.ShowInformation(2);
    EXPECT_TRUE(shown(&control(w, "Panelinfo")));
    EXPECT_EQ(pages.count(), 4);
    // The second combo entry joins UI texts 178 and 46 with " - " and is cut to 41 characters.
    EXPECT_EQ(pages.itemText(1), (text(178) + QStringLiteral(" - ") + text(46)).left(41));
    EXPECT_TRUE(browser.isReadOnly());
    EXPECT_TRUE(browser.toPlainText().startsWith(QStringLiteral("Becas")))
        << browser.toPlainText().left(40).toStdString();

    for (int page = 0; page < information_pages::kPages; ++page) {
        // After the index is set, ComboInfoChange is called directly, so each page is loaded
        // whether or not the combo's change signal reaches the screen; every page must have more
        // than 200 characters and an https link.
        pages.setCurrentIndex(page);
        w.ComboInfoChange(page);
        const QString shownText = browser.toPlainText();
        EXPECT_GT(shownText.size(), 200) << page;
        EXPECT_TRUE(shownText.contains(QStringLiteral("https://"))) << page;
    }
    // The link opens outside the program.
    w.ComboInfoChange(0);
    QTextCursor link = browser.document()->find(QStringLiteral("https://"));
    ASSERT_FALSE(link.isNull());
    const QString address = link.charFormat().anchorHref();
    EXPECT_TRUE(address.startsWith(QStringLiteral("https://")));
    // Emitting anchorClicked stands for a user's click; the screen must pass the URL unchanged to
    // the open service, once.
    emit browser.anchorClicked(QUrl(address));
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], QUrl(address));

    // The banner scrolls left, one character a tick.
    EXPECT_TRUE(timer.isActive());
    const QString before = banner.text();
    // A tick is run by calling the slot directly instead of waiting for the interval; "abcd"
    // becomes "bcda".
    w.TimermueveTimer();
    EXPECT_EQ(banner.text(), before.mid(1) + before.front());
    // Leaving through ButtonRetroN must stop the banner timer as well as call the exit.
    QTest::mouseClick(&control<QPushButton>(w, "ButtonRetroN"), Qt::LeftButton);
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(returned, 1);
}

TEST_F(WeightingsScreen, EveryCaptionIsArialTenPlain)
{
    TForm6& w = *weightings;
    // Looks only at labels and push buttons among all descendants of a panel. Point size and
    // weight come from QFontInfo, which reports the font actually resolved, while the family is
    // compared on the font as it was requested.
    auto expectArialTenPlain = [](QWidget* view) {
        for (QWidget* control : view->findChildren<QWidget*>()) {
            if (!qobject_cast<QLabel*>(control) && !qobject_cast<QPushButton*>(control))
                continue;
            const QFontInfo font(control->font());
            EXPECT_EQ(font.pointSize(), 10) << control->objectName().toStdString();
            EXPECT_FALSE(font.bold()) << control->objectName().toStdString();
            EXPECT_EQ(control->font().family(), QStringLiteral("Arial")) << control->objectName().toStdString();
        }
    };
    w.ShowCutOffMarks();
    // A threshold button fills the degrees grid first, so the panel is checked in its filled
    // state.
    QTest::mouseClick(&control<QPushButton>(w, "Buttoncorte6"), Qt::LeftButton);
    expectArialTenPlain(&control<QFrame>(w, "PanelCorte"));
    w.ShowWeightings();
    expectArialTenPlain(&control<QFrame>(w, "PanelPonderacion"));
    w.ShowInformation(0);
    expectArialTenPlain(&control<QFrame>(w, "Panelinfo"));
    // The information view started the banner timer, so it is stopped before the test ends.
    control<QTimer>(w, "Timermueve").stop();
}

TEST_F(WeightingsScreen, ANameLongerThanItsColumnEndsAtAWordAndShowsWholeOnHover)
{
    TForm6& w = *weightings;
    OwnerDrawnGrid& degrees = control<OwnerDrawnGrid>(w, "L");
    w.ShowCutOffMarks();
    QTest::mouseClick(&control<QPushButton>(w, "Buttoncorte6"), Qt::LeftButton);
    // Row of the first shortened name; -1 while none has been found.
    int shortened = -1;
    for (int row = 0; row < degrees.rowCount(); ++row) {
        const QString cell = degrees.cellText(row, 0);
        // A tooltip holds the whole name only for a shortened cell; with an empty tooltip the cell
        // shows the full name and must not end with the Unicode ellipsis.
        const QString whole = degrees.item(row, 0)->toolTip();
        EXPECT_LE(cell.size(), 50) << row;
        if (whole.isEmpty()) {
            EXPECT_FALSE(cell.endsWith(QChar(0x2026))) << cell.toStdString();
            continue;
        }
        // No cell is longer than 50 characters, and a shortened cell must be cutAtAWord of its
        // whole name.
        EXPECT_TRUE(cutAtAWord(cell, whole)) << row;
        if (shortened < 0)
            shortened = row;
    }
    ASSERT_GE(shortened, 0) << "some name is longer than its column";
    const QString whole = degrees.item(shortened, 0)->toolTip();
    const QModelIndex cell = degrees.model()->index(shortened, 0);
    // The hint shown on hover over the shortened cell must be the whole name from its tooltip.
    EXPECT_EQ(hintOver(&degrees, cell), whole) << "the whole name on hover";
    // Clicking that row puts the whole, uncut name into LabelCorte3.
    QTest::mouseClick(degrees.viewport(), Qt::LeftButton, {}, degrees.visualRect(cell).center());
    EXPECT_EQ(control<QLabel>(w, "LabelCorte3").text(), whole)
        << "the title over the places has room for the whole name";
}

TEST_F(WeightingsScreen, TheDegreeScreensButtonsAskForTheirView)
{
    // Collects each view and page that the degree screen asks for, in place of opening the
    // weightings screen.
    std::vector<std::pair<TForm1::WeightingsView, int>> asked;
    TForm1::Exits exits;
    exits.openWeightings = [&](TForm1::WeightingsView view, int page) { asked.emplace_back(view, page); };
    form->setExits(exits);
    form->show();
    // Opens the degrees menu, picks entry kAllDegrees - 1 of Listramas and releases on the first
    // degree row, so that a degree is chosen before BotCorte is pressed.
    form->BotMenuGradosClick();
    form->ListramasClick(degree_lists::kAllDegrees - 1);
    form->listgradosMouseUp(firstDegreeRow());
    QTest::mouseClick(&ui<QPushButton>("BotCorte"), Qt::LeftButton);
    // Asking for the cut-off view hides both the degree screen and starMap.
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(starMap->isVisible());
    form->show();
    // The form is shown again before this button, because the request before it hid the form.
    QTest::mouseClick(&ui<QPushButton>("BotPonde"), Qt::LeftButton);
    form->show();
    ui<QPushButton>("botinfo2").click();
    ui<QPushButton>("botinfo3").click();
    // Four requests in button order: cut-off and weightings with page 0, then the two information
    // buttons with pages 0 and 2.
    EXPECT_EQ(asked, (std::vector<std::pair<TForm1::WeightingsView, int>>{
                         {TForm1::WeightingsView::CutOffMarks, 0},
                         {TForm1::WeightingsView::Weightings, 0},
                         {TForm1::WeightingsView::Information, 0},
                         {TForm1::WeightingsView::Information, 2}}));
}

} // namespace

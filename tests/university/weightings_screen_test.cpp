#include "university/weightings_screen.h"

#include "data/data_store.h"
#include "data/settings.h"
#include "platform/owner_drawn.h"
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
        DegreeScreen::SetUp();
        weightings = std::make_unique<TForm6>(store());
        TForm6::Exits exits;
        exits.showDegreeScreen = [this] { ++returned; };
        weightings->setExits(exits);
        weightings->show();
    }

    std::unique_ptr<TForm6> weightings;
    int returned = 0;
};

TEST_F(WeightingsScreen, ThresholdButtonsListDegreesAndARowItsPlaces)
{
    using namespace ui_steps;
    TForm6& w = *weightings;
    w.ShowCutOffMarks();
    EXPECT_TRUE(shown(w.PanelCorte));
    EXPECT_FALSE(shown(w.L));
    EXPECT_EQ(w.LabelCorteSelecti->text(), text(696).left(40) + QStringLiteral("  2016/17"));
    int rowsOver6 = 0;
    run(w, {
        {"Buttoncorte6", click(),
         [&] {
             rowsOver6 = w.L->rowCount();
             return shown(w.L) && rowsOver6 > 0 && w.LabelMasde->text() == text(690);
         },
         "the degrees over 6 are listed"},
        {"ButtonCorte8", click(), [&] { return w.L->rowCount() > 0 && w.L->rowCount() < rowsOver6; },
         "fewer degrees over 10"},
        {"L", clickRow(0),
         [&] { return shown(w.listcalc) && w.listcalc->rowCount() > 0 && w.LabelCorte3->text() == w.L->cellText(0, 0).trimmed(); },
         "the first degree's places are listed"},
    });
    for (int row = 0; row < w.listcalc->rowCount(); ++row) {
        const QString mark = w.listcalc->cellText(row, 1).trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
        EXPECT_GE(mark.toDouble(), 10.0) << row;
    }
    // The count column: entries, then places with a mark in brackets.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[ 0-9]{2}  \\([ 0-9]{2}\\)$")).match(w.L->cellText(0, 1)).hasMatch())
        << w.L->cellText(0, 1).toStdString();
    // The view keeps its lists when it is shown again.
    QTest::mouseClick(w.BotCerrar3, Qt::LeftButton);
    EXPECT_EQ(returned, 1);
    EXPECT_FALSE(w.isVisible());
    w.show();
    w.ShowCutOffMarks();
    EXPECT_TRUE(shown(w.listcalc));
}

TEST_F(WeightingsScreen, WeightingDocumentsOpenOnDoubleClick)
{
    RecordingOpenService opener;
    TForm6& w = *weightings;
    w.ShowWeightings();
    EXPECT_TRUE(shown(w.PanelPonderacion));
    const QStringList documents =
        information_pages::weightingDocuments(QDir(store().run.dataFolder).filePath(QStringLiteral("pdf")));
    ASSERT_FALSE(documents.isEmpty());
    ASSERT_EQ(w.ListUnis->count(), documents.size());
    EXPECT_EQ(w.ListUnis->currentRow(), 0);
    QCoreApplication::processEvents(); // the list lays out its items
    const QRect second = w.ListUnis->visualItemRect(w.ListUnis->item(1));
    ASSERT_FALSE(second.isEmpty());
    // Two quick clicks arrive as a click and a double click.
    QTest::mouseClick(w.ListUnis->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(w.ListUnis->viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(QDir(store().run.dataFolder).filePath(QStringLiteral("pdf/") + w.ListUnis->item(1)->text())));
    QTest::mouseClick(w.Botcerrar4, Qt::LeftButton);
    EXPECT_EQ(returned, 1);
}

TEST_F(WeightingsScreen, InformationPagesAreBundledWithTheirOfficialLinks)
{
    RecordingOpenService opener;
    TForm6& w = *weightings;
    w.ShowInformation(2);
    EXPECT_TRUE(shown(w.Panelinfo));
    EXPECT_EQ(w.ComboInfo->count(), 4);
    EXPECT_EQ(w.ComboInfo->itemText(1), (text(178) + QStringLiteral(" - ") + text(46)).left(41));
    EXPECT_TRUE(w.WebBrowser1->isReadOnly());
    EXPECT_TRUE(w.WebBrowser1->toPlainText().startsWith(QStringLiteral("Becas"))) << w.WebBrowser1->toPlainText().left(40).toStdString();

    for (int page = 0; page < information_pages::kPages; ++page) {
        w.ComboInfo->setCurrentIndex(page);
        w.ComboInfoChange(page);
        const QString shownText = w.WebBrowser1->toPlainText();
        EXPECT_GT(shownText.size(), 200) << page;
        EXPECT_TRUE(shownText.contains(QStringLiteral("https://"))) << page;
    }
    // The link opens outside the program.
    w.ComboInfoChange(0);
    QTextCursor link = w.WebBrowser1->document()->find(QStringLiteral("https://"));
    ASSERT_FALSE(link.isNull());
    const QString address = link.charFormat().anchorHref();
    EXPECT_TRUE(address.startsWith(QStringLiteral("https://")));
    emit w.WebBrowser1->anchorClicked(QUrl(address));
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], QUrl(address));

    // The banner scrolls left, one character a tick.
    EXPECT_TRUE(w.Timermueve->isActive());
    const QString before = w.Labelinfo->text();
    w.TimermueveTimer();
    EXPECT_EQ(w.Labelinfo->text(), before.mid(1) + before.front());
    QTest::mouseClick(w.ButtonRetroN, Qt::LeftButton);
    EXPECT_FALSE(w.Timermueve->isActive());
    EXPECT_EQ(returned, 1);
}

TEST_F(WeightingsScreen, EveryCaptionIsArialTenPlain)
{
    TForm6& w = *weightings;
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
    QTest::mouseClick(w.Buttoncorte6, Qt::LeftButton);
    expectArialTenPlain(w.PanelCorte);
    w.ShowWeightings();
    expectArialTenPlain(w.PanelPonderacion);
    w.ShowInformation(0);
    expectArialTenPlain(w.Panelinfo);
    w.Timermueve->stop();
}

TEST_F(WeightingsScreen, ANameLongerThanItsColumnEndsAtAWordAndShowsWholeOnHover)
{
    TForm6& w = *weightings;
    w.ShowCutOffMarks();
    QTest::mouseClick(w.Buttoncorte6, Qt::LeftButton);
    int shortened = -1;
    for (int row = 0; row < w.L->rowCount(); ++row) {
        const QString cell = w.L->cellText(row, 0);
        const QString whole = w.L->item(row, 0)->toolTip();
        EXPECT_LE(cell.size(), 50) << row;
        if (whole.isEmpty()) {
            EXPECT_FALSE(cell.endsWith(QChar(0x2026))) << cell.toStdString();
            continue;
        }
        EXPECT_TRUE(cutAtAWord(cell, whole)) << row;
        if (shortened < 0)
            shortened = row;
    }
    ASSERT_GE(shortened, 0) << "some name is longer than its column";
    const QString whole = w.L->item(shortened, 0)->toolTip();
    const QModelIndex cell = w.L->model()->index(shortened, 0);
    EXPECT_EQ(hintOver(w.L, cell), whole) << "the whole name on hover";
    QTest::mouseClick(w.L->viewport(), Qt::LeftButton, {}, w.L->visualRect(cell).center());
    EXPECT_EQ(w.LabelCorte3->text(), whole) << "the title over the places has room for the whole name";
}

TEST_F(WeightingsScreen, TheDegreeScreensButtonsAskForTheirView)
{
    std::vector<std::pair<TForm1::WeightingsView, int>> asked;
    TForm1::Exits exits;
    exits.openWeightings = [&](TForm1::WeightingsView view, int page) { asked.emplace_back(view, page); };
    form->setExits(exits);
    form->show();
    form->BotMenuGradosClick();
    form->ListramasClick(degree_lists::kAllDegrees - 1);
    form->listgradosMouseUp(firstDegreeRow());
    QTest::mouseClick(&ui<QPushButton>("BotCorte"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(starMap->isVisible());
    form->show();
    QTest::mouseClick(&ui<QPushButton>("BotPonde"), Qt::LeftButton);
    form->show();
    ui<QPushButton>("botinfo2").click();
    ui<QPushButton>("botinfo3").click();
    EXPECT_EQ(asked, (std::vector<std::pair<TForm1::WeightingsView, int>>{
                         {TForm1::WeightingsView::CutOffMarks, 0},
                         {TForm1::WeightingsView::Weightings, 0},
                         {TForm1::WeightingsView::Information, 0},
                         {TForm1::WeightingsView::Information, 2}}));
}

} // namespace

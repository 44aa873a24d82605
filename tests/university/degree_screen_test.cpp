/*
 * Google Test cases that drive the degree screen form through its menu, branch list, degree list,
 * degree tree, community map and place list, then check which widgets show, what the grids hold
 * and where the star map stands. Some tests call the form's handlers directly. Others send real
 * mouse input through QTest or through the ui_steps run helper, which clicks or hovers a named
 * widget and then checks a condition. Expected values are mostly rebuilt from the data store and
 * the composing functions, so a change to the data layout or to line composition shows up here.
 * Recording print and open services collect jobs and URLs for inspection.
 */
#include "degree_screen_fixture.h"

#include "data/data_store.h"
#include "data/map_regions.h"
#include "data/settings.h"
#include "kit/hint_bubble.h"
#include "platform/cp1252.h"
#include "platform/owner_drawn.h"
#include "platform/print_service.h"
#include "support/fixture_folder.h"
#include "support/recording_open.h"
#include "support/recording_messages.h"
#include "support/ui_steps.h"
#include "university/degree_lines.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>

namespace {

TMonHint* shownHint()
{
    // Only top-level widgets are searched, so a bubble is found only while it is its own window;
    // the first visible one wins.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* bubble = qobject_cast<TMonHint*>(window); bubble && bubble->isVisible())
            return bubble;
    return nullptr;
}

bool hintShown()
{
    // False both when no bubble exists and when one exists but is hidden.
    return shownHint() != nullptr;
}

// A row of a list on the desktop.
QRect onDesktop(const QAbstractItemView* view, const QModelIndex& index)
{
    const QRect row = view->visualRect(index);
    // visualRect is in viewport coordinates, so it is mapped through the viewport and not the
    // view; the result can then be compared with the star map's geometry, which the tests treat as
    // global.
    return QRect(view->viewport()->mapToGlobal(row.topLeft()), row.size());
}

// Clicks the row with the mouse, as the pupil does.
void clickRow(QAbstractItemView* view, const QModelIndex& index)
{
    // The click lands at the row's centre, so the row must already be scrolled into view or the
    // click hits another row or nothing.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

} // namespace

TEST_F(DegreeScreen, OpensOnItsMenuWithOnlyLaterSectionsDisabled)
{
    form->botinformacionClick();
    EXPECT_TRUE(shown("PanelMenu"));
    EXPECT_EQ(ui<QPushButton>("BotMenuGrados").text(), text(523));
    // Only the degree statistics wait for their screen.
    const QList<QPushButton*> later = {&ui<QPushButton>("ButEstadisticas")};
    // Every push button under the form is checked, so a new button that starts disabled must be
    // added to the later list.
    for (QPushButton* button : form->findChildren<QPushButton*>())
        EXPECT_EQ(button->isEnabled(), !later.contains(button)) << button->objectName().toStdString();
    // Entry 0 of the degree names is the header entry; its decoded name is the same text the title
    // shows when no degree is selected.
    EXPECT_EQ(cp1252::decode(store().carreran[0]), text(48));
    EXPECT_GT(store().profesio.count, 0);
    EXPECT_GT(store().materiasp.count, 0);
}

TEST_F(DegreeScreen, HeaderRowSelectsNoDegreeAndClearsTheList)
{
    form->BotMenuGradosClick();
    form->ListramasClick(0);
    // Row 0 of the first branch must be a header, or the later click on row 0 would select a
    // degree.
    ASSERT_TRUE(form->headerRow().at(0));
    const int degreeRow = firstDegreeRow();
    form->listgradosMouseUp(degreeRow);
    EXPECT_TRUE(shown("GridNotas"));

    // Clicking the header after a degree resets the selection to 0 and hides the marks grid and
    // the star map.
    form->listgradosMouseUp(0);
    EXPECT_EQ(form->selectedDegree(), 0);
    EXPECT_EQ(ui<QLabel>("PanelSelTit").text(), text(48));
    EXPECT_TRUE(shown("BotUni"));
    EXPECT_TRUE(shown("BotReq"));
    EXPECT_FALSE(shown("GridNotas"));
    EXPECT_FALSE(starMap->isVisible());
}

TEST_F(DegreeScreen, SelectedDegreeListsWhereItIsStudiedWithMarks)
{
    form->BotMenuGradosClick();
    // The last branch entry lists every degree, so firstDegreeRow is sure to find one.
    form->ListramasClick(degree_lists::kAllDegrees - 1);
    const int row = firstDegreeRow();
    const int degree = form->rowDegree().at(size_t(row));
    form->listgradosMouseUp(row);

    EXPECT_EQ(form->selectedDegree(), degree);
    EXPECT_EQ(ui<QLabel>("PanelSelTit").text(), cp1252::decode(text::trim(store().carreran[degree])));
    const OwnerDrawnGrid* grid = &ui<OwnerDrawnGrid>("GridNotas");
    // The grid shows composeLines row for row, so the row counts must match before cells are read.
    ASSERT_EQ(grid->rowCount(), form->composeLines().size());
    EXPECT_TRUE(grid->cellText(0, 0).startsWith(QLatin1Char('-')));
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("Not."));
    // Every place of the degree is a row with its mark text in the narrow column.
    QStringList marks;
    // Rows 0 and 1 are headings; from row 2 a row starting with '<' is a place, and its column 1
    // holds the mark.
    for (int r = 2; r < grid->rowCount(); ++r)
        if (grid->cellText(r, 0).startsWith(QLatin1Char('<')))
            marks << grid->cellText(r, 1);
    QStringList expected;
    // datcarn dimension 1 gives the number of places of the degree; dimension 2 holds each place's
    // mark code, which markText formats, with a leading space as in the grid.
    for (int k = 1; k <= store().datcarn.length(1, degree); ++k)
        expected << QLatin1Char(' ') + QString::fromLatin1(markText(store().datcarn.value(2, degree, k)));
    // Both lists are sorted because the grid groups places by community, so only the multiset of
    // marks is compared.
    marks.sort();
    expected.sort();
    EXPECT_EQ(marks, expected);
    EXPECT_TRUE(starMap->isVisible());
    int flagged = 0;
    // Communities 1 to 19 are checked; each flagged one must point firstRow at its own heading,
    // which starts with "- ".
    for (int c = 1; c <= 19; ++c)
        if (form->communityMarks().flags[size_t(c)]) {
            ++flagged;
            EXPECT_TRUE(grid->cellText(form->communityMarks().firstRow[size_t(c)], 0).startsWith(QStringLiteral("- ")));
        }
    EXPECT_GT(flagged, 0);

    // The where-to-study list of a degree is no way to jump.
    form->GridNotasDblClick(3);
    EXPECT_EQ(form->selectedDegree(), degree);
    EXPECT_FALSE(form->jumpDegree());
}

TEST_F(DegreeScreen, TheStarMapStandsInsideTheWindowClearOfItsLabelAndScrollBars)
{
    // A non-zero position makes the check catch a map placed in global coordinates but measured in
    // form coordinates.
    form->move(120, 80);
    form->show();
    form->BotMenuGradosClick();
    form->ListramasClick(degree_lists::kAllDegrees - 1);
    form->listgradosMouseUp(firstDegreeRow());
    QApplication::processEvents();
    ASSERT_TRUE(starMap->isVisible());
    // starMap->pos() is global, so it is mapped into the form before comparing with form->rect().
    const QRect map(form->mapFromGlobal(starMap->pos()), starMap->size());
    EXPECT_TRUE(form->rect().contains(map)) << "inside the degree window";
    // Each widget's top-left is mapped into the form, so nested widgets are compared in the same
    // coordinates as the map.
    for (const QWidget* clear : std::initializer_list<const QWidget*>{
             &ui("labelCentro"), ui<OwnerDrawnGrid>("GridNotas").verticalScrollBar(),
             ui<OwnerDrawnGrid>("listgrados").verticalScrollBar(), &ui("PanelSelTit"), &ui("ButtonRetroN"),
             &ui("ComboAgru")})
        EXPECT_FALSE(map.intersects(QRect(clear->mapTo(form.get(), QPoint(0, 0)), clear->size())))
            << clear->objectName().toStdString();
}

TEST_F(DegreeScreen, TheStarMapLeavesTheSelectedRowOfALongListInView)
{
    form->move(0, 0);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->botinformacionClick();
    QTest::mouseClick(&ui<QPushButton>("BotMenuGrados"), Qt::LeftButton);
    // Where the map stands when nothing forces it to move, in global coordinates, used to prove
    // the test row really sits under it.
    const QRect usualPlace(form->mapToGlobal(TForm1::kStarMapPlace), starMap->size());

    // A list, a row at the bottom of the rows shown, under where the map stands.
    auto expectClearAfterClicking = [&](QAbstractItemView* view, const QModelIndex& index, const char* says) {
        QApplication::processEvents(); // the list lays out its rows
        // Scrolling the row to the bottom of the list puts it where the map normally stands; the
        // next assert fails the case if it does not.
        view->scrollTo(index, QAbstractItemView::PositionAtBottom);
        QApplication::processEvents();
        ASSERT_TRUE(onDesktop(view, index).intersects(usualPlace)) << says << ": the row stands where the map goes";
        // A real mouse click, so the form's own row-selection path places the map.
        clickRow(view, index);
        QApplication::processEvents();
        ASSERT_TRUE(starMap->isVisible()) << says;
        const QRect row = onDesktop(view, index);
        EXPECT_EQ(view->currentIndex().row(), index.row()) << says;
        // The map must move off the row, the row must not scroll out of the viewport, and the map
        // must stay inside the form.
        EXPECT_FALSE(row.intersects(starMap->geometry())) << says << ": the map leaves the row in view";
        EXPECT_TRUE(QRect(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size()).contains(row)) << says;
        EXPECT_TRUE(form->rect().contains(QRect(form->mapFromGlobal(starMap->pos()), starMap->size()))) << says;
    };

    // Social and Legal Sciences: Grado en Derecho.
    OwnerDrawnList& branches = ui<OwnerDrawnList>("Listramas");
    OwnerDrawnGrid& degrees = ui<OwnerDrawnGrid>("listgrados");
    // Branch row 2, found by its name through rowReading, not by a fixed degree row.
    clickRow(&branches, branches.model()->index(2, 0));
    const int law = rowReading(&degrees, QStringLiteral("Grado en Derecho"));
    ASSERT_GE(law, 0);
    expectClearAfterClicking(&degrees, degrees.model()->index(law, 0), "Grado en Derecho");
    EXPECT_EQ(ui<QLabel>("PanelSelTit").text(), QStringLiteral("Grado en Derecho"));

    // Every degree: the last row, which no scrolling lifts above the map.
    QTest::mouseClick(&ui<QPushButton>("ButtonRetroN"), Qt::LeftButton);
    clickRow(&branches, branches.model()->index(degree_lists::kAllDegrees - 1, 0));
    // No scroll position can lift the last row above the map, so the map itself has to move.
    const int last = degrees.rowCount() - 1;
    expectClearAfterClicking(&degrees, degrees.model()->index(last, 0), "the last degree");

    // The same in a tree of degrees.
    form->ComboAgruChange(4);
    QTreeWidget& tree = ui<QTreeWidget>("Tree");
    // A node taken from near the end of the list, so that scrolling it to the bottom puts it under
    // the map's usual place.
    QTreeWidgetItem* node = tree.topLevelItem(tree.topLevelItemCount() - 12);
    expectClearAfterClicking(&tree, tree.indexFromItem(node), "a node of the ungrouped tree");
}

TEST_F(DegreeScreen, BackToTheBranchesLeavesNoDegreeBehind)
{
    form->show();
    form->botinformacionClick();
    QTest::mouseClick(&ui<QPushButton>("BotMenuGrados"), Qt::LeftButton);
    OwnerDrawnList& branches = ui<OwnerDrawnList>("Listramas");
    OwnerDrawnGrid& degrees = ui<OwnerDrawnGrid>("listgrados");
    const QLabel& title = ui<QLabel>("PanelSelTit");
    clickRow(&branches, branches.model()->index(1, 0)); // Sciences
    const int biology = rowReading(&degrees, QStringLiteral("Grado en Biología"));
    ASSERT_GE(biology, 0);
    clickRow(&degrees, degrees.model()->index(biology, 0));
    ASSERT_EQ(title.text(), QStringLiteral("Grado en Biología"));
    ASSERT_TRUE(ui("BotReq").isVisible());

    // Leaving the degree list must clear the title and hide every degree-specific control and the
    // map, not just switch lists.
    QTest::mouseClick(&ui<QPushButton>("ButtonRetroN"), Qt::LeftButton);
    ASSERT_TRUE(branches.isVisible()) << "back at the branches";
    EXPECT_TRUE(title.text().isEmpty()) << "no previous degree in the title";
    for (const char* name : {"BotUni", "BotReq", "BotSal", "BotDoblesCar", "BotPonde", "BotCorte", "BotImprimirN",
                             "BotIntUni", "BotImprimir", "GridNotas", "ListSel", "RichSalidas", "PanelCarSel"})
        EXPECT_FALSE(ui(name).isVisible()) << name;
    EXPECT_FALSE(starMap->isVisible());

    // The next degree is shown as before.
    clickRow(&branches, branches.model()->index(1, 0));
    clickRow(&degrees, degrees.model()->index(biology, 0));
    EXPECT_EQ(title.text(), QStringLiteral("Grado en Biología"));
    EXPECT_TRUE(ui("GridNotas").isVisible());
    EXPECT_TRUE(ui("BotReq").isVisible());
}

TEST_F(DegreeScreen, IllustrativeMarksCarryTheEditionsNote)
{
    form->BotMenuGradosClick();
    form->ListramasClick(degree_lists::kAllDegrees - 1);
    form->listgradosMouseUp(firstDegreeRow());
    // With the bundled data the cut-off marks are not illustrative, so no note panel shows.
    EXPECT_FALSE(store().figureSources.illustrative(FigureDomain::CutOffMarks)) << "the bundled marks are official";
    EXPECT_FALSE(shown("PanelCarSel"));

    FixtureFolder folder;
    // The fixture folder holds a flag file and a note file; after load the note panel appears on
    // the next selection with the note text.
    folder.writeLines("ilustra", {"1"});
    folder.writeLines("nota", {"Cifras orientativas, no oficiales"});
    ASSERT_TRUE(store().figureSources.load(folder.context(), "ilustra", "nota"));
    // The panel is set when a degree is selected, so the degree is clicked again after loading.
    form->listgradosMouseUp(firstDegreeRow());
    EXPECT_TRUE(shown("PanelCarSel"));
    EXPECT_EQ(ui<QLabel>("PanelCarSel").text(), "Cifras orientativas, no oficiales");
    // Row 0 selects no degree, and with no marks the note is hidden again.
    form->listgradosMouseUp(0);
    EXPECT_FALSE(shown("PanelCarSel")) << "no marks, no note";
}

TEST_F(DegreeScreen, TheAlternativeNameColumnStaysBesideTheScrollBar)
{
    form->show();
    form->BotMenuGradosClick();
    form->ListramasClick(degree_lists::kAllDegrees - 1);
    // Layout must run before the scroll bar's visibility and column positions are valid.
    QApplication::processEvents();
    const OwnerDrawnGrid* grid = &ui<OwnerDrawnGrid>("listgrados");
    ASSERT_TRUE(grid->verticalScrollBar()->isVisible()) << "a long list";
    // Column 1 must end inside the viewport, which excludes the vertical scroll bar, and stay 12
    // pixels wide.
    EXPECT_LE(grid->columnViewportPosition(1) + grid->columnWidth(1), grid->viewport()->width());
    EXPECT_EQ(grid->columnWidth(1), 12);
}

TEST_F(DegreeScreen, DegreeWithAlternativeNamesShowsItsMarkAndHint)
{
    form->BotMenuGradosClick();
    form->ListramasClick(degree_lists::kAllDegrees - 1);
    int withNames = -1;
    int without = -1;
    const std::vector<int>& rowDegree = form->rowDegree();
    // Each row overwrites its variable, so the last row with alternative names and the last
    // without are kept; degree 0 marks header rows and is skipped.
    for (int row = 0; row < int(rowDegree.size()); ++row) {
        const int d = rowDegree[size_t(row)];
        if (d == 0)
            continue;
        (store().altNames[size_t(d)].count > 0 ? withNames : without) = row;
    }
    ASSERT_GE(withNames, 0);
    ASSERT_GE(without, 0);
    OwnerDrawnGrid& degrees = ui<OwnerDrawnGrid>("listgrados");
    // Column 1 shows "+" only for a degree with alternative names.
    EXPECT_EQ(degrees.cellText(withNames, 1), QStringLiteral("+"));
    EXPECT_EQ(degrees.cellText(without, 1), QString());
    installHintBubbles();
    form->show();
    QWidget* rows = degrees.viewport();
    degrees.scrollTo(degrees.model()->index(withNames, 0));
    QApplication::processEvents();
    const QPoint over = degrees.visualRect(degrees.model()->index(withNames, 0)).center();
    QTest::mouseMove(rows, over);
    // Moving the pointer sets the viewport's tooltip; its heading keeps four spaces before text
    // 538 and each name line starts with "-".
    const QString hint = rows->toolTip();
    EXPECT_TRUE(hint.startsWith(QStringLiteral("    ") + text(538))) << "the heading keeps its indent";
    EXPECT_TRUE(hint.contains(QStringLiteral("\n-")));
    // The ToolTip event is sent directly so the bubble shows without waiting for the tooltip
    // delay.
    QHelpEvent rest(QEvent::ToolTip, over, rows->mapToGlobal(over));
    QApplication::sendEvent(rows, &rest);
    const TMonHint* bubble = shownHint();
    ASSERT_NE(bubble, nullptr);
    // Sized to its lines: none of them wraps, the first included.
    const QRect area = TMonHint::textArea(bubble->size());
    const QStringList lines = hint.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        EXPECT_LE(bubble->fontMetrics().horizontalAdvance(line), area.width()) << line.toStdString();
    EXPECT_LT(area.height(), int(lines.size() + 1) * bubble->fontMetrics().lineSpacing()) << "one line each";
    // Moving onto a row without names clears the tooltip and hides the bubble.
    form->listgradosMouseMove(without);
    EXPECT_TRUE(degrees.viewport()->toolTip().isEmpty());
    EXPECT_FALSE(hintShown()) << "another row cancels the hint";
}

TEST_F(DegreeScreen, ButtonRetroNReturnsToTheBranchesThenToTheMenu)
{
    form->BotMenuGradosClick();
    // Choosing a branch hides the branch list and shows its degrees.
    form->ListramasClick(1);
    EXPECT_FALSE(form->branchListShown());
    form->ButtonRetroNClick();
    EXPECT_TRUE(form->branchListShown());
    EXPECT_TRUE(shown("Listramas"));
    EXPECT_FALSE(shown("listgrados"));

    // Grouping 3 shows the tree with 11 top-level nodes and heading text 376.
    form->ComboAgruChange(3);
    EXPECT_TRUE(shown("Tree"));
    EXPECT_EQ(ui<QLabel>("Labelgrados").text(), text(376));
    EXPECT_EQ(ui<QTreeWidget>("Tree").topLevelItemCount(), 11);
    // Back from the tree returns to the branches, and one more back leaves the browser for the
    // screen's menu.
    form->ButtonRetroNClick();
    EXPECT_TRUE(shown("Listramas"));
    EXPECT_FALSE(shown("Tree"));

    form->ButtonRetroNClick();
    EXPECT_FALSE(shown("PanelTree"));
    EXPECT_TRUE(shown("PanelMenu"));
    EXPECT_EQ(form->view(), TForm1::View::Menu);
    EXPECT_FALSE(shown("PanelSel"));
}

TEST_F(DegreeScreen, EveryViewLeadsBackToTheMenu)
{
    using namespace ui_steps;
    using View = TForm1::View;
    store().run.animationEnabled = false;
    form->show();
    form->botinformacionClick();
    // Community 1's point on the map, or the origin when pointOf finds none.
    const QPoint andalusia = pointOf(1).value_or(QPoint());
    // Builds a condition that holds while the form is in the given view.
    auto in = [this](View view) { return [this, view] { return form->view() == view; }; };
    // The menu state counts as reached only when every browser panel, the back button and the map
    // are gone, so a step that leaves any behind fails.
    const auto atMenu = [this] {
        return form->view() == View::Menu && shown("PanelMenu") && !shown("PanelSel") && !shown("PanelTree") &&
               !shown("ListComunidad") && !shown("BotRetroceder") && !starMap->isVisible();
    };
    run(*form, {
        {"BotMenuGrados", click(), in(View::DegreeBrowser), "the degree browser"},
        {"ButtonRetroN", click(), atMenu, "back to the menu"},
        {"BotMenuGrados", click(), in(View::DegreeBrowser), "the degree browser again"},
        {"Listramas", clickRow(degree_lists::kAllDegrees - 1), in(View::DegreeBrowser), "every degree listed"},
    });
    // A second run is needed because firstDegreeRow is evaluated when this step list is built,
    // which must happen after the first run has listed every degree.
    run(*form, {
        {"listgrados", clickRow(firstDegreeRow()), in(View::DegreeBrowser), "a degree selected"},
        {"BotDoblesCar", click(), [&] { return form->view() == View::DegreeDoubles && form->doublesMode(); },
         "its double degrees on the grid"},
        {"BotUni", click(), [&] { return form->view() == View::DegreeBrowser && !form->doublesMode(); },
         "where it is studied instead"},
        {"BotDoblesCar", click(), in(View::DegreeDoubles), "its double degrees again"},
        {"ButtonRetroN", click(), in(View::DegreeBrowser), "back to the branches"},
        {"ButtonRetroN", click(), atMenu, "back to the menu"},
        {"BotMenuUni", click(), in(View::Universities), "the universities browser"},
        {"mapa", hover(andalusia), in(View::Universities), "a community under the pointer"},
        {"mapa", clickAt(andalusia), [&] { return form->view() == View::Universities && shown("ListComunidad"); },
         "its places"},
        {"BotRetroceder", click(), [&] { return form->view() == View::Universities && shown("PanelEstrellas"); },
         "back to the map"},
        {"BotRetroceder", click(), atMenu, "back to the menu"},
        {"BotMenuDobles", click(), [&] { return form->view() == View::DoubleDegreeList && form->doublesMode(); },
         "the double degrees"},
        {"BotRetroceder", click(), atMenu, "back to the menu"},
        {"BotMenuDepor", click(), in(View::OtherStudies), "the other studies"},
        {"BotRetroceder", click(), atMenu, "back to the menu"},
        {"BotMenuArtes", hover(), [&] { return shown("PanelMenu4"); }, "the arts menu"},
        {"BotDanza", click(), [&] { return form->view() == View::Arts && form->art() == arts_sections::Art::Dance; },
         "dance"},
        {"BotRetroceder", click(), atMenu, "back to the menu"},
        {"BotMenuInfo", hover(), [&] { return shown("PanelMenu2"); }, "the information menu"},
        {"BotMaster", click(), in(View::MasterPage), "the master's page"},
        {"BotRetroceder", click(), atMenu, "back to the menu"},
    });
}

TEST_F(DegreeScreen, TreeNodesSelectDegreesAndGroupsSelectNone)
{
    form->BotMenuGradosClick();
    form->ComboAgruChange(4);
    const QTreeWidget& tree = ui<QTreeWidget>("Tree");
    // Ungrouped, every degree is one top-level node, and Qt::UserRole holds its degree number.
    ASSERT_EQ(tree.topLevelItemCount(), degree_lines::degreeCount(store()));
    QTreeWidgetItem* third = tree.topLevelItem(2);
    EXPECT_EQ(third->data(0, Qt::UserRole).toInt(), 3); // Castilian keeps file order
    form->TreeClick(third);
    EXPECT_EQ(form->selectedDegree(), 3);
    EXPECT_TRUE(shown("GridNotas"));

    // Grouping 1 has group nodes; the first with children is used, and its text ends with its
    // child count, as in " (3)" for three children.
    form->ComboAgruChange(1);
    QTreeWidgetItem* group = nullptr;
    for (int i = 0; i < tree.topLevelItemCount() && !group; ++i)
        if (tree.topLevelItem(i)->childCount() > 0)
            group = tree.topLevelItem(i);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->text(0).endsWith(QStringLiteral(" (%1)").arg(group->childCount())));
    // Clicking a group selects no degree: the title empties and the grid and map hide.
    form->TreeClick(group);
    EXPECT_TRUE(ui<QLabel>("PanelSelTit").text().isEmpty());
    EXPECT_FALSE(shown("GridNotas"));
    EXPECT_FALSE(starMap->isVisible());
}

TEST_F(DegreeScreen, UngroupedListIsSortedInTheOtherLanguages)
{
    // These start arguments switch the run to a language other than Castilian, in which the
    // ungrouped tree is sorted.
    start({QStringLiteral("N"), QStringLiteral("1")});
    ASSERT_TRUE(store().run.nonCastilian);
    form->BotMenuGradosClick();
    form->ComboAgruChange(4);
    const QTreeWidget& tree = ui<QTreeWidget>("Tree");
    ASSERT_EQ(tree.topLevelItemCount(), degree_lines::degreeCount(store()));
    for (int i = 1; i < tree.topLevelItemCount(); ++i) {
        const int upper = tree.topLevelItem(i - 1)->data(0, Qt::UserRole).toInt();
        const int lower = tree.topLevelItem(i)->data(0, Qt::UserRole).toInt();
        // Nodes are ordered by the first 10 characters of the stored name, and equal prefixes by
        // degree number, so the order is total.
        const auto prefix = [this](int d) { return text::cut(store().carreran[d], 10); };
        ASSERT_TRUE(prefix(upper) < prefix(lower) || (prefix(upper) == prefix(lower) && upper < lower))
            << "node " << i;
    }
}

TEST_F(DegreeScreen, BotMenuRetroLeavesForTheAssistantTheWorldOrTheMenu)
{
    struct Case {
        bool assistant;
        bool animation;
        bool worldExists;
        const char* expected;
    };
    // An active assistant wins; otherwise the world is chosen when animation is on and a world
    // exit exists; otherwise the menu.
    for (const Case c : {Case{true, true, true, "assistant"}, Case{false, true, true, "world"},
                         Case{false, false, true, "menu"}, Case{false, true, false, "menu"}}) {
        QStringList went;
        ScreenExits exits;
        // Each exit records its name, so the check proves exactly one exit ran per case.
        exits.showAssistant = [&] { went << QStringLiteral("assistant"); };
        if (c.worldExists)
            exits.showWorld = [&] { went << QStringLiteral("world"); };
        exits.showMainMenu = [&] { went << QStringLiteral("menu"); };
        // The exits are built afresh each case, so showWorld is unset when worldExists is false.
        form->setExits(exits);
        store().run.assistantActive = c.assistant;
        store().run.animationEnabled = c.animation;
        form->show();
        form->botinformacionClick();
        form->BotMenuRetroClick();
        EXPECT_EQ(went, QStringList{QString::fromLatin1(c.expected)});
        // Whichever exit runs, the form hides and its menu panel closes.
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(shown("PanelMenu"));
    }
}

TEST_F(DegreeScreen, CeutaAndMelillaListThePlacesOfAndalusia)
{
    const OwnerDrawnList& places = ui<OwnerDrawnList>("ListComunidad");
    form->BotMenuUniClick();
    // Community 1's place list is the reference for the two communities that share it.
    clickCommunity(1);
    QStringList andalusia;
    for (int row = 0; row < places.count(); ++row)
        andalusia << places.item(row)->text();
    ASSERT_FALSE(andalusia.isEmpty());
    form->BotRetrocederClick();
    EXPECT_TRUE(shown("PanelEstrellas"));
    // Communities 18 and 19 must list exactly the same places, in the same order, as community 1.
    for (int community : {18, 19}) {
        clickCommunity(community);
        QStringList listed;
        for (int row = 0; row < places.count(); ++row)
            listed << places.item(row)->text();
        EXPECT_EQ(listed, andalusia) << "community " << community;
        EXPECT_FALSE(shown("PanelEstrellas"));
        form->BotRetrocederClick();
    }
    // The sea does nothing.
    form->mapaMouseMove(1, 1);
    form->mapaClick();
    EXPECT_TRUE(shown("PanelEstrellas"));
}

// A place lists its own centres' marks: the online centre, a distant section
// and the affiliated centres of a town are places of their own, and degrees
// taught at a campus are listed there.
TEST_F(DegreeScreen, EachPlaceListsTheMarksOfItsOwnCentres)
{
    // Each case names a community, a place in its list, a degree and the mark text expected in the
    // grid's mark column.
    const struct {
        int community;
        const char* place;
        const char* degree;
        const char* mark;
    } cases[] = {
        {5, "Univ. de Las Palmas de Gran Canaria", "Grado en Educaci\xC3\xB3n Primaria", " 8,8"},
        {5, "Univ. de Las Palmas de Gran Canaria", "Grado en Enfermer\xC3\xAD" "a", "11,1"},
        {5, "ULPGC - Sede de Fuerteventura", "Grado en Enfermer\xC3\xAD" "a", "10,0"},
        {5, "ULPGC - Teleformaci\xC3\xB3n (a distancia)", "Grado en Educaci\xC3\xB3n Primaria", " 5,0"},
        {8, "Univ. de Le\xC3\xB3n - Campus Ponferrada", "Grado en Fisioterapia", " 9,9"},
        {9, "Centros adscritos UB - Barcelona", "Grado en Enfermer\xC3\xAD" "a", " 8,1"},
    };
    const OwnerDrawnList& places = ui<OwnerDrawnList>("ListComunidad");
    const OwnerDrawnGrid& grid = ui<OwnerDrawnGrid>("GridNotas");
    form->BotMenuUniClick();
    for (const auto& c : cases) {
        // SCOPED_TRACE tags each failure with its place and degree.
        SCOPED_TRACE(std::string(c.place) + ": " + c.degree);
        clickCommunity(c.community);
        int placeRow = -1;
        // The last item whose trimmed text matches is used.
        for (int row = 0; row < places.count(); ++row)
            if (places.item(row)->text().trimmed() == QString::fromUtf8(c.place))
                placeRow = row;
        ASSERT_GE(placeRow, 0);
        form->ListComunidadClick(placeRow);
        QStringList marks;
        // The first character of column 0 is a row marker, so it is dropped before comparing
        // names.
        for (int r = 0; r < grid.rowCount(); ++r)
            if (grid.cellText(r, 0).mid(1).trimmed() == QString::fromUtf8(c.degree))
                marks << grid.cellText(r, 1);
        // Exactly one row of that degree must appear for the place, and its mark gains a leading
        // space in the grid.
        EXPECT_EQ(marks, QStringList{QLatin1Char(' ') + QLatin1String(c.mark)});
        form->BotRetrocederClick();
    }
}

TEST_F(DegreeScreen, UniversityListJumpsToADegreeOnDoubleClick)
{
    // The fixture helper must return a row for the place list to be shown with its degrees grid.
    ASSERT_GE(listPlaceTeaching(15), 0);
    EXPECT_TRUE(shown("BotIntUni"));
    const OwnerDrawnGrid& grid = ui<OwnerDrawnGrid>("GridNotas");
    // Row 0 of a place's grid is a branch heading; the first row starting with '<' is a degree.
    EXPECT_TRUE(grid.cellText(0, 0).startsWith(QLatin1Char('-')));
    int degreeRow = -1;
    for (int r = 0; r < grid.rowCount() && degreeRow < 0; ++r)
        if (grid.cellText(r, 0).startsWith(QLatin1Char('<')))
            degreeRow = r;
    ASSERT_GE(degreeRow, 0);
    form->GridNotasDblClick(0); // a branch header
    EXPECT_FALSE(form->jumpDegree());

    // A double-click on a degree row jumps to the degree browser with that degree selected and the
    // place list hidden.
    form->GridNotasDblClick(degreeRow);
    EXPECT_TRUE(form->jumpDegree());
    EXPECT_EQ(form->view(), TForm1::View::DegreeBrowser);
    const int degree = form->selectedDegree();
    EXPECT_GT(degree, 0);
    EXPECT_TRUE(shown("PanelTree"));
    EXPECT_TRUE(shown("Listramas"));
    EXPECT_FALSE(shown("ListComunidad"));
    EXPECT_FALSE(shown("BotIntUni"));
    EXPECT_TRUE(shown("BotUni"));
    EXPECT_EQ(ui<QLabel>("PanelSelTit").text(), cp1252::decode(text::trim(store().carreran[degree])));
    // The grid then holds the degree's where-to-study lines, the same lines composeWhereToStudy
    // returns.
    EXPECT_EQ(grid.rowCount(), composeWhereToStudy(store(), degree).lines.size());
}

TEST_F(DegreeScreen, UniversityListPrintsAndOpensItsWebPage)
{
    RecordingPrintService printer;
    RecordingOpenService opener;
    const int row = listPlaceTeaching(0);
    ASSERT_GE(row, 0);

    // The web button opens one URL for the chosen place.
    form->BotIntUniMouseUp();
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(opener.opened[0].toString().startsWith(QStringLiteral("http://www.")));

    // Cancelling the print dialog must produce no job; accepting it produces exactly one.
    printer.acceptDialog = false;
    form->BotImprimirClick();
    EXPECT_TRUE(printer.jobs.empty());
    printer.acceptDialog = true;
    form->BotImprimirClick();
    ASSERT_EQ(printer.jobs.size(), 1u);
    QStringList printed;
    // Only the first page is read; its items are joined with '|' so each expected piece can be
    // searched for.
    for (const PrintedItem& item : printer.jobs[0].pages.at(0))
        printed << item.text;
    const QString all = printed.join(QLatin1Char('|'));
    EXPECT_TRUE(all.contains(text(289) + QStringLiteral(": ") + ui<QLabel>("PanelSelTit").text()))
        << all.toStdString();
    EXPECT_TRUE(all.contains(text(296)));
    // The grid's first row is cut to 40 characters and trimmed before searching.
    EXPECT_TRUE(all.contains(ui<OwnerDrawnGrid>("GridNotas").cellText(0, 0).left(40).trimmed()));

    // Back on the map, and in another community, the last place is gone.
    form->BotRetrocederClick();
    EXPECT_FALSE(shown("GridNotas"));
    EXPECT_FALSE(shown("BotImprimir"));
    // After a new community, no place is chosen, so printing adds no job.
    clickCommunity(13);
    EXPECT_FALSE(shown("GridNotas")) << "no degrees beside the new place list";
    form->BotImprimirClick();
    EXPECT_EQ(printer.jobs.size(), 1u) << "nothing to print before a place is chosen";
}

TEST_F(DegreeScreen, MainControlsAnswerRealInput)
{
    using namespace ui_steps;
    int wentBack = 0;
    ScreenExits exits;
    // Counts how often the screen leaves to the main menu; the last step expects exactly one.
    exits.showMainMenu = [&] { ++wentBack; };
    form->setExits(exits);
    store().run.animationEnabled = false;
    form->show();
    form->botinformacionClick();
    const QPoint andalusia = pointOf(1).value_or(QPoint());
    int degreeRow = -1;

    run(*form, {
        {"BotMenuInfo", hover(), [&] { return shown("PanelMenu2"); }, "the information menu opens"},
        {"BotMenuArtes", hover(), [&] { return shown("PanelMenu4") && !shown("PanelMenu2"); },
         "the arts menu replaces it"},
        {"BotMenuGrados", click(), [&] { return shown("PanelTree") && ui<OwnerDrawnList>("Listramas").count() > 0; },
         "the branches are listed"},
        {"Listramas", clickRow(degree_lists::kAllDegrees - 1),
         [&] {
             // The row found here is read by the second run, whose step list is built only after
             // this run ends.
             degreeRow = firstDegreeRow();
             return shown("listgrados") && degreeRow >= 0;
         },
         "every degree is listed"},
    });
    // Built after the first run, so clickRow receives the row set by the condition above.
    run(*form, {
        {"listgrados", clickRow(degreeRow),
         [&] {
             return form->selectedDegree() == form->rowDegree().at(size_t(degreeRow)) && shown("GridNotas") &&
                    starMap->isVisible();
         },
         "the degree's places are listed and the star map blinks"},
        {"ButtonRetroN", click(), [&] { return shown("Listramas") && !shown("listgrados"); },
         "back to the branches"},
        {"ButtonRetroN", click(), [&] { return shown("PanelMenu"); }, "back to the screen's menu"},
        {"BotMenuUni", click(), [&] { return shown("PanelEstrellas"); }, "the map of communities"},
        {"mapa", hover(andalusia), [&] { return shown("PanelMapa"); }, "the community under the pointer is named"},
        {"mapa", clickAt(andalusia),
         [&] { return shown("ListComunidad") && ui<OwnerDrawnList>("ListComunidad").count() > 0; },
         "its places are listed"},
        {"ListComunidad", clickRow(0),
         [&] { return shown("GridNotas") && ui<OwnerDrawnGrid>("GridNotas").rowCount() > 0; },
         "the place's degrees are listed"},
        {"BotRetroceder", click(), [&] { return !shown("ListComunidad") && shown("PanelEstrellas"); },
         "back to the map"},
        {"BotRetroceder", click(), [&] { return shown("PanelMenu"); }, "back to the screen's menu"},
        {"BotMenuRetro", click(), [&] { return !form->isVisible() && wentBack == 1; }, "the screen leaves"},
    });
}

/*
 * Drives the basic FP screen (TFIniPro) over the real edition. One path goes from a field to its
 * titles, and from a title to its pages and to its centres through the map; the near-home field
 * goes straight to the places map, its towns and their centres. The OpenedScreen fixture provides
 * the form, store, config, messages and wentBack counter, and each test creates recording print
 * and sound services as it needs them. Expected rows and texts are read from the store, so the
 * tests follow the edition's contents rather than fixed rows. One test counts screen pixels to
 * check colours, and the last saves screen grabs.
 */
#include "vocational/basic_screen.h"

#include "fp_screen_support.h"
#include "data/data_store.h"
#include "kit/map_picture.h"
#include "platform/owner_drawn.h"
#include "platform/print_service.h"
#include "support/recording_messages.h"
#include "support/recording_sounds.h"
#include "support/screen_grabs.h"
#include "support/ui_steps.h"
#include "vocational/fp_titles.h"
#include "vocational/fp_where_view.h"
#include "vocational/places_path.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The basic FP screen over the edition compiled in the build folder.
class BasicScreen : public OpenedScreen<TFIniPro> {
protected:
    // The first field with titles, and its first title row.
    std::pair<int, int> firstTitle() const
    {
        // Clicks each field in turn and returns the first row not starting with three blanks;
        // family headings start that way, so the row found is a title. The form is left on that
        // field's titles, which is why tests call open() afterwards.
        for (int field = 0; field < control<OwnerDrawnList>(*form, "ListSelFp").count(); ++field) {
            form->ListSelFpMouseUp(field);
            for (size_t row = 0; row < form->rows().size(); ++row)
                if (!form->rows()[row].text.starts_with("   "))
                    return {field, static_cast<int>(row)};
        }
        // No field has a title; callers ASSERT on the field.
        return {-1, -1};
    }
};

} // namespace

TEST_F(BasicScreen, FieldsTitlesJobsAndATitlesCentresAnswerRealInput)
{
    using namespace ui_steps;
    OwnerDrawnList& listSelFp = control<OwnerDrawnList>(*form, "ListSelFp");
    OwnerDrawnList& listTitFP = control<OwnerDrawnList>(*form, "ListTitFP");
    OwnerDrawnList& listFPExpli = control<OwnerDrawnList>(*form, "ListFPExpli");
    QWidget& panelEstrellas = control<QWidget>(*form, "PanelEstrellas");
    OwnerDrawnList& listsel = control<OwnerDrawnList>(*form, "Listsel");
    OwnerDrawnGrid& reja = control<OwnerDrawnGrid>(*form, "reja");
    // The edition's nine fields.
    EXPECT_EQ(listSelFp.count(), 9);
    EXPECT_EQ(store->fpba.count, store->asignaba.groupCount) << "the titles are numbered without the field lines";
    const auto [field, titleRow] = firstTitle();
    ASSERT_GE(field, 0);
    form->open(); // at the fields again
    const QPoint fieldRow = listSelFp.visualItemRect(listSelFp.item(field)).center();
    // Hovering selects the row under the pointer without clicking; the click then opens that
    // field's families and titles.
    run(*form, {
        {"ListSelFp", hover(fieldRow), [&] { return listSelFp.item(field)->isSelected(); },
         "the field under the pointer"},
        {"ListSelFp", clickRow(field),
         [&] { return shown(listTitFP) && shown(control<QLabel>(*form, "Labeltitulo")) && !form->rows().empty(); },
         "its families and titles"},
    });
    int title = 0;
    // Row 0 is a family heading, so the jobs list stays empty; a title row shows the jobs heading
    // and five jobs.
    run(*form, {
        {"ListTitFP", hover(listTitFP.visualItemRect(listTitFP.item(0)).center()),
         [&] { return shown(listFPExpli) && listFPExpli.count() == 0; }, "a family heading: no jobs"},
        {"ListTitFP", hover(listTitFP.visualItemRect(listTitFP.item(titleRow)).center()),
         [&] { return listFPExpli.count() == 6 && listFPExpli.item(0)->text() == "    " + store->uiText[271]; },
         "a title: the jobs heading and five jobs"},
        {"ListTitFP", clickRow(titleRow),
         [&] {
             // The chosen title is kept for looking up a community that teaches it and one that
             // does not.
             title = form->currentTitle();
             return title > 0 && form->view() == TFIniPro::View::Title && !shown(listSelFp) &&
                    shown(control<QPushButton>(*form, "BotRequisitos")) && shown(panelEstrellas) &&
                    !control<QTimer>(*form, "TimerEstrellas").isActive();
         },
         "a title: its buttons and the map, without stars"},
        {"BotAsig", click(), [&] { return shown(listsel) && listsel.count() > 20; }, "what is studied"},
    });
    RecordingPrintService printer;
    RecordingSoundService sounds;
    // titleCommunities returns flags indexed by community number with index 0 unused, so the
    // search starts at begin() + 1 and the found offset is the community number.
    const int community = teachingCommunity(*store, basicGrade(), title);
    ASSERT_GT(community, 0);
    const fp_titles::CommunityFlags taught = fp_titles::titleCommunities(*store, basicGrade(), title);
    const auto without = std::find(taught.begin() + 1, taught.end(), false);
    ASSERT_NE(without, taught.end());
    const int elsewhere = static_cast<int>(without - taught.begin());
    // Printing before a community is chosen shows message 585 and prints nothing. Each map click
    // is preceded by a hover at the same point, whose condition is always true. Clicking a
    // community without the title beeps once.
    run(*form, {
        {"BotImprimir", click(), [&] { return printer.jobs.empty() && messages.shown.contains(store->uiText[585]); },
         "no community yet: the message, no print"},
        {"mapa", hover(communityPoint(*store, elsewhere)), [] { return true; }, ""},
        {"mapa", clickAt(communityPoint(*store, elsewhere)),
         [&] { return sounds.beeps == 1 && reja.cellText(0, 0) == store->uiText[292]; },
         "a community without the title: a beep and \"No se estudia...\""},
        {"mapa", hover(communityPoint(*store, community)), [] { return true; }, ""},
        {"mapa", clickAt(communityPoint(*store, community)),
         [&] {
             // The beep count stays at 1, so clicking a community that teaches the title makes no
             // beep.
             return reja.rowCount() > 0 && control<QLabel>(*form, "PanelSelTit").text() == store->uiText[323] &&
                    sounds.beeps == 1;
         },
         "the title's centres in the community, without a beep"},
        {"BotImprimir", click(), [&] { return printer.jobs.size() == 1 && listsel.count() > 0; },
         "the title printed, its lines shown"},
        {"BotRetrocederFP", click(), [&] { return shown(listSelFp) && !shown(panelEstrellas); },
         "back to the fields"},
        {"BotRetrocederFP", click(), [&] { return !form->isVisible() && wentBack == 1; }, "the screen leaves"},
    });
}

// Each page of a title has its own heading, and a line a sentence wraps
// onto is drawn in the colour of the line it continues.
TEST_F(BasicScreen, EachPageHasItsHeadingAndWrappedLinesKeepTheirColour)
{
    using namespace ui_steps;
    QLabel& panelSelTit = control<QLabel>(*form, "PanelSelTit");
    OwnerDrawnList& listsel = control<OwnerDrawnList>(*form, "Listsel");
    const auto [field, titleRow] = firstTitle();
    ASSERT_GE(field, 0);
    form->open();
    form->show();
    run(*form, {
        {"ListSelFp", clickRow(field), [&] { return shown(control<OwnerDrawnList>(*form, "ListTitFP")); },
         "the field's titles"},
        {"ListTitFP", clickRow(titleRow), [&] { return shown(control<QPushButton>(*form, "BotTra")); }, "a title"},
        {"BotRequisitos", click(), [&] { return panelSelTit.text() == store->uiText[29]; },
         "the requirements' heading"},
        {"BotAsig", click(), [&] { return panelSelTit.text() == store->uiText[312]; }, "the modules' heading"},
        {"BotTra", click(), [&] { return panelSelTit.text() == store->uiText[278]; }, "the way out's own heading"},
    });
    // Blue text pixels in a row of the list as it shows.
    auto bluePixels = [&](int row) {
        // The list's viewport is grabbed, and the row rectangle is clipped to the image so that no
        // pixel outside it is read.
        const QImage shot = listsel.viewport()->grab().toImage();
        const QRect rect = listsel.visualItemRect(listsel.item(row)) & shot.rect();
        int blue = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor c(shot.pixel(x, y));
                // Counts strongly blue pixels: blue above 150 with red and green below 110.
                blue += c.blue() > 150 && c.red() < 110 && c.green() < 110;
            }
        return blue;
    };
    int heading = -1;
    std::vector<int> wrapped;
    for (int row = 1; row < listsel.count(); ++row) {
        const QString text = listsel.item(row)->text();
        const QString before = listsel.item(row - 1)->text().trimmed();
        // A row that starts with a blank and is not empty is a heading when the row above is
        // blank, and a wrapped line otherwise; the conditional assigns either to heading or to a
        // new entry of wrapped. A later heading overwrites an earlier one.
        if (text.startsWith(QLatin1Char(' ')) && !text.trimmed().isEmpty())
            (before.isEmpty() ? heading : wrapped.emplace_back()) = row;
    }
    ASSERT_GE(heading, 0) << "the jobs' heading opens a paragraph";
    ASSERT_FALSE(wrapped.empty()) << "the page has a wrapped sentence";
    // The heading row must show blue text, and every wrapped row none.
    EXPECT_GT(bluePixels(heading), 0) << "a paragraph opening with a blank is blue";
    for (int row : wrapped)
        EXPECT_EQ(bluePixels(row), 0) << listsel.item(row)->text().toStdString();
}

TEST_F(BasicScreen, NearHomeGoesStraightToThePlacesAndPlace35ListsPlace34sCentres)
{
    using namespace ui_steps;
    OwnerDrawnList& listSelFp = control<OwnerDrawnList>(*form, "ListSelFp");
    QWidget& panelEstrellas = control<QWidget>(*form, "PanelEstrellas");
    OwnerDrawnList& listSelLugFP = control<OwnerDrawnList>(*form, "ListSelLugFP");
    OwnerDrawnGrid& reja = control<OwnerDrawnGrid>(*form, "reja");
    QLabel& panelCarSel = control<QLabel>(*form, "PanelCarSel");
    QLabel& panelSelTit = control<QLabel>(*form, "PanelSelTit");
    int nearHome = -1;
    // fpbaFields is 1-based, hence field + 1; the near-home field's codes start with '0', and the
    // last such field wins.
    for (int field = 0; field < listSelFp.count(); ++field)
        if (store->fpbaFields[field + 1].front() == '0')
            nearHome = field;
    ASSERT_GE(nearHome, 0);
    run(*form, {
        {"ListSelFp", clickRow(nearHome),
         [&] {
             return shown(panelEstrellas) && !shown(listSelFp) && whereViewOf(*form).inPlaces() &&
                    form->view() == TFIniPro::View::Places;
         },
         "the places path"},
    });
    const FpGrade grade = basicGrade();
    // Place 35 resolves through placeAlias to the same source key as place 34, and both give lists
    // with the same number of centres.
    const fp_centres::Source barcelonaPrivate = fp_centres::placeSource(grade, grade.placeAlias(35));
    const fp_centres::Source barcelona = fp_centres::placeSource(grade, 34);
    EXPECT_EQ(barcelonaPrivate.key, barcelona.key);
    EXPECT_EQ(fp_centres::centreList(*store, grade, barcelonaPrivate, false, 0).rows.size(),
              fp_centres::centreList(*store, grade, barcelona, false, 0).rows.size());

    // Catalonia and Madrid list their places like any community.
    for (int community : {9, 13})
        run(*form, {
            {"mapa", hover(communityPoint(*store, community)), [] { return true; }, ""},
            {"mapa", clickAt(communityPoint(*store, community)),
             [&] {
                 // Communities 9 and 13 show their place list, not the mapac or mapam pictures.
                 return shown(listSelLugFP) && !shown(control<MapPicture>(*form, "mapac")) &&
                        !shown(control<MapPicture>(*form, "mapam"));
             },
             "its places"},
            {"BotRetrocederFP", click(), [&] { return shown(panelEstrellas); }, "the map again"},
        });
    // The first place, of a community with several, that has basic centres.
    int community = 0;
    int place = 0;
    // A separate PlacesPath finds the first community with a place whose list has rows, stopping
    // at the first one found. Rows are 1-based, so the list click later uses place - 1.
    for (int c = 1; c <= 19 && !place; ++c) {
        PlacesPath path(*store, grade);
        path.communityClicked(c);
        for (int row = 1; path.view() == PlacesPath::View::PlaceList && row <= static_cast<int>(path.listRows().size()); ++row) {
            path.rowChosen(row);
            if (!path.listRows().empty()) {
                community = c;
                place = row;
                break;
            }
            // Goes back to the place list before trying the next row.
            path.back();
        }
    }
    ASSERT_GT(place, 0);
    RecordingPrintService printer;
    run(*form, {
        {"mapa", hover(communityPoint(*store, community)), [] { return true; }, ""},
        {"mapa", clickAt(communityPoint(*store, community)), [&] { return shown(listSelLugFP); }, "its places"},
        {"ListSelLugFP", clickRow(place - 1),
         [&] {
             // Clicking a place lists its towns, with the centre grid still empty.
             return listSelLugFP.count() > 0 && shown(control<QPushButton>(*form, "BotImprimir")) && reja.rowCount() == 0;
         },
         "a place's towns"},
        {"BotImprimir", click(), [&] { return printer.jobs.size() == 1; }, "the place printed from its towns"},
    });
    ASSERT_EQ(printer.jobs.size(), 1u);
    // The print holds the heading built from UI text 289, the place, " - " and UI text 263, plus
    // one line starting with "-" and the town for each town.
    const QStringList printed = printedTexts(printer.jobs[0]);
    EXPECT_TRUE(printed.contains(store->uiText[289] + QStringLiteral(": ") + panelCarSel.text() +
                                 QStringLiteral(" - ") + store->uiText[263]))
        << printed.join('|').toStdString();
    for (int row = 0; row < listSelLugFP.count(); ++row) {
        const QString town = QLatin1Char('-') + listSelLugFP.item(row)->text();
        EXPECT_TRUE(printedLineStarting(printed, town)) << "every town's centres: " << town.toStdString();
    }
    run(*form, {
        {"ListSelLugFP", clickRow(0),
         [&] {
             // Choosing a town shows its centres under UI text 294 and gives the grid the focus;
             // printing again must give the same whole place list as before.
             return reja.rowCount() > 0 && panelSelTit.text() == store->uiText[294] &&
                    form->focusWidget() == &reja;
         },
         "its centres with their basic titles"},
        {"BotImprimir", click(), [&] { return printer.jobs.size() == 2 && printedTexts(printer.jobs[1]) == printed; },
         "the same whole list printed"},
        {"BotRetrocederFP", click(),
         [&] { return shown(listSelLugFP) && panelSelTit.text() == store->uiText[190]; }, "the place list"},
        {"BotRetrocederFP", click(),
         [&] {
             // Going back from the place list to the map clears both headings and hides the grid.
             return shown(panelEstrellas) && panelSelTit.text().isEmpty() &&
                    panelCarSel.text().isEmpty() && !shown(reja);
         },
         "the map, with no heading left over an emptied grid"},
    });
    // A third back leaves the screen and calls the exit once.
    QTest::mouseClick(&control<QPushButton>(*form, "BotRetrocederFP"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(wentBack, 1);
}

TEST_F(BasicScreen, ScreensGrabbed)
{
    OwnerDrawnGrid& reja = control<OwnerDrawnGrid>(*form, "reja");
    OwnerDrawnList& listSelLugFP = control<OwnerDrawnList>(*form, "ListSelLugFP");
    // The grabs are saved under a folder derived from the config path.
    const QString folder = grabFolder(config.path());
    auto grab = [&](const char* name, QWidget* shown) {
        screen_grabs::expectGrabbed(*form, folder + QLatin1Char('/') + QLatin1String(name), *shown);
    };
    // The timer slot is called once directly before the first grab.
    form->TimerAyuTimer();
    grab("basic_fields.png", &control<OwnerDrawnList>(*form, "ListSelFp"));
    const auto [field, titleRow] = firstTitle();
    ASSERT_GE(field, 0);
    // A mouse move and then a release on the title row stand for hovering and clicking.
    form->ListTitFPMouseMove(titleRow);
    grab("basic_titles.png", &control<OwnerDrawnList>(*form, "ListTitFP"));
    form->ListTitFPMouseUp(titleRow);
    clickCommunity(*form, *store, teachingCommunity(*store, basicGrade(), form->currentTitle()));
    grab("basic_title_centres.png", &reja);
    form->BotTraClick();
    grab("basic_title_after.png", &control<OwnerDrawnList>(*form, "Listsel"));
    // open() returns to the fields, BotLugClick takes the places path, and community 1 is chosen.
    form->open();
    form->BotLugClick();
    clickCommunity(*form, *store, 1);
    // The first click picks the first place, which lists its towns; the second picks the first
    // town, which fills the grid with its centres.
    QTest::mouseClick(listSelLugFP.viewport(), Qt::LeftButton, {},
                      listSelLugFP.visualItemRect(listSelLugFP.item(0)).center());
    QTest::mouseClick(listSelLugFP.viewport(), Qt::LeftButton, {},
                      listSelLugFP.visualItemRect(listSelLugFP.item(0)).center());
    grab("basic_place_centres.png", &reja);
}

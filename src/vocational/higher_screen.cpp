/*
 * Runs the higher-grade FP screen: it builds a heading, a three-entry menu, the family and title
 * lists (FpFamilyLists), the where-to-study view (FpWhereView) and the title pages (FpTitlePages),
 * then moves the user between them. Two fields hold the state: view_ says whether the menu, the
 * titles path or the places path is active, and title_ holds the title last opened. The where view
 * reports through signals, and the connected handlers show, hide or re-caption the bottom buttons.
 * The back button's effect depends on view_ and on which where-view controls are visible at that
 * moment.
 */
#include "vocational/higher_screen.h"

#include "data/data_store.h"
#include "data/screen_files.h"
#include "kit/screen_kit.h"
#include "platform/open_service.h"
#include "platform/owner_drawn.h"
#include "platform/tiled_picture.h"
#include "vocational/centre_zones.h"
#include "vocational/fp_centres.h"
#include "vocational/fp_family_lists.h"
#include "vocational/fp_print.h"
#include "vocational/fp_screen_heading.h"
#include "vocational/fp_title_pages.h"
#include "vocational/fp_where_view.h"
#include "vocational/higher_titles.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {

using kit::arial;
using kit::button;

// UiText lines.
constexpr int kFpLine = 513;
constexpr int kTitlesLine = 316;
constexpr int kPlacesLine = 317;
constexpr int kAllFpLine = 391;
constexpr int kPrintLine = 36;
constexpr int kRequirementsLine = 277;
constexpr int kModulesLine = 312;
constexpr int kUniversityLine = 717;
// Pixel heights passed to FpFamilyLists: the group list's height and the family list's height.
constexpr int kGroupListHeight = 301;
constexpr int kFamilyListHeight = 202;
const QColor kVisited{128, 0, 128};

// A caption too wide for its button goes on two lines, broken at the last
// blank that leaves the first line room.
void fitCaption(QPushButton* button)
{
    const QFontMetrics metrics(button->font());
    // The 12 pixels leave a margin for the button's frame and padding.
    const int room = button->width() - 12;
    QString text = button->text();
    if (metrics.horizontalAdvance(text) <= room)
        return;
    // Starts at the last blank and moves left, one blank at a time, until the text before it fits.
    // For example, if "a b c" does not fit, it tries a cut at 3 and then at 1. If no cut fits (cut
    // reaches -1 or 0), the caption is left on one line.
    qsizetype cut = text.lastIndexOf(QLatin1Char(' '));
    while (cut > 0 && metrics.horizontalAdvance(text.left(cut)) > room)
        cut = text.lastIndexOf(QLatin1Char(' '), cut - 1);
    // Only one break is made, so the second line can still be wider than the button.
    if (cut > 0)
        text[cut] = QLatin1Char('\n');
    button->setText(text);
}

} // namespace

TForm8::TForm8(DataStore& store, QWidget* parent)
    : QWidget(parent)
    , store_(store)
{
    kit::setUpScreen(this, QStringLiteral("Form8"));
    setWindowTitle(kit::windowTitle(store_.uiText, QStringLiteral("Trazela 2016/17")));
    // The first FP screen created loads and prepares what every FP screen shares.
    screen_files::loadHigherFpTables(store_);
    prepareCentreZones(store_);
    createControls();
    showMenu();
}

void TForm8::createControls()
{
    const UiText& t = store_.uiText;
    // The shared FP heading supplies the background, the grade label and the course label; 15 is
    // passed through unchanged to fpScreenHeading.
    const FpScreenHeading heading = fpScreenHeading(this, store_.pictures, t[kFpLine], QStringLiteral("2016/17"), 15);
    fondo = heading.fondo;
    LabelFP1 = heading.grade;
    labelCentro = heading.course;

    PanelFP = kit::panel(this, QRect(24, 130, 281, 180));
    MenuFP1 = button(PanelFP, QRect(10, 15, 261, 40));
    MenuFP2 = button(PanelFP, QRect(10, 70, 261, 40));
    menuFP3 = button(PanelFP, QRect(10, 125, 261, 40));
    MenuFP1->setText(t[kTitlesLine]);
    MenuFP2->setText(t[kPlacesLine]);
    menuFP3->setText(t[kit::kBackLine]);

    PanelSel = kit::panel(this, QRect(320, 60, 680, 690), ColorPanel, ColorTitle);
    // The lists live in PanelSel at the same rectangle as the where view's grid (10, 70, 660
    // wide). The two are shown alternately, never together.
    lists_ = new FpFamilyLists(store_, grade_, PanelSel, QRect(10, 70, 660, kGroupListHeight), kFamilyListHeight);
    ListPreFam = lists_->familyList();
    ListTitFP = lists_->titleList();
    Labeltitulo = lists_->titleLabel();
    Labeltitulo->setFont(arial(10, true));

    const int buttonsTop = 640;
    botTodaFP = button(PanelSel, QRect(10, buttonsTop, 170, 36));
    BotInternetC = button(PanelSel, QRect(190, buttonsTop, 110, 36));
    BotImprimir = button(PanelSel, QRect(470, buttonsTop, 90, 36));
    BotRetrocederFP = button(PanelSel, QRect(570, buttonsTop, 100, 36));
    botTodaFP->setText(t[kAllFpLine]);
    BotInternetC->setText(QStringLiteral("Internet"));
    BotImprimir->setText(t[kPrintLine]);
    BotRetrocederFP->setText(t[kit::kBackLine]);

    // The map area sits below the list area on the left, and the grid goes inside PanelSel. The
    // heading labels and the blink timer belong to the where view and are borrowed here.
    where_ = new FpWhereView(store_, grade_, this, QRect(24, 420, 281, 220), QRect(24, 120, 281, 250), PanelSel,
                            QRect(10, 70, 660, 560));
    PanelCarSel = where_->heading();
    PanelSelTit = where_->subHeading();
    // The family lists write their sub-heading into the where view's label, so one label serves
    // both paths.
    lists_->setHeading(PanelSelTit);
    TimerParpadeo = where_->blinkTimer();
    // FpTitlePages takes *where_, so where_ must be created before pages_.
    pages_ = new FpTitlePages(store_, grade_, *where_);
    listSelFP = pages_->contentList();
    createTitleMenu();

    kit::nameControls({{fondo, "fondo"}, {LabelFP1, "LabelFP1"}, {labelCentro, "labelCentro"}, {PanelFP, "PanelFP"},
                       {MenuFP1, "MenuFP1"}, {MenuFP2, "MenuFP2"}, {menuFP3, "menuFP3"}, {PanelSel, "PanelSel"},
                       {ListTitFP, "ListTitFP"}, {BotRetrocederFP, "BotRetrocederFP"},
                       {botTodaFP, "botTodaFP"}, {BotInternetC, "BotInternetC"}, {BotImprimir, "BotImprimir"}});

    connect(MenuFP1, &QPushButton::clicked, this, &TForm8::MenuFP1Click);
    connect(MenuFP2, &QPushButton::clicked, this, &TForm8::MenuFP2Click);
    connect(menuFP3, &QPushButton::clicked, this, &TForm8::menuFP3Click);
    // The family list reacts on press and the title list on click. The back, all-FP and Internet
    // buttons fire on release, while print fires on click.
    connect(ListPreFam, &QListWidget::pressed, this, [this](const QModelIndex& i) { ListPreFamMouseDown(i.row()); });
    connect(ListTitFP, &QListWidget::clicked, this, [this](const QModelIndex& i) { ListTitFPClick(i.row()); });
    connect(BotRetrocederFP, &QPushButton::released, this, &TForm8::BotRetrocederFPClick);
    connect(botTodaFP, &QPushButton::released, this, &TForm8::botTodaFPClick);
    connect(BotInternetC, &QPushButton::released, this, &TForm8::BotInternetCClick);
    connect(BotImprimir, &QPushButton::clicked, this, &TForm8::BotImprimirClick);
    connect(where_, &FpWhereView::communityChosen, this, [this](int community) {
        const RegionalLinks& links = store_.comuint;
        // The button is enabled only for a community in 1..count that has a non-empty address. For
        // example, community 3 reads addresses[2].
        BotInternetC->setEnabled(community >= 1 && community <= links.count &&
                                 !links.addresses[static_cast<size_t>(community - 1)].empty());
        BotInternetC->show();
        botTodaFP->setText(where_->allFpCaption());
        botTodaFP->show();
    });
    connect(where_, &FpWhereView::placeChosen, this, &TForm8::showPlaceButtons);
    connect(where_, &FpWhereView::titleChosen, this, [this](int title) {
        // Closing the places path first hides its controls and resets view_ to Menu; view_ is then
        // set to Titles for the opened title.
        leavePlaces();
        view_ = View::Titles;
        PanelSel->show();
        showTitle(title);
    });
    connect(where_, &FpWhereView::communitiesChosen, this, [this](const std::vector<int>& communities) {
        // The chosen communities go to printTitle together with the current title, and the title
        // menu comes back in place of the choice.
        where_->hideAll();
        PanelFpTit->show();
        pages_->printTitle(title_, communities);
    });
}

void TForm8::createTitleMenu()
{
    PanelFpTit = kit::panel(this, QRect(24, 120, 281, 300));
    // Seven entries 41 px apart, starting at 8. The last one starts at 254 and ends at 290, inside
    // the 300-px panel.
    QPushButton** entries[] = {&MenuFpTit1, &MenuFpTit2, &MenuFpTit3, &MenuFpTit4, &MenuFPTitEst, &MenuFpTit5, &MenuFpTit6};
    int top = 8;
    for (QPushButton** entry : entries) {
        *entry = button(PanelFpTit, QRect(10, top, 261, 36));
        top += 41;
    }
    PanelEstadistica = kit::panel(this, QRect(10, 430, 305, 190));
    QPushButton** statistics[] = {&ButtonEstad1, &ButtonEstad2, &ButtonEstadTrabajo, &ButtonEstad3};
    top = 8;
    for (QPushButton** entry : statistics) {
        *entry = button(PanelEstadistica, QRect(8, top, 289, 38));
        (*entry)->setFont(arial(9));
        top += 45;
    }
    const UiText& t = store_.uiText;
    ButtonEstad1->setText(t[228]);
    ButtonEstad2->setText(t[231]);
    ButtonEstadTrabajo->setText(t[397]);
    ButtonEstad3->setText(t[232]);
    // Captions are fitted after their text is set, because fitCaption measures the text against
    // the button's current width.
    for (QPushButton* entry : {ButtonEstad1, ButtonEstad2, ButtonEstadTrabajo, ButtonEstad3})
        fitCaption(entry);
    kit::nameControls({{PanelFpTit, "PanelFpTit"}, {MenuFpTit1, "MenuFpTit1"}, {MenuFpTit2, "MenuFpTit2"},
                       {MenuFpTit3, "MenuFpTit3"}, {MenuFpTit4, "MenuFpTit4"}, {MenuFPTitEst, "MenuFPTitEst"},
                       {MenuFpTit5, "MenuFpTit5"}, {MenuFpTit6, "MenuFpTit6"}, {PanelEstadistica, "PanelEstadistica"},
                       {ButtonEstad1, "ButtonEstad1"}, {ButtonEstad2, "ButtonEstad2"},
                       {ButtonEstadTrabajo, "ButtonEstadTrabajo"}, {ButtonEstad3, "ButtonEstad3"}});
    const std::pair<QPushButton*, void (TForm8::*)()> handlers[] = {
        {MenuFpTit1, &TForm8::MenuFpTit1Click},   {MenuFpTit2, &TForm8::MenuFpTit2Click},
        {MenuFpTit3, &TForm8::MenuFpTit3Click},   {MenuFpTit4, &TForm8::MenuFpTit4Click},
        {MenuFPTitEst, &TForm8::MenuFPTitEstClick}, {MenuFpTit5, &TForm8::MenuFpTit5Click},
        {MenuFpTit6, &TForm8::MenuFpTit6Click}};
    // Each title-menu click marks its entry visited before the handler runs. Because markVisited
    // also hides PanelEstadistica, MenuFPTitEstClick shows the panel again afterwards.
    for (const auto& pair : handlers)
        connect(pair.first, &QPushButton::clicked, this, [this, pair] {
            markVisited(pair.first);
            (this->*pair.second)();
        });
    const std::pair<QPushButton*, FpStatisticsView> views[] = {{ButtonEstad1, FpStatisticsView::Centres},
                                                               {ButtonEstad2, FpStatisticsView::Studies},
                                                               {ButtonEstadTrabajo, FpStatisticsView::Workers},
                                                               {ButtonEstad3, FpStatisticsView::Comparison}};
    for (const auto& pair : views)
        connect(pair.first, &QPushButton::clicked, this, [this, view = pair.second] { ButtonEstadClick(view); });
}

void TForm8::showMenu()
{
    lists_->hide();
    where_->hideAll();
    for (QWidget* w : std::initializer_list<QWidget*>{PanelSel, listSelFP, PanelFpTit, PanelEstadistica,
                                                      BotRetrocederFP, botTodaFP, BotInternetC, BotImprimir})
        w->hide();
    // Stopping the timer ends any heading blink left over from a title.
    TimerParpadeo->stop();
    PanelCarSel->clear();
    PanelSelTit->clear();
    view_ = View::Menu;
    LabelFP1->show();
    PanelFP->show();
}

void TForm8::open()
{
    showMenu();
    show();
    raise();
    activateWindow();
}

void TForm8::menuFP3Click()
{
    showMenu();
    // The menu label and panel are hidden before goBack, so the screen is left fully reset and
    // hidden.
    LabelFP1->hide();
    PanelFP->hide();
    goBack(exits_, store_.run);
    hide();
}

void TForm8::MenuFP1Click()
{
    view_ = View::Titles;
    PanelFP->hide();
    PanelSel->show();
    // The contents list starts empty and hidden, with a pointing cursor, until a title is opened.
    listSelFP->clear();
    listSelFP->setCursor(Qt::PointingHandCursor);
    listSelFP->hide();
    lists_->showGroups();
}

void TForm8::ListPreFamMouseDown(int row)
{
    // The menu panel is hidden on every press and comes back only when the lists report a return
    // to the groups.
    PanelFP->hide();
    // The groups come back with the screen's menu beside them.
    if (lists_->pressed(row) == FpFamilyLists::Press::Groups)
        PanelFP->show();
}

void TForm8::ListTitFPClick(int row)
{
    // A row with no title gives 0, and the click is then ignored.
    if (const int title = lists_->titleAt(row))
        showTitle(title);
}

void TForm8::showTitle(int title)
{
    title_ = title;
    lists_->hide();
    pages_->open(title);
    BotRetrocederFP->show();
    const UiText& t = store_.uiText;
    MenuFpTit1->setText(t[317]);
    MenuFpTit2->setText(t[277]);
    MenuFpTit3->setText(t[319]);
    // Entry 4's caption joins two text lines with a blank. All captions are set again on every
    // title, and the menu then appears beside the title's pages.
    MenuFpTit4->setText(t[298] + QLatin1Char(' ') + t[46]);
    MenuFPTitEst->setText(t[227]);
    MenuFpTit5->setText(t[321]);
    MenuFpTit6->setText(t[322]);
    PanelFpTit->show();
}

void TForm8::markVisited(QPushButton* entry)
{
    // The italic font and the visited colour stay on the entry; nothing in this screen restores
    // its style.
    QFont font = entry->font();
    font.setItalic(true);
    entry->setFont(font);
    QPalette palette = entry->palette();
    palette.setColor(QPalette::ButtonText, kVisited);
    entry->setPalette(palette);
    PanelEstadistica->hide();
}

void TForm8::MenuFpTit1Click()
{
    listSelFP->clear();
    listSelFP->hide();
    PanelSelTit->clear();
    // The title's stars replace the title menu; back returns to that menu while the map or the
    // grid is visible.
    where_->startTitle(title_);
    PanelFpTit->hide();
    PanelFP->hide();
    BotRetrocederFP->show();
}

void TForm8::MenuFpTit2Click()
{
    pages_->show(kRequirementsLine, higher_titles::requirementRows(store_, title_), fp_pages::Page::Plain);
}

void TForm8::MenuFpTit3Click()
{
    pages_->show(kModulesLine, higher_titles::moduleRows(store_, title_), fp_pages::Page::Modules);
}

void TForm8::MenuFpTit4Click()
{
    pages_->show(kUniversityLine, higher_titles::universityRows(store_), fp_pages::Page::Plain);
}

void TForm8::MenuFPTitEstClick()
{
    PanelEstadistica->show();
    PanelEstadistica->raise();
}

void TForm8::MenuFpTit5Click()
{
    // Too long for every community: the title's menu gives way to the choice.
    if (!pages_->printTitle(title_)) {
        PanelFpTit->hide();
        PanelFP->hide();
    }
}

void TForm8::MenuFpTit6Click()
{
    listSelFP->hide();
    lists_->showFamilies();
    PanelFpTit->hide();
    PanelFP->hide();
    BotRetrocederFP->show();
}

void TForm8::ButtonEstadClick(FpStatisticsView view)
{
    // The statistics exit may be unset, in which case the click does nothing. The family is
    // derived from the current title.
    if (exits_.openFpStatistics)
        exits_.openFpStatistics(view, title_, higher_titles::statisticsFamily(store_, title_));
}

void TForm8::MenuFP2Click()
{
    // The places path hides every titles-path control, then starts the where view's community map.
    view_ = View::Places;
    lists_->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{listSelFP, PanelFpTit, PanelFP, PanelEstadistica})
        w->hide();
    PanelSel->show();
    PanelCarSel->clear();
    PanelSelTit->clear();
    BotRetrocederFP->show();
    where_->startPlaces();
}

void TForm8::showPlaceButtons()
{
    // The caption is refreshed because it toggles between all grades and the own grade.
    botTodaFP->setText(where_->allFpCaption());
    BotImprimir->show();
    botTodaFP->show();
}

void TForm8::botTodaFPClick()
{
    where_->toggleAllFp();
}

void TForm8::BotInternetCClick()
{
    const int community = where_->places().community();
    const RegionalLinks& links = store_.comuint;
    // Same bounds as the enabling check: a community outside 1..count opens nothing, and an empty
    // address opens nothing either.
    if (community < 1 || community > links.count)
        return;
    const std::string& address = links.addresses[static_cast<size_t>(community - 1)];
    if (!address.empty())
        openService().open(QUrl(QStringLiteral("http://") + kit::display(address)));
}

void TForm8::BotImprimirClick()
{
    // Printing needs the places path and a chosen place; otherwise the click is ignored.
    if (view_ != View::Places || !where_->places().placeChosen())
        return;
    const fp_centres::PlacePrint print = where_->places().print();
    printFpReport(store_, print.heading, print.lines, print.boldLines);
}

void TForm8::leavePlaces()
{
    where_->hideAll();
    // Closes the places path completely; its callers decide what to show next.
    for (QWidget* w : std::initializer_list<QWidget*>{PanelSel, BotRetrocederFP, BotImprimir, botTodaFP, BotInternetC})
        w->hide();
    PanelCarSel->clear();
    PanelSelTit->clear();
    view_ = View::Menu;
}

void TForm8::BotRetrocederFPClick()
{
    PanelSelTit->clear();
    BotImprimir->hide();
    switch (view_) {
    case View::Places:
        // When back() returns false, the path has been left from the map, so the menu returns.
        // Otherwise, while no place is chosen, the all-FP and Internet buttons stay visible
        // everywhere except the community map.
        if (!where_->back()) {
            leavePlaces();
            PanelFP->show();
        } else if (!where_->places().placeChosen()) {
            botTodaFP->setVisible(where_->places().view() != PlacesPath::View::CommunityMap);
            BotInternetC->setVisible(botTodaFP->isVisible());
            PanelCarSel->clear();
        }
        return;
    case View::Titles:
    case View::Menu:
        break;
    }
    PanelEstadistica->hide();
    // In the titles path, a visible map or grid means the title's stars were showing, so back
    // returns to the title menu and its contents. Any other state goes back to the screen's menu.
    if (!where_->mapPanel()->isHidden() || !where_->grid()->isHidden()) {
        // Back from the map to the title's menu.
        where_->hideAll();
        PanelFpTit->show();
        listSelFP->show();
        return;
    }
    lists_->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{listSelFP, PanelFpTit, BotRetrocederFP, PanelSel})
        w->hide();
    TimerParpadeo->stop();
    PanelCarSel->clear();
    view_ = View::Menu;
    PanelFP->show();
}

const PlacesPath& TForm8::places() const
{
    return where_->places();
}

void TForm8::closeEvent(QCloseEvent* event)
{
    // closeSection receives the event together with the run state and the exits.
    closeSection(*event, store_.run, exits_);
}

#include "vocational/intermediate_screen.h"

#include "data/data_store.h"
#include "data/screen_files.h"
#include "kit/screen_kit.h"
#include "platform/image_lists.h"
#include "platform/owner_drawn.h"
#include "platform/tiled_picture.h"
#include "vocational/fp_catalogue.h"
#include "vocational/fp_family_lists.h"
#include "vocational/fp_places.h"
#include "vocational/fp_print.h"
#include "vocational/fp_screen_heading.h"
#include "vocational/fp_title_pages.h"
#include "vocational/fp_where_view.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

using kit::arial;
using kit::button;

// UiText lines.
constexpr int kFpLine = 512;
constexpr int kCourseLine = 175;
constexpr int kTitlesLine = 190;
constexpr int kPlacesLine = 276;
constexpr int kLeaveLine = 54;
constexpr int kRequirementsLine = 29;
constexpr int kJobsLine = 191;
constexpr int kStudiesLine = 30;
constexpr int kPrintLine = 36;
constexpr int kAllFpLine = 391;
constexpr int kOwnGradeLine = 390;
constexpr int kJobsHeadingLine = 199;
constexpr int kStudiesHeadingLine = 312;
constexpr int kGroupListHeight = 301;
constexpr int kFamilyListHeight = 169;
constexpr QSize kBubbleSize(119, 54);

} // namespace

TForm3::TForm3(DataStore& store, QWidget* parent)
    : QWidget(parent)
    , store_(store)
{
    kit::setUpScreen(this, QStringLiteral("Form3"));
    setWindowTitle(kit::windowTitle(store_.uiText, QStringLiteral("Trazela 2016/17")));
    createControls();
    createQuestionnaire();
    showStart();
}

void TForm3::createControls()
{
    const UiText& t = store_.uiText;
    const FpScreenHeading heading =
        fpScreenHeading(this, store_.pictures, t[kFpLine], t[kCourseLine] + QStringLiteral("  2016/17"), 14);
    fondo = heading.fondo;
    LabelFP1 = heading.grade;
    LabelAno = heading.course;

    // Where the flight leaves the three start buttons.
    botTit2 = button(this, QRect(240, 130, 230, 44));
    botLug2 = button(this, QRect(240, 250, 230, 44));
    botSalir = button(this, QRect(240, 370, 230, 44));
    botTit2->setText(t[kTitlesLine]);
    botLug2->setText(t[kPlacesLine]);
    botSalir->setText(t[kLeaveLine]);

    PanelSelec = kit::panel(this, QRect(320, 60, 680, 690), ColorPanel, ColorTitle);
    lists_ = new FpFamilyLists(store_, grade_, PanelSelec, QRect(10, 70, 660, kGroupListHeight), kFamilyListHeight);
    ListPreFam = lists_->familyList();
    ListTit = lists_->titleList();
    Labeltitulo = lists_->titleLabel();

    const int buttonsTop = 640;
    BotRequisitos = button(PanelSelec, QRect(10, buttonsTop, 150, 36));
    BotPuesto = button(PanelSelec, QRect(170, buttonsTop, 150, 36));
    botAsig = button(PanelSelec, QRect(330, buttonsTop, 150, 36));
    BotTodoFP = button(PanelSelec, QRect(330, buttonsTop, 150, 36));
    BotImprimir = button(PanelSelec, QRect(490, buttonsTop, 80, 36));
    BotRetrocederFP = button(PanelSelec, QRect(580, buttonsTop, 90, 36));
    BotRequisitos->setText(t[kRequirementsLine]);
    BotPuesto->setText(t[kJobsLine]);
    botAsig->setText(t[kStudiesLine]);
    BotImprimir->setText(t[kPrintLine]);
    BotRetrocederFP->setText(t[kit::kBackLine]);
    BotTodoFP->setText(t[kAllFpLine]);

    where_ = new FpWhereView(store_, grade_, this, QRect(24, 420, 281, 220), QRect(24, 120, 281, 250), PanelSelec,
                            QRect(10, 70, 660, 560));
    PanelCarSel = where_->heading();
    PanelSelTit = where_->subHeading();
    lists_->setHeading(PanelSelTit);
    TimerParpadeo = where_->blinkTimer();
    pages_ = new FpTitlePages(store_, grade_, *where_);
    listSelFP = pages_->contentList();
    heli = new QTimer(this);
    heli->setInterval(1);
    piloto = new QTimer(this);
    piloto->setInterval(200);
    pilotFrames_ = image_lists::imageList(QStringLiteral("ImageList1"));
    pilot = new QLabel(this);
    pilot->setAttribute(Qt::WA_TransparentForMouseEvents);
    pilot->hide();
    bubble = new QLabel(this);
    bubble->setFont(arial(11 + store_.run.fontSizeDelta, true));
    kit::setColours(bubble, ColorYellow, Qt::black);
    bubble->setContentsMargins(8, 3, 8, 3);
    bubble->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bubble->hide();

    kit::nameControls({{fondo, "fondo"}, {LabelFP1, "LabelFP1"}, {LabelAno, "LabelAno"}, {botTit2, "botTit2"},
                       {botLug2, "botLug2"}, {botSalir, "botSalir"}, {PanelSelec, "PanelSelec"}, {ListTit, "ListTit"},
                       {BotRequisitos, "BotRequisitos"}, {BotPuesto, "BotPuesto"}, {botAsig, "botAsig"},
                       {BotImprimir, "BotImprimir"}, {BotRetrocederFP, "BotRetrocederFP"}, {BotTodoFP, "BotTodoFP"},
                       {heli, "heli"}, {piloto, "piloto"}, {pilot, "pilot"}, {bubble, "bubble"}});

    connect(botTit2, &QPushButton::clicked, this, &TForm3::botTit2Click);
    connect(botLug2, &QPushButton::clicked, this, &TForm3::botLug2Click);
    connect(botSalir, &QPushButton::clicked, this, &TForm3::botSalirClick);
    connect(ListPreFam, &QListWidget::pressed, this, [this](const QModelIndex& i) { ListPreFamMouseDown(i.row()); });
    connect(ListTit, &QListWidget::clicked, this, [this](const QModelIndex& i) { ListTitClick(i.row()); });
    connect(BotRequisitos, &QPushButton::clicked, this, &TForm3::BotRequisitosClick);
    connect(BotPuesto, &QPushButton::clicked, this, &TForm3::BotPuestoClick);
    connect(botAsig, &QPushButton::clicked, this, &TForm3::botAsigClick);
    connect(BotImprimir, &QPushButton::clicked, this, &TForm3::BotImprimirClick);
    connect(BotRetrocederFP, &QPushButton::clicked, this, &TForm3::BotRetrocederFPClick);
    connect(BotTodoFP, &QPushButton::clicked, this, &TForm3::BotTodoFPClick);
    connect(heli, &QTimer::timeout, this, &TForm3::heliTimer);
    connect(piloto, &QTimer::timeout, this, &TForm3::pilotoTimer);
    // Any button of the screen erases the bubble.
    for (QPushButton* b : findChildren<QPushButton*>())
        connect(b, &QPushButton::pressed, this, &TForm3::eraseBubble);
    connect(where_, &FpWhereView::communitiesChosen, this, [this](const std::vector<int>& communities) {
        where_->startTitle(title_);
        pages_->printTitle(title_, communities);
    });
    connect(where_, &FpWhereView::placeChosen, this, &TForm3::showPlaceButtons);
    connect(where_, &FpWhereView::titleCommunityListed, this, &TForm3::recordCommunity);
    connect(where_, &FpWhereView::titleChosen, this, [this](int title) {
        where_->hideAll();
        view_ = View::Titles;
        BotTodoFP->hide();
        showTitle(title);
    });
}

void TForm3::showStart()
{
    lists_->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{PanelSelec, listSelFP, BotRequisitos, BotPuesto, botAsig,
                                                      BotImprimir, BotRetrocederFP, BotTodoFP})
        w->hide();
    where_->hideAll();
    hideQuestionnaire();
    TimerParpadeo->stop();
    view_ = View::Start;
    for (QWidget* w : std::initializer_list<QWidget*>{botTit2, botLug2, botSalir})
        w->show();
}

void TForm3::open()
{
    stopFlight();
    showStart();
    stage_ = 1;
    tick_ = offset_ = frame_ = 0;
    if (store_.run.fpQuestionnaireRequested) {
        startQuestionnaire();
    } else if (firstEntry_) {
        firstEntry_ = false;
        for (QWidget* w : std::initializer_list<QWidget*>{botTit2, botLug2, botSalir})
            w->hide();
        heli->start();
    }
    show();
    raise();
    activateWindow();
}

void TForm3::heliTimer()
{
    constexpr int kFlightTicks = 36;
    if (stage_ > 2) {
        heli->stop();
        return;
    }
    ++tick_;
    const int x = 15 * tick_;
    const int y = 150 + 6 * offset_;
    QPushButton* flying = stage_ == 1 ? botTit2 : botLug2;
    flying->move(x - 300, y);
    flying->show();
    if (tick_ < kFlightTicks)
        return;
    flying->move(x - 300, y - 20);
    if (stage_ == 2) {
        botSalir->move(x - 300, y - 20 + 120);
        botSalir->show();
    }
    pilotAt_ = QPoint(x, y + 10);
    heli->stop();
    frame_ = 0;
    piloto->start();
    offset_ += 20;
    tick_ = 0;
    ++stage_;
}

void TForm3::pilotoTimer()
{
    constexpr int kFrames = 8;
    if (frame_ < kFrames) {
        if (frame_ < pilotFrames_.size())
            pilot->setPixmap(QPixmap::fromImage(pilotFrames_[frame_]));
        pilot->adjustSize();
        pilot->move(pilotAt_.x() + 10 * frame_, pilotAt_.y());
        pilot->show();
        pilot->raise();
        ++frame_;
        return;
    }
    piloto->stop();
    pilot->hide();
    const int first = stage_ == 2 ? 154 : 157;
    bubble->setText(store_.uiText[first] + QLatin1Char('\n') + store_.uiText[first + 1] + QLatin1Char('\n') +
                    store_.uiText[first + 2]);
    // Above the pilot's row from 34 pixels left of him, grown to hold the
    // whole text of any language.
    const QSize size = bubble->sizeHint().expandedTo(kBubbleSize);
    bubble->setGeometry(QRect(QPoint(pilotAt_.x() - 34, pilotAt_.y() - size.height()), size));
    bubble->show();
    bubble->raise();
    if (stage_ <= 2)
        heli->start();
}

void TForm3::eraseBubble()
{
    bubble->hide();
}

void TForm3::stopFlight()
{
    heli->stop();
    piloto->stop();
    pilot->hide();
    eraseBubble();
}

void TForm3::botTit2Click()
{
    stopFlight();
    for (QWidget* w : std::initializer_list<QWidget*>{botTit2, botLug2, botSalir})
        w->hide();
    view_ = View::Titles;
    PanelSelec->show();
    PanelCarSel->clear();
    BotRetrocederFP->show();
    listSelFP->hide();
    lists_->showGroups();
}

void TForm3::ListPreFamMouseDown(int row)
{
    lists_->pressed(row);
}

void TForm3::ListTitClick(int row)
{
    if (const int title = lists_->titleAt(row))
        showTitle(title);
}

void TForm3::showTitle(int title)
{
    openTitle(title);
    for (QWidget* w : std::initializer_list<QWidget*>{BotPuesto, BotRequisitos, botAsig, BotImprimir, BotRetrocederFP})
        w->show();
}

void TForm3::openTitle(int title)
{
    title_ = title;
    for (QWidget* w : std::initializer_list<QWidget*>{ListPreFam, ListTit, Labeltitulo})
        w->hide();
    PanelSelec->show();
    where_->startTitle(title);
    pages_->open(title);
}

void TForm3::BotRequisitosClick()
{
    pages_->show(0, fp_catalogue::requirementTexts(store_, fp_catalogue::titleKind(store_, grade_, title_)),
                 fp_pages::Page::Plain);
}

void TForm3::BotPuestoClick()
{
    pages_->show(kJobsHeadingLine, fp_catalogue::jobLines(store_, grade_, title_), fp_pages::Page::Plain);
}

void TForm3::botAsigClick()
{
    pages_->show(kStudiesHeadingLine, fp_catalogue::studyLines(store_, grade_, title_), fp_pages::Page::Modules);
}

void TForm3::botLug2Click()
{
    stopFlight();
    for (QWidget* w : std::initializer_list<QWidget*>{botTit2, botLug2, botSalir, ListPreFam, ListTit, Labeltitulo,
                                                      listSelFP})
        w->hide();
    view_ = View::Places;
    PanelSelec->show();
    PanelCarSel->clear();
    PanelSelTit->setText(store_.uiText[kTitlesLine] + QStringLiteral(" - ") + store_.uiText[kOwnGradeLine]);
    BotRetrocederFP->show();
    where_->startPlaces();
}

void TForm3::showPlaceButtons()
{
    BotTodoFP->setText(where_->allFpCaption());
    BotImprimir->show();
    BotTodoFP->show();
}

void TForm3::BotTodoFPClick()
{
    where_->toggleAllFp();
}

void TForm3::BotImprimirClick()
{
    switch (view_) {
    case View::Titles:
    case View::ProposalTitle:
        pages_->printTitle(title_);
        return;
    case View::Places:
        if (where_->places().placeChosen()) {
            const fp_centres::PlacePrint print = where_->places().print();
            printFpReport(store_, print.heading, print.lines, print.boldLines);
        }
        return;
    case View::Start:
    case View::Fields:
    case View::Activities:
    case View::Proposals:
        return;
    }
}

void TForm3::BotRetrocederFPClick()
{
    if (view_ == View::Places) {
        if (!where_->back())
            showStart();
        else if (!where_->places().placeChosen()) {
            BotImprimir->hide();
            BotTodoFP->hide();
            PanelCarSel->clear();
        }
        return;
    }
    // From a title to its family's titles; from the lists to the start.
    if (!where_->mapPanel()->isHidden()) {
        where_->hideAll();
        TimerParpadeo->stop();
        for (QWidget* w : std::initializer_list<QWidget*>{listSelFP, BotRequisitos, BotPuesto, botAsig, BotImprimir})
            w->hide();
        PanelCarSel->clear();
        lists_->showFamilies();
        return;
    }
    showStart();
}

void TForm3::botSalirClick()
{
    stopFlight();
    showStart();
    goBack(exits_, store_.run);
    hide();
}

const PlacesPath& TForm3::places() const
{
    return where_->places();
}

bool TForm3::inQuestionnaire() const
{
    switch (view_) {
    case View::Fields:
    case View::Activities:
    case View::Proposals:
    case View::ProposalTitle:
        return true;
    case View::Start:
    case View::Titles:
    case View::Places:
        return false;
    }
    return false;
}

void TForm3::closeEvent(QCloseEvent* event)
{
    closeSection(*event, store_.run, exits_);
}

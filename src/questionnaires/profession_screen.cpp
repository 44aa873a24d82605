// Tprofe: creation, layout, texts, the pointer and leaving.
#include "questionnaires/profession_screen.h"

#include "data/data_store.h"
#include "data/screen_files.h"
#include "kit/question_asker.h"
#include "kit/arrow_icon.h"
#include "kit/screen_kit.h"
#include "platform/image_lists.h"
#include "platform/owner_drawn.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

namespace {

using kit::arial;
using kit::button;
using kit::panel;

constexpr int kItemHeight = 30;
constexpr QColor kNavy{0, 0, 128};

// UiText lines.
constexpr int kYesLine = 141;
constexpr int kNoLine = 140;
constexpr int kPrintLine = 36;
constexpr int kLeaveLine = 54;
constexpr int kResultsTitleLine = 648;
constexpr int kActivitiesLine1 = 642;
constexpr int kActivitiesLine2 = 643;
constexpr int kPhraseHeadingLine1 = 644;
constexpr int kPhraseHeadingLine2 = 645;
constexpr int kExplanationLine1 = 646;
constexpr int kExplanationLine2 = 647;
constexpr int kLeaveQuestionLine = 649;
constexpr int kSeeTitlesLine = 650;

QListWidget* resultList(QWidget* parent, const QRect& geometry)
{
    auto* list = new QListWidget(parent);
    list->setGeometry(geometry);
    list->setFont(arial(11));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    kit::setColours(list, ColorScreen, Qt::black);
    list->setMouseTracking(true);
    list->viewport()->setMouseTracking(true);
    return list;
}

QLabel* label(QWidget* parent, const QRect& geometry, int pointSize = 11, bool bold = false)
{
    auto* shown = new QLabel(parent);
    shown->setGeometry(geometry);
    shown->setFont(arial(pointSize, bold));
    return shown;
}

} // namespace

Tprofe::Tprofe(DataStore& store, QWidget* parent)
    : QWidget(parent)
    , store_(store)
    , icons_(image_lists::imageList(QStringLiteral("ImageListIconos")))
{
    kit::setUpScreen(this, QStringLiteral("profe"));
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    setFont(arial(10));
    setMouseTracking(true);

    // Activities, professions, degrees and titles come from the degree and ESO
    // screens, created earlier.
    screen_files::loadProfessionsTables(store_);
    links_ = professions::buildStudyLinks(store_);

    createLists();
    createPhrasePanel();
    createResults();
    BotAcabar = button(this, QRect(884, 712, 120, 36));
    connect(BotAcabar, &QPushButton::clicked, this, [this] { leave(false); });
    TimerFrase = new QTimer(this);
    TimerFrase->setInterval(1);
    connect(TimerFrase, &QTimer::timeout, this, &Tprofe::TimerFraseTimer);
    TimerAyu = new QTimer(this);
    TimerAyu->setInterval(50);
    connect(TimerAyu, &QTimer::timeout, this, &Tprofe::TimerAyuTimer);
    TimerAyu0 = new QTimer(this);
    TimerAyu0->setInterval(50);
    connect(TimerAyu0, &QTimer::timeout, this, &Tprofe::TimerAyu0Timer);
    setTexts();
    kit::nameControls({{PanelFrase, "PanelFrase"}, {LabelFrase0, "LabelFrase0"}, {LabelFrase, "LabelFrase"},
                       {imageIcono, "imageIcono"}, {BotSi, "BotSi"}, {BotNo, "BotNo"}, {ListCues, "ListCues"},
                       {BotFraSig, "BotFraSig"}, {BotFraRet, "BotFraRet"}, {PanelSelTit0, "PanelSelTit0"},
                       {LabelTit0, "LabelTit0"}, {ListSel, "ListSel"}, {PanelResul, "PanelResul"},
                       {LabelTitulo, "LabelTitulo"}, {LabelActi, "LabelActi"}, {LabelTit1, "LabelTit1"},
                       {Labeltit2, "Labeltit2"}, {LabelTit3, "LabelTit3"}, {LabelTitExpli, "LabelTitExpli"},
                       {ListResulAct, "ListResulAct"}, {ListResulProf, "ListResulProf"}, {ListTit, "ListTit"},
                       {ListResProf, "ListResProf"}, {BotImp, "BotImp"}, {BotAcabar, "BotAcabar"},
                       {TimerFrase, "TimerFrase"}, {TimerAyu, "TimerAyu"}, {TimerAyu0, "TimerAyu0"}});
}

void Tprofe::createPhrasePanel()
{
    phrasePanelPlace_ = QRect(162, 230, 700, 250);
    PanelFrase = panel(this, phrasePanelPlace_);
    PanelFrase->setFont(arial(10, true));
    LabelFrase0 = label(PanelFrase, QRect(20, 14, 600, 30), 14, true);
    imageIcono = new QLabel(PanelFrase);
    imageIcono->setGeometry(630, 12, 50, 50);
    imageIcono->setScaledContents(true);
    LabelFrase = label(PanelFrase, QRect(20, 60, 660, 120), 13);
    LabelFrase->setWordWrap(true);
    LabelFrase->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette navy = LabelFrase->palette();
    navy.setColor(QPalette::WindowText, kNavy);
    LabelFrase->setPalette(navy);
    BotSi = button(PanelFrase, QRect(230, 196, 110, 40));
    BotNo = button(PanelFrase, QRect(360, 196, 110, 40));
    connect(BotSi, &QPushButton::clicked, this, &Tprofe::BotSiClick);
    connect(BotNo, &QPushButton::clicked, this, &Tprofe::BotNoClick);
    PanelFrase->hide();
}

void Tprofe::createLists()
{
    ListCues = new OwnerDrawnList(this);
    ListCues->setGeometry(40, 110, 944, 15 * kItemHeight + 4);
    ListCues->setItemHeight(kItemHeight);
    ListCues->setFont(arial(11));
    ListCues->setSelectionMode(QAbstractItemView::MultiSelection);
    kit::setColours(ListCues, ColorScreen, Qt::black);
    ListCues->setDrawItem([this](QPainter& painter, const QRect& rect, int index, const auto& state) {
        painter.fillRect(rect, state.selected ? ColorHighlight : ColorScreen);
        const int icon = professions::longPhraseIcon(index);
        if (icon < icons_.size())
            painter.drawImage(QRect(rect.left(), rect.top() + 1, 28, 28), icons_[icon]);
        painter.setFont(ListCues->font());
        painter.setPen(state.selected ? QColor(Qt::white) : QColor(Qt::black));
        painter.drawText(rect.adjusted(30, 5, 0, 0), Qt::AlignLeft | Qt::AlignTop, ListCues->item(index)->text());
    });
    ListCues->hide();

    PanelSelTit0 = panel(this, QRect(80, 50, 864, 44));
    LabelTit0 = label(PanelSelTit0, QRect(12, 8, 840, 28), 13, true);
    QPalette title = LabelTit0->palette();
    title.setColor(QPalette::WindowText, ColorTitle);
    LabelTit0->setPalette(title);
    PanelSelTit0->hide();

    ListSel = new QListWidget(this);
    ListSel->setGeometry(80, 110, 864, 11 * kItemHeight + 4);
    ListSel->setFont(arial(12));
    ListSel->setSelectionMode(QAbstractItemView::MultiSelection);
    kit::setColours(ListSel, ColorScreen, Qt::black);
    connect(ListSel, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListSelClick(ListSel->row(item)); });
    ListSel->hide();

    BotFraRet = button(this, QRect(404, 640, 90, 48));
    BotFraRet->setIcon(kit::arrowIcon(kit::Arrow::Back));
    BotFraRet->setIconSize(QSize(40, 28));
    BotFraSig = button(this, QRect(530, 640, 90, 48));
    BotFraSig->setIcon(kit::arrowIcon(kit::Arrow::Forward));
    BotFraSig->setIconSize(QSize(40, 28));
    connect(BotFraSig, &QPushButton::clicked, this, &Tprofe::BotFraSigClick);
    connect(BotFraRet, &QPushButton::clicked, this, &Tprofe::BotFraRetClick);
    BotFraSig->hide();
}

void Tprofe::createResults()
{
    PanelResul = panel(this, QRect(20, 20, 984, 610));
    PanelResul->setFont(arial(10, true));
    PanelResul->setMouseTracking(true);
    LabelTitulo = label(PanelResul, QRect(10, 8, 964, 30), 15, true);
    LabelTitulo->setAlignment(Qt::AlignCenter);
    LabelActi = label(PanelResul, QRect(492, 46, 900, 24), 11, true);
    ListResulAct = resultList(PanelResul, QRect(20, 76, 460, 3 * 24 + 6));
    ListResProf = resultList(PanelResul, QRect(500, 76, 464, 210));
    LabelTit1 = label(PanelResul, QRect(328, 300, 640, 24), 11, true);
    Labeltit2 = label(PanelResul, QRect(20, 324, 460, 24), 11);
    ListResulProf = resultList(PanelResul, QRect(20, 352, 460, 200));
    LabelTit3 = label(PanelResul, QRect(500, 300, 464, 24), 11, true);
    ListTit = new QTextEdit(PanelResul);
    ListTit->setGeometry(500, 326, 464, 230);
    ListTit->setReadOnly(true);
    ListTit->setFont(arial(10));
    kit::setColours(ListTit, ColorScreen, Qt::black);
    ListTit->viewport()->installEventFilter(this);
    LabelTitExpli = label(PanelResul, QRect(20, 560, 944, 40), 9);
    for (QListWidget* list : {ListResulAct, ListResulProf})
        list->viewport()->installEventFilter(this);
    BotImp = button(this, QRect(20, 712, 120, 36));
    connect(BotImp, &QPushButton::clicked, this, &Tprofe::BotImpClick);
    PanelResul->installEventFilter(this);
    PanelResul->hide();
    BotImp->hide();
}

void Tprofe::setTexts()
{
    const UiText& t = store_.uiText;
    setWindowTitle(kit::windowTitle(t, QStringLiteral("Profesiones")));
    BotSi->setText(t[kYesLine]);
    BotNo->setText(t[kNoLine]);
    BotImp->setText(t[kPrintLine]);
    BotAcabar->setText(t[kLeaveLine]);
    LabelTitulo->setText(t[kResultsTitleLine]);
    LabelActi->setText(t[kActivitiesLine1] + QLatin1Char(' ') + t[kActivitiesLine2]);
    LabelTit1->setText(t[kPhraseHeadingLine1]);
    Labeltit2->setText(t[kPhraseHeadingLine2]);
    LabelTitExpli->setText(t[kExplanationLine1] + QLatin1Char('\n') + t[kExplanationLine2]);
}

bool Tprofe::leave(bool fromStudies)
{
    if (store_.run.assistantActive && !fromStudies) {
        hide();
        goBack(exits_, store_.run);
        return true;
    }
    const QString second = fromStudies ? store_.uiText[kSeeTitlesLine] : QString();
    if (!exits_.questions || !exits_.questions->confirm(store_.uiText[kLeaveQuestionLine], second))
        return false;
    hide();
    RunState towardsMenu = store_.run;
    towardsMenu.assistantActive = false;
    goBack(exits_, towardsMenu);
    hideResults();
    for (QWidget* hidden : std::initializer_list<QWidget*>{ListSel, PanelSelTit0, ListCues})
        hidden->hide();
    return true;
}

void Tprofe::closeEvent(QCloseEvent* event)
{
    if (store_.run.startupAborted) {
        event->accept();
        return;
    }
    // A yes hides the screen; a no keeps it open.
    leave(false);
    event->ignore();
}

void Tprofe::mouseMoveEvent(QMouseEvent* event)
{
    BackgroundMouseMove();
    QWidget::mouseMoveEvent(event);
}

bool Tprofe::eventFilter(QObject* watched, QEvent* event)
{
    const auto rowAt = [](QListWidget* list, QEvent* e) {
        return list->row(list->itemAt(static_cast<QMouseEvent*>(e)->position().toPoint())) + 1;
    };
    // Moves over the results stop here: the background behind them hides the lists.
    if (watched == PanelResul && event->type() == QEvent::MouseMove) {
        PanelResulMouseMove();
        return true;
    }
    if (watched == ListTit->viewport() && event->type() == QEvent::MouseButtonPress) {
        leave(true);
        return true;
    }
    for (QListWidget* list : {ListResulAct, ListResulProf}) {
        if (watched != list->viewport())
            continue;
        switch (event->type()) {
        case QEvent::MouseMove:
            if (list == ListResulAct)
                ListResulActMouseMove(rowAt(list, event));
            else
                ListResulProfMouseMove(rowAt(list, event));
            return true;
        case QEvent::MouseButtonRelease:
            ListMouseUp(list, rowAt(list, event));
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

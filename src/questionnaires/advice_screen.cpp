// TFormCon: creation, layout, texts, the guide, leaving and closing.
#include "questionnaires/advice_screen.h"

#include "data/data_store.h"
#include "data/screen_files.h"
#include "kit/guide_panel.h"
#include "kit/question_asker.h"
#include "kit/screen_kit.h"
#include "platform/image_lists.h"
#include "platform/owner_drawn.h"

#include <QCloseEvent>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace {

using advice::AdviceList;
using kit::arial;
using kit::button;
using kit::panel;

constexpr int kGuideLineLength = 35;
constexpr int kResultRowHeight = 32;

// UiText lines.
constexpr int kQualitiesLine = 301;
constexpr int kInterestsLine = 302;
constexpr int kAverageLine = 303;
constexpr int kSeeResultsLine = 287;
constexpr int kReviewLine = 328;
constexpr int kContinueLine = 511;
constexpr int kSaveLine = 330;
constexpr int kCloseLine = 13;
constexpr int kClickForCareersLine = 283;
constexpr int kNewPupilLine = 329;

QListWidget* tickList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setGeometry(10, 10, 692, 570);
    list->setFont(arial(11));
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->setUniformItemSizes(true);
    kit::setColours(list, ColorScreen, Qt::black);
    list->hide();
    return list;
}

} // namespace

TFormCon::TFormCon(DataStore& store, QWidget* parent)
    : QWidget(parent)
    , store_(store)
    , icons_(image_lists::imageList(QStringLiteral("ImageListIconos")))
{
    kit::setUpScreen(this, QStringLiteral("FormCon"));
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    setFont(arial(10));
    setMouseTracking(true);

    // The degree screen, created earlier, loads the groups, degrees and titles.
    screen_files::loadAdviceTables(store_);

    labelCentro = new QLabel(this);
    labelCentro->setGeometry(24, 16, 240, 40);
    labelCentro->setFont(arial(15, true));
    labelCentro->setText(QStringLiteral("2016/17"));
    kit::setColours(labelCentro, ColorHighlight, ColorLabelText);
    labelCentro->setAlignment(Qt::AlignCenter);
    auto* shadow = new QGraphicsDropShadowEffect(labelCentro);
    shadow->setColor(ColorShadow);
    shadow->setOffset(2, 2);
    shadow->setBlurRadius(0);
    labelCentro->setGraphicsEffect(shadow);

    createMenu();
    createListPanel();
    createCareersPanel();
    payuda = new GuidePanel(this);
    payuda->move(10, 390);
    setTexts();
    kit::nameControls({{PanelMenu, "PanelMenu"}, {Menucua, "Menucua"}, {MenuGus, "MenuGus"},
                       {MenuMedia, "MenuMedia"}, {MenuRetroCon, "MenuRetroCon"}, {PanelLista, "PanelLista"},
                       {ListCua, "ListCua"}, {Listint, "Listint"}, {VerResul, "VerResul"}, {revisa, "revisa"},
                       {acabarCua, "acabarCua"}, {ImpResul, "ImpResul"}, {grabar, "grabar"},
                       {PanelResCon, "PanelResCon"}, {ListResul, "ListResul"}, {PanelResul, "PanelResul"},
                       {ListCarreras, "ListCarreras"}, {BotCerrar, "BotCerrar"}, {LabelAviso, "LabelAviso"},
                       {payuda, "payuda"}, {labelCentro, "labelCentro"}});
}

void TFormCon::createMenu()
{
    PanelMenu = panel(this, QRect(24, 150, 240, 220));
    Menucua = button(PanelMenu, QRect(10, 15, 220, 40));
    MenuGus = button(PanelMenu, QRect(10, 65, 220, 40));
    MenuMedia = button(PanelMenu, QRect(10, 115, 220, 40));
    MenuRetroCon = button(PanelMenu, QRect(10, 165, 220, 40));
    connect(Menucua, &QPushButton::clicked, this, &TFormCon::MenucuaClick);
    connect(MenuGus, &QPushButton::clicked, this, &TFormCon::MenuGusClick);
    connect(MenuMedia, &QPushButton::clicked, this, &TFormCon::MenuMediaClick);
    connect(MenuRetroCon, &QPushButton::clicked, this, &TFormCon::MenuRetroConClick);
}

void TFormCon::createListPanel()
{
    PanelLista = panel(this, QRect(290, 40, 712, 680), ColorScreen, ColorTitle);
    PanelLista->setMouseTracking(true);
    ListCua = tickList(PanelLista);
    Listint = tickList(PanelLista);
    for (QListWidget* list : {ListCua, Listint})
        list->installEventFilter(this);
    connect(ListCua, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListCuaClick(ListCua->row(item)); });

    PanelResCon = new QLabel(PanelLista);
    PanelResCon->setGeometry(10, 10, 692, 40);
    PanelResCon->setFont(arial(13, true));
    PanelResCon->setAlignment(Qt::AlignCenter);
    PanelResCon->setFrameShape(QFrame::Panel);
    PanelResCon->setFrameShadow(QFrame::Raised);
    kit::setColours(PanelResCon, ColorAccent, Qt::white);
    PanelResCon->hide();

    ListResul = new OwnerDrawnGrid(PanelLista);
    ListResul->setGeometry(60, 70, 424, 12 * kResultRowHeight + 4);
    ListResul->setColumnWidths({360, 60});
    ListResul->setRowHeight(kResultRowHeight);
    ListResul->setFont(arial(11));
    kit::setColours(ListResul, ColorScreen, Qt::black);
    ListResul->setMouseTracking(true);
    ListResul->viewport()->setMouseTracking(true);
    ListResul->viewport()->installEventFilter(this);
    ListResul->setDrawCell([this](QPainter& painter, const QRect& rect, int row, int column, const auto&) {
        drawResultCell(painter, rect, row, column);
    });
    connect(ListResul, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ListResulDblClick(row); });
    ListResul->hide();

    VerResul = button(PanelLista, QRect(10, 600, 170, 36));
    revisa = button(PanelLista, QRect(10, 600, 170, 36));
    acabarCua = button(PanelLista, QRect(190, 600, 140, 36));
    ImpResul = button(PanelLista, QRect(340, 600, 110, 36));
    grabar = button(PanelLista, QRect(460, 600, 242, 36));
    connect(VerResul, &QPushButton::clicked, this, &TFormCon::VerResulClick);
    connect(revisa, &QPushButton::clicked, this, &TFormCon::revisaClick);
    connect(acabarCua, &QPushButton::clicked, this, &TFormCon::acabarCuaClick);
    connect(ImpResul, &QPushButton::clicked, this, &TFormCon::ImpResulClick);
    connect(grabar, &QPushButton::clicked, this, &TFormCon::grabarClick);
    for (QWidget* hidden : std::initializer_list<QWidget*>{VerResul, revisa, acabarCua, ImpResul, grabar})
        hidden->hide();

    LabelAviso = new QLabel(this);
    LabelAviso->setFrameShape(QFrame::Box);
    LabelAviso->setContentsMargins(4, 1, 4, 1);
    kit::setColours(LabelAviso, ColorYellow, Qt::black);
    LabelAviso->setAttribute(Qt::WA_TransparentForMouseEvents);
    LabelAviso->hide();
    PanelLista->installEventFilter(this);
}

void TFormCon::createCareersPanel()
{
    PanelResul = panel(PanelLista, QRect(40, 40, 632, 550));
    ListCarreras = new QListWidget(PanelResul);
    ListCarreras->setGeometry(10, 10, 612, 480);
    ListCarreras->setFont(kit::courier(10));
    ListCarreras->setSelectionMode(QAbstractItemView::NoSelection);
    kit::setColours(ListCarreras, ColorPale, Qt::black);
    BotCerrar = button(PanelResul, QRect(10, 500, 140, 36));
    connect(BotCerrar, &QPushButton::clicked, this, &TFormCon::BotCerrarClick);
    PanelResul->installEventFilter(this);
    PanelResul->hide();
}

void TFormCon::setTexts()
{
    const UiText& t = store_.uiText;
    setWindowTitle(kit::windowTitle(t, QStringLiteral("Consejo")));
    Menucua->setText(t[kQualitiesLine]);
    MenuGus->setText(t[kInterestsLine]);
    MenuMedia->setText(t[kAverageLine]);
    MenuRetroCon->setText(t[kit::kBackLine]);
    VerResul->setText(t[kSeeResultsLine]);
    revisa->setText(t[kReviewLine]);
    acabarCua->setText(t[kContinueLine]);
    ImpResul->setText(QStringLiteral("Imprime"));
    grabar->setText(t[kSaveLine]);
    BotCerrar->setText(t[kCloseLine]);
    LabelAviso->setText(t[kClickForCareersLine]);
    LabelAviso->adjustSize();
}

void TFormCon::guide(std::initializer_list<int> lines)
{
    GuidePanel::Lines shown;
    size_t k = 0;
    for (int line : lines)
        if (k < shown.size())
            shown[k++] = line ? store_.uiText[line].left(kGuideLineLength) : QString();
    payuda->say(shown, store_.run.fontSizeDelta);
}

void TFormCon::setVisited(QPushButton* button, bool visited)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, visited ? QColor(128, 0, 128) : QColor(Qt::black));
    button->setPalette(palette);
    QFont font = button->font();
    font.setItalic(visited);
    button->setFont(font);
}

void TFormCon::open()
{
    lastName_.clear();
    if ((filled_[0] || filled_[1]) && exits_.questions &&
        exits_.questions->confirm(store_.uiText[kNewPupilLine])) {
        for (QPushButton* menu : {Menucua, MenuGus, MenuMedia})
            setVisited(menu, false);
        if (store_.run.assistantActive) {
            ListCua->hide();
            Listint->hide();
        }
        filled_ = {false, false};
    }
    show();
    raise();
    activateWindow();
}

void TFormCon::MenuRetroConClick()
{
    payuda->quiet();
    goBack(exits_, store_.run);
    hide();
}

void TFormCon::closeEvent(QCloseEvent* event)
{
    closeSection(*event, store_.run, exits_);
}

bool TFormCon::eventFilter(QObject* watched, QEvent* event)
{
    // The notice is about the results grid: the careers panel covers it.
    if (watched == PanelResul && event->type() == QEvent::Show)
        LabelAviso->hide();
    if (event->type() == QEvent::MouseMove) {
        if (watched == ListResul->viewport() && !PanelResul->isVisible()) {
            const auto* move = static_cast<QMouseEvent*>(event);
            LabelAviso->move(mapFromGlobal(ListResul->mapToGlobal(QPoint(0, 0))).x() + move->position().toPoint().x(),
                             ListResul->geometry().top() + PanelLista->y() + move->position().toPoint().y() + 80);
            LabelAviso->show();
            LabelAviso->raise();
        } else if (watched == PanelLista) {
            LabelAviso->hide();
        }
    } else if (event->type() == QEvent::KeyPress && (watched == ListCua || watched == Listint)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* list = static_cast<QListWidget*>(watched);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list->currentItem()) {
            list->currentItem()->setSelected(!list->currentItem()->isSelected());
            if (list == ListCua)
                ListCuaClick(list->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormCon::mouseMoveEvent(QMouseEvent* event)
{
    LabelAviso->hide();
    QWidget::mouseMoveEvent(event);
}

// TForm1: creation, layout, text setup and closing.
#include "university/degree_screen.h"

#include "data/data_store.h"
#include "data/screen_files.h"
#include "kit/hint_bubble.h"
#include "kit/screen_kit.h"
#include "platform/image_lists.h"
#include "platform/owner_drawn.h"
#include "university/star_map_place.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {

using kit::arial;
using kit::button;
using kit::kClientSize;
using kit::setColours;

constexpr int kTopStripHeight = 50;
const QString kTitlesRegister = QStringLiteral("https://www.educacion.gob.es/ruct/ListadoTitulos/");

// The screen's panels: maroon text on their colour.
QFrame* panel(QWidget* parent, const QRect& geometry, const QColor& background)
{
    return kit::panel(parent, geometry, background, ColorTitle);
}

QLabel* titleLine(QWidget* parent, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setFont(arial(10, true));
    label->setFrameShape(QFrame::StyledPanel);
    label->setContentsMargins(6, 0, 6, 0);
    setColours(label, ColorPanel, ColorTitle);
    return label;
}

// Buttons whose targets are other screens still to come: visible, disabled.
void disable(std::initializer_list<QPushButton*> buttons)
{
    for (QPushButton* b : buttons)
        b->setEnabled(false);
}

} // namespace

TForm1::TForm1(DataStore& store, QWidget* parent)
    : QWidget(parent)
    , store_(store)
{
    kit::setUpScreen(this, QStringLiteral("TForm1"));
    ImageList1 = image_lists::imageList(QStringLiteral("ImageListSmall"));
    ImageListRamas = image_lists::imageList(QStringLiteral("ImageListRamas"));

    createFrame();
    createMenu();
    createBrowser();
    createContentArea();
    createUniversityControls();
    createExplanation();
    designTops_ = {PanelSel->y(), PanelSelTit->y(), PanelCarSel->y()};
    nameControls();

    if (store_.run.startupAborted)
        return;
    setUpTexts();
    if (store_.run.startupAborted)
        return;
    screen_files::loadDegreeBrowserDataFiles(store_);
    connectHandlers();
    PanelSelTit->clear();
}

void TForm1::createFrame()
{
    move(0, 0);
    setMouseTracking(true);
    const StartupPictures& pictures = store_.pictures;

    Panelinicio = new QWidget(this);
    Panelinicio->setGeometry(rect());
    Panelinicio->setMouseTracking(true);
    Panelinicio->installEventFilter(this);
    degradeini = new TiledPicture(pictures.suelo(), Panelinicio);
    degradeini->setGeometry(Panelinicio->rect());
    degradeini->setMouseTracking(true);
    degradeini->installEventFilter(this);

    TilArr = new TiledPicture(pictures.marcoar(), this);
    TilArr->setGeometry(0, 0, kClientSize.width(), kTopStripHeight);
    const int sideWidth = pictures.marcodLeft().isNull() ? 23 : pictures.marcodLeft().width();
    TilIzq = new TiledPicture(pictures.marcodLeft(), this);
    TilIzq->setGeometry(0, kTopStripHeight, sideWidth, kClientSize.height() - kTopStripHeight);
    TilDer = new TiledPicture(pictures.marcodRight(), this);
    TilDer->setGeometry(kClientSize.width() - sideWidth, kTopStripHeight, sideWidth,
                        kClientSize.height() - kTopStripHeight);

    labelCentro = new QLabel(QStringLiteral("2016/17"), this);
    labelCentro->setFont(arial(15, true));
    setColours(labelCentro, ColorHighlight, ColorYellow);
    labelCentro->setContentsMargins(6, 1, 6, 1);
    labelCentro->adjustSize();
    labelCentro->move(880, 10);
    auto* shadow = new QGraphicsDropShadowEffect(labelCentro);
    shadow->setColor(Qt::black);
    shadow->setOffset(1, 1);
    shadow->setBlurRadius(0);
    labelCentro->setGraphicsEffect(shadow);
}

void TForm1::createMenu()
{
    PanelMenu = panel(this, QRect(60, 110, 340, 20 + 7 * 52), ColorPanel);
    QPushButton** menu[] = {&BotMenuGrados, &BotMenuUni, &BotMenuDobles, &BotMenuInfo,
                            &BotMenuArtes,  &BotMenuDepor, &BotMenuRetro};
    int top = 12;
    for (QPushButton** b : menu) {
        *b = button(PanelMenu, QRect(15, top, 310, 42));
        (*b)->setMouseTracking(true);
        (*b)->installEventFilter(this);
        top += 52;
    }
    PanelMenu2 = panel(this, QRect(0, 0, 300, 20 + 5 * 46), ColorPanel);
    PanelMenu2->setMouseTracking(true);
    PanelMenu2->installEventFilter(this);
    QPushButton** info[] = {&BotMaster, &botinfo1, &ButEstadisticas, &botinfo2, &botinfo3};
    top = 10;
    for (QPushButton** b : info) {
        *b = button(PanelMenu2, QRect(10, top, 280, 40));
        top += 46;
    }
    PanelMenu4 = panel(this, QRect(0, 0, 300, 20 + 4 * 46), ColorPanel);
    QPushButton** arts[] = {&BotArtesPlas, &BotMusica, &BotDanza, &BotDramatico};
    top = 10;
    for (QPushButton** b : arts) {
        *b = button(PanelMenu4, QRect(10, top, 280, 40));
        top += 46;
    }
    PanelMenu2->hide();
    PanelMenu4->hide();
    // The degree statistics come with their own screen.
    disable({ButEstadisticas});
}

void TForm1::createBrowser()
{
    PanelTree = panel(this, QRect(35, 60, 415, 695), ColorPanel);
    ButtonRetroN = button(PanelTree, QRect(10, 8, 150, 30));
    ComboAgru = new QComboBox(PanelTree);
    ComboAgru->setGeometry(170, 8, 235, 30);
    ComboAgru->setFont(arial(10));
    ComboAgru->setCursor(Qt::PointingHandCursor);
    Labelgrados = new QLabel(PanelTree);
    Labelgrados->setGeometry(10, 44, 395, 22);
    Labelgrados->setFont(arial(10, true));

    const QRect listArea(10, 70, 395, 615);
    Listramas = new OwnerDrawnList(PanelTree);
    Listramas->setGeometry(listArea);
    Listramas->setItemHeight(40);
    Listramas->setFont(arial(10, true));
    Listramas->setCursor(Qt::PointingHandCursor);
    Listramas->setDrawItem([this](QPainter& p, const QRect& r, int i, const DrawState&) { ListramasDrawItem(p, r, i); });

    listgrados = new OwnerDrawnGrid(PanelTree);
    listgrados->setGeometry(listArea);
    listgrados->setColumnWidths({375, 12});
    // The names give way to the scroll bar, so the narrow "+" column stays in view.
    listgrados->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    listgrados->setRowHeight(19);
    listgrados->setFont(arial(10));
    listgrados->setMouseTracking(true);
    listgrados->viewport()->setMouseTracking(true);
    listgrados->viewport()->installEventFilter(this);
    // The alternative names are a list: each stays on its line.
    keepHintLines(listgrados->viewport());
    listgrados->setDrawCell(
        [this](QPainter& p, const QRect& r, int row, int column, const DrawState&) { listgradosDrawCell(p, r, row, column); });

    Tree = new QTreeWidget(PanelTree);
    Tree->setGeometry(listArea);
    Tree->setHeaderHidden(true);
    Tree->setFont(arial(9));
    Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tree->setMouseTracking(true);
    Tree->setIconSize(QSize(16, 16));
    for (QWidget* list : {static_cast<QWidget*>(Listramas), static_cast<QWidget*>(listgrados)})
        setColours(list, ColorPanel, ColorTitle);
    setColours(Tree, ColorPanel, ColorListText);
    Tree->setStyleSheet(QStringLiteral("QTreeView::item:hover { color: red; } QTreeView::item:selected { color: white; }"));
    PanelTree->hide();
}

void TForm1::createContentArea()
{
    PanelCarSel = titleLine(this, QRect(465, 60, 530, 26));
    PanelSelTit = titleLine(this, QRect(465, 90, 530, 26));
    PanelSel = panel(this, QRect(465, 120, 530, 580), ColorScreen);

    const QRect content(10, 10, 510, 440);
    ListSel = new OwnerDrawnList(PanelSel);
    ListSel->setGeometry(content);
    ListSel->setFont(arial(10));
    ListSel->setCursor(Qt::ForbiddenCursor);
    ListSel->setDrawItem([this](QPainter& p, const QRect& r, int i, const DrawState&) { ListSelDrawItem(p, r, i); });
    ListSel->viewport()->installEventFilter(this);
    QPalette listColours = ListSel->palette();
    listColours.setColor(QPalette::Text, Qt::black);
    ListSel->setPalette(listColours);
    listSel2 = new QListWidget(PanelSel);
    listSel2->setGeometry(content);
    listSel2->setFont(arial(10));
    listSel2->hide();
    RichSalidas = new QTextEdit(PanelSel);
    RichSalidas->setGeometry(content);
    RichSalidas->setReadOnly(true);
    // The pages' default colour, for what their paragraphs leave uncoloured
    // (the list bullets), rather than the panel's maroon.
    RichSalidas->setPalette(listColours);
    RichSalidas->hide();
    GridNotas = new OwnerDrawnGrid(PanelSel);
    GridNotas->setGeometry(content);
    GridNotas->setColumnWidths({360, 60});
    GridNotas->setRowHeight(19);
    GridNotas->setFont(arial(10));
    GridNotas->setDrawCell(
        [this](QPainter& p, const QRect& r, int row, int column, const DrawState&) { GridNotasDrawCell(p, r, row, column); });
    GridNotas->hide();
    LabelMaster = new QLabel(PanelSel);
    LabelMaster->setGeometry(10, 10, 510, 22);
    LabelMaster->setFont(arial(10));
    LabelMaster->hide();
    LabelMaster2 = new QLabel(PanelSel);
    LabelMaster2->setGeometry(10, 34, 510, 22);
    LabelMaster2->setFont(arial(10));
    LabelMaster2->setCursor(Qt::PointingHandCursor);
    LabelMaster2->installEventFilter(this);
    LabelMaster2->hide();

    // Two rows of degree buttons under the content.
    BotUni = button(PanelSel, QRect(10, 460, 120, 34));
    BotReq = button(PanelSel, QRect(139, 460, 150, 34));
    BotSal = button(PanelSel, QRect(298, 460, 222, 34));
    BotDoblesCar = button(PanelSel, QRect(10, 500, 120, 34));
    BotPonde = button(PanelSel, QRect(140, 500, 120, 34));
    BotCorte = button(PanelSel, QRect(270, 500, 120, 34));
    BotImprimirN = button(PanelSel, QRect(400, 500, 120, 34));
    BotIntUni = button(PanelSel, QRect(10, 540, 250, 34));
    BotArtesTit = button(PanelSel, QRect(10, 460, 164, 34));
    BotArtesEsp = button(PanelSel, QRect(183, 460, 164, 34));
    BotArtesLug = button(PanelSel, QRect(356, 460, 164, 34));
    for (QWidget* w : PanelSel->findChildren<QPushButton*>())
        w->hide();

    PanelCarSel->hide();
    PanelSelTit->hide();
    PanelSel->hide();
}

void TForm1::createUniversityControls()
{
    PanelEstrellas = panel(this, QRect(50, 120, 291, 206), ColorScreen);
    mapa = new MapPicture(PanelEstrellas);
    mapa->setGeometry(5, 5, 281, 196);
    mapa->setCanvas(store_.pictures.mapa());
    PanelEstrellas->hide();
    PanelMapa = new QLabel(this);
    PanelMapa->setFont(arial(8, true));
    PanelMapa->setFrameShape(QFrame::Box);
    setColours(PanelMapa, ColorCaption, Qt::black);
    PanelMapa->setAttribute(Qt::WA_TransparentForMouseEvents);
    PanelMapa->hide();

    ListComunidad = new OwnerDrawnList(this);
    ListComunidad->setGeometry(50, 120, 400, 540);
    ListComunidad->setItemHeight(20);
    ListComunidad->setFont(arial(10));
    ListComunidad->setCursor(Qt::PointingHandCursor);
    setColours(ListComunidad, ColorPanel, ColorTitle);
    ListComunidad->setDrawItem(
        [this](QPainter& p, const QRect& r, int i, const DrawState&) { ListComunidadDrawItem(p, r, i); });
    ListComunidad->hide();

    BotRetroceder = button(this, QRect(50, 700, 150, 34));
    BotImprimir = button(this, QRect(215, 700, 150, 34));
    BotRetroceder->hide();
    BotImprimir->hide();
}

void TForm1::nameControls()
{
    kit::nameControls({
        {TilArr, "TilArr"}, {TilIzq, "TilIzq"}, {TilDer, "TilDer"}, {Panelinicio, "Panelinicio"},
        {degradeini, "degradeini"}, {labelCentro, "labelCentro"}, {PanelMenu, "PanelMenu"},
        {BotMenuGrados, "BotMenuGrados"}, {BotMenuUni, "BotMenuUni"}, {BotMenuDobles, "BotMenuDobles"},
        {BotMenuInfo, "BotMenuInfo"}, {BotMenuArtes, "BotMenuArtes"}, {BotMenuDepor, "BotMenuDepor"},
        {BotMenuRetro, "BotMenuRetro"}, {PanelMenu2, "PanelMenu2"}, {BotMaster, "BotMaster"},
        {botinfo1, "botinfo1"}, {ButEstadisticas, "ButEstadisticas"}, {botinfo2, "botinfo2"},
        {botinfo3, "botinfo3"}, {PanelMenu4, "PanelMenu4"}, {BotArtesPlas, "BotArtesPlas"},
        {BotMusica, "BotMusica"}, {BotDanza, "BotDanza"}, {BotDramatico, "BotDramatico"},
        {PanelTree, "PanelTree"}, {ButtonRetroN, "ButtonRetroN"}, {ComboAgru, "ComboAgru"},
        {Labelgrados, "Labelgrados"}, {Listramas, "Listramas"}, {listgrados, "listgrados"}, {Tree, "Tree"},
        {PanelCarSel, "PanelCarSel"}, {PanelSelTit, "PanelSelTit"}, {PanelSel, "PanelSel"},
        {ListSel, "ListSel"}, {listSel2, "listSel2"}, {RichSalidas, "RichSalidas"}, {GridNotas, "GridNotas"},
        {LabelMaster, "LabelMaster"}, {LabelMaster2, "LabelMaster2"}, {BotUni, "BotUni"}, {BotReq, "BotReq"},
        {BotSal, "BotSal"}, {BotDoblesCar, "BotDoblesCar"}, {BotCorte, "BotCorte"}, {BotPonde, "BotPonde"},
        {BotImprimirN, "BotImprimirN"}, {BotIntUni, "BotIntUni"}, {BotArtesTit, "BotArtesTit"},
        {BotArtesEsp, "BotArtesEsp"}, {BotArtesLug, "BotArtesLug"}, {PanelEstrellas, "PanelEstrellas"},
        {mapa, "mapa"}, {PanelMapa, "PanelMapa"}, {ListComunidad, "ListComunidad"},
        {BotRetroceder, "BotRetroceder"}, {BotImprimir, "BotImprimir"}, {PanelGradosT, "PanelGradosT"},
        {Timergrado, "Timergrado"}, {Timerfrase, "Timerfrase"}, {ImageGrados, "ImageGrados"},
        {PanelGrado, "PanelGrado"}, {PanelMueve[0], "PanelMueve1"}, {PanelMueve[1], "panelmueve2"},
        {PanelMueve[2], "Panelmueve3"}, {PanelMueve[3], "Panelmueve4"}, {PanelMueve[4], "Panelmueve5"},
        {PanelMueve[5], "Panelmueve6"}, {PanelMueve[6], "Panelmueve7"}, {LabelG[0], "LabelG0"},
        {LabelG[1], "LabelG1"}, {LabelG[2], "LabelG2"}, {LabelG[3], "LabelG3"}, {LabelG[4], "LabelG4"},
        {LabelG[5], "LabelG5"}, {LabelG[6], "LabelG6"}, {LabelG[7], "LabelG7"}, {LabelG[8], "LabelG8"},
        {LabelG[9], "LabelG9"}, {LabelG[10], "LabelG10"}, {LabelG[11], "LabelG11"}, {LabelG[12], "LabelG12"},
        {LabelGT, "LabelGT"}, {LabelGTexto, "LabelGTexto"}, {BotAvanza, "BotAvanza"}, {BotAcabarG, "BotAcabarG"},
    });
}

void TForm1::setUpTexts()
{
    const UiText& t = store_.uiText;
    auto placeBeside = [this](QFrame* subMenu, QPushButton* opener) {
        subMenu->move(PanelMenu->geometry().right() + 1, PanelMenu->y() + opener->y() - 30);
    };
    placeBeside(PanelMenu2, BotMenuInfo);
    placeBeside(PanelMenu4, BotMenuArtes);
    Panelinicio->show();
    setWindowTitle(kit::windowTitle(t, QStringLiteral("Trazela 2016/17")));

    const std::pair<QPushButton*, int> captions[] = {
        {BotMenuGrados, 523}, {BotMenuUni, 503},   {BotMenuDobles, 242}, {BotMenuInfo, 79},    {BotMenuArtes, 524},
        {BotMenuDepor, 300},  {BotMenuRetro, 82},  {BotMaster, 551},     {botinfo1, 553},      {ButEstadisticas, 227},
        {BotArtesPlas, 525},  {BotMusica, 526},    {BotDanza, 527},      {BotDramatico, 528},  {ButtonRetroN, 82},
        {BotUni, 276},        {BotReq, 277},       {BotSal, 311},        {BotDoblesCar, 242},  {BotCorte, 296},
        {BotPonde, 719},      {BotImprimirN, 36},  {BotIntUni, 173},     {BotArtesTit, 533},   {BotArtesEsp, 534},
        {BotArtesLug, 535},   {BotRetroceder, 82}, {BotImprimir, 36},
    };
    for (const auto& [b, line] : captions)
        b->setText(t[line]);
    botinfo2->setText(t[111] + QStringLiteral("  ") + t[178]);
    botinfo3->setText(t[346] + QStringLiteral("  ") + t[347]);
    BotIntUni->setToolTip(t[174]);
    LabelMaster->setText(t[535] + QStringLiteral(" ?"));
    LabelMaster2->setText(kTitlesRegister);
    LabelMaster2->setToolTip(t[174]);
    ListSel->setToolTip((QStringLiteral("Clic~Clic - ") + t[173]).left(52));
    setExplanationTexts();

    branchNames_.clear();
    for (int line = 515; line <= 519; ++line)
        branchNames_ << t[line];

    screen_files::loadDegreeBrowserLanguageTables(store_);
    if (store_.run.startupAborted)
        return;
    store_.carreran.set(0, t.bytes(48));
    store_.fp.set(0, t.bytes(294));
    store_.reqfp.set(0, t.bytes(277));
}

void TForm1::connectHandlers()
{
    connect(BotMenuGrados, &QPushButton::clicked, this, &TForm1::BotMenuGradosClick);
    connect(BotMenuUni, &QPushButton::clicked, this, &TForm1::BotMenuUniClick);
    connect(BotMenuRetro, &QPushButton::clicked, this, &TForm1::BotMenuRetroClick);
    connect(Listramas, &QListWidget::clicked, this, [this](const QModelIndex& index) { ListramasClick(index.row()); });
    connect(listgrados, &QTableWidget::cellClicked, this, [this](int row, int) { listgradosMouseUp(row); });
    connect(ComboAgru, &QComboBox::activated, this, &TForm1::ComboAgruChange);
    connect(Tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { TreeClick(node); });
    connect(Tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) { TreeDblClick(node); });
    connect(ButtonRetroN, &QPushButton::clicked, this, &TForm1::ButtonRetroNClick);
    connect(BotRetroceder, &QPushButton::clicked, this, &TForm1::BotRetrocederClick);
    connect(BotUni, &QPushButton::clicked, this, &TForm1::BotUniClick);
    connect(BotIntUni, &QPushButton::released, this, &TForm1::BotIntUniMouseUp);
    connect(BotImprimir, &QPushButton::clicked, this, &TForm1::BotImprimirClick);
    connect(mapa, &MapPicture::mouseMoved, this, &TForm1::mapaMouseMove);
    connect(mapa, &MapPicture::clicked, this, [this] { mapaClick(); });
    connect(mapa, &MapPicture::mouseLeft, PanelMapa, &QWidget::hide);
    connect(ListComunidad, &QListWidget::clicked, this,
            [this](const QModelIndex& index) { ListComunidadClick(index.row()); });
    connect(GridNotas, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { GridNotasDblClick(row); });
    connect(BotReq, &QPushButton::clicked, this, &TForm1::BotReqClick);
    connect(BotArtesPlas, &QPushButton::clicked, this, &TForm1::BotArtesPlasClick);
    connect(BotMusica, &QPushButton::clicked, this, &TForm1::BotMusicaClick);
    connect(BotDanza, &QPushButton::clicked, this, &TForm1::BotDanzaClick);
    connect(BotDramatico, &QPushButton::clicked, this, &TForm1::BotDramaticoClick);
    connect(BotArtesTit, &QPushButton::clicked, this, &TForm1::BotArtesTitClick);
    connect(BotArtesEsp, &QPushButton::clicked, this, &TForm1::BotArtesEspClick);
    connect(BotArtesLug, &QPushButton::clicked, this, &TForm1::BotArtesLugClick);
    connect(BotMenuDepor, &QPushButton::clicked, this, &TForm1::BotMenuDeporClick);
    connect(ListSel, &QListWidget::doubleClicked, this, [this](const QModelIndex& index) { ListSelDblClick(index.row()); });
    connect(BotPonde, &QPushButton::clicked, this, &TForm1::BotPondeClick);
    connect(BotCorte, &QPushButton::clicked, this, &TForm1::BotCorteClick);
    connect(botinfo2, &QPushButton::clicked, this, &TForm1::botinfo2Click);
    connect(botinfo3, &QPushButton::clicked, this, &TForm1::botinfo3Click);
    connect(BotMenuDobles, &QPushButton::clicked, this, &TForm1::BotMenuDoblesClick);
    connect(BotDoblesCar, &QPushButton::released, this, &TForm1::BotDoblesCarMouseUp);
    connect(BotSal, &QPushButton::clicked, this, &TForm1::BotSalClick);
    connect(BotImprimirN, &QPushButton::clicked, this, &TForm1::BotImprimirNClick);
    connect(BotMaster, &QPushButton::clicked, this, &TForm1::BotMasterClick);
    connect(botinfo1, &QPushButton::clicked, this, &TForm1::botinfo1Click);
    connect(Timergrado, &QTimer::timeout, this, &TForm1::TimergradoTimer);
    connect(Timerfrase, &QTimer::timeout, this, &TForm1::TimerfraseTimer);
    connect(BotAvanza, &QPushButton::clicked, this, &TForm1::BotAvanzaClick);
    connect(BotAcabarG, &QPushButton::clicked, this, &TForm1::BotAcabarGClick);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease && watched == LabelMaster2) {
        LabelMaster2MouseUp();
        return true;
    }
    // The list's hint offers its links: only while it shows the hand.
    if (type == QEvent::ToolTip && watched == ListSel->viewport())
        return ListSel->cursor().shape() != Qt::PointingHandCursor;
    if (type != QEvent::MouseMove && type != QEvent::Enter && type != QEvent::Leave)
        return QWidget::eventFilter(watched, event);
    if (watched == listgrados->viewport()) {
        if (type == QEvent::MouseMove)
            listgradosMouseMove(listgrados->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y()));
        else if (type == QEvent::Leave)
            listgradosMouseMove(-1);
    } else if (type == QEvent::Leave) {
        return false;
    } else if (watched == BotMenuInfo) {
        BotMenuInfoMouseMove();
    } else if (watched == BotMenuArtes) {
        BotMenuArtesMouseMove();
    } else if (watched == BotMenuUni || watched == BotMenuDobles || watched == BotMenuDepor) {
        HideSubMenusMouseMove();
    } else if (watched == Panelinicio || watched == degradeini) {
        PanelinicioMouseMove();
    }
    return false;
}

void TForm1::setStarMap(TForm7* starMap)
{
    starMap_ = starMap;
    if (starMap_)
        starMap_->setHost(this);
}

void TForm1::hideStarMap()
{
    if (starMap_)
        starMap_->hideBlinking();
}

void TForm1::showStarMap()
{
    if (!starMap_)
        return;
    // The degree list showing, and its selected row.
    QAbstractItemView* list = nullptr;
    QModelIndex selected;
    if (!PanelTree->isHidden() && !listgrados->isHidden()) {
        list = listgrados;
        selected = listgrados->currentIndex();
    } else if (!PanelTree->isHidden() && !Tree->isHidden()) {
        list = Tree;
        selected = Tree->currentIndex();
    }
    const QRect row = list && selected.isValid() ? list->visualRect(selected) : QRect();
    if (row.isEmpty()) {
        starMap_->showBlinking(mapToGlobal(kStarMapPlace));
        return;
    }
    const int height = row.height();
    const int viewportTop = list->viewport()->mapTo(this, QPoint(0, 0)).y();
    QScrollBar* bar = list->verticalScrollBar();
    const int perRow = list->verticalScrollMode() == QAbstractItemView::ScrollPerPixel ? height : 1;
    star_map_place::ListRows rows;
    rows.selected = row.top() >= 0 ? row.top() / height : -((-row.top() + height - 1) / height);
    rows.shown = list->viewport()->height() / height;
    rows.coveredFrom = std::max(0, kStarMapPlace.y() - viewportTop) / height;
    rows.coveredAbove = (kStarMapHighPlace.y() + starMap_->height() - viewportTop + height - 1) / height;
    rows.spare = (bar->maximum() - bar->value()) / perRow;
    const star_map_place::Placement placement = star_map_place::place(rows);
    bar->setValue(bar->value() + placement.scrollBy * perRow);
    starMap_->showBlinking(mapToGlobal(placement.overTop ? kStarMapHighPlace : kStarMapPlace));
}

void TForm1::closeEvent(QCloseEvent* event)
{
    closeSection(*event, store_.run, exits_);
}

void TForm1::ListSelDrawItem(QPainter& painter, const QRect& rect, int index)
{
    const QString text = ListSel->item(index)->text();
    painter.fillRect(rect, ListSel->palette().color(QPalette::Base));
    painter.setPen(text.startsWith(QLatin1Char('-')) ? ColorTitle : ListSel->palette().color(QPalette::Text));
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
}

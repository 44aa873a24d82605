#include "vocational/basic_screen.h"

#include "data/data_store.h"
#include "data/screen_files.h"
#include "kit/screen_kit.h"
#include "platform/image_lists.h"
#include "platform/message_service.h"
#include "platform/owner_drawn.h"
#include "platform/panel_transitions.h"
#include "platform/print_service.h"
#include "platform/tiled_picture.h"
#include "vocational/centre_zones.h"
#include "vocational/field_list.h"
#include "vocational/fp_centres.h"
#include "vocational/fp_where_view.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

using kit::arial;

// UiText lines.
constexpr int kCourseLine = 175;
constexpr int kChooseFieldLine = 577;
constexpr int kTitlesLine = 487;
constexpr int kPlacesLine = 584;
constexpr int kRequirementsButtonLine = 277;
constexpr int kStudiesButtonLine = 30;
constexpr int kAfterButtonLine = 278;
constexpr int kPrintLine = 36;
constexpr int kRequirementsLine = 29;
constexpr int kStudiesLine = 312;
constexpr int kCentresLine = 190;
constexpr int kNoCommunityLine = 585;
constexpr int kNoCentresLine = 292;
constexpr int kScreenTitleRow = 54; // of informa_l, from its fourth character

constexpr int kTitleRowHeight = 15;
constexpr int kPromptBlinks = 13;
constexpr int kBulletIcon = 3;
const QRect kFieldArea(24, 150, 400, field_list::kRowHeight * basic_fp::kFields + 4);
constexpr int kTitleListLeft = 440;
constexpr int kTitleListWidth = 560;
constexpr int kJobRows = 6;

} // namespace

TFIniPro::TFIniPro(DataStore& store, QWidget* parent)
    : QWidget(parent)
    , store_(store)
{
    kit::setUpScreen(this, QStringLiteral("FIniPro"));
    setWindowTitle(kit::windowTitle(store_.uiText, QStringLiteral("Trazela 2016/17")));
    screen_files::loadBasicFpTables(store_);
    prepareBasicCentreTable(store_);
    fields_ = basic_fp::fields(store_);
    createControls();
    showFields();
    TimerAyu->start();
}

void TFIniPro::createControls()
{
    const UiText& t = store_.uiText;
    auto* fondo = new TiledPicture(store_.pictures.suelo(), this);
    fondo->setGeometry(rect());

    LabelFPIp1 = new QLabel(kit::display(text::trim(text::from(store_.informa_l[kScreenTitleRow - 1], 4))), this);
    LabelFPIp1->setFont(arial(22, true));
    LabelFPIp1->setGeometry(24, 16, 600, 40);
    kit::setColours(LabelFPIp1, Qt::transparent, QColor(0, 0, 128));
    LabelAno = new QLabel(t[kCourseLine] + QStringLiteral("  2016/17"), this);
    LabelAno->setFont(arial(22));
    LabelAno->setGeometry(24, 58, 600, 40);
    kit::setColours(LabelAno, Qt::transparent, ColorLabelText);
    for (QLabel* label : {LabelFPIp1, LabelAno})
        label->setAutoFillBackground(false);

    PanelSelTit0 = new QLabel(this);
    PanelSelTit0->setGeometry(kFieldArea.left(), kFieldArea.top() - 32, kFieldArea.width(), 28);
    PanelSelTit0->setFont(arial(11, true));
    PanelSelTit0->setAlignment(Qt::AlignCenter);
    kit::setColours(PanelSelTit0, ColorPanel, ColorTitle);
    ListSelFp = new OwnerDrawnList(this);
    ListSelFp->setGeometry(kFieldArea);
    ListSelFp->setFont(arial(10));
    QStringList names;
    std::vector<int> icons;
    for (const basic_fp::Field& field : fields_) {
        names << kit::display(field.name);
        icons.push_back(field_list::fieldIcon(field.codes));
    }
    field_list::setUp(ListSelFp, icons);
    ListSelFp->setLines(names);

    const QImage bullet = image_lists::imageList(QStringLiteral("ImageListSmall")).value(kBulletIcon);
    ListTitFP = new OwnerDrawnList(this);
    ListTitFP->setItemHeight(kTitleRowHeight);
    ListTitFP->setFont(arial(10));
    ListTitFP->setCursor(Qt::PointingHandCursor);
    // Family headings in the screen colour on maroon, titles with a bullet.
    ListTitFP->setDrawItem([this, bullet](QPainter& painter, const QRect& rect, int index, const DrawState& state) {
        const QString text = ListTitFP->item(index)->text();
        const bool heading = text.startsWith(QLatin1String("   "));
        painter.fillRect(rect, heading ? ColorTitle : state.selected ? ColorAccent : ColorScreen);
        painter.setPen(heading ? ColorScreen : QColor(Qt::black));
        if (!heading)
            painter.drawImage(rect.left() + 2, rect.top() + (rect.height() - bullet.height()) / 2, bullet);
        painter.drawText(rect.adjusted(heading ? 2 : 20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    });
    Labeltitulo = new QLabel(t[kTitlesLine], this);
    Labeltitulo->setFont(arial(12));
    kit::setColours(Labeltitulo, Qt::transparent, QColor(0, 0, 128));
    Labeltitulo->setAutoFillBackground(false);
    ListFPExpli = new OwnerDrawnList(this);
    ListFPExpli->setItemHeight(kTitleRowHeight);
    ListFPExpli->setFont(arial(10));
    for (QWidget* list : std::initializer_list<QWidget*>{ListSelFp, ListTitFP, ListFPExpli})
        kit::setColours(list, ColorScreen, Qt::black);
    field_list::trackPointer(ListSelFp, this);
    field_list::trackPointer(ListTitFP, this);

    BotLug = kit::button(this, QRect(kFieldArea.left(), kFieldArea.bottom() + 20, 250, 36));
    BotLug->setText(t[kPlacesLine]);

    panelsel = kit::panel(this, QRect(330, 100, 670, 650), ColorPanel, ColorTitle);
    const QRect listArea(10, 70, 650, 520);
    Listsel = new OwnerDrawnList(panelsel);
    Listsel->setGeometry(listArea);
    Listsel->setItemHeight(17);
    Listsel->setFont(arial(10));
    kit::setColours(Listsel, ColorScreen, Qt::black);
    // Paragraphs opening with a blank in blue; "-" rows with a bullet, without the "-".
    Listsel->setDrawItem([this, bullet](QPainter& painter, const QRect& rect, int index, const DrawState&) {
        QString text = Listsel->item(index)->text();
        painter.fillRect(rect, ColorScreen);
        painter.setFont(Listsel->font());
        const bool blue = static_cast<size_t>(index) < blueRows_.size() && blueRows_[static_cast<size_t>(index)];
        painter.setPen(blue ? ColorBlue : QColor(Qt::black));
        int left = 4;
        if (text.startsWith(QLatin1Char('-'))) {
            painter.drawImage(rect.left() + 2, rect.top() + (rect.height() - bullet.height()) / 2, bullet);
            text = text.mid(1).trimmed();
            left = 20;
        }
        painter.drawText(rect.adjusted(left, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    });
    where_ = new FpWhereView(store_, grade_, this, QRect(24, 430, 281, 196), QRect(24, 150, 281, 250), panelsel, listArea);
    PanelCarSel = where_->heading();
    PanelSelTit = where_->subHeading();

    const int buttonsTop = 602;
    BotRequisitos = kit::button(panelsel, QRect(10, buttonsTop, 150, 36));
    BotAsig = kit::button(panelsel, QRect(170, buttonsTop, 150, 36));
    BotTra = kit::button(panelsel, QRect(330, buttonsTop, 150, 36));
    BotImprimir = kit::button(this, QRect(24, 700, 120, 36));
    BotRetrocederFP = kit::button(this, QRect(154, 700, 120, 36));
    BotRequisitos->setText(t[kRequirementsButtonLine]);
    BotAsig->setText(t[kStudiesButtonLine]);
    BotTra->setText(t[kAfterButtonLine]);
    BotImprimir->setText(t[kPrintLine]);
    BotRetrocederFP->setText(t[kit::kBackLine]);

    TimerParpadeo = where_->blinkTimer();
    TimerAyu = new QTimer(this);
    TimerAyu->setInterval(200);

    kit::nameControls({{fondo, "fondo"}, {LabelFPIp1, "LabelFPIp1"}, {LabelAno, "LabelAno"},
                       {PanelSelTit0, "PanelSelTit0"}, {ListSelFp, "ListSelFp"}, {ListTitFP, "ListTitFP"},
                       {Labeltitulo, "Labeltitulo"}, {ListFPExpli, "ListFPExpli"}, {BotLug, "BotLug"},
                       {BotRequisitos, "BotRequisitos"}, {BotAsig, "BotAsig"}, {BotTra, "BotTra"},
                       {BotImprimir, "BotImprimir"}, {BotRetrocederFP, "BotRetrocederFP"}, {panelsel, "panelsel"},
                       {Listsel, "Listsel"}, {TimerAyu, "TimerAyu"}});

    connect(ListSelFp, &QListWidget::clicked, this, [this](const QModelIndex& i) { ListSelFpMouseUp(i.row()); });
    connect(ListTitFP, &QListWidget::clicked, this, [this](const QModelIndex& i) { ListTitFPMouseUp(i.row()); });
    connect(BotLug, &QPushButton::clicked, this, &TFIniPro::BotLugClick);
    connect(BotRequisitos, &QPushButton::clicked, this, &TFIniPro::BotRequisitosClick);
    connect(BotAsig, &QPushButton::clicked, this, &TFIniPro::BotAsigClick);
    connect(BotTra, &QPushButton::clicked, this, &TFIniPro::BotTraClick);
    connect(BotImprimir, &QPushButton::clicked, this, &TFIniPro::BotImprimirClick);
    connect(BotRetrocederFP, &QPushButton::clicked, this, &TFIniPro::BotRetrocederFPClick);
    connect(TimerAyu, &QTimer::timeout, this, &TFIniPro::TimerAyuTimer);
    connect(where_, &FpWhereView::titleCommunityListed, this, &TFIniPro::communityListed);
    connect(where_, &FpWhereView::placeChosen, this, [this] {
        BotRetrocederFP->show();
        BotImprimir->show();
    });
}

// The fields, as every caller opens the screen.
void TFIniPro::showFields()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ListTitFP, Labeltitulo, ListFPExpli, BotRequisitos, BotAsig,
                                                      BotTra, BotImprimir, panelsel, Listsel})
        w->hide();
    where_->hideAll();
    TimerParpadeo->stop();
    view_ = View::Fields;
    hoverFrozen_ = false;
    rows_.clear();
    lastHovered_ = -1;
    ListSelFp->clearSelection();
    for (QWidget* w : std::initializer_list<QWidget*>{PanelSelTit0, ListSelFp, BotLug, BotRetrocederFP})
        w->show();
}

void TFIniPro::open()
{
    showFields();
    // The field prompt blinks on every visit, not only unseen at start-up.
    prompt_ = 0;
    TimerAyu->start();
    show();
    raise();
    activateWindow();
}

QString TFIniPro::titleName() const
{
    return kit::display(text::trimRight(text::from(store_.fpba[title_], 2)));
}

bool TFIniPro::eventFilter(QObject* watched, QEvent* event)
{
    if (const int field = field_list::rowUnderPointer(ListSelFp, watched, event); field >= 0)
        ListSelFpMouseMove(field);
    if (const int row = field_list::rowUnderPointer(ListTitFP, watched, event); row >= 0)
        ListTitFPMouseMove(row);
    return QWidget::eventFilter(watched, event);
}

void TFIniPro::ListSelFpMouseMove(int row)
{
    if (hoverFrozen_ || row < 0)
        return;
    ListSelFp->clearSelection();
    ListSelFp->item(row)->setSelected(true);
}

void TFIniPro::ListSelFpMouseUp(int row)
{
    if (row < 0 || row >= static_cast<int>(fields_.size()))
        return;
    hoverFrozen_ = true;
    ListSelFp->clearSelection();
    ListSelFp->item(row)->setSelected(true);
    const basic_fp::Field& field = fields_[static_cast<size_t>(row)];
    if (basic_fp::nearHome(field)) {
        BotLugClick();
        return;
    }
    rows_ = basic_fp::fieldRows(store_, field);
    QStringList texts;
    for (const basic_fp::Row& r : rows_)
        texts << kit::display(r.text);
    ListTitFP->setLines(texts);
    // Beside the clicked field, kept inside the window.
    const int height = static_cast<int>(rows_.size()) * kTitleRowHeight + 4;
    const int jobsHeight = kJobRows * kTitleRowHeight + 4;
    const int fieldTop = ListSelFp->y() + ListSelFp->visualItemRect(ListSelFp->item(row)).top();
    const int top = std::max(60, std::min(fieldTop, this->height() - 20 - height - 1 - jobsHeight));
    ListTitFP->setGeometry(kTitleListLeft, top, kTitleListWidth, height);
    Labeltitulo->setGeometry(kTitleListLeft, top - 25, kTitleListWidth, 22);
    ListFPExpli->setGeometry(kTitleListLeft, top + height + 1, kTitleListWidth, jobsHeight);
    ListFPExpli->clear();
    lastHovered_ = -1;
    for (QWidget* w : std::initializer_list<QWidget*>{ListTitFP, Labeltitulo})
        w->show();
}

void TFIniPro::ListTitFPMouseMove(int row)
{
    if (row < 0 || row == lastHovered_ || row >= static_cast<int>(rows_.size()))
        return;
    lastHovered_ = row;
    ListTitFP->clearSelection();
    ListTitFP->item(row)->setSelected(true);
    QStringList jobs;
    for (const std::string& line : basic_fp::jobPreview(store_, rows_[static_cast<size_t>(row)].line))
        jobs << kit::display(line);
    ListFPExpli->setLines(jobs);
    ListFPExpli->show();
}

void TFIniPro::ListTitFPMouseUp(int row)
{
    if (row < 0 || row >= static_cast<int>(rows_.size()) || basic_fp::isFamilyHeading(store_, rows_[size_t(row)].line))
        return;
    title_ = rows_[static_cast<size_t>(row)].line;
    for (QWidget* w : std::initializer_list<QWidget*>{BotLug, ListTitFP, ListFPExpli, Labeltitulo, PanelSelTit0, ListSelFp})
        w->hide();
    community_ = 0;
    where_->startTitle(title_);
    Listsel->clear();
    Listsel->setFont(arial(10));
    Listsel->show();
    PanelSelTit->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{panelsel, BotRequisitos, BotAsig, BotTra, BotImprimir, BotRetrocederFP})
        w->show();
    hoverFrozen_ = false;
    where_->blinkHeading(titleName());
    view_ = View::Title;
}

void TFIniPro::TimerAyuTimer()
{
    ++prompt_;
    PanelSelTit0->setText(prompt_ % 2 == 1 ? store_.uiText[kChooseFieldLine].trimmed() : QString());
    if (prompt_ >= kPromptBlinks) {
        TimerAyu->stop();
        prompt_ = 0;
    }
}

void TFIniPro::communityListed(int community)
{
    community_ = community;
    Listsel->hide();
}

void TFIniPro::setPage(const std::vector<std::string>& rows)
{
    QStringList lines;
    for (const std::string& row : rows)
        lines << kit::display(row);
    blueRows_ = basic_fp::blueRows(rows);
    Listsel->setLines(lines);
}

void TFIniPro::showDetails(int headingLine, const std::vector<std::string>& rows)
{
    where_->grid()->hide();
    PanelSelTit->setText(store_.uiText[headingLine]);
    ShowWithCircle(Listsel, 0);
    Listsel->setFont(arial(10));
    setPage(rows);
    ShowWithCircle(Listsel, 1);
}

void TFIniPro::BotRequisitosClick()
{
    showDetails(kRequirementsLine, basic_fp::requirementRows(store_));
}

void TFIniPro::BotAsigClick()
{
    showDetails(kStudiesLine, basic_fp::studyRows(store_, title_));
}

void TFIniPro::BotTraClick()
{
    showDetails(kAfterButtonLine, basic_fp::afterRows(store_, title_));
}

void TFIniPro::BotLugClick()
{
    view_ = View::Places;
    for (QWidget* w : std::initializer_list<QWidget*>{ListSelFp, PanelSelTit0, ListTitFP, Labeltitulo, ListFPExpli, BotLug,
                                                      Listsel, BotImprimir})
        w->hide();
    panelsel->show();
    PanelCarSel->clear();
    PanelSelTit->setText(store_.uiText[kCentresLine]);
    BotRetrocederFP->show();
    where_->startPlaces();
}

void TFIniPro::printLines(const std::string& heading, const std::vector<std::string>& lines,
                          const std::vector<int>& boldLines)
{
    const Report report = store_.report(store_.reportBuffer);
    const int count = fillReport(report, heading, lines, boldLines);
    printService().print(reportTitle(report), [&] { printPortraitReport(report, count, ReportFont::Fixed, 10); });
}

void TFIniPro::BotImprimirClick()
{
    if (view_ == View::Places) {
        if (!where_->places().placeChosen())
            return;
        const fp_centres::PlacePrint print = where_->places().print();
        printLines(print.heading, print.lines, print.boldLines);
        return;
    }
    if (community_ == 0) {
        messageService().show(store_.uiText[kNoCommunityLine]);
        return;
    }
    std::vector<fp_centres::Row> rows = where_->titleRows();
    if (rows.empty())
        rows.push_back({std::string(store_.uiText.bytes(kNoCentresLine)), {}, 0});
    const basic_fp::TitlePrint print =
        basic_fp::titlePrint(store_, std::string(text::trimRight(text::from(store_.fpba[title_], 2))), title_, community_, rows);
    where_->grid()->hide();
    Listsel->setFont(kit::courier(9));
    setPage(print.lines);
    Listsel->show();
    printLines(print.heading, print.lines, print.boldLines);
}

void TFIniPro::BotRetrocederFPClick()
{
    switch (view_) {
    case View::Places:
        if (!where_->back()) {
            leave();
            return;
        }
        if (!where_->places().placeChosen())
            BotImprimir->hide();
        // The place list again, under the heading it first had.
        if (where_->places().view() == PlacesPath::View::PlaceList) {
            PanelCarSel->clear();
            PanelSelTit->setText(store_.uiText[kCentresLine]);
        }
        return;
    case View::Title:
        hideTitle();
        view_ = View::Fields;
        hoverFrozen_ = false;
        for (QWidget* w : std::initializer_list<QWidget*>{ListSelFp, PanelSelTit0, BotLug})
            w->show();
        return;
    case View::Fields:
        hideTitle();
        leave();
        return;
    }
}

void TFIniPro::hideTitle()
{
    for (QWidget* w : std::initializer_list<QWidget*>{BotImprimir, BotRequisitos, BotAsig, BotTra, panelsel, Listsel,
                                                      ListFPExpli, ListTitFP, Labeltitulo})
        w->hide();
    where_->hideAll();
    TimerParpadeo->stop();
    PanelCarSel->clear();
    PanelSelTit->clear();
}

void TFIniPro::leave()
{
    showFields();
    goBack(exits_, store_.run);
    hide();
}

// Closing does not ask: the screen goes back to the world or the main menu.
void TFIniPro::closeEvent(QCloseEvent* event)
{
    showFields();
    RunState run = store_.run;
    run.assistantActive = false;
    goBack(exits_, run);
    event->accept();
}

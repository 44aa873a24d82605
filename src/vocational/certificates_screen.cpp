#include "vocational/certificates_screen.h"

#include "data/data_store.h"
#include "data/screen_files.h"
#include "kit/screen_kit.h"
#include "platform/cp1252.h"
#include "platform/image_lists.h"
#include "platform/open_service.h"
#include "platform/owner_drawn.h"
#include "platform/print_service.h"
#include "platform/tiled_picture.h"
#include "vocational/field_list.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

using kit::arial;

// UiText lines.
constexpr int kFieldsLine = 577;
constexpr int kFamiliesLine = 578;
constexpr int kOccupationsLine = 579;
constexpr int kRequirementsLine = 581;
constexpr int kHoursLine = 582;
constexpr int kPrintLine = 36;
constexpr int kFirstHelpLine = 562;

constexpr int kRowHeight = 17;
constexpr int kHelpFrames = 8;
constexpr int kHelpEnd = 15;
// A heading glides in: a fifth of the way left each tick, at least 4 pixels,
// so that it stands whole within about a second of its step.
constexpr int kSlide = 4;
constexpr int kSlideDivisor = 5;
constexpr std::array<int, 3> kHeadingStops = {30, 50, 80};
constexpr int kHeadingStart = 250;
const QRect kLeftColumn(24, 110, 420, 30);
constexpr int kOccupationsLeft = 460;
constexpr int kOccupationsWidth = 540;

QFrame* headingPanel(QWidget* parent, const QRect& geometry, QLabel*& label, const QString& text)
{
    QFrame* panel = kit::panel(parent, geometry, ColorPanel, ColorTitle);
    label = new QLabel(text, panel);
    label->setFont(arial(10, true));
    kit::setColours(label, Qt::transparent, ColorTitle);
    label->setAutoFillBackground(false);
    label->adjustSize();
    label->move(geometry.width(), (geometry.height() - label->height()) / 2);
    return panel;
}

QListWidget* plainList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setFont(arial(10));
    list->setCursor(Qt::PointingHandCursor);
    kit::setColours(list, ColorScreen, Qt::black);
    list->hide();
    return list;
}

// The entries in rows of 17 pixels; the list as high as its rows.
void fill(QListWidget* list, const std::vector<certificates::Entry>& entries)
{
    list->clear();
    for (const certificates::Entry& entry : entries) {
        auto* item = new QListWidgetItem(kit::display(entry.text), list);
        item->setSizeHint(QSize(0, kRowHeight));
    }
    list->resize(list->width(), static_cast<int>(entries.size()) * kRowHeight + 4);
}

void selectOnly(QListWidget* list, int row)
{
    list->clearSelection();
    if (QListWidgetItem* item = list->item(row))
        item->setSelected(true);
}

} // namespace

TCertifica::TCertifica(DataStore& store, QWidget* parent)
    : QWidget(parent)
    , store_(store)
{
    kit::setUpScreen(this, QStringLiteral("Certifica"));
    setWindowTitle(kit::windowTitle(store_.uiText, QStringLiteral("Trazela 2016/17")));
    screen_files::loadCertificateTables(store_);
    fields_ = certificates::fields(store_);
    frames_ = image_lists::imageList(QStringLiteral("ImageList1"));
    createControls();
}

void TCertifica::createControls()
{
    const UiText& t = store_.uiText;
    auto* fondo = new TiledPicture(store_.pictures.suelo(), this);
    fondo->setGeometry(rect());

    PanelSelTit0 = headingPanel(this, kLeftColumn, LabelTit1, t[kFieldsLine]);
    ListSelFp = new OwnerDrawnList(this);
    ListSelFp->setGeometry(kLeftColumn.left(), kLeftColumn.bottom() + 6, kLeftColumn.width(),
                           field_list::kRowHeight * certificates::kFields + 4);
    ListSelFp->setFont(arial(10));
    kit::setColours(ListSelFp, ColorScreen, Qt::black);
    QStringList names;
    std::vector<int> icons;
    for (const certificates::Field& field : fields_) {
        names << kit::display(field.name);
        icons.push_back(field_list::fieldIcon(field.codes));
    }
    field_list::setUp(ListSelFp, icons);
    ListSelFp->setLines(names);

    PanelSelTit1 = headingPanel(this, kLeftColumn, LabelTit2, t[kFamiliesLine]);
    ListTitFP = plainList(this);
    ListTitFP->setGeometry(ListSelFp->geometry());
    PanelSelTit2 = headingPanel(this, QRect(kOccupationsLeft, 0, kOccupationsWidth, 30), LabelTit3, t[kOccupationsLine]);
    ListFPExpli = plainList(this);
    ListFPExpli->setGeometry(kOccupationsLeft, 0, kOccupationsWidth, kRowHeight);
    field_list::trackPointer(ListSelFp, this);
    field_list::trackPointer(ListTitFP, this);

    PanelResul = kit::panel(this, QRect(24, 330, 420, 232), ColorPanel, ColorTitle);
    auto label = [](QWidget* parent, const QRect& geometry, bool bold, bool wrap) {
        auto* l = new QLabel(parent);
        l->setGeometry(geometry);
        l->setFont(arial(10, bold));
        l->setWordWrap(wrap);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    LabelTitulo = label(PanelResul, QRect(8, 6, 404, 38), true, true);
    LabelReq = label(PanelResul, QRect(8, 48, 120, 20), true, false);
    LabelRequisitos = label(PanelResul, QRect(130, 48, 282, 54), false, true);
    LabelHor = label(PanelResul, QRect(8, 106, 170, 20), true, false);
    LabelHoras = label(PanelResul, QRect(180, 106, 40, 20), false, false);
    LabelNota = label(PanelResul, QRect(224, 106, 188, 20), false, false);
    LabelDes = label(PanelResul, QRect(8, 132, 404, 94), false, true);
    LabelReq->setText(t[kRequirementsLine]);
    LabelHor->setText(t[kHoursLine]);
    kit::setColours(LabelNota, Qt::transparent, ColorTitle);
    LabelNota->setAutoFillBackground(false);
    LabelNota->setFont(arial(9, true));
    PanelResul->hide();

    PanelAyuda = kit::panel(this, QRect(24, 570, 420, 122), ColorPale, ColorTitle);
    chica = new QLabel(PanelAyuda);
    chica->setGeometry(6, 4, 40, 114);
    chica->setScaledContents(true);
    for (size_t k = 0; k < LabelAyu.size(); ++k) {
        LabelAyu[k] = label(PanelAyuda, QRect(52, 4 + 16 * static_cast<int>(k), 362, 16), false, false);
        LabelAyu[k]->setFont(arial(9 + store_.run.fontSizeDelta));
        LabelAyu[k]->setObjectName(QStringLiteral("LabelAyu%1").arg(k + 1));
    }

    BotRetrocederFP = kit::button(this, QRect(24, 700, 120, 36));
    BotImprimir = kit::button(this, QRect(154, 700, 120, 36));
    BotInternet = kit::button(this, QRect(284, 700, 120, 36));
    BotRetrocederFP->setText(t[kit::kBackLine]);
    BotImprimir->setText(t[kPrintLine]);
    BotInternet->setText(QStringLiteral("Internet"));
    BotImprimir->hide();
    BotInternet->hide();

    TimerAyuda = new QTimer(this);
    TimerAyuda->setInterval(300);
    TimerAyu = new QTimer(this);
    TimerAyu->setInterval(50);

    kit::nameControls({{fondo, "fondo"}, {PanelSelTit0, "PanelSelTit0"}, {LabelTit1, "LabelTit1"},
                       {ListSelFp, "ListSelFp"}, {PanelSelTit1, "PanelSelTit1"}, {LabelTit2, "LabelTit2"},
                       {ListTitFP, "ListTitFP"}, {PanelSelTit2, "PanelSelTit2"}, {LabelTit3, "LabelTit3"},
                       {ListFPExpli, "ListFPExpli"}, {PanelResul, "PanelResul"}, {LabelTitulo, "LabelTitulo"},
                       {LabelReq, "LabelReq"}, {LabelRequisitos, "LabelRequisitos"}, {LabelHor, "LabelHor"},
                       {LabelHoras, "LabelHoras"}, {LabelNota, "LabelNota"}, {LabelDes, "LabelDes"},
                       {BotRetrocederFP, "BotRetrocederFP"}, {BotImprimir, "BotImprimir"},
                       {BotInternet, "BotInternet"}, {PanelAyuda, "PanelAyuda"}, {chica, "chica"},
                       {TimerAyuda, "TimerAyuda"}, {TimerAyu, "TimerAyu"}});

    connect(ListSelFp, &QListWidget::clicked, this, [this](const QModelIndex& i) { ListSelFpMouseUp(i.row()); });
    connect(ListTitFP, &QListWidget::clicked, this, [this](const QModelIndex& i) { ListTitFPMouseUp(i.row()); });
    connect(ListFPExpli, &QListWidget::clicked, this, [this](const QModelIndex& i) { ListFPExpliMouseUp(i.row()); });
    connect(BotImprimir, &QPushButton::clicked, this, &TCertifica::BotImprimirClick);
    connect(BotInternet, &QPushButton::clicked, this, &TCertifica::BotInternetMouseUp);
    connect(BotRetrocederFP, &QPushButton::clicked, this, &TCertifica::BotRetrocederFPClick);
    connect(TimerAyuda, &QTimer::timeout, this, &TCertifica::TimerAyudaTimer);
    connect(TimerAyu, &QTimer::timeout, this, &TCertifica::TimerAyuTimer);
    for (QWidget* w : std::initializer_list<QWidget*>{PanelSelTit1, PanelSelTit2})
        w->hide();
    headings_ = {{{PanelSelTit0, LabelTit1}, {PanelSelTit1, LabelTit2}, {PanelSelTit2, LabelTit3}}};
}

void TCertifica::open()
{
    PanelSelTit0->show();
    ListSelFp->show();
    view_ = View::Fields;
    step_ = 0;
    TimerAyuda->start();
    for (size_t k = 0; k < headings_.size(); ++k)
        headings_[k].second->move(headingStart(k), headings_[k].second->y());
    TimerAyu->start();
    for (QLabel* help : LabelAyu)
        help->clear();
    show();
    raise();
    activateWindow();
}

void TCertifica::TimerAyudaTimer()
{
    ++step_;
    if (step_ <= static_cast<int>(LabelAyu.size()))
        LabelAyu[static_cast<size_t>(step_ - 1)]->setText(store_.uiText[kFirstHelpLine + step_ - 1]);
    if (step_ <= kHelpFrames && step_ - 1 < frames_.size())
        chica->setPixmap(QPixmap::fromImage(frames_[step_ - 1]));
    if (step_ >= kHelpEnd) {
        TimerAyuda->stop();
        step_ = 0;
    }
}

int TCertifica::headingStart(size_t heading) const
{
    const int edge = headings_[heading].first->width();
    return heading == 2 ? edge + kHeadingStart : edge;
}

void TCertifica::showHeading(size_t heading)
{
    auto [panel, label] = headings_[heading];
    if (!panel->isHidden())
        return;
    label->move(headingStart(heading), label->y());
    panel->show();
    TimerAyu->start();
}

void TCertifica::TimerAyuTimer()
{
    bool moving = false;
    for (size_t k = 0; k < headings_.size(); ++k) {
        auto [panel, label] = headings_[k];
        const int left = label->x() - kHeadingStops[k];
        if (panel->isHidden() || left <= 0)
            continue;
        label->move(label->x() - std::min(left, std::max(kSlide, left / kSlideDivisor)), label->y());
        moving = moving || label->x() > kHeadingStops[k];
    }
    if (!moving)
        TimerAyu->stop();
}

bool TCertifica::eventFilter(QObject* watched, QEvent* event)
{
    if (const int field = field_list::rowUnderPointer(ListSelFp, watched, event); field >= 0)
        ListSelFpMouseMove(field);
    if (const int family = field_list::rowUnderPointer(ListTitFP, watched, event); family >= 0)
        ListTitFPMouseMove(family);
    return QWidget::eventFilter(watched, event);
}

void TCertifica::ListSelFpMouseMove(int row)
{
    if (!hoverFrozen_)
        selectOnly(ListSelFp, row);
}

void TCertifica::ListSelFpMouseUp(int row)
{
    if (row < 0 || row >= static_cast<int>(fields_.size()))
        return;
    selectOnly(ListSelFp, row);
    hoverFrozen_ = false;
    lastFamily_ = -1;
    families_ = certificates::families(store_, fields_[static_cast<size_t>(row)]);
    fill(ListTitFP, families_);
    view_ = View::Families;
    ListSelFp->hide();
    PanelSelTit0->hide();
    showHeading(1);
    ListTitFP->show();
    occupations_.clear();
    ListFPExpli->clear();
}

void TCertifica::ListTitFPMouseMove(int row)
{
    if (hoverFrozen_ || row < 0 || row == lastFamily_ || row >= static_cast<int>(families_.size()))
        return;
    lastFamily_ = row;
    occupations_ = certificates::occupations(store_, families_[static_cast<size_t>(row)].line);
    fill(ListFPExpli, occupations_);
    // Beside the family, kept inside the window.
    const int rowTop = ListTitFP->y() + ListTitFP->visualItemRect(ListTitFP->item(row)).top();
    const int top = std::max(PanelSelTit2->height() + 8, std::min(rowTop, height() - 8 - ListFPExpli->height()));
    ListFPExpli->move(kOccupationsLeft, top);
    PanelSelTit2->move(kOccupationsLeft, top - PanelSelTit2->height());
    showHeading(2);
    ListFPExpli->show();
    selectOnly(ListTitFP, row);
}

void TCertifica::ListTitFPMouseUp(int row)
{
    if (row < 0 || row >= static_cast<int>(families_.size()))
        return;
    // A click without a move before it still shows the clicked family.
    ListTitFPMouseMove(row);
    hoverFrozen_ = !hoverFrozen_;
    BotImprimir->show();
    BotInternet->show();
    selectOnly(ListTitFP, row);
}

void TCertifica::ListFPExpliMouseUp(int row)
{
    if (row < 0 || row >= static_cast<int>(occupations_.size()))
        return;
    hoverFrozen_ = false;
    selectOnly(ListFPExpli, row);
    const int line = occupations_[static_cast<size_t>(row)].line;
    QString requirements;
    for (const std::string& name : certificates::requirements(store_, line))
        requirements += kit::display(name) + QLatin1Char('\n');
    BotImprimir->show();
    BotInternet->show();
    LabelTitulo->setText(kit::display(occupations_[static_cast<size_t>(row)].text));
    LabelRequisitos->setText(requirements);
    LabelHoras->setText(kit::display(certificates::hours(store_, line)));
    LabelNota->setText(certificates::hoursConfirmed(store_, line)
                           ? QString()
                           : store_.figureSources.noteFor(FigureDomain::CertificateHours));
    LabelDes->setText(kit::display(certificates::description(store_, line)));
    PanelResul->show();
}

void TCertifica::BotImprimirClick()
{
    if (occupations_.empty())
        return;
    const certificates::FamilyPrint print = certificates::familyPrint(
        store_, occupations_, cp1252::encode(store_.figureSources.noteFor(FigureDomain::CertificateHours)));
    const Report report = store_.report(store_.reportBuffer);
    const int count = fillReport(report, print.heading, print.lines, print.boldLines);
    printService().print(reportTitle(report),
                         [&] { printPortraitReport(report, count, ReportFont::Proportional, 12); });
}

void TCertifica::BotInternetMouseUp()
{
    openService().open(QUrl(QString::fromLatin1(certificates::kServiceAddress)));
}

bool TCertifica::backToFields()
{
    // The occupation's details go with its family: they would cover the
    // lower fields.
    for (QWidget* w : std::initializer_list<QWidget*>{PanelSelTit1, PanelSelTit2, ListTitFP, ListFPExpli, BotImprimir,
                                                      BotInternet, PanelResul})
        w->hide();
    hoverFrozen_ = false;
    switch (view_) {
    case View::Families:
        view_ = View::Fields;
        ListSelFp->show();
        showHeading(0);
        return true;
    case View::Fields:
        return false;
    }
    return false;
}

void TCertifica::BotRetrocederFPClick()
{
    if (backToFields())
        return;
    TimerAyuda->stop();
    TimerAyu->stop();
    goBack(exits_, store_.run);
    hide();
}

// Closing does not ask: the screen goes back to the world or the main menu.
void TCertifica::closeEvent(QCloseEvent* event)
{
    backToFields();
    TimerAyuda->stop();
    TimerAyu->stop();
    RunState run = store_.run;
    run.assistantActive = false;
    goBack(exits_, run);
    event->accept();
}

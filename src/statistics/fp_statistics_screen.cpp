#include "statistics/fp_statistics_screen.h"

#include "data/data_store.h"
#include "kit/screen_kit.h"
#include "platform/message_service.h"
#include "platform/open_service.h"
#include "statistics/statistics_chart.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>

namespace {

using fp_statistics::View;
using kit::arial;

constexpr int kMoreInformationLine = 43;
constexpr int kCentresTitleLine = 228;
constexpr int kStudiesTitleLine = 231;
constexpr int kComparisonTitleLine = 232;
constexpr int kComparisonExplainedLine = 233;
constexpr int kChosenTitleLine = 325;
constexpr int kTotalWorkersLine = 398;
constexpr int kByFamiliesLine = 399;
constexpr int kStudiesLegendLine = 400;
constexpr int kJobsLegendLine = 401;
constexpr int kFamilyLine = 583;
const QString kProblem = QStringLiteral("problema decimales");
// The education authorities' observatory of professions and jobs.
const QString kJobsObservatory = QStringLiteral("https://www.educacion.gob.es/educa/incual/ice_obsProfesional.html");

QLabel* label(QWidget* parent, const QString& text, QPoint at, const QColor& colour, int size = 11)
{
    auto* l = new QLabel(text, parent);
    l->setFont(arial(size));
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, colour);
    l->setPalette(palette);
    l->move(at);
    l->adjustSize();
    return l;
}

QScrollBar* scrollBar(QWidget* parent, QRect geometry)
{
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setGeometry(geometry);
    bar->setMinimum(1);
    return bar;
}

QFrame* shape(QWidget* parent, QRect geometry, const QColor& colour)
{
    auto* s = new QFrame(parent);
    s->setGeometry(geometry);
    s->setFrameShape(QFrame::Box);
    kit::setColours(s, colour, Qt::black);
    return s;
}

} // namespace

TEstadisticas::TEstadisticas(DataStore& store, QWidget* parent)
    : QWidget(parent)
    , store_(store)
{
    kit::setUpScreen(this, QStringLiteral("Estadisticas"));
    setWindowTitle(QStringLiteral("Estadisticas"));
    data_ = fp_statistics::load(store_, store_.context());
    createControls();
}

void TEstadisticas::createControls()
{
    const UiText& t = store_.uiText;
    ButtonRetroEsta = kit::button(this, QRect(40, 8, 140, 30));
    ButtonRetroEsta->setFont(arial(9));
    ButtonRetroEsta->setText(t[kit::kBackLine]);
    LabelEst1 = label(this, QString(), QPoint(220, 33), ColorTitle);
    LabelEst1->resize(780, 24);
    LabelCifras = label(this, store_.figureSources.noteFor(FigureDomain::FpStatistics), QPoint(620, 10), ColorTitle, 10);
    LabelCifras->setFont(arial(10, true));
    LabelCifras->setGeometry(620, 8, 380, 22);
    LabelCifras->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelCifras->setVisible(!LabelCifras->text().isEmpty());

    PanelEst1 = kit::panel(this, QRect(96, 72, 856, 590));
    chart1 = new StatisticsChart(PanelEst1);
    chart1->setGeometry(32, 32, 785, 500);
    ScrollBar1 = scrollBar(PanelEst1, QRect(818, 32, 17, 500));
    LabelEst2 = label(PanelEst1, QString(), QPoint(140, 9), ColorTitle);
    LabelEst2->resize(660, 22);
    LabelInfo2 = label(PanelEst1, t[kMoreInformationLine], QPoint(282, 553), ColorHeading);
    LabelInfo2->setCursor(Qt::PointingHandCursor);
    LabelInfo2->installEventFilter(this);

    PanelEst2 = kit::panel(this, QRect(72, 72, 900, 625));
    Chart2 = new StatisticsChart(PanelEst2);
    Chart2->setGeometry(6, 33, 707, 520);
    ScrollBar2 = scrollBar(PanelEst2, QRect(712, 33, 17, 520));
    Shape1 = shape(PanelEst2, QRect(744, 60, 24, 18), ColorGreen);
    LabelVerde = label(PanelEst2, t[kStudiesLegendLine], QPoint(774, 60), ColorGreen);
    Shape2 = shape(PanelEst2, QRect(744, 100, 24, 18), ColorHighlight);
    LabelRojo = label(PanelEst2, t[kJobsLegendLine], QPoint(774, 100), ColorTitle);
    LabelRojo->setWordWrap(true);
    LabelRojo->setFixedWidth(118);
    LabelRojo->adjustSize();
    LabelExplica3 = label(PanelEst2, t[kComparisonExplainedLine], QPoint(140, 9), ColorTitle);
    LabelExplica1 = label(PanelEst2, t[234] + QLatin1Char(' ') + t[235], QPoint(52, 565), ColorHeading, 9);
    LabelExplica2 = label(PanelEst2, t[236] + QLatin1Char(' ') + t[237], QPoint(52, 590), ColorHeading, 9);
    PanelEst1->hide();
    PanelEst2->hide();

    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    Timer2 = new QTimer(this);
    Timer2->setInterval(100);

    kit::nameControls({{ButtonRetroEsta, "ButtonRetroEsta"}, {LabelEst1, "LabelEst1"}, {LabelCifras, "LabelCifras"},
                       {PanelEst1, "PanelEst1"}, {chart1, "chart1"}, {ScrollBar1, "ScrollBar1"}, {LabelEst2, "LabelEst2"},
                       {LabelInfo2, "LabelInfo2"}, {PanelEst2, "PanelEst2"}, {Chart2, "Chart2"},
                       {ScrollBar2, "ScrollBar2"}, {Shape1, "Shape1"}, {LabelVerde, "LabelVerde"}, {Shape2, "Shape2"},
                       {LabelRojo, "LabelRojo"}, {LabelExplica3, "LabelExplica3"}, {LabelExplica1, "LabelExplica1"},
                       {LabelExplica2, "LabelExplica2"}, {Timer1, "Timer1"}, {Timer2, "Timer2"}});

    connect(ButtonRetroEsta, &QPushButton::clicked, this, &TEstadisticas::ButtonRetroEstaClick);
    connect(ScrollBar1, &QScrollBar::valueChanged, chart1, &StatisticsChart::setScrollPosition);
    connect(ScrollBar2, &QScrollBar::valueChanged, Chart2, &StatisticsChart::setScrollPosition);
    // The wheel scrolls the chart drawn last, through its scroll bar.
    const auto wheel = [this](QScrollBar* bar) {
        return [this, bar](int delta) { bar->setValue(fp_statistics::wheelScroll(chart_, bar->value(), delta)); };
    };
    connect(chart1, &StatisticsChart::wheelTurned, ScrollBar1, wheel(ScrollBar1));
    connect(Chart2, &StatisticsChart::wheelTurned, ScrollBar2, wheel(ScrollBar2));
    connect(Timer1, &QTimer::timeout, this, &TEstadisticas::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TEstadisticas::Timer2Timer);
}

void TEstadisticas::labelEstad1Click(int title)
{
    chart_ = fp_statistics::centresView(store_, data_, title);
    const UiText& t = store_.uiText;
    LabelEst1->setText(t[kCentresTitleLine]);
    LabelEst2->setText(t[kChosenTitleLine] + QStringLiteral(": ") + kit::display(data_.catalogue.entry(title)));
    showChart(false);
}

void TEstadisticas::labelEstad3Click(int family, bool jobs)
{
    chart_ = fp_statistics::familiesView(data_, family, jobs);
    const UiText& t = store_.uiText;
    if (jobs) {
        LabelEst1->setText(t[kTotalWorkersLine] + QStringLiteral(": ") + kit::display(data_.totalWorkers));
        LabelEst2->setText(t[kByFamiliesLine]);
    } else {
        LabelEst1->setText(t[kStudiesTitleLine]);
        const std::string name = family >= 1 && family <= fp_statistics::kFamilies
                                     ? data_.familyNames[static_cast<size_t>(family - 1)]
                                     : std::string();
        LabelEst2->setText(t[kFamilyLine] + QStringLiteral(": ") + kit::display(name));
    }
    showChart(false);
}

void TEstadisticas::labelEstad4Click(int family)
{
    chart_ = fp_statistics::comparisonView(data_, family);
    LabelEst1->setText(store_.uiText[kComparisonTitleLine]);
    showChart(true);
}

void TEstadisticas::showChart(bool comparison)
{
    Timer1->stop();
    Timer2->stop();
    reportProblems();
    StatisticsChart* shown = comparison ? Chart2 : chart1;
    QScrollBar* bar = comparison ? ScrollBar2 : ScrollBar1;
    PanelEst1->setVisible(!comparison);
    PanelEst2->setVisible(comparison);
    LabelEst1->adjustSize();
    shown->setChart(&chart_);
    {
        const QSignalBlocker blocker(bar);
        bar->setMaximum(chart_.scrollMax);
        bar->setValue(chart_.scrollPosition);
    }
    shown->setScrollPosition(chart_.scrollPosition);
    offset_ = 0;
    if (chart_.view != View::Workers && chart_.highlighted > 0)
        (comparison ? Timer2 : Timer1)->start();
}

void TEstadisticas::reportProblems()
{
    for (size_t i = 0; i < chart_.problems.size(); ++i)
        messageService().show(kProblem);
}

void TEstadisticas::tick(StatisticsChart* chart, QTimer* timer)
{
    const chart_layout::Highlight highlight = chart_layout::highlight(chart_, chart->scrollPosition());
    const fp_statistics::Growth growth =
        fp_statistics::grow(chart_.left + 10, highlight.end, offset_, chart_layout::overshoot(chart_));
    offset_ = growth.offset;
    if (growth.done || !highlight.drawn)
        timer->stop();
    chart->setGrowth(growth.end);
}

void TEstadisticas::Timer1Timer()
{
    tick(chart1, Timer1);
}

void TEstadisticas::Timer2Timer()
{
    tick(Chart2, Timer2);
}

void TEstadisticas::LabelInfo2Click()
{
    openService().open(QUrl(kJobsObservatory));
}

bool TEstadisticas::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LabelInfo2) {
        QFont font = LabelInfo2->font();
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            font.setUnderline(event->type() == QEvent::Enter);
            LabelInfo2->setFont(font);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            LabelInfo2Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TEstadisticas::ButtonRetroEstaClick()
{
    Timer1->stop();
    Timer2->stop();
    hide();
    if (exits_.showHigherGrade)
        exits_.showHigherGrade();
}

void TEstadisticas::closeEvent(QCloseEvent* event)
{
    closeSection(*event, store_.run, exits_);
}

#include "statistics/statistics_chart.h"

#include "kit/family_icons.h"
#include "kit/screen_kit.h"
#include "platform/image_lists.h"

#include <QPainter>
#include <QWheelEvent>

namespace {

using fp_statistics::Chart;

// An outlined rectangle that stays within its rect, as the growth area erases it.
void outlined(QPainter& painter, const QRect& rect, const QColor& fill)
{
    painter.setBrush(fill);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void drawBar(QPainter& painter, const chart_layout::Bar& bar)
{
    painter.setPen(Qt::black);
    outlined(painter, bar.rect, bar.jobs ? ColorHighlight : ColorGreen);
    painter.drawLine(bar.rect.right(), bar.connectorY, bar.box.left(), bar.connectorY);
    outlined(painter, bar.box, ColorYellow);
    painter.drawText(QRect(bar.textAt, QSize(200, 20)), Qt::AlignLeft | Qt::AlignTop, bar.text);
}

} // namespace

StatisticsChart::StatisticsChart(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // In the painter's own format, so that no frame converts them again.
    for (const QImage& icon : image_lists::imageList(QStringLiteral("ImageListIconos")))
        icons_ << icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void StatisticsChart::setChart(const Chart* chart)
{
    chart_ = chart;
    growth_.reset();
    update();
}

void StatisticsChart::setScrollPosition(int position)
{
    scroll_ = chart_ ? fp_statistics::clampedScroll(*chart_, position) : position;
    growth_.reset();
    update();
}

void StatisticsChart::setGrowth(std::optional<int> end)
{
    growth_ = end;
    update();
}

void StatisticsChart::paint(QPainter& painter, const QSize& size, const Chart& chart, int scrollPosition,
                            std::optional<int> growthEnd, const QList<QImage>& icons)
{
    painter.fillRect(QRect(QPoint(0, 0), size), ColorPanel);
    painter.setFont(kit::arial(10, true));
    const QFontMetrics metrics = painter.fontMetrics();
    const bool familyIcons = chart.view != fp_statistics::View::Centres;
    for (const chart_layout::DrawnRow& row : chart_layout::drawnRows(chart, scrollPosition)) {
        const fp_statistics::Row& r = chart.rows[static_cast<size_t>(row.item - 1)];
        const QString label = kit::display(r.label);
        const int labelStart = chart.left - metrics.horizontalAdvance(label);
        if ((familyIcons || r.heading) && r.family > 0) {
            const QImage icon = icons.value(kit::familyIcon(r.family));
            if (!icon.isNull())
                painter.drawImage(labelStart - 33, row.iconTop, icon);
        }
        painter.setPen(r.heading ? ColorHighlight : ColorHeading);
        painter.drawText(QRect(QPoint(0, row.labelY), QPoint(chart.left, row.labelY + metrics.height())),
                         Qt::AlignRight | Qt::AlignTop, label);
        for (const chart_layout::Bar& bar : row.bars)
            drawBar(painter, bar);
    }
    const chart_layout::Highlight highlight = chart_layout::highlight(chart, scrollPosition);
    if (growthEnd && highlight.drawn) {
        painter.fillRect(chart_layout::growthArea(chart, highlight), ColorPanel);
        drawBar(painter, chart_layout::growingBar(chart, highlight, *growthEnd));
    }
}

void StatisticsChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!chart_) {
        painter.fillRect(rect(), ColorPanel);
        return;
    }
    paint(painter, size(), *chart_, scroll_, growth_, icons_);
}

void StatisticsChart::wheelEvent(QWheelEvent* event)
{
    emit wheelTurned(event->angleDelta().y());
    event->accept();
}

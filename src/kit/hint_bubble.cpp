#include "kit/hint_bubble.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QBitmap>
#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <QToolTip>

namespace {

constexpr int kPointerHeight = 20;
constexpr int kCornerDiameter = 30;
constexpr char kKeepLines[] = "trazelaHintKeepsLines";

// The hint delay: the platform's until the first bubble is painted.
class HintDelayStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay && shortDelay)
            return TMonHint::kHintDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
    bool shortDelay = false;
};

HintDelayStyle* delayStyle = nullptr;

QRegion eroded(const QRegion& region, int pixels)
{
    return region & region.translated(pixels, 0) & region.translated(-pixels, 0) & region.translated(0, pixels) &
           region.translated(0, -pixels);
}

// The list or grid whose item area the widget is.
QAbstractItemView* itemViewOf(QWidget* widget)
{
    auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget());
    return view && view->viewport() == widget ? view : nullptr;
}

// Routes tooltip events to one shared bubble.
class HintBubbles final : public QObject {
public:
    using QObject::QObject;

    void hide()
    {
        if (bubble_)
            bubble_->hide();
        itemArea_ = nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ToolTip: {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (!widget)
                return false;
            const auto* help = static_cast<QHelpEvent*>(event);
            QString text = widget->toolTip();
            QPersistentModelIndex item;
            if (text.isEmpty()) {
                if (const QAbstractItemView* view = itemViewOf(widget)) {
                    item = view->indexAt(help->pos());
                    text = item.data(Qt::ToolTipRole).toString();
                }
            }
            // A widget without a hint of its own lets the event travel on to
            // its parent, as the toolkit would.
            if (text.isEmpty()) {
                hide();
                return false;
            }
            if (!bubble_)
                bubble_ = new TMonHint;
            const bool keepLines = widget->property(kKeepLines).toBool();
            const QPoint pointer = help->globalPos();
            QRect shown(pointer + QPoint(-20, 22), bubble_->sizeFor(text, keepLines));
            if (const QScreen* screen = QGuiApplication::screenAt(pointer))
                shown = TMonHint::keptOnScreen(shown, screen->availableGeometry());
            bubble_->activate(text, shown, keepLines);
            itemArea_ = item.isValid() ? widget : nullptr;
            shownItem_ = item;
            return true;
        }
        case QEvent::MouseMove:
            // An item's hint goes when the pointer leaves the item.
            if (itemArea_ && watched == itemArea_) {
                const QAbstractItemView* view = itemViewOf(itemArea_);
                const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                if (!view || view->indexAt(at) != shownItem_)
                    hide();
            }
            return false;
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
            if (watched != bubble_)
                hide();
            return false;
        default:
            return false;
        }
    }

private:
    QPointer<TMonHint> bubble_;
    QPointer<QWidget> itemArea_; // the item area whose item's hint is shown
    QPersistentModelIndex shownItem_;
};

HintBubbles* bubbles = nullptr;

} // namespace

TMonHint::TMonHint()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
    , hidePause_(new QTimer(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(QToolTip::font());
    setPalette(QToolTip::palette());
    hidePause_->setSingleShot(true);
    hidePause_->setInterval(kHidePauseMs);
    connect(hidePause_, &QTimer::timeout, this, &QWidget::hide);
}

QRect TMonHint::keptOnScreen(const QRect& bubble, const QRect& screen)
{
    QRect kept = bubble;
    if (kept.right() > screen.right())
        kept.moveRight(screen.right());
    if (kept.bottom() > screen.bottom())
        kept.moveBottom(screen.bottom());
    if (kept.left() < screen.left())
        kept.moveLeft(screen.left());
    if (kept.top() < screen.top())
        kept.moveTop(screen.top());
    return kept;
}

QRect TMonHint::textArea(const QSize& size)
{
    return QRect(5, kPointerHeight + 5, size.width() - 10, size.height() - kPointerHeight - 10);
}

QSize TMonHint::sizeFor(const QString& text, bool keepLines) const
{
    const QRect textRect = keepLines ? fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), 0, text)
                                     : fontMetrics().boundingRect(QRect(0, 0, kTextWidth, 10000), Qt::TextWordWrap, text);
    return textRect.size() + QSize(10, 30);
}

QRegion TMonHint::bubbleShape(const QSize& size)
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, kPointerHeight, size.width(), size.height() - kPointerHeight),
                         kCornerDiameter / 2.0, kCornerDiameter / 2.0);
    shape.addPolygon(QPolygonF({QPointF(18, kPointerHeight), QPointF(23, 0), QPointF(33, kPointerHeight)}));
    shape.setFillRule(Qt::WindingFill);
    QBitmap pixels(size);
    pixels.fill(Qt::color0);
    QPainter painter(&pixels);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawPath(shape);
    painter.end();
    return QRegion(pixels);
}

void TMonHint::activate(const QString& text, const QRect& rect, bool keepLines)
{
    text_ = text;
    keepLines_ = keepLines;
    setGeometry(rect);
    setMask(bubbleShape(rect.size()));
    show();
    update();
    hidePause_->start();
}

void TMonHint::paintEvent(QPaintEvent*)
{
    const QRegion shape = mask().isEmpty() ? QRegion(rect()) : mask();
    QPainter painter(this);
    painter.setClipRegion(shape);
    painter.fillRect(rect(), palette().color(QPalette::ToolTipBase));
    for (const auto& [width, colour] : {std::pair{2, QColor(96, 96, 96)}, std::pair{1, QColor(160, 160, 160)}}) {
        const QRegion frame = shape - eroded(shape, width);
        for (const QRect& part : frame)
            painter.fillRect(part, colour);
    }
    if (delayStyle)
        delayStyle->shortDelay = true;
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawText(textArea(size()), keepLines_ ? 0 : Qt::TextWordWrap, text_);
}

void installHintBubbles()
{
    if (!delayStyle) {
        delayStyle = new HintDelayStyle;
        QApplication::setStyle(delayStyle);
    }
    if (!bubbles) {
        bubbles = new HintBubbles(qApp);
        qApp->installEventFilter(bubbles);
    }
}

void keepHintLines(QWidget* widget)
{
    widget->setProperty(kKeepLines, true);
}

void hideHintBubble()
{
    if (bubbles)
        bubbles->hide();
}

/*
 * Gives a list view and a table view whose items are painted by a callback that the screen sets.
 * Each view installs a CallbackDelegate, which clips the painter to the item and calls the view's
 * draw_ with the item's rectangle, its row (and column) and a DrawState of the selected, focused
 * and hovered flags. While no callback is set, the style paints the item. Item heights come from a
 * field of the view, so setItemHeight and setRowHeight change every row at once.
 */
#include "platform/owner_drawn.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

DrawState stateOf(const QStyleOptionViewItem& option)
{
    return {option.state.testFlag(QStyle::State_Selected), option.state.testFlag(QStyle::State_HasFocus),
            option.state.testFlag(QStyle::State_MouseOver)};
}

// Hands the painting of each item to its view's callback.
class CallbackDelegate final : public QStyledItemDelegate {
public:
    using Paint = std::function<bool(QPainter&, const QStyleOptionViewItem&, const QModelIndex&)>;
    using Height = std::function<int()>;

    CallbackDelegate(QObject* parent, Paint paint, Height height)
        : QStyledItemDelegate(parent)
        , paint_(std::move(paint))
        , height_(std::move(height))
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Saving and restoring around the callback keeps pen, brush and clip changes made by it
        // from reaching the next item or the fallback painting.
        painter->save();
        painter->setClipRect(option.rect);
        const bool drawn = paint_(*painter, option, index);
        painter->restore();
        if (!drawn)
            QStyledItemDelegate::paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The width stays the style's hint. The height is always the view's fixed value, so every
        // item is equally tall.
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_()};
    }

private:
    Paint paint_;
    Height height_;
};

} // namespace

OwnerDrawnList::OwnerDrawnList(QWidget* parent)
    : QListWidget(parent)
{
    // Uniform sizes let the view take one item's size for all of them, which matches the single
    // height that the delegate gives.
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new CallbackDelegate(
        this,
        [this](QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
            if (!draw_)
                return false;
            draw_(painter, option.rect, index.row(), stateOf(option));
            return true;
        },
        [this] { return itemHeight_; }));
}

void OwnerDrawnList::setItemHeight(int height)
{
    itemHeight_ = height;
    // Re-laying out the items makes the view ask sizeHint again, so items that are already shown
    // take the new height.
    doItemsLayout();
}

void OwnerDrawnList::setDrawItem(DrawItem draw)
{
    draw_ = std::move(draw);
    // Repaints at once so that the shown items use the new callback.
    viewport()->update();
}

void OwnerDrawnList::setLines(const QStringList& lines)
{
    // Replaces the items rather than appending to them.
    clear();
    addItems(lines);
}

OwnerDrawnGrid::OwnerDrawnGrid(QWidget* parent)
    : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows made later start at rowHeight_, and a minimum of 1 lets small heights hold.
    verticalHeader()->setDefaultSectionSize(rowHeight_);
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new CallbackDelegate(
        this,
        [this](QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
            if (!draw_)
                return false;
            draw_(painter, option.rect, index.row(), index.column(), stateOf(option));
            return true;
        },
        [this] { return rowHeight_; }));
}

void OwnerDrawnGrid::setColumnWidths(const QList<int>& widths)
{
    // The column count follows the list's size, so a shorter list drops the columns beyond it.
    setColumnCount(int(widths.size()));
    // The given widths hold, however narrow: the toolkit's minimum is for headers.
    horizontalHeader()->setMinimumSectionSize(1);
    for (int column = 0; column < widths.size(); ++column)
        setColumnWidth(column, widths[column]);
}

void OwnerDrawnGrid::setRowHeight(int height)
{
    rowHeight_ = height;
    // rowHeight_ also feeds the delegate's sizeHint, so the header and the delegate agree.
    verticalHeader()->setDefaultSectionSize(height);
}

void OwnerDrawnGrid::setDrawCell(DrawCell draw)
{
    draw_ = std::move(draw);
    viewport()->update();
}

QString OwnerDrawnGrid::cellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    // A cell never filled, such as one past the end of a short row, reads as an empty string.
    return cell ? cell->text() : QString();
}

void OwnerDrawnGrid::setRows(const QList<QStringList>& rows)
{
    // clearContents keeps the columns and their widths. With 3 columns, a row {"a","b"} fills 2
    // cells and leaves the third empty, and a row {"a","b","c","d"} drops "d".
    clearContents();
    setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < std::min<int>(columnCount(), int(rows[row].size())); ++column)
            setItem(row, column, new QTableWidgetItem(rows[row][column]));
}

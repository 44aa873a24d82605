// TForm1: the degree browser (branch list, branch grid, groupings, selection).
#include "university/degree_screen.h"

#include "data/data_store.h"
#include "kit/hint_bubble.h"
#include "kit/screen_kit.h"
#include "platform/owner_drawn.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

// The number of pixels the three selection panels drop below their design tops while the browser
// is open; restoreDesignPositions moves them back.
constexpr int kBrowserShift = 60;
// The image index in ImageListRamas for each branch row, by row. Any row past the sixth, such as
// the extra line appended after the branch names, is drawn without an icon.
constexpr int kBranchIcons[] = {0, 5, 1, 4, 2, 3};
enum SmallIcon { kSelectedTop = 0, kDegreeIcon = 1, kSelectedDegree = 2, kBullet = 3, kGroupIcon = 4 };
// These values are ComboAgru item indices. The items added in BotMenuGradosClick must keep this
// order, and ComboAgruChange switches on it.
enum Grouping { kBranchList = 0, kSimilarTitles = 1, kActivities = 2, kStudyAdvice = 3, kUngrouped = 4 };

} // namespace

// Opens the browser on the branch list, with the grouping combo reset. ComboAgruChange calls it
// again to return to the branch list.
void TForm1::BotMenuGradosClick()
{
    PanelSel->move(PanelSel->x(), designTops_[0] + kBrowserShift);
    PanelSelTit->move(PanelSelTit->x(), designTops_[1] + kBrowserShift);
    PanelCarSel->move(PanelCarSel->x(), designTops_[2] + kBrowserShift);
    RichSalidas->move(RichSalidas->x(), LabelMaster->y());
    view_ = View::DegreeBrowser;

    PanelMenu->hide();
    HideSubMenusMouseMove();
    showMarksNote(false);
    PanelSel->show();
    PanelSelTit->show();
    PanelTree->show();
    Listramas->show();
    listgrados->hide();
    Tree->hide();
    Labelgrados->setText(store_.uiText[375]);

    {
        // Without the blocker, adding the first item to the emptied combo makes it current and
        // emits a change to index 0 (kBranchList). That would call this method again from inside
        // itself.
        const QSignalBlocker quiet(ComboAgru);
        ComboAgru->clear();
        for (int line : {375, 374, 377, 376, 372})
            ComboAgru->addItem(store_.uiText[line]);
        ComboAgru->setPlaceholderText(store_.uiText[373]);
        // With index -1 the combo shows its placeholder, and ComboAgruChange ignores -1. Any real
        // choice, including the branch list, then arrives as a change.
        ComboAgru->setCurrentIndex(-1);
    }
    // The branch names are followed by one extra line from the interface texts.
    Listramas->setLines(branchNames_ + QStringList{store_.uiText[523]});
    BranchListShown = true;
}

void TForm1::ListramasDrawItem(QPainter& painter, const QRect& rect, int index)
{
    const bool selected = Listramas->currentRow() == index;
    painter.fillRect(rect, selected ? ColorWarm : Listramas->palette().color(QPalette::Base));
    // Icons are drawn 10 px in at the row's top, and the text starts 65 px in and 10 px down to
    // clear them.
    if (index >= 0 && index < int(std::size(kBranchIcons)))
        painter.drawImage(rect.left() + 10, rect.top(), ImageListRamas.value(kBranchIcons[index]));
    painter.setPen(selected ? Qt::white : ColorTitle);
    painter.drawText(rect.adjusted(65, 10, 0, 0), Qt::AlignLeft | Qt::AlignTop, Listramas->item(index)->text());
}

void TForm1::ListramasClick(int index)
{
    // List rows are 0-based and branches 1-based: row 0 asks for branch 1. Anything outside
    // 1..kAllDegrees is ignored.
    const int branch = index + 1;
    if (branch < 1 || branch > degree_lists::kAllDegrees)
        return;
    listgrados->show();
    Listramas->hide();
    Tree->hide();
    const std::vector<degree_lists::GridRow> rows = degree_lists::branchRows(store_, branch);
    // RowDegree and HeaderRow are parallel to the grid's rows. The draw and mouse handlers index
    // them by row, so both are refilled together.
    RowDegree.clear();
    HeaderRow.clear();
    QList<QStringList> cells;
    for (const degree_lists::GridRow& row : rows) {
        RowDegree.push_back(row.degree);
        HeaderRow.push_back(row.header);
        cells.push_back({kit::display(row.text), kit::display(row.mark)});
    }
    listgrados->setRows(cells);
    listgrados->scrollToTop();
    BranchListShown = false;
    // With -1 the first move over the new rows always sets a hint, even on a row number used
    // before.
    hintRow_ = -1;
    listgrados->setFocus();
}

void TForm1::listgradosDrawCell(QPainter& painter, const QRect& rect, int row, int column)
{
    const QString text = listgrados->cellText(row, column);
    const bool header = row >= 0 && row < int(HeaderRow.size()) && HeaderRow[size_t(row)];
    QFont font = listgrados->font();
    // The mark column is drawn bold, centred and in the warm colour on every row, header rows
    // included.
    if (column == 1) {
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(ColorWarm);
        painter.drawText(rect, Qt::AlignCenter, text);
        return;
    }
    if (header) {
        painter.fillRect(rect, ColorWarm);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
        return;
    }
    const bool selected = listgrados->currentRow() == row;
    painter.fillRect(rect, selected ? ColorSelected : listgrados->palette().color(QPalette::Base));
    // The bullet is centred on the assumption that the image is 16 px tall. The text starts 20 px
    // in to clear it.
    painter.drawImage(rect.left() + 2, rect.top() + (rect.height() - 16) / 2, ImageList1.value(kBullet));
    painter.setFont(font);
    painter.setPen(selected ? Qt::white : ColorTitle);
    painter.drawText(rect.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void TForm1::listgradosMouseMove(int row)
{
    // The tooltip is rebuilt only when the pointer enters another row.
    if (row == hintRow_)
        return;
    hintRow_ = row;
    // A row outside the map, such as -1 below the last row, asks for degree 0's hint.
    const int degree = row >= 0 && row < int(RowDegree.size()) ? RowDegree[size_t(row)] : 0;
    QString hint = kit::display(degree_lists::altNameHint(store_, degree));
    // Trailing newlines are stripped so the tooltip has no empty lines at its foot.
    while (hint.endsWith(QLatin1Char('\n')))
        hint.chop(1);
    listgrados->viewport()->setToolTip(hint);
    // The last row's hint goes with it.
    hideHintBubble();
}

void TForm1::listgradosMouseUp(int row)
{
    if (row >= 0 && row < int(RowDegree.size()))
        selectDegree(RowDegree[size_t(row)]);
}

// Shared by grid clicks and tree clicks. It records the degree, drops the doubles view and any
// pending jump, shows the per-degree buttons and the title, then runs BotUniClick for that degree.
void TForm1::selectDegree(int degree)
{
    SelectedDegree = degree;
    leaveDegreeDoubles();
    JumpDegree = false;
    showDegreeButtons(true);
    showTitle(kit::display(text::trim(store_.carreran[SelectedDegree])));
    BotUniClick();
}

void TForm1::leaveDegreeDoubles()
{
    if (view_ == View::DegreeDoubles)
        view_ = View::DegreeBrowser;
}

void TForm1::showDegreeButtons(bool shown)
{
    for (QPushButton* b : {BotUni, BotReq, BotSal, BotDoblesCar, BotPonde, BotCorte, BotImprimirN})
        b->setVisible(shown);
}

void TForm1::showTitle(const QString& text)
{
    PanelSelTit->setText(text);
}

// Index -1 comes from the placeholder reset in BotMenuGradosClick and is ignored.
void TForm1::ComboAgruChange(int index)
{
    if (index < 0)
        return;
    listgrados->hide();
    Listramas->hide();
    // The tree is shown for every grouping, and the branch-list case hides it again.
    Tree->show();
    switch (index) {
    case kBranchList:
        Tree->hide();
        clearDegreeDetails();
        BotMenuGradosClick();
        return;
    case kSimilarTitles:
        // Only the similar-titles tree sets this flag. TreeClick reads it to give its childless
        // top-level nodes the selected-degree icon.
        TreeWithLeaves = true;
        fillTree(store_.uiText[374], degree_lists::similarTitlesTree(store_));
        return;
    case kActivities:
        TreeWithLeaves = false;
        fillTree(store_.uiText[377], degree_lists::activitiesTree(store_));
        return;
    case kStudyAdvice:
        TreeWithLeaves = false;
        fillTree(store_.uiText[376], degree_lists::studyAdviceTree(store_));
        return;
    case kUngrouped:
        TreeWithLeaves = false;
        fillTree(store_.uiText[372], degree_lists::ungroupedTree(store_, store_.run.nonCastilian));
        return;
    default:
        return;
    }
}

// Builds a tree of at most two levels; a node with degree 0 is a group. RowDegree is refilled
// parent first, then its children. Clicks on the tree read the degree from each item's UserRole,
// not from RowDegree.
void TForm1::fillTree(const QString& caption, const std::vector<degree_lists::TreeNode>& nodes)
{
    Tree->clear();
    Labelgrados->setText(caption);
    RowDegree.clear();
    const QIcon groupIcon(QPixmap::fromImage(ImageList1.value(kGroupIcon)));
    const QIcon degreeIcon(QPixmap::fromImage(ImageList1.value(kDegreeIcon)));
    auto makeItem = [&](const degree_lists::TreeNode& node) {
        auto* item = new QTreeWidgetItem({kit::display(node.text)});
        item->setData(0, Qt::UserRole, node.degree);
        item->setIcon(0, node.degree == 0 ? groupIcon : degreeIcon);
        RowDegree.push_back(node.degree);
        return item;
    };
    QList<QTreeWidgetItem*> top;
    for (const degree_lists::TreeNode& node : nodes) {
        QTreeWidgetItem* item = makeItem(node);
        for (const degree_lists::TreeNode& child : node.children)
            item->addChild(makeItem(child));
        top.push_back(item);
    }
    Tree->addTopLevelItems(top);
}

void TForm1::TreeClick(QTreeWidgetItem* node)
{
    if (!node)
        return;
    JumpDegree = false;
    // For example, a degree node, or a childless top-level node of the similar-titles tree, gets
    // kSelectedDegree; a group node gets kSelectedTop.
    const bool degreeNode = node->data(0, Qt::UserRole).toInt() != 0;
    const bool leafOnTop = TreeWithLeaves && !node->parent() && node->childCount() == 0;
    const int selectedIcon = degreeNode || leafOnTop ? kSelectedDegree : kSelectedTop;
    QIcon icon = node->icon(0);
    // Only the Selected-mode pixmap is added, so the item keeps its normal icon when it is not
    // selected.
    icon.addPixmap(QPixmap::fromImage(ImageList1.value(selectedIcon)), QIcon::Selected);
    node->setIcon(0, icon);
    Tree->viewport()->update();
    // A single click does everything a double click does.
    TreeDblClick(node);
}

void TForm1::TreeDblClick(QTreeWidgetItem* node)
{
    if (!node)
        return;
    const int degree = node->data(0, Qt::UserRole).toInt();
    // On a group node, the previous degree's details are cleared instead of selecting a degree.
    if (degree == 0) {
        ListSel->clear();
        RichSalidas->clear();
        // The previous degree's places would otherwise stay under an empty title.
        GridNotas->hide();
        hideStarMap();
        PanelSelTit->clear();
        return;
    }
    selectDegree(degree);
}

// Returns the browser to having no degree selected. It leaves the tree and list widgets as they
// are.
void TForm1::clearDegreeDetails()
{
    JumpDegree = false;
    leaveDegreeDoubles();
    hideStarMap();
    showDegreeButtons(false);
    for (QWidget* w : std::initializer_list<QWidget*>{BotIntUni, BotImprimir, ListSel, GridNotas, RichSalidas, listSel2})
        w->hide();
    ListSel->clear();
    RichSalidas->clear();
    showMarksNote(false);
    PanelSelTit->clear();
}

void TForm1::ButtonRetroNClick()
{
    // Back from the degree grid or from a tree returns to the branch list. Only back from the
    // branch list itself leaves the browser.
    if (!BranchListShown || !Tree->isHidden()) {
        Tree->hide();
        clearDegreeDetails();
        BotMenuGradosClick();
        return;
    }
    JumpDegree = false;
    PanelTree->hide();
    hideStarMap();
    BotRetrocederClick();
}

// TForm1: where a degree is studied, and the universities browser.
#include "university/degree_screen.h"

#include "data/data_store.h"
#include "data/map_regions.h"
#include "kit/map_picture.h"
#include "kit/screen_kit.h"
#include "platform/open_service.h"
#include "platform/owner_drawn.h"
#include "platform/panel_transitions.h"
#include "platform/print_service.h"
#include "university/place_printout.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>

namespace {

constexpr int kMapWidth = 281;
constexpr int kMapHeight = 196;
constexpr int kPlaceNameWidth = 35;
constexpr int kCaptionHeight = 18;
constexpr int kPlaceIcon = 5;
constexpr int kBulletIcon = 3;

bool isCommunity(int region)
{
    return region >= 1 && region <= kCommunities;
}

} // namespace

void TForm1::BotUniClick()
{
    leaveDegreeDoubles();
    if (JumpDegree)
        SelectedDegree = jumpTarget_;
    showTitle(kit::display(text::trim(store_.carreran[SelectedDegree])));
    RichSalidas->hide();
    if (SelectedDegree == 0) {
        ListSel->clear();
        GridNotas->hide();
        showMarksNote(false);
        hideStarMap();
        return;
    }
    GridNotas->show();
    showMarksNote(true);
    const WhereToStudyList list = composeWhereToStudy(store_, SelectedDegree);
    ComposeLines = list.lines;
    communityMarks_ = list.marks;
    showStarMap();
    if (!store_.run.assistantActive)
        GridNotas->setFocus();
    // The degree printout takes the list instead of the grid.
    if (PrintCollect) {
        printout_.appendSection(ComposeLines);
        return;
    }

    QList<GridRow> rows;
    for (qsizetype i = 0; i < ComposeLines.size(); ++i) {
        const QByteArray& line = ComposeLines[i];
        if (i == 0)
            rows.append({line, {}});
        else if (i == 1)
            rows.append({{}, line});
        else
            rows.append({line.chopped(std::min<qsizetype>(4, line.size())), ' ' + line.right(4)});
    }
    gridRowDegree_.clear();
    ShowWithRoll(PanelSel, 0);
    showGridLines(rows);
    ShowWithRoll(PanelSel, 1);
}

void TForm1::showGridLines(const QList<GridRow>& rows)
{
    QList<QStringList> cells;
    cells.reserve(rows.size());
    for (const GridRow& row : rows)
        cells.append({kit::display(row.cell0), kit::display(row.cell1)});
    GridNotas->setRows(cells);
    // A shortened name shows whole under the pointer.
    for (int row = 0; row < rows.size(); ++row)
        if (!rows[row].hint.isEmpty())
            GridNotas->item(row, 0)->setToolTip(kit::display(rows[row].hint));
    GridNotas->scrollToTop();
    GridNotas->clearSelection();
    GridNotas->setCurrentCell(-1, -1);
}

void TForm1::scrollGridToRow(int row)
{
    if (row >= 0 && row < GridNotas->rowCount())
        GridNotas->scrollTo(GridNotas->model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

void TForm1::showGridRows(const QList<GridRow>& rows)
{
    GridNotas->show();
    ListSel->hide();
    gridRowDegree_.clear();
    showGridLines(rows);
}

void TForm1::GridNotasDrawCell(QPainter& painter, const QRect& rect, int row, int column)
{
    const QString text = GridNotas->cellText(row, column);
    const bool selected = GridNotas->currentRow() == row && GridNotas->currentRow() >= 0;
    painter.fillRect(rect, selected ? ColorSelected : GridNotas->palette().color(QPalette::Base));
    QFont font = GridNotas->font();
    if (text.startsWith(QLatin1Char('-'))) {
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(selected ? Qt::white : ColorTitle);
        painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        return;
    }
    painter.setFont(font);
    painter.setPen(selected ? Qt::white : Qt::black);
    if (text.startsWith(QLatin1Char('<'))) {
        painter.drawImage(rect.left() + 2, rect.top() + (rect.height() - 16) / 2, ImageList1.value(kBulletIcon));
        painter.drawText(rect.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text.mid(1));
        return;
    }
    painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void TForm1::BotMenuUniClick()
{
    JumpDegree = false;
    view_ = View::Universities;
    PanelMenu->hide();
    HideSubMenusMouseMove();
    PanelSelTit->clear();
    PanelEstrellas->show();
    PanelSel->show();
    PanelSelTit->show();
    BotRetroceder->show();
    ListSel->setCursor(Qt::PointingHandCursor);
}

void TForm1::mapaMouseMove(int x, int y)
{
    if (x <= 0 || x > kMapWidth || y <= 0 || y > kMapHeight)
        return;
    hoverCommunity_ = regionAt(store_.regionGrids, MapKind::Communities, x, y);
    if (!isCommunity(hoverCommunity_)) {
        PanelMapa->clear();
        PanelMapa->hide();
        mapa->setCursor(Qt::ArrowCursor);
        return;
    }
    const QPoint at = mapa->mapTo(this, QPoint(x, y + 20));
    const QString name = kit::display(text::trimRight(text::from(store_.comunida[hoverCommunity_], 3)));
    PanelMapa->setGeometry(at.x(), at.y(), mapCaptionWidth(*PanelMapa, name, MapState::kCaptionWidth), kCaptionHeight);
    PanelMapa->setText(name);
    mapa->setCursor(Qt::PointingHandCursor);
    PanelMapa->show();
    PanelMapa->raise();
}

void TForm1::mapaClick()
{
    if (!isCommunity(hoverCommunity_))
        return;
    PanelMapa->hide();
    if (plasticArtsOpen()) {
        listPlasticSchools(hoverCommunity_);
        return;
    }
    clearListedPlace();
    const QList<int> places = placesOfCommunity(store_, hoverCommunity_);
    PanelEstrellas->hide();
    placeOfRow_.clear();
    QStringList rows;
    for (int place : places) {
        placeOfRow_.push_back(place);
        rows << kit::display(text::cut(store_.lugar.names[place], kPlaceNameWidth));
    }
    if (places.isEmpty()) {
        placeOfRow_.push_back(0);
        rows << store_.uiText[292];
    }
    ListComunidad->setLines(rows);
    ListComunidad->show();
    ListComunidad->raise();
}

void TForm1::ListComunidadDrawItem(QPainter& painter, const QRect& rect, int index)
{
    const QString text = ListComunidad->item(index)->text();
    if (text.startsWith(QLatin1Char('-'))) {
        painter.fillRect(rect, ColorWarm);
        painter.setPen(Qt::white);
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
        return;
    }
    const bool selected = ListComunidad->currentRow() == index;
    painter.fillRect(rect, selected ? ColorSelected : ListComunidad->palette().color(QPalette::Base));
    painter.setPen(selected ? Qt::white : ColorTitle);
    // Other studies: an indented row is a note, written at the left edge.
    if (view_ == View::OtherStudies && text.startsWith(QStringLiteral("   "))) {
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
        return;
    }
    const int icon = view_ == View::Universities ? kPlaceIcon : kBulletIcon;
    painter.drawImage(rect.left() + 2, rect.top() + (rect.height() - 16) / 2, ImageList1.value(icon));
    painter.drawText(rect.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void TForm1::ListComunidadClick(int row)
{
    if (view_ == View::DoubleDegreeList) {
        listDoublesOfDegree(row);
        return;
    }
    if (plasticArtsOpen() || view_ == View::OtherStudies) {
        listArtsOrOtherStudies(row);
        return;
    }
    if (view_ != View::Universities || row < 0 || row >= int(placeOfRow_.size()))
        return;
    const int place = placeOfRow_[size_t(row)];
    // The line that says nothing is studied there leads nowhere.
    if (place == 0)
        return;
    showTitle(ListComunidad->item(row)->text().trimmed());
    const QList<PlaceDegreeLine> lines = composePlaceDegrees(store_, place);
    gridRowDegree_.clear();
    QList<GridRow> rows;
    for (const PlaceDegreeLine& line : lines) {
        gridRowDegree_.push_back(line.degree);
        rows.append(placeGridRow(line));
    }
    placeLines_ = lines;
    BotIntUni->show();
    listedPlace_ = place;
    ListSel->hide();
    PanelSelTit->show();
    GridNotas->show();
    BotImprimir->show();
    showMarksNote(true);
    ShowWithRoll(PanelSel, 0);
    showGridLines(rows);
    ShowWithRoll(PanelSel, 1);
}

void TForm1::showMarksNote(bool marksListed)
{
    const QString note = marksListed ? store_.figureSources.noteFor(FigureDomain::CutOffMarks) : QString();
    PanelCarSel->setText(note);
    PanelCarSel->setVisible(!note.isEmpty());
}

void TForm1::clearListedPlace()
{
    showMarksNote(false);
    for (QWidget* w : std::initializer_list<QWidget*>{GridNotas, PanelSel, PanelSelTit, BotIntUni, BotImprimir})
        w->hide();
    listedPlace_ = 0;
    placeLines_.clear();
    gridRowDegree_.clear();
}

void TForm1::GridNotasDblClick(int row)
{
    if (view_ != View::Universities || row < 0 || row >= int(gridRowDegree_.size()))
        return;
    const int degree = gridRowDegree_[size_t(row)];
    if (degree == 0)
        return;
    JumpDegree = true;
    jumpTarget_ = degree;
    // Reached through a degree, the back action returns to the menu.
    view_ = View::DegreeBrowser;
    BotRetrocederClick();
    BotMenuGradosClick();
    showDegreeButtons(true);
    showTitle(kit::display(text::trim(store_.carreran[degree])));
    BotUniClick();
}

void TForm1::BotIntUniMouseUp()
{
    if (listedPlace_ < 1 || listedPlace_ > store_.lugar.count)
        return;
    const std::string& address = store_.lugar.addresses[size_t(listedPlace_)];
    openService().open(QUrl(QStringLiteral("http://www.") + kit::display(address)));
}

void TForm1::BotImprimirClick()
{
    if (view_ == View::MasterPage) {
        printMasterPage();
        return;
    }
    if (view_ == View::DoubleDegreeList && !ListComunidad->isHidden()) {
        PrintDoubles = true;
        listDoublesOfDegree(ListComunidad->currentRow());
        return;
    }
    if (view_ == View::OtherStudies) {
        printOtherStudiesItem();
        return;
    }
    const bool placeListed = view_ == View::Universities && !ListComunidad->isHidden() && !GridNotas->isHidden() &&
                             listedPlace_ >= 1;
    if (!placeListed)
        return;
    const PlacePrintout printout = composePlacePrintout(store_, listedPlace_, placeLines_);
    const Report report = store_.report(store_.reportBuffer);
    const int count = fillReport(report, printout.title, printout.lines, printout.boldLines);
    if (printService().print(reportTitle(report), [&] { printPortraitReport(report, count, ReportFont::Fixed, 10); }))
        PrintCollect = false;
}

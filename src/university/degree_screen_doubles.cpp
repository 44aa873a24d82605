// TForm1: the double degrees, from the menu and from a selected degree.
#include "university/degree_screen.h"

#include "data/data_store.h"
#include "data/map_regions.h"
#include "kit/screen_kit.h"
#include "platform/cp1252.h"
#include "platform/owner_drawn.h"
#include "platform/panel_transitions.h"
#include "platform/print_service.h"
#include "university/degree_lines.h"
#include "university/double_degrees.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

// Lists the degrees that appear in double degrees, grouped by the branch names encoded as cp1252.
// doublesRowDegree_ maps each ListComunidad row to its degree.
void TForm1::BotMenuDoblesClick()
{
    PanelMenu2->hide();
    view_ = View::DoubleDegreeList;
    PanelMenu->hide();
    showTitle(store_.uiText[242]);
    PanelSelTit->show();
    PanelSel->show();
    BotRetroceder->show();
    QList<QByteArray> names;
    for (const QString& name : branchNames_)
        names.append(QByteArray::fromStdString(cp1252::encode(name)));
    doublesRowDegree_.clear();
    QStringList rows;
    for (const double_degrees::DegreeRow& row : double_degrees::degreesInDoubles(store_, names)) {
        doublesRowDegree_.push_back(row.degree);
        rows << kit::display(row.text);
    }
    ListComunidad->setLines(rows);
    ListComunidad->show();
    ListComunidad->raise();
}

void TForm1::listDoublesOfDegree(int row)
{
    BotImprimir->show();
    // A row outside the map gives degree 0.
    const int degree = row >= 0 && row < int(doublesRowDegree_.size()) ? doublesRowDegree_[size_t(row)] : 0;
    const QList<double_degrees::ListingLine> listing = double_degrees::doublesOfDegree(store_, degree);
    // PrintDoubles is a one-shot flag: it is cleared before anything else, and in that mode the
    // listing goes to the printer instead of the screen.
    if (PrintDoubles) {
        PrintDoubles = false;
        if (degree == 0)
            return;
        const double_degrees::Printout printout = double_degrees::doublesPrintout(store_, degree, listing);
        std::vector<std::string> lines;
        for (const QByteArray& line : printout.lines)
            lines.push_back(line.toStdString());
        const Report report = store_.report(store_.reportBuffer);
        const int count = fillReport(report, printout.title.toStdString(), lines,
                                     std::vector<int>(printout.boldLines.begin(), printout.boldLines.end()));
        // PrintCollect is cleared only when print reports success.
        if (printService().print(reportTitle(report),
                                 [&] { printPortraitReport(report, count, ReportFont::Proportional, 10); }))
            PrintCollect = false;
        return;
    }
    ShowWithRoll(PanelSel, 0);
    showTitle(store_.uiText[242]);
    ListSel->hide();
    GridNotas->hide();
    RichSalidas->hide();
    listSel2->show();
    listSel2->clear();
    QFont font = listSel2->font();
    font.setPointSize(9);
    listSel2->setFont(font);
    for (const double_degrees::ListingLine& line : listing) {
        auto* item = new QListWidgetItem(kit::display(line.text), listSel2);
        // Header lines are red; other lines use the list text colour, and every line gets its hint
        // as a tooltip.
        item->setForeground(line.header ? QColor(Qt::red) : ColorListText);
        item->setToolTip(kit::display(line.hint));
    }
    listSel2->scrollToTop();
    // Row -1 leaves no line selected.
    listSel2->setCurrentRow(-1);
    ShowWithRoll(PanelSel, 1);
}

void TForm1::BotDoblesCarMouseUp()
{
    if (JumpDegree)
        SelectedDegree = jumpTarget_;
    if (SelectedDegree < 1 || SelectedDegree > degree_lines::degreeCount(store_))
        return;
    // DegreeDoubles lets leaveDegreeDoubles take the screen back to the browser view.
    view_ = View::DegreeDoubles;
    showTitle(store_.uiText[242]);
    RichSalidas->hide();
    const double_degrees::DegreeGrid grid = double_degrees::doublesGrid(store_, SelectedDegree);
    communityMarks_ = {};
    // The marks are reset first, then communities 1..kCommunities are copied from the grid; index
    // 0 keeps the reset value.
    for (int c = 1; c <= kCommunities; ++c)
        communityMarks_.flags[size_t(c)] = grid.communities[size_t(c)];
    showMarksNote(false);
    showGridRows(grid.rows);
    showStarMap();
}

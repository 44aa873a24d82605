#include "vocational/fp_title_pages.h"

#include "data/data_store.h"
#include "kit/screen_kit.h"
#include "platform/image_lists.h"
#include "platform/owner_drawn.h"
#include "platform/panel_transitions.h"
#include "vocational/fp_catalogue.h"
#include "vocational/fp_family_lists.h"
#include "vocational/fp_print.h"
#include "vocational/fp_titles.h"
#include "vocational/fp_where_view.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int kBulletIcon = 3;

} // namespace

namespace fp_pages {

int moduleHeadingRow(const FpGrade& grade, const QStringList& rows)
{
    for (qsizetype row = std::max(grade.moduleHeadingFrom, 0); row < rows.size(); ++row)
        if (rows[row].startsWith(QLatin1Char('-')))
            return static_cast<int>(row);
    return -1;
}

RowLook rowLook(const FpGrade& grade, Page page, int moduleHeading, int row, const QString& text)
{
    const bool modules = page == Page::Modules;
    RowLook look;
    look.dashCut = grade.dashBullets && text.mid(1, 1) == QLatin1String("-");
    look.heading = modules && ((grade.modulesHeadingRow && row == 0) || row == moduleHeading);
    look.bullet = look.dashCut || (modules && moduleHeading >= 0 && row > moduleHeading && !text.isEmpty() &&
                                   !text.startsWith(QLatin1Char(' ')));
    return look;
}

} // namespace fp_pages

FpTitlePages::FpTitlePages(DataStore& store, FpGrade grade, FpWhereView& where)
    : QObject(where.grid()->parentWidget())
    , store_(store)
    , grade_(std::move(grade))
    , where_(where)
{
    listSelFP = new OwnerDrawnList(where.grid()->parentWidget());
    listSelFP->setGeometry(where.grid()->geometry());
    listSelFP->stackUnder(where.grid());
    listSelFP->setFont(kit::arial(10));
    kit::setColours(listSelFP, ColorScreen, Qt::black);
    const QImage bullet = image_lists::imageList(QStringLiteral("ImageListSmall")).value(kBulletIcon);
    listSelFP->setDrawItem([this, bullet](QPainter& p, const QRect& r, int i, const DrawState&) {
        const QString text = listSelFP->item(i)->text();
        const fp_pages::RowLook look = fp_pages::rowLook(grade_, page_, moduleHeading_, i, text);
        drawIconRow(listSelFP, p, r, i, look.bullet ? bullet : QImage(), look.heading ? ColorPanel : QColor());
        if (look.dashCut) {
            p.fillRect(r.adjusted(24, 0, 0, 0), listSelFP->palette().color(QPalette::Base));
            p.drawText(r.adjusted(24, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text.mid(2));
        }
    });
    kit::nameControls({{listSelFP, "listSelFP"}});
}

void FpTitlePages::open(int title)
{
    listSelFP->clear();
    listSelFP->setFont(kit::arial(10));
    listSelFP->show();
    where_.subHeading()->clear();
    where_.blinkHeading(kit::display(text::trimRight(grade_.catalogue(store_)[title])));
}

void FpTitlePages::show(int headingLine, const std::vector<std::string>& rows, fp_pages::Page page)
{
    QStringList lines;
    for (const std::string& row : rows)
        lines << kit::display(row);
    page_ = page;
    moduleHeading_ = page == fp_pages::Page::Modules ? fp_pages::moduleHeadingRow(grade_, lines) : -1;
    where_.grid()->hide();
    where_.subHeading()->setText(headingLine > 0 ? store_.uiText[headingLine] : QString());
    listSelFP->setFont(kit::arial(10));
    listSelFP->unsetCursor();
    ShowWithCircle(listSelFP, 0);
    listSelFP->setLines(lines);
    ShowWithCircle(listSelFP, 1);
}

bool FpTitlePages::printTitle(int title)
{
    const fp_catalogue::TitlePrint print = grade_.titlePrint(store_, title, fp_catalogue::allCommunities());
    if (fp_titles::asksForCommunities(static_cast<int>(print.lines.size()), true)) {
        where_.askCommunities();
        return false;
    }
    preview(print);
    return true;
}

void FpTitlePages::printTitle(int title, const std::vector<int>& communities)
{
    preview(grade_.titlePrint(store_, title, communities));
}

void FpTitlePages::preview(const fp_catalogue::TitlePrint& print)
{
    where_.grid()->hide();
    page_ = fp_pages::Page::Plain;
    const int points = grade_.previewPoints + (grade_.previewFollowsFontSize ? store_.run.fontSizeDelta : 0);
    previewAndPrint(store_, listSelFP, kit::courier(points), print);
}

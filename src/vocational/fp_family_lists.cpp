#include "vocational/fp_family_lists.h"

#include "data/data_store.h"
#include "kit/screen_kit.h"
#include "platform/image_lists.h"
#include "platform/owner_drawn.h"
#include "vocational/fp_catalogue.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int kTitlesOfLine = 307;
constexpr int kNoTitlesLine = 292;
constexpr int kChooseGroupLine = 595;
constexpr int kChooseFamilyLine = 578;
constexpr int kGroupIcon = 4;
constexpr int kBulletIcon = 3;
constexpr int kTitleListHeight = 330;

} // namespace

void drawIconRow(const OwnerDrawnList* list, QPainter& painter, const QRect& rect, int index, const QImage& icon,
                 const QColor& fill)
{
    painter.fillRect(rect, fill.isValid() ? fill : list->palette().color(QPalette::Base));
    if (!icon.isNull())
        painter.drawImage(rect.left() + 2, rect.top() + (rect.height() - icon.height()) / 2, icon);
    painter.setPen(Qt::black);
    painter.drawText(rect.adjusted(icon.isNull() ? 4 : 24, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     list->item(index)->text());
}

FpFamilyLists::FpFamilyLists(const DataStore& store, FpGrade grade, QWidget* parent, QRect area, int familyHeight)
    : QObject(parent)
    , store_(store)
    , grade_(std::move(grade))
    , groupHeight_(area.height())
    , familyHeight_(familyHeight)
{
    ListPreFam = new OwnerDrawnList(parent);
    ListPreFam->setGeometry(area);
    ListPreFam->setItemHeight(33);
    ListPreFam->setFont(kit::arial(11));
    ListPreFam->setCursor(Qt::PointingHandCursor);
    const int titlesTop = area.top() + familyHeight + 33;
    Labeltitulo = new QLabel(parent);
    Labeltitulo->setFont(kit::arial(12, true));
    Labeltitulo->setGeometry(area.left(), titlesTop - 25, area.width(), 22);
    titleList_ = new OwnerDrawnList(parent);
    titleList_->setGeometry(area.left(), titlesTop, area.width(), kTitleListHeight);
    titleList_->setFont(kit::arial(10));
    titleList_->setCursor(Qt::PointingHandCursor);
    for (QWidget* list : std::initializer_list<QWidget*>{ListPreFam, titleList_})
        kit::setColours(list, ColorScreen, Qt::black);
    const QList<QImage> icons = image_lists::imageList(QStringLiteral("ImageListSmall"));
    const QImage groupIcon = icons.value(kGroupIcon);
    const QImage bullet = icons.value(kBulletIcon);
    ListPreFam->setDrawItem([=, this](QPainter& p, const QRect& r, int i, const DrawState& s) {
        drawIconRow(ListPreFam, p, r, i, groupIcon, s.selected ? ColorAccent : QColor());
    });
    titleList_->setDrawItem([=, this](QPainter& p, const QRect& r, int i, const DrawState& s) {
        drawIconRow(titleList_, p, r, i, bullet, s.selected ? ColorAccent : QColor());
    });
    kit::nameControls({{ListPreFam, "ListPreFam"}, {Labeltitulo, "Labeltitulo"}});
    hide();
}

void FpFamilyLists::showGroups()
{
    groupLevel_ = true;
    if (heading_)
        heading_->setText(store_.uiText[kChooseGroupLine]);
    QStringList rows;
    for (const fp_catalogue::FamilyGroup& group : fp_catalogue::familyGroups(store_))
        rows << kit::display(group.name);
    ListPreFam->setLines(rows);
    ListPreFam->resize(ListPreFam->width(), groupHeight_);
    ListPreFam->show();
    titleList_->hide();
    Labeltitulo->hide();
}

void FpFamilyLists::showFamilies()
{
    groupLevel_ = false;
    if (heading_)
        heading_->setText(store_.uiText[kChooseFamilyLine]);
    ListPreFam->resize(ListPreFam->width(), familyHeight_);
    for (QWidget* w : std::initializer_list<QWidget*>{ListPreFam, titleList_, Labeltitulo})
        w->show();
}

void FpFamilyLists::hide()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ListPreFam, titleList_, Labeltitulo})
        w->hide();
    ListPreFam->resize(ListPreFam->width(), groupHeight_);
}

FpFamilyLists::Press FpFamilyLists::pressed(int row)
{
    if (row < 0)
        return Press::Nothing;
    if (groupLevel_) {
        families_ = fp_catalogue::groupFamilies(store_, grade_, row + 1);
        QStringList rows{store_.uiText[kit::kBackLine]};
        for (int family : families_)
            rows << kit::display(fp_catalogue::shownFamilyName(store_, grade_, family));
        ListPreFam->setLines(rows);
        ListPreFam->resize(ListPreFam->width(), familyHeight_);
        groupLevel_ = false;
        if (heading_)
            heading_->setText(store_.uiText[kChooseFamilyLine]);
        return Press::Families;
    }
    if (row == 0) {
        showGroups();
        return Press::Groups;
    }
    if (row > static_cast<int>(families_.size()))
        return Press::Nothing;
    const int family = families_[static_cast<size_t>(row - 1)];
    titles_ = fp_catalogue::familyTitles(store_, grade_, family);
    QStringList rows;
    for (int title : titles_)
        rows << kit::display(text::trimRight(grade_.catalogue(store_)[title]));
    titleList_->setLines(rows);
    titleList_->show();
    const QString name = kit::display(fp_catalogue::shownFamilyName(store_, grade_, family));
    Labeltitulo->setText(name + QStringLiteral(" - ") +
                         (titles_.empty() ? store_.uiText[kNoTitlesLine]
                                          : store_.uiText[kTitlesOfLine] + QStringLiteral("...")));
    Labeltitulo->show();
    return Press::Titles;
}

int FpFamilyLists::titleAt(int row) const
{
    return row >= 0 && row < static_cast<int>(titles_.size()) ? titles_[static_cast<size_t>(row)] : 0;
}

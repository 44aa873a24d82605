#include "vocational/fp_where_view.h"

#include "data/data_store.h"
#include "data/map_regions.h"
#include "kit/map_picture.h"
#include "kit/screen_kit.h"
#include "platform/image_lists.h"
#include "platform/owner_drawn.h"
#include "platform/panel_transitions.h"
#include "platform/sound_service.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int kCaptionHeight = 18;
constexpr int kZoneCaptionWidth = 250;
constexpr int kNoCentresLine = 292;
constexpr int kTaughtInLine = 323;
constexpr int kCloseLine = 13;
constexpr int kPulseCycle = 3;
constexpr int kPlaceIcon = 5;
constexpr int kAcceptLine = 19;
constexpr int kAllFpLine = 391;
constexpr int kBlinks = 9;

MapPicture* map(QWidget* parent, const QImage& picture, QRect area)
{
    auto* m = new MapPicture(parent);
    m->setGeometry(QRect(area.topLeft(), picture.isNull() ? area.size() : picture.size()));
    m->setCanvas(picture);
    m->hide();
    return m;
}

} // namespace

FpWhereView::FpWhereView(const DataStore& store, FpGrade grade, QWidget* screen, QRect mapArea, QRect listArea,
                         QWidget* gridParent, QRect gridArea)
    : QObject(screen)
    , store_(store)
    , grade_(grade)
    , places_(store, std::move(grade))
{
    const StartupPictures& pictures = store_.pictures;
    const UiText& t = store_.uiText;
    PanelCarSel = new QLabel(gridParent);
    PanelCarSel->setGeometry(gridArea.left(), gridArea.top() - 60, gridArea.width(), 26);
    PanelCarSel->setFont(kit::arial(11, true));
    PanelSelTit = new QLabel(gridParent);
    PanelSelTit->setGeometry(gridArea.left(), gridArea.top() - 30, gridArea.width(), 24);
    PanelSelTit->setFont(kit::arial(10, true));
    // On the sub-heading's row (short texts), at its right end.
    LabelCifras = new QLabel(gridParent);
    LabelCifras->setGeometry(PanelSelTit->geometry());
    LabelCifras->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelCifras->setFont(kit::arial(8, true));
    kit::setColours(LabelCifras, ColorScreen, ColorTitle);
    LabelCifras->setAutoFillBackground(false);
    LabelCifras->setAttribute(Qt::WA_TransparentForMouseEvents);
    LabelCifras->hide();
    PanelEstrellas = new QWidget(screen);
    PanelEstrellas->setGeometry(mapArea);
    mapa = map(PanelEstrellas, pictures.mapa(), QRect(QPoint(0, 0), mapArea.size()));
    mapa->show();
    PanelEstrellas->hide();
    mapac = map(screen, pictures.mapac(), mapArea);
    mapam = map(screen, pictures.mapam(), mapArea);

    PanelMapa = new QLabel(screen);
    PanelMapa->setFont(kit::arial(8, true));
    PanelMapa->setFrameShape(QFrame::Box);
    kit::setColours(PanelMapa, ColorCaption, Qt::black);
    PanelMapa->setAttribute(Qt::WA_TransparentForMouseEvents);
    PanelMapa->hide();

    ListSelLugFP = new OwnerDrawnList(screen);
    ListSelLugFP->setGeometry(listArea);
    ListSelLugFP->setItemHeight(20);
    ListSelLugFP->setFont(kit::arial(10));
    ListSelLugFP->setCursor(Qt::PointingHandCursor);
    kit::setColours(ListSelLugFP, ColorPanel, ColorTitle);
    const QImage placeIcon = image_lists::imageList(QStringLiteral("ImageListSmall")).value(kPlaceIcon);
    ListSelLugFP->setDrawItem([this, placeIcon](QPainter& painter, const QRect& rect, int index, const DrawState& state) {
        painter.fillRect(rect, state.selected ? ColorSelected : ListSelLugFP->palette().color(QPalette::Base));
        painter.drawImage(rect.left() + 2, rect.top() + (rect.height() - placeIcon.height()) / 2, placeIcon);
        painter.setPen(state.selected ? QColor(Qt::white) : ColorTitle);
        painter.drawText(rect.adjusted(22, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, ListSelLugFP->item(index)->text());
    });
    ListSelLugFP->hide();
    listBarcelona = new QListWidget(screen);
    listBarcelona->setGeometry(listArea);
    listBarcelona->setFont(kit::arial(10));
    kit::setColours(listBarcelona, ColorPale, ColorTitle);
    listBarcelona->addItems(fp_places::barcelonaList(store_));
    listBarcelona->hide();
    BotCerrar = kit::button(screen, QRect(listArea.left(), listArea.bottom() + 6, 120, 30));
    BotCerrar->setText(store_.uiText[kCloseLine]);
    BotCerrar->hide();

    reja = new OwnerDrawnGrid(gridParent);
    reja->setGeometry(gridArea);
    reja->setColumnWidths({gridArea.width() - 110, 90});
    reja->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    reja->setRowHeight(19);
    reja->setFont(kit::arial(10));
    kit::setColours(reja, ColorScreen, Qt::black);
    reja->setDrawCell([this](QPainter& painter, const QRect& rect, int row, int column, const DrawState&) {
        const QString text = reja->cellText(row, column);
        if (column == 0 && text.startsWith(QLatin1Char('-'))) {
            painter.fillRect(rect, ColorTitle);
            painter.setPen(Qt::white);
        } else {
            painter.fillRect(rect, reja->palette().color(QPalette::Base));
            painter.setPen(Qt::black);
        }
        const bool titleRow = column == 0 && !text.startsWith(QLatin1Char('-')) && text.mid(2, 3) != QLatin1String("---") &&
                              !text.trimmed().isEmpty();
        painter.drawText(rect.adjusted(titleRow ? 20 : 2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         titleRow ? QStringLiteral("\u2022 ") + text : text);
    });
    reja->hide();

    PanelImp = kit::panel(screen, QRect(listArea.topLeft(), QSize(listArea.width(), 290)), ColorPale, ColorTitle);
    LabelSelCom1 = new QLabel(t[558] + QLatin1Char(' ') + t[559], PanelImp);
    LabelSelCom1->setGeometry(8, 4, listArea.width() - 16, 34);
    LabelSelCom2 = new QLabel(t[560] + QLatin1Char(' ') + t[561], PanelImp);
    LabelSelCom2->setGeometry(8, 38, listArea.width() - 16, 34);
    for (QLabel* label : {LabelSelCom1, LabelSelCom2})
        label->setWordWrap(true);
    ListImp = new QListWidget(PanelImp);
    ListImp->setGeometry(8, 76, listArea.width() - 16, 162);
    ListImp->setCursor(Qt::PointingHandCursor);
    BotAceptar = kit::button(PanelImp, QRect(8, 246, 120, 34));
    BotAceptar->setText(t[kAcceptLine]);
    PanelImp->hide();

    TimerEstrellas = new QTimer(this);
    TimerEstrellas->setInterval(200);
    TimerParpadeo = new QTimer(this);
    TimerParpadeo->setInterval(200);
    kit::nameControls({{PanelEstrellas, "PanelEstrellas"}, {mapa, "mapa"}, {mapac, "mapac"}, {mapam, "mapam"},
                       {PanelMapa, "PanelMapa"}, {ListSelLugFP, "ListSelLugFP"}, {listBarcelona, "listBarcelona"},
                       {BotCerrar, "BotCerrar"}, {reja, "reja"}, {PanelCarSel, "PanelCarSel"},
                       {PanelSelTit, "PanelSelTit"}, {LabelCifras, "LabelCifras"}, {PanelImp, "PanelImp"},
                       {LabelSelCom1, "LabelSelCom1"}, {LabelSelCom2, "LabelSelCom2"}, {ListImp, "ListImp"},
                       {BotAceptar, "BotAceptar"},
                       {TimerEstrellas, "TimerEstrellas"}, {TimerParpadeo, "TimerParpadeo"}});
    connect(ListImp, &QListWidget::clicked, this, [this](const QModelIndex& index) {
        const int row = index.row();
        if (row < 0 || row >= static_cast<int>(chosen_.size()))
            return;
        chosen_.erase(chosen_.begin() + row);
        delete ListImp->takeItem(row);
    });
    connect(BotAceptar, &QPushButton::clicked, this, [this] {
        PanelImp->hide();
        ListImp->clear();
        const std::vector<int> chosen = std::move(chosen_);
        chosen_.clear();
        emit communitiesChosen(chosen);
    });

    connect(TimerEstrellas, &QTimer::timeout, this, &FpWhereView::TimerEstrellasTimer);
    connect(TimerParpadeo, &QTimer::timeout, this, &FpWhereView::TimerParpadeoTimer);
    connect(mapa, &MapPicture::mouseMoved, this, [this](int x, int y) {
        hoverCommunity_ = regionAt(store_.regionGrids, MapKind::Communities, x, y);
        caption(mapa, fp_places::communityCaption(store_, hoverCommunity_), QPoint(x, y), MapState::kCaptionWidth);
    });
    connect(mapac, &MapPicture::mouseMoved, this, [this](int x, int y) {
        hoverComarca_ = regionAt(store_.regionGrids, MapKind::Catalonia, x, y);
        caption(mapac, fp_places::comarcaCaption(store_, hoverComarca_), QPoint(x, y), MapState::kCaptionWidth);
    });
    connect(mapam, &MapPicture::mouseMoved, this, [this](int x, int y) {
        hoverZone_ = regionAt(store_.regionGrids, MapKind::Madrid, x, y);
        caption(mapam, fp_places::zoneCaption(store_, hoverZone_), QPoint(x, y), kZoneCaptionWidth);
    });
    for (MapPicture* m : {mapa, mapac, mapam})
        connect(m, &MapPicture::mouseLeft, PanelMapa, &QWidget::hide);
    connect(mapa, &MapPicture::clicked, this, [this] { communityClicked(); });
    connect(mapac, &MapPicture::clicked, this, [this] {
        places_.comarcaClicked(hoverComarca_);
        showPlaces();
    });
    connect(mapam, &MapPicture::clicked, this, [this] {
        PanelMapa->hide();
        places_.zoneClicked(hoverZone_);
        showPlaces();
    });
    connect(ListSelLugFP, &QListWidget::clicked, this, [this](const QModelIndex& index) {
        places_.rowChosen(index.row() + 1);
        showPlaces();
    });
    connect(listBarcelona, &QListWidget::clicked, this, [this](const QModelIndex& index) {
        places_.barcelonaChosen(index.row());
        showPlaces();
    });
    connect(BotCerrar, &QPushButton::clicked, this, [this] {
        places_.closeBarcelona();
        listBarcelona->hide();
        BotCerrar->hide();
    });
    connect(reja, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (mode_ == Mode::Places && row >= 0 && row < static_cast<int>(rowTitles_.size()) && rowTitles_[size_t(row)] > 0)
            emit titleChosen(rowTitles_[size_t(row)]);
    });
}

void FpWhereView::caption(MapPicture* m, const QString& text, QPoint at, int width)
{
    m->setCursor(text.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    const QPoint shown = m->mapTo(PanelMapa->parentWidget(), at + QPoint(0, 20));
    PanelMapa->setGeometry(shown.x(), shown.y(), mapCaptionWidth(*PanelMapa, text, width), kCaptionHeight);
    PanelMapa->setText(text);
    PanelMapa->setVisible(!text.isEmpty());
    PanelMapa->raise();
}

void FpWhereView::hideAll()
{
    for (QWidget* w : std::initializer_list<QWidget*>{PanelEstrellas, mapac, mapam, PanelMapa, ListSelLugFP,
                                                      listBarcelona, BotCerrar, reja, LabelCifras, PanelImp})
        w->hide();
    TimerEstrellas->stop();
    mapa->setCanvas(store_.pictures.mapa());
    mode_ = Mode::None;
}

void FpWhereView::startPlaces()
{
    hideAll();
    mode_ = Mode::Places;
    places_.reset();
    shownRows_.clear();
    clearRows();
    reja->show();
    PanelEstrellas->show();
}

void FpWhereView::startTitle(int title)
{
    hideAll();
    mode_ = Mode::Title;
    title_ = title;
    flags_ = fp_titles::titleCommunities(store_, grade_, title);
    titleRows_.clear();
    clearRows();
    PanelEstrellas->show();
    pulse_ = 0;
    if (grade_.titleStars)
        TimerEstrellas->start();
}

void FpWhereView::askCommunities()
{
    chosen_.clear();
    ListImp->clear();
    PanelImp->show();
    PanelImp->raise();
    TimerEstrellas->stop();
    mapa->setCanvas(store_.pictures.mapa());
    reja->hide();
    PanelEstrellas->show();
    mode_ = Mode::Choose;
}

void FpWhereView::communityClicked()
{
    const int community = hoverCommunity_;
    if (community < 1 || community > fp_places::kCommunities)
        return;
    PanelMapa->hide();
    if (mode_ == Mode::Choose) {
        if (std::find(chosen_.begin(), chosen_.end(), community) == chosen_.end()) {
            chosen_.push_back(community);
            ListImp->addItem(fp_places::communityCaption(store_, community));
        }
        return;
    }
    if (mode_ == Mode::Title) {
        PanelSelTit->setText(store_.uiText[kTaughtInLine]);
        const fp_centres::CentreList listed = fp_titles::titleInCommunity(store_, grade_, title_, community);
        titleRows_ = listed.rows;
        if (titleRows_.empty()) {
            if (grade_.beepsWithoutCentres)
                soundService().beep();
            showRows({{std::string(store_.uiText.bytes(kNoCentresLine)), {}, 0}}, 0, {});
        } else
            showRows(titleRows_, 0, fp_centres::listNotes(store_, listed));
        emit titleCommunityListed(community);
        return;
    }
    if (mode_ != Mode::Places)
        return;
    places_.communityClicked(community);
    showPlaces();
    emit communityChosen(community);
}

void FpWhereView::showPlaces()
{
    using View = PlacesPath::View;
    const View view = places_.view();
    PanelEstrellas->setVisible(view == View::CommunityMap);
    mapac->setVisible(view == View::ComarcaMap || view == View::BarcelonaList ||
                      (view == View::CentreList && places_.community() == fp_places::kCatalonia));
    mapam->setVisible(view == View::MadridMap ||
                      (view == View::CentreList && places_.community() == fp_places::kMadrid));
    listBarcelona->setVisible(places_.barcelonaOpen());
    BotCerrar->setVisible(places_.barcelonaOpen());
    const bool listed = view == View::PlaceList || view == View::TownList;
    ListSelLugFP->setVisible(listed);
    // The list is refilled only when its rows change, so a chosen town stays selected.
    if (listed && places_.listRows() != shownRows_) {
        shownRows_ = places_.listRows();
        QStringList rows;
        for (const std::string& row : shownRows_)
            rows << kit::display(row);
        ListSelLugFP->setLines(rows);
    }
    if (places_.listings() != shownListing_) {
        shownListing_ = places_.listings();
        showRows(places_.centres().rows, places_.centres().topRow, fp_centres::listNotes(store_, places_.centres()));
        if (!store_.run.assistantActive)
            reja->setFocus();
    } else if (places_.centres().rows.empty()) {
        clearRows();
    }
    if (places_.placeChosen()) {
        PanelCarSel->setText(kit::display(text::trimRight(places_.placeName())));
        PanelSelTit->setText(kit::display(places_.subHeading()));
        emit placeChosen();
    }
}

void FpWhereView::showRows(const std::vector<fp_centres::Row>& rows, int topRow, const QStringList& notes)
{
    LabelCifras->setText(notes.join(QStringLiteral("; ")));
    LabelCifras->setVisible(!notes.isEmpty());
    QList<QStringList> cells;
    rowTitles_.clear();
    for (const fp_centres::Row& row : rows) {
        cells.append({kit::display(row.text), kit::display(row.phone)});
        rowTitles_.push_back(row.title);
    }
    ShowWithRoll(reja, 0);
    reja->setRows(cells);
    ShowWithRoll(reja, 1);
    // The scroll range follows the new rows now, not at the next layout.
    reja->doItemsLayout();
    if (topRow > 0 && topRow < reja->rowCount())
        reja->scrollToItem(reja->item(topRow, 0), QAbstractItemView::PositionAtTop);
    else
        reja->scrollToTop();
}

void FpWhereView::clearRows()
{
    LabelCifras->hide();
    rowTitles_.clear();
    reja->setRows({});
}

bool FpWhereView::back()
{
    if (mode_ != Mode::Places)
        return false;
    const bool stays = places_.back();
    if (!stays)
        return false;
    showPlaces();
    if (places_.view() == PlacesPath::View::CommunityMap) {
        reja->hide();
        PanelCarSel->clear();
        PanelSelTit->clear();
    }
    return true;
}

void FpWhereView::toggleAllFp()
{
    places_.toggleAllFp();
    showPlaces();
}

void FpWhereView::TimerEstrellasTimer()
{
    pulse_ = pulse_ >= kPulseCycle ? 1 : pulse_ + 1;
    static const QColor colours[] = {ColorYellow, ColorHeading, ColorTitle};
    QPainter painter(&mapa->canvas());
    painter.setPen(Qt::white);
    painter.setBrush(colours[pulse_ - 1]);
    for (int community = 1; community <= fp_places::kCommunities; ++community)
        if (flags_[static_cast<size_t>(community)])
            painter.drawEllipse(starPosition(community), pulse_, pulse_);
    mapa->update();
}

QString FpWhereView::allFpCaption() const
{
    return store_.uiText[places_.allFp() ? grade_.ownGradeLine : kAllFpLine];
}

void FpWhereView::blinkHeading(const QString& heading)
{
    blinking_ = heading;
    blink_ = 0;
    PanelCarSel->setText(heading);
    TimerParpadeo->start();
}

void FpWhereView::TimerParpadeoTimer()
{
    ++blink_;
    PanelCarSel->setText(blink_ % 2 == 1 ? blinking_ : QString());
    if (blink_ >= kBlinks) {
        TimerParpadeo->stop();
        blink_ = 0;
    }
}

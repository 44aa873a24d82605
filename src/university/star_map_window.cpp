/*
 * Runs a small always-on-top tool window that shows the map picture, names the community under the
 * pointer and blinks growing dots over the communities the host flags. The constructor builds the
 * map, a caption that follows the pointer and a 200 ms timer, which showBlinking starts and
 * hideBlinking stops. Mouse moves store the region under the pointer in the store's map state, and
 * a click reads it back. The click then tells the host either to scroll its grid to that
 * community's header row or to show the double degrees taught there.
 */
#include "university/star_map_window.h"

#include "data/data_store.h"
#include "data/map_regions.h"
#include "kit/map_picture.h"
#include "kit/screen_kit.h"
#include "platform/cp1252.h"
#include "university/star_map_doubles.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

// The window is this many pixels taller than the map picture, leaving a strip below it.
constexpr int kExtraHeight = 10;
constexpr int kCaptionHeight = 17;
// Both pulse counters run 1, 2, 3 and then drop back to 0, so the dots grow through three radii
// before starting again.
constexpr int kPulseCycle = 3;
constexpr int kCommunityNameWidth = 60;

bool isCommunity(int region)
{
    return region >= 1 && region <= kCommunities;
}

} // namespace

TForm7::TForm7(DataStore& store)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint)
    , store_(store)
{
    const QImage& mapa = store_.pictures.mapa();
    setFixedSize(mapa.width(), mapa.height() + kExtraHeight);
    setAutoFillBackground(true);
    setPalette(QPalette(ColorLabelText, ColorScreen));

    MapaEstrellas = new MapPicture(this);
    MapaEstrellas->setGeometry(0, 0, mapa.width(), mapa.height());
    MapaEstrellas->setCanvas(mapa);
    connect(MapaEstrellas, &MapPicture::mouseMoved, this, &TForm7::MapaEstrellasMouseMove);
    // The click takes the community under the pointer, even without a move before it.
    connect(MapaEstrellas, &MapPicture::clicked, this, [this](int x, int y) {
        MapaEstrellasMouseMove(x, y);
        MapaEstrellasClick();
    });

    PanelMapa = new QLabel(this);
    PanelMapa->setAutoFillBackground(true);
    PanelMapa->setPalette(QPalette(Qt::black, ColorPale));
    PanelMapa->setFrameStyle(QFrame::Box | QFrame::Plain);
    PanelMapa->setAlignment(Qt::AlignCenter);
    PanelMapa->setFont(kit::arial(8));
    // The caption sits with its corner at the pointer, so it lets mouse events through to the map
    // below instead of catching them.
    PanelMapa->setAttribute(Qt::WA_TransparentForMouseEvents);
    PanelMapa->hide();
    connect(MapaEstrellas, &MapPicture::mouseLeft, PanelMapa, &QWidget::hide);

    TimerEstrellas = new QTimer(this);
    TimerEstrellas->setInterval(200);
    connect(TimerEstrellas, &QTimer::timeout, this, [this] { TimerEstrellasTimer(); });
    setObjectName(QStringLiteral("Form7"));
    kit::nameControls({{MapaEstrellas, "MapaEstrellas"}, {PanelMapa, "PanelMapa"}, {TimerEstrellas, "TimerEstrellas"}});
}

void TForm7::showBlinking(QPoint topLeft)
{
    move(topLeft);
    // Resetting the canvas from the stored map image drops the dots painted during an earlier
    // showing.
    MapaEstrellas->setCanvas(store_.pictures.mapa());
    PanelMapa->clear();
    PanelMapa->hide();
    TimerEstrellas->start();
    show();
}

void TForm7::hideBlinking()
{
    TimerEstrellas->stop();
    hide();
}

// Each tick paints an ellipse with radii equal to the pulse counters over each flagged community,
// then picks the colours for the next tick, so a dot uses the brush chosen one tick earlier. After
// the first cycle, radius 1 is painted in ColorTitle, radius 2 in ColorYellow and radius 3 in
// ColorHeading, each over the last. Without a host nothing is painted, but the colours still
// advance.
void TForm7::TimerEstrellasTimer()
{
    ++pulseA_;
    ++pulseB_;
    if (host_) {
        const CommunityMarks& marks = host_->communityMarks();
        QPainter painter(&MapaEstrellas->canvas());
        painter.setPen(pen_);
        painter.setBrush(brush_);
        for (int community = 1; community <= kCommunities; ++community) {
            if (marks.flags[static_cast<size_t>(community)])
                painter.drawEllipse(starPosition(community), pulseA_, pulseB_);
        }
        MapaEstrellas->update();
    }
    pen_ = Qt::white;
    if (pulseA_ == 1)
        brush_ = ColorYellow;
    else if (pulseA_ == 2)
        brush_ = ColorHeading;
    else if (pulseA_ == 3)
        brush_ = ColorTitle;
    if (pulseA_ >= kPulseCycle)
        pulseA_ = 0;
    if (pulseB_ >= kPulseCycle)
        pulseB_ = 0;
}

// Coordinates must lie in 1..columns and 1..rows of the communities grid; a move outside keeps the
// previous region and caption. The region is stored where MapaEstrellasClick reads it, and a
// region that is no community still shows the caption, empty.
void TForm7::MapaEstrellasMouseMove(int x, int y)
{
    const RegionGrid& grid = store_.regionGrids.communities;
    if (x <= 0 || x > grid.columns() || y <= 0 || y > grid.rows())
        return;
    const int region = regionAt(store_.regionGrids, MapKind::Communities, x, y);
    store_.mapState.currentRegion = region;
    // The name starts at column 3 of its community line, is cut to 60 characters, loses trailing
    // blanks and is decoded from Windows-1252.
    const QString name = isCommunity(region) ? cp1252::decode(text::trimRight(text::cut(
                                                   text::from(store_.comunida[region], 3), kCommunityNameWidth)))
                                             : QString();
    PanelMapa->setGeometry(x, y, mapCaptionWidth(*PanelMapa, name, MapState::kCaptionWidth), kCaptionHeight);
    PanelMapa->setText(name);
    PanelMapa->show();
}

void TForm7::MapaEstrellasClick()
{
    const int community = store_.mapState.currentRegion;
    if (!isCommunity(community) || !host_)
        return;
    host_->setSelectedCommunity(community);
    if (!host_->doublesMode()) {
        // firstRow stays 0 for a community with no header in the where-to-study list, and row 0 is
        // its title line, so only rows above 0 are scrolled to.
        const int row = host_->communityMarks().firstRow[static_cast<size_t>(community)];
        if (row > 0)
            host_->scrollGridToRow(row);
        return;
    }
    host_->showGridRows(composeStarMapDoubles(store_, community, host_->selectedDegree()));
}

/*
 * Tests the star map window TForm7 over the real edition in the build folder. SetUp initialises a
 * DataStore with a settings file in a temporary folder, then loads the degree browser's language
 * tables and data files. It stops if startup was aborted, and only then creates the window and
 * gives it a RecordingHost. The tests cover the blinking timer, the hover caption, clicks on land
 * and sea, and doubles mode, which composes grid rows with composeStarMapDoubles and hands them to
 * the host.
 */
#include "university/star_map_window.h"

#include "data/data_store.h"
#include "data/map_regions.h"
#include "data/screen_files.h"
#include "data/settings.h"
#include "platform/cp1252.h"
#include "support/controls.h"
#include "support/recording_messages.h"
#include "university/star_map_doubles.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Records what the star map asks of the degree browser.
class RecordingHost : public StarMapHost {
public:
    // Answers the window's queries from fields the test sets, and records each call the window
    // makes back.
    const CommunityMarks& communityMarks() const override { return marks; }
    bool doublesMode() const override { return doubles; }
    int selectedDegree() const override { return degree; }
    void setSelectedCommunity(int community) override { selectedCommunity = community; }
    void scrollGridToRow(int row) override { scrolledTo = row; }
    void showGridRows(const QList<GridRow>& rows) override { shownRows = rows; }

    CommunityMarks marks;
    bool doubles = false;
    int degree = 0;
    int selectedCommunity = 0;
    // Optional fields tell a call that never came apart from a call with row 0.
    std::optional<int> scrolledTo;
    std::optional<QList<GridRow>> shownRows;
};

// The window over the edition compiled in the build folder.
class StarMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        DataStore& store = *owned_;
        const SettingsStore settings(config.filePath(QStringLiteral("trazela16_17.ini")));
        store.initialise({{}, QStringLiteral(TRAZELA_BUILD_FOLDER), QStringLiteral(TRAZELA_BUILD_FOLDER), &settings});
        screen_files::loadDegreeBrowserLanguageTables(store);
        screen_files::loadDegreeBrowserDataFiles(store);
        // The recorded messages show why startup was aborted.
        ASSERT_FALSE(store.run.startupAborted) << messages.shown.join(QLatin1Char('|')).toStdString();
        form = std::make_unique<TForm7>(store);
        form->setHost(&host);
    }

    std::unique_ptr<DataStore> owned_ = std::make_unique<DataStore>();
    DataStore& store() const { return *owned_; }

    // A point of the map's line y whose region satisfies the test.
    template <typename Wanted>
    std::optional<QPoint> pointOnLine(int y, Wanted wanted)
    {
        // Scans x from 1 to 281. Together with landPoint's y from 1 to 196, this covers the map,
        // and regions 1 to 19 are the communities.
        for (int x = 1; x <= 281; ++x) {
            if (wanted(regionAt(store().regionGrids, MapKind::Communities, x, y)))
                return QPoint(x, y);
        }
        return std::nullopt;
    }

    // A point of the map over a community.
    std::optional<QPoint> landPoint()
    {
        for (int y = 1; y <= 196; ++y) {
            if (const auto point = pointOnLine(y, [](int region) { return region >= 1 && region <= 19; }))
                return point;
        }
        return std::nullopt;
    }

    // The window's controls, found by their objectNames.
    MapPicture& mapaEstrellas() const { return control<MapPicture>(*form, "MapaEstrellas"); }
    QLabel& panelMapa() const { return control<QLabel>(*form, "PanelMapa"); }
    QTimer& timerEstrellas() const { return control<QTimer>(*form, "TimerEstrellas"); }

    // A real click on the map: the window reads the community under it.
    void clickAt(QPoint point) { QTest::mouseClick(&mapaEstrellas(), Qt::LeftButton, {}, point); }

    // The first university of the double degrees with a pair.
    const DoubleDegrees::University& firstUniversityWithPairs()
    {
        // Universities are indexed from 1. Index 0 is returned only after the failure is recorded,
        // so that the test can go on.
        for (int u = 1; u <= store().dobles.count; ++u) {
            if (store().dobles.universities[static_cast<size_t>(u)].count > 0)
                return store().dobles.universities[static_cast<size_t>(u)];
        }
        ADD_FAILURE() << "no double degrees in the edition";
        return store().dobles.universities[0];
    }

    QString communityName(int community)
    {
        // The name is decoded from cp1252 with trailing spaces trimmed, to compare with the
        // caption.
        return cp1252::decode(text::trimRight(text::from(store().comunida[community], 3)));
    }

    RecordingMessages messages;
    QTemporaryDir config;
    RecordingHost host;
    std::unique_ptr<TForm7> form;
};

TEST_F(StarMap, StarsPulseOnlyOverMarkedCommunities)
{
    host.marks.flags[1] = true;
    host.marks.flags[13] = true;
    form->showBlinking(QPoint(0, 0));
    EXPECT_TRUE(timerEstrellas().isActive());
    // The blinking timer ticks every 200 ms.
    EXPECT_EQ(timerEstrellas().interval(), 200);
    for (int tick = 1; tick <= 2; ++tick)
        form->TimerEstrellasTimer();
    // After two ticks star 1 is yellow, and after a third star 13 is navy.
    EXPECT_EQ(mapaEstrellas().canvas().pixelColor(starPosition(1)), QColor(255, 255, 0));
    form->TimerEstrellasTimer();
    EXPECT_EQ(mapaEstrellas().canvas().pixelColor(starPosition(13)), QColor(0, 0, 128));
    // The window is grabbed to an image only when TRAZELA_GRAB_FOLDER is set.
    if (const QString folder = qEnvironmentVariable("TRAZELA_GRAB_FOLDER"); !folder.isEmpty()) {
        form->MapaEstrellasMouseMove(starPosition(13).x(), starPosition(13).y());
        form->grab().save(folder + QStringLiteral("/star_map.png"));
    }

    const QImage mapa = store().pictures.mapa().convertToFormat(QImage::Format_RGB32);
    const QImage& canvas = mapaEstrellas().canvas();
    // Every pixel that differs from the plain map must lie within 4 pixels of a marked star.
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixel(x, y) == mapa.pixel(x, y))
                continue;
            const auto nearStar = [&](int community) {
                const QPoint offset = QPoint(x, y) - starPosition(community);
                return std::abs(offset.x()) <= 4 && std::abs(offset.y()) <= 4;
            };
            EXPECT_TRUE(nearStar(1) || nearStar(13)) << x << "," << y;
        }
    }

    form->hideBlinking();
    EXPECT_FALSE(timerEstrellas().isActive());
    EXPECT_FALSE(form->isVisible());
    form->showBlinking(QPoint(0, 0));
    // Showing the map again redraws star 1 from the plain map.
    EXPECT_EQ(mapaEstrellas().canvas().pixel(starPosition(1)), mapa.pixel(starPosition(1)));
}

TEST_F(StarMap, HoverNamesTheCommunityDownToTheBottomLine)
{
    // The edition's map has only sea on its bottom line: put a community there.
    store().regionGrids.communities.set(140, 196, 5);
    const auto land = pointOnLine(196, [](int region) { return region >= 1 && region <= 19; });
    ASSERT_TRUE(land);
    form->MapaEstrellasMouseMove(land->x(), land->y());
    const int community = regionAt(store().regionGrids, MapKind::Communities, land->x(), land->y());
    EXPECT_EQ(panelMapa().text(), communityName(community));
    EXPECT_FALSE(panelMapa().isHidden());
    EXPECT_EQ(panelMapa().geometry(), QRect(land->x(), 196, MapState::kCaptionWidth, panelMapa().height()));

    // One line below the bottom still names the same community.
    form->MapaEstrellasMouseMove(land->x(), 197);
    EXPECT_EQ(panelMapa().text(), communityName(community));
}

TEST_F(StarMap, TheCaptionGoesWhenThePointerLeavesAndOnEveryShow)
{
    const auto land = landPoint();
    ASSERT_TRUE(land);
    form->showBlinking(QPoint(0, 0));
    form->MapaEstrellasMouseMove(land->x(), land->y());
    ASSERT_FALSE(panelMapa().isHidden());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&mapaEstrellas(), &leave);
    EXPECT_TRUE(panelMapa().isHidden());

    form->MapaEstrellasMouseMove(land->x(), land->y());
    // A new show hides the old caption and moves the window to the given point.
    form->showBlinking(QPoint(30, 40));
    EXPECT_TRUE(panelMapa().isHidden()) << "another degree shows a map without the last caption";
    EXPECT_EQ(form->pos(), QPoint(30, 40));
}

TEST_F(StarMap, ClickOnTheSeaOrWithoutAHostDoesNothing)
{
    const auto sea = pointOnLine(1, [](int region) { return region < 1 || region > 19; });
    ASSERT_TRUE(sea);
    // Every community's first row is 5, so any reaction to the click would show up as a scroll.
    host.marks.firstRow.fill(5);
    clickAt(*sea);
    EXPECT_TRUE(panelMapa().text().isEmpty());
    EXPECT_EQ(host.selectedCommunity, 0);
    EXPECT_FALSE(host.scrolledTo);

    const auto land = landPoint();
    ASSERT_TRUE(land);
    // Without a host, neither a click nor a tick reaches the old host.
    form->setHost(nullptr);
    clickAt(*land);
    form->TimerEstrellasTimer();
    EXPECT_EQ(host.selectedCommunity, 0);
}

TEST_F(StarMap, ClickScrollsTheListToTheCommunityHeader)
{
    const auto land = landPoint();
    ASSERT_TRUE(land);
    const int community = regionAt(store().regionGrids, MapKind::Communities, land->x(), land->y());
    // firstRow gives the grid row of the community's header, and 0 means there is none, so no
    // scroll.
    host.marks.firstRow[static_cast<size_t>(community)] = 7;
    clickAt(*land);
    EXPECT_EQ(host.selectedCommunity, community);
    EXPECT_EQ(host.scrolledTo, 7);
    // Outside doubles mode no rows are handed to the host.
    EXPECT_FALSE(host.shownRows);

    host.scrolledTo.reset();
    host.marks.firstRow[static_cast<size_t>(community)] = 0;
    clickAt(*land);
    EXPECT_FALSE(host.scrolledTo);
}

TEST_F(StarMap, DoublesModeListsThePartnersAtTheCommunitysUniversities)
{
    const DoubleDegrees::University& university = firstUniversityWithPairs();
    // Entries are indexed from 1.
    const auto& pair = university.entries[1];
    const QList<GridRow> rows = composeStarMapDoubles(store(), university.region, pair.firstDegree);
    ASSERT_GE(rows.size(), 5);
    EXPECT_EQ(rows[0].cell0, "     Dobles grados de...");
    EXPECT_EQ(rows[1].cell0, "- " + QByteArray::fromStdString(store().carreran[pair.firstDegree]));
    EXPECT_EQ(rows[2].cell0, "     Se imparte en...");
    EXPECT_EQ(rows[3].cell0, "- " + QByteArray::fromStdString(university.name));
    const QByteArray partner = QByteArray::fromStdString(store().carreran[pair.secondDegree]);
    // The partner is cut and padded to 45 characters, and the mark gets a leading space and is
    // padded to 4.
    EXPECT_EQ(rows[4].cell0, "+ " + partner.left(45).leftJustified(45));
    EXPECT_EQ(rows[4].cell1, " " + QByteArray::fromStdString(pair.mark).leftJustified(4));

    host.doubles = true;
    host.degree = pair.firstDegree;
    // The click carries no position, so the window uses mapState.currentRegion as the clicked
    // community.
    store().mapState.currentRegion = university.region;
    form->MapaEstrellasClick();
    ASSERT_TRUE(host.shownRows);
    EXPECT_EQ(host.shownRows->size(), rows.size());
    EXPECT_EQ(host.selectedCommunity, university.region);
}

TEST_F(StarMap, DoublesModeWithoutAMatchingPairGivesOnlyTheHeaderRows)
{
    const DoubleDegrees::University& university = firstUniversityWithPairs();
    const int unpaired = [&] {
        for (int degree = 1; degree <= store().carreran.count; ++degree) {
            // Three rows mean only the header rows, with no university listed.
            if (composeStarMapDoubles(store(), university.region, degree).size() == 3)
                return degree;
        }
        return 0;
    }();
    ASSERT_NE(unpaired, 0);
    const QList<GridRow> rows = composeStarMapDoubles(store(), university.region, unpaired);
    EXPECT_EQ(rows[1].cell0, "- " + QByteArray::fromStdString(store().carreran[unpaired]));
    for (const GridRow& row : rows)
        EXPECT_TRUE(row.cell1.isEmpty());

    // Pairs naming an unknown code hold degree 0, which is never the chosen degree.
    EXPECT_EQ(composeStarMapDoubles(store(), university.region, 0).size(), 3);
}

} // namespace

/*
 * Helpers shared by the FP screen tests: they find a screen's where view, locate a community's
 * point on the community map, find the first community that teaches a title, click that point on
 * the "mapa" map, and search printed lines.
 */
#include "fp_screen_support.h"

#include "data/data_store.h"
#include "data/map_regions.h"
#include "kit/map_picture.h"
#include "platform/print_service.h"
#include "support/map_points.h"
#include "support/ui_steps.h"
#include "vocational/fp_titles.h"
#include "vocational/fp_where_view.h"

#include <QTest>
#include <algorithm>
#include <stdexcept>

FpWhereView& whereViewOf(QWidget& screen)
{
    // findChild searches the whole child tree. A screen without the view fails the test through
    // the exception instead of returning a null reference.
    auto* where = screen.findChild<FpWhereView*>();
    if (!where)
        throw std::runtime_error("the screen has no where view");
    return *where;
}

QPoint communityPoint(const DataStore& store, int community)
{
    return pointOf(store.regionGrids, MapKind::Communities, community).value_or(QPoint());
}

int teachingCommunity(const DataStore& store, const FpGrade& grade, int title)
{
    const fp_titles::CommunityFlags flags = fp_titles::titleCommunities(store, grade, title);
    // Flag 0 is skipped, so the search starts at community 1.
    for (int community = 1; community < static_cast<int>(flags.size()); ++community)
        if (flags[static_cast<size_t>(community)])
            return community;
    return 0;
}

void clickCommunity(QWidget& screen, const DataStore& store, int community)
{
    const QPoint at = communityPoint(store, community);
    MapPicture& map = control<MapPicture>(screen, "mapa");
    // The hover step runs first, so the map gets a pointer move to the point before the click
    // there.
    ui_steps::hover(at)(map);
    QTest::mouseClick(&map, Qt::LeftButton, {}, at);
}

bool printedLineStarting(const QStringList& printed, const QString& start)
{
    return std::any_of(printed.begin(), printed.end(), [&](const QString& line) { return line.startsWith(start); });
}

QString grabFolder(const QString& fallback)
{
    // If the variable is set, its value is used even when it is empty.
    return qEnvironmentVariableIsSet("TRAZELA_GRAB_DIR") ? qEnvironmentVariable("TRAZELA_GRAB_DIR") : fallback;
}

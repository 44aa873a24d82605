/*
 * Checks the pure geometry and timing functions of the main menu's doors in menu_doors. Doors 1 to
 * 6 sit in the upper row at columns 1 to 6, and doors 7 to 11 in the lower row at columns 2 to 6.
 * A door first plays kDoorFrames opening frames, then zoomTick advances a step that zoomRect uses
 * to grow the door's tile until the step reaches 100. The last test covers the guide's walk, the
 * help panel's lines per tick, which doors hide the menu first, and the font shrink.
 */
#include "menu/main_menu_doors.h"

#include <gtest/gtest.h>
#include <vector>

using namespace menu_doors;

TEST(MenuDoors, DoorsZoomFromTheirColumnWhereTheirRowIsPainted)
{
    struct Case {
        int door;
        int column;
        int top;
    };
    // Door 7 is in column 2 because the lower row starts one column in; lower-row doors zoom from
    // a top of 340, upper-row doors from 0.
    for (const Case c : {Case{1, 1, 0}, Case{6, 6, 0}, Case{7, 2, 340}, Case{8, 3, 340}, Case{11, 6, 340}}) {
        EXPECT_EQ(column(c.door), c.column) << "door " << c.door;
        EXPECT_EQ(zoomTop(c.door), c.top) << "door " << c.door;
        EXPECT_EQ(zoomRect(c.door, 0).top(), rowTop(isLowerRow(c.door))) << "the first frame starts on the door";
    }
}

TEST(MenuDoors, ZoomRectangleGrowsByHalfTheStepOnEachSideWithIntegerHalving)
{
    // Door 8, step 15: from (2 * 174 - 7, 340) to (3 * 174 + 7, 340 + 399 + 15).
    EXPECT_EQ(zoomRect(8, 15), QRect(QPoint(341, 340), QSize(188, 414)));
    // Door 1 at step 5 grows by 5 / 2 = 2 on each side, so it starts at x -2 with width 174 + 4 =
    // 178, while the height grows by the whole step: 399 + 5 = 404.
    EXPECT_EQ(zoomRect(1, 5), QRect(QPoint(-2, 0), QSize(178, 404)));
    // Door 6 at step 105 starts at 5 * 174 = 870 and widens by 2 * 52 = 104, not 105, because each
    // side takes the integer half; the height is 399 + 105 = 504.
    EXPECT_EQ(zoomRect(6, 105), QRect(QPoint(870 - 52, 0), QSize(174 + 104, 504)));
}

TEST(MenuDoors, DoorPointAndOpeningFramesRiseTenPixelsPerStep)
{
    // The door point is 4 pixels right of the given label left, at y 170 in the upper row and 510
    // in the lower row, as door 8 shows.
    EXPECT_EQ(doorPoint(3, 400), QPoint(404, 170));
    EXPECT_EQ(doorPoint(8, 398), QPoint(402, 510));
    std::vector<int> ys;
    for (int step = 0; step < kDoorFrames; ++step)
        ys.push_back(openingFramePosition(doorPoint(9, 0), step).y());
    // Each of the five opening frames of lower-row door 9 is 10 pixels above the last, from 510 to
    // 470.
    EXPECT_EQ(ys, (std::vector<int>{510, 500, 490, 480, 470}));
}

TEST(MenuDoors, ZoomDrawsUntilTheStepPasses100ThenActs)
{
    // After the five opening frames the step is 5: ten drawing ticks, then the action.
    std::vector<int> drawn;
    int step = kDoorFrames;
    while (const auto next = zoomTick(step))
        drawn.push_back(step = *next);
    // Each tick adds 10, and the tick after 95 still draws at 105; the next tick acts instead of
    // drawing.
    EXPECT_EQ(drawn, (std::vector<int>{15, 25, 35, 45, 55, 65, 75, 85, 95, 105}));
    EXPECT_FALSE(zoomTick(kImmediateStep)) << "a door used from the world acts on the first tick";
    // At 100 the tick acts at once, as it does at 105.
    EXPECT_FALSE(zoomTick(100));
}

TEST(MenuDoors, OpenDoorFramesCoverTheDoorsOfBothRows)
{
    // The last opening frame of a door lies at the same place in its tile in
    // both rows, and the labels put the door point on the tile's door.
    for (int door = 1; door <= kDoorCount; ++door) {
        const bool lower = isLowerRow(door);
        const QPoint open = openingFramePosition(doorPoint(door, labelLeft(door)), kDoorFrames - 1);
        // Taken relative to its tile's top left corner, every door's last opening frame lands at
        // (59, 130).
        EXPECT_EQ(open - QPoint((column(door) - 1) * kTileSize.width(), rowTop(lower)), QPoint(59, 130))
            << "door " << door;
    }
}

TEST(MenuDoors, GuideHelpPanelAndOrderOfLeaving)
{
    EXPECT_EQ(guidePosition(0), QPoint(100, 235));
    // The guide walks along y 235 from x 100 to x 164 over kGuideFrames frames.
    EXPECT_EQ(guidePosition(kGuideFrames), QPoint(164, 235));

    std::vector<std::pair<int, std::optional<HelpLine>>> ticks;
    for (int k = 0; k <= kHelpTicks; ++k)
        ticks.emplace_back(k, helpLineAt(k));
    const std::vector<std::pair<int, std::optional<HelpLine>>> expected = {
        {0, HelpLine{1, 14}}, {1, HelpLine{2, 15}}, {2, std::nullopt}, {3, HelpLine{3, 16}}, {4, std::nullopt},
        {5, HelpLine{4, 17}}, {6, std::nullopt},    {7, HelpLine{5, 18}}, {8, std::nullopt}};
    EXPECT_EQ(ticks, expected);

    std::vector<int> hideFirst;
    for (int door = 1; door <= kDoorCount; ++door)
        if (hidesMenuFirst(door))
            hideFirst.push_back(door);
    // Only these five doors hide the menu before running their action; the rest run it while the
    // menu is still visible.
    EXPECT_EQ(hideFirst, (std::vector<int>{4, 5, 6, 9, 11}));
}

TEST(MenuDoors, FontsShrinkOnDenseScreens)
{
    EXPECT_EQ(fontSizeDelta(96), 0);
    EXPECT_EQ(fontSizeDelta(100), 0);
    // Up to 100 the font sizes stay as they are; from 101 they shrink by two points.
    EXPECT_EQ(fontSizeDelta(101), -2);
}

/*
 * Checks star_map_place::place, which chooses whether the star map sits at the bottom of a 32-row
 * list covering rows 21 on, or over the top covering rows 0 to 10. It also chooses how far to
 * scroll so that the selected row stays shown and clear of the map.
 */
#include "university/star_map_place.h"

#include <gtest/gtest.h>

TEST(StarMapPlace, KeepsTheSelectedRowInViewScrollingOrGoingOverTheTop)
{
    using star_map_place::ListRows;
    // A list of 32 rows shown; the map covers rows 21.. at the bottom or 0..10 at the top.
    auto list = [](int selected, int spare) { return ListRows{selected, 32, 21, 11, spare}; };
    struct Case {
        ListRows list;
        bool overTop;
        int scrollBy;
        const char* says;
    };
    for (const Case& c : {
             Case{list(0, 100), false, 0, "the first row is clear"},
             Case{list(20, 100), false, 0, "the last clear row"},
             Case{list(21, 100), false, 11, "under the map: scrolled into the middle of the clear rows"},
             Case{list(31, 100), false, 21, "the last row shown"},
             Case{list(40, 100), false, 30, "below the rows shown"},
             Case{list(-3, 100), false, -3, "above the rows shown: back to it"},
             Case{list(25, 14), false, 14, "as far as the list can, clear of the map"},
             Case{list(25, 5), false, 5, "just enough rows left to clear the map"},
             Case{list(25, 4), true, 0, "the end of the list: the map goes over the top"},
             Case{list(31, 0), true, 0, "the last row of the list"},
             Case{list(33, 2), true, 2, "below the rows shown at the end: the last row shown"},
         }) {
        const star_map_place::Placement placed = star_map_place::place(c.list);
        EXPECT_EQ(placed.overTop, c.overTop) << c.says;
        EXPECT_EQ(placed.scrollBy, c.scrollBy) << c.says;
        const int shownAt = c.list.selected - placed.scrollBy;
        EXPECT_TRUE(shownAt >= 0 && shownAt < c.list.shown) << c.says;
        // Over the top, rows 0 to 10 are covered, so the row must sit at 11 or lower down.
        EXPECT_TRUE(placed.overTop ? shownAt >= c.list.coveredAbove : shownAt < c.list.coveredFrom) << c.says;
    }
}

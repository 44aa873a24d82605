#pragma once

// Where the star map stands over the degree list so that the selected row
// stays in view: over the list's lower left as a rule, the list scrolled when
// the row would be under it; over its upper left when the list cannot scroll
// far enough (the last rows of a long list).
namespace star_map_place {

// The list as rows of one height, counted from the first row shown.
struct ListRows {
    int selected = 0;     // the selected row (negative above the rows shown)
    int shown = 0;        // rows that fit in the list
    int coveredFrom = 0;  // the first row the map covers at the bottom
    int coveredAbove = 0; // rows the map covers at the top
    int spare = 0;        // rows the list can still scroll on
};

struct Placement {
    bool overTop = false;
    int scrollBy = 0; // rows the list scrolls on (negative: back)
};

Placement place(const ListRows& list);

} // namespace star_map_place

#include "university/star_map_place.h"

#include <algorithm>

namespace star_map_place {

Placement place(const ListRows& list)
{
    // Above the rows shown: back until it is the first.
    if (list.selected < 0)
        return {false, list.selected};
    if (list.selected < list.coveredFrom)
        return {false, 0};
    // Into the middle of the rows the map leaves clear, or as far as the
    // list can when that is enough to clear the map.
    if (list.selected - list.coveredFrom + 1 <= list.spare)
        return {false, std::min(list.selected - list.coveredFrom / 2, list.spare)};
    // The end of the list: the map goes over its first rows.
    const int further = std::clamp(list.selected - (list.shown - 1), 0, list.spare);
    return {true, further};
}

} // namespace star_map_place

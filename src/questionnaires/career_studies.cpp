#include "questionnaires/career_studies.h"

#include "data/data_store.h"

namespace career_studies {

namespace {

// Record fields that name advice groups.
constexpr int kDegreeGroupField = 3;
constexpr int kDegreeSecondGroupField = 4;
constexpr int kLastTitleGroupField = 4;
// UiText lines; 0 is the empty line.
constexpr int kEngineeringNoteLines[] = {386, 0, 387, 388, 389};

} // namespace

GroupStudies studiesOf(const DataStore& store, int group)
{
    GroupStudies studies;
    for (int degree = 1; degree <= store.carreran.count; ++degree)
        if (store.datgrados.field(degree, kDegreeGroupField) == group ||
            store.datgrados.field(degree, kDegreeSecondGroupField) == group)
            studies.degrees.push_back(store.carreran[degree]);
    for (int title = 1; title <= store.fp.count; ++title)
        for (int field = 1; field <= kLastTitleGroupField; ++field)
            if (store.datfps.field(title, field) == group)
                studies.higherTitles.push_back(store.fp[title]);
    if (group == kArchitectureEngineeringGroup)
        for (int line : kEngineeringNoteLines)
            studies.engineeringNotes.push_back(uiLine(store, line));
    return studies;
}

} // namespace career_studies

#pragma once

#include <string>
#include <vector>

class DataStore;

// What a career group (`itinerar` lines 1-13) leads to, as the advice and the
// ESO questionnaires list it.
namespace career_studies {

// Career groups the reports treat apart.
constexpr int kArchitectureEngineeringGroup = 11; // 5-6 years; its degrees carry notes
constexpr int kEngineeringGroup = 12;             // 4 years
constexpr int kHigherFpGroup = 13;                // higher-grade vocational titles

struct GroupStudies {
    // `carreran` lines of the degrees whose records name the group in field 3
    // or 4, in file order.
    std::vector<std::string> degrees;
    // `fp` lines of the higher-grade titles, once for each of fields 1-4 that
    // names the group.
    std::vector<std::string> higherTitles;
    // The architecture and engineering group's notes on its degrees (an
    // empty line among them); none for the other groups.
    std::vector<std::string> engineeringNotes;
};
GroupStudies studiesOf(const DataStore& store, int group);

} // namespace career_studies

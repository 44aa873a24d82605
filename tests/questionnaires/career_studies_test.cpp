// The studies of each career group as the bundled edition links them.
#include "questionnaires/career_studies.h"

#include "data/data_store.h"
#include "platform/cp1252.h"
#include "support/bundled_edition.h"

#include <gtest/gtest.h>
#include <algorithm>

using namespace career_studies;

namespace {

std::string w(const char* utf8)
{
    return cp1252::encode(QString::fromUtf8(utf8));
}

bool lists(const std::vector<std::string>& names, const std::string& name)
{
    return std::count_if(names.begin(), names.end(),
                         [&name](const std::string& line) { return text::trimRight(line) == name; }) == 1;
}

TEST(CareerStudies, EachGroupListsTheDegreesAndTitlesThatNameIt)
{
    const std::unique_ptr<DataStore> store = bundledEdition(QStringLiteral(TRAZELA_BUILD_FOLDER));
    ASSERT_FALSE(store->run.startupAborted);

    const struct {
        int group;
        std::vector<const char*> degrees; // each listed once
        std::vector<const char*> titles;
        std::vector<const char*> notListed;
    } cases[] = {
        {3, {"Grado en Enfermería"}, {"Higiene Bucodental", "Dietética"}, {"Grado en Arquitectura"}},
        // Arquitectura names group 11 in field 3 and group 2 in field 4;
        // Aeroespacial names groups 11 and 12.
        {2, {"Grado en Arquitectura"}, {}, {"Grado en Ingeniería Aeroespacial", "Higiene Bucodental"}},
        {11, {"Grado en Arquitectura", "Grado en Ingeniería Aeroespacial"}, {"Proyectos de Obra Civil"},
         {"Automoción"}},
        {12, {"Grado en Ingeniería Aeroespacial"}, {"Desarrollo de Aplicaciones Web", "Automoción"},
         {"Grado en Arquitectura"}},
        {13, {}, {"Higiene Bucodental", "Automoción", "Proyectos de Obra Civil"}, {}},
    };
    for (const auto& c : cases) {
        const GroupStudies studies = studiesOf(*store, c.group);
        for (const char* degree : c.degrees)
            EXPECT_TRUE(lists(studies.degrees, w(degree))) << c.group << " " << degree;
        for (const char* title : c.titles)
            EXPECT_TRUE(lists(studies.higherTitles, w(title))) << c.group << " " << title;
        for (const char* name : c.notListed)
            EXPECT_FALSE(lists(studies.degrees, w(name)) || lists(studies.higherTitles, w(name)))
                << c.group << " " << name;
        EXPECT_EQ(studies.degrees.empty(), c.degrees.empty()) << c.group;
        EXPECT_EQ(studies.engineeringNotes.empty(), c.group != kArchitectureEngineeringGroup) << c.group;
    }
    EXPECT_EQ(studiesOf(*store, kArchitectureEngineeringGroup).engineeringNotes,
              (std::vector<std::string>{uiLine(*store, 386), "", uiLine(*store, 387), uiLine(*store, 388), uiLine(*store, 389)}));
    EXPECT_FALSE(uiLine(*store, 386).empty());
}

} // namespace

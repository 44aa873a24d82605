#include "vocational/fp_grade.h"

#include "data/data_store.h"
#include "vocational/fp_catalogue.h"
#include "vocational/higher_titles.h"

#include <algorithm>

namespace {
const std::vector<std::string_view> kCityCodes = {"1J", "2H", "2G", "3G", "3E", "41", "45", "4A"};
}

FpGrade intermediateGrade()
{
    return {FpGrade::Kind::Intermediate, 390, 190, true, true, kCityCodes, 113, false, "  ***"};
}

FpGrade higherGrade()
{
    FpGrade grade{FpGrade::Kind::Higher, 392, 190, false, true, kCityCodes, 0, true, "***"};
    // The module heading follows the jobs and the duration.
    grade.modulesHeadingRow = true;
    grade.moduleHeadingFrom = 7;
    grade.dashBullets = true;
    grade.previewPoints = 10;
    grade.previewFollowsFontSize = true;
    return grade;
}

FpGrade basicGrade()
{
    std::vector<std::string_view> cities = kCityCodes;
    std::erase(cities, std::string_view("2H"));
    return {FpGrade::Kind::Basic, 294, 0, true, false, cities, 263, false, "  ***", false, true};
}

const CentreTitles& FpGrade::records(const DataStore& store) const
{
    switch (kind) {
    case Kind::Intermediate: return store.datluggm;
    case Kind::Higher: return store.datluggs;
    case Kind::Basic: break;
    }
    return store.datlugbas;
}

std::string_view FpGrade::titleText(const DataStore& store, int title) const
{
    switch (kind) {
    case Kind::Intermediate: return store.fp2[title];
    case Kind::Higher: return store.fp[title];
    case Kind::Basic: break;
    }
    return text::from(store.fpba[title], 2);
}

const TextTable& FpGrade::catalogue(const DataStore& store) const
{
    switch (kind) {
    case Kind::Intermediate: return store.fp2;
    case Kind::Higher: return store.fp;
    case Kind::Basic: break;
    }
    return store.fpba;
}

const std::vector<int>& FpGrade::familyLines(const DataStore& store) const
{
    return kind == Kind::Intermediate ? store.fp2FamilyLines : store.fpFamilyLines;
}

const TextTable& FpGrade::familyNames(const DataStore& store) const
{
    return kind == Kind::Intermediate ? store.fp2Families : store.fpFamilies;
}

const BlockTable& FpGrade::details(const DataStore& store) const
{
    switch (kind) {
    case Kind::Intermediate: return store.asignagm;
    case Kind::Higher: return store.asignafp;
    case Kind::Basic: break;
    }
    return store.asignaba;
}

fp_catalogue::TitlePrint FpGrade::titlePrint(const DataStore& store, int title, const std::vector<int>& communities) const
{
    if (kind == Kind::Higher)
        return higher_titles::titlePrint(store, title, communities);
    return fp_catalogue::titlePrint(store, *this, title, communities);
}

const TextTable& FpGrade::centreTable(const DataStore& store, int table) const
{
    if (kind == Kind::Basic && table == 2)
        return store.lu2Basic;
    return store.lu[static_cast<size_t>(std::clamp(table, 1, 4))];
}

bool FpGrade::isCity(std::string_view placeCode) const
{
    return std::find(cityCodes.begin(), cityCodes.end(), placeCode) != cityCodes.end();
}

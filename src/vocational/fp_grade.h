#pragma once

#include "data/record_files.h"
#include "data/text_table.h"

#include <string_view>
#include <vector>

class DataStore;
namespace fp_catalogue {
struct TitlePrint;
}

// What sets the three FP browsers apart in where a title can be studied and
// how its pages show: their own grade's centre records and catalogue, and the
// few rules in which they differ. Everything else of the where-to-study engine
// and of the title pages is common.
struct FpGrade {
    enum class Kind { Intermediate, Higher, Basic };
    Kind kind;
    // UiText line naming the own grade over a chosen place's towns and centres
    // (the all-FP button offers it back while all grades show).
    int ownGradeLine;
    // UiText line put before the grade's line, with " - ", over a centre list
    // (0: the grade's line alone).
    int centreListLine;
    // A community with one place lists it at once instead of a one-row list.
    bool listsSinglePlace;
    // Catalonia and Madrid are chosen on the comarca and zone maps.
    bool detailedMaps;
    // The codes of the city places, whose centre lines carry no town.
    std::vector<std::string_view> cityCodes;
    // UiText line appended to a place print's heading after " - " (0: none).
    int placePrintSuffixLine;
    // Centre rows of a place print are bold.
    bool boldCentreRows;
    // How the community heading of a title print ends.
    std::string_view communityHeadingEnd;
    // A chosen title's communities blink with stars on the map.
    bool titleStars = true;
    // A community where the chosen title is not taught beeps.
    bool beepsWithoutCentres = false;
    // The modules page opens with a heading row of its own.
    bool modulesHeadingRow = false;
    // The row of the modules page from which its module heading (the first
    // row opening with "-") is looked for.
    int moduleHeadingFrom = 0;
    // A row whose second character is "-", on any page, shows a bullet
    // instead of its first two characters.
    bool dashBullets = false;
    // The fixed-pitch size of a title printout's preview, and whether the
    // run's font size step is added to it.
    int previewPoints = 9;
    bool previewFollowsFontSize = false;

    const CentreTitles& records(const DataStore& store) const;
    // A title's catalogue line (1-based), as the centre lists show it.
    std::string_view titleText(const DataStore& store, int title) const;
    // The grade's catalogue (families under "-" headings, titles by line
    // number), its family index and its blocks of title details.
    const TextTable& catalogue(const DataStore& store) const;
    const std::vector<int>& familyLines(const DataStore& store) const;
    const TextTable& familyNames(const DataStore& store) const;
    const BlockTable& details(const DataStore& store) const;
    // A title's printout over the given communities (the higher grade prints
    // its own pages).
    fp_catalogue::TitlePrint titlePrint(const DataStore& store, int title, const std::vector<int>& communities) const;
    // The centre table 1..4 of the grade (the basic grade has its own lu2).
    const TextTable& centreTable(const DataStore& store, int table) const;
    bool isCity(std::string_view placeCode) const;
    // The place whose centres a place lists: the basic grade lists place 34's
    // for place 35.
    int placeAlias(int place) const { return kind == Kind::Basic && place == 35 ? 34 : place; }
};

FpGrade intermediateGrade();
FpGrade higherGrade();
FpGrade basicGrade();

#pragma once

#include "vocational/fp_grade.h"

#include <QStringList>
#include <string>
#include <vector>

class DataStore;

// The centres of a place, comarca or Madrid zone: its towns and its centre
// list with the titles each centre teaches.
namespace fp_centres {

// Where a list of centres comes from: the lines of one centre table whose
// province character (or prepared zone code) is the key.
struct Source {
    int table = 0; // 1..4
    bool byZoneCode = false;
    std::string key;
    bool city = false; // the lines carry the centre's name where the town would be
};
Source placeSource(const FpGrade& grade, int place);
Source comarcaSource(const DataStore& store, int comarca);
Source madridZoneSource(const DataStore& store, int zone);

// The source's lines in file order.
std::vector<int> candidateLines(const DataStore& store, const FpGrade& grade, const Source& source);

// A run of neighbouring centres of one town, with the line of its first centre.
struct TownRun {
    std::string town;
    int firstLine = 0;
};
// The towns of the centres that teach the own grade (every centre with all
// grades shown), once per run of equal neighbours. At most kMaxTownRuns.
inline constexpr int kMaxTownRuns = 200;
std::vector<TownRun> townList(const DataStore& store, const FpGrade& grade, const Source& source, bool allFp);

// A row of a centre list: a centre ("-" and its town and name) with its
// telephone, a title (with the title's number in the own grade), a separator
// or a blank row.
struct Row {
    std::string text;
    std::string phone;
    int title = 0;
};
struct CentreList {
    std::vector<Row> rows;
    int topRow = 0; // 0-based: the first centre of the chosen town
    // Some listed centre's titles are illustrative (an example, or an offer
    // not known to be of the course); some are a later course's offer.
    bool illustrative = false;
    bool laterCourse = false;

    // Notes where the titles of a listed centre's line come from.
    void addOfferOf(const std::string& centreLine);
};
// The centres with the titles they teach: the own grade's titles, or every
// grade's with all FP shown; a centre without any is left out. At most
// kMaxRows rows, whole centres only.
inline constexpr int kMaxRows = 1500;
CentreList centreList(const DataStore& store, const FpGrade& grade, const Source& source, bool allFp,
                      int chosenTownLine);

// The notes a centre list shows beside its rows: the edition's note when a
// listed centre's titles are illustrative (and the centres' figures are), the
// later-course note when some are a later course's offer, or both.
QStringList listNotes(const DataStore& store, const CentreList& list);

// The printout of a place's centre list: the heading (UiText 289, the place
// and, on the intermediate screen, " - " and UiText 113), then the list's notes
// a line each, then each row as its
// first 44 characters and its telephone, at most 65 characters; centre rows
// bold where the grade prints them so.
struct PlacePrint {
    std::string heading;
    std::vector<std::string> lines; // report lines 1..n
    std::vector<int> boldLines;
};
PlacePrint placePrint(const DataStore& store, const FpGrade& grade, const std::string& placeName,
                      const CentreList& list);

// Whether a centre line's own-grade record lists the title.
bool teaches(const DataStore& store, const FpGrade& grade, int table, int line, int title);

} // namespace fp_centres

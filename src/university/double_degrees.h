#pragma once

#include "university/where_to_study.h"

#include <QByteArray>
#include <QList>

class DataStore;

// The double degrees seen from the screen's menu (every degree that takes part
// in one, then its pairs university by university) and from a selected degree
// (a grid of universities with partner and mark, and their communities).
namespace double_degrees {

// A row of the list of degrees: a branch header ("- " + the branch's name,
// degree 0) or a degree (its carreran line).
struct DegreeRow {
    QByteArray text;
    int degree = 0;
};

// Every degree that is the first or second of some pair, under its branch
// (1..5, in degree order). branchNames: the five names.
QList<DegreeRow> degreesInDoubles(const DataStore& store, const QList<QByteArray>& branchNames);

// A line of the listing; hint is the line with the degree's whole name when
// the line shortens it.
struct ListingLine {
    QByteArray text;
    bool header = false;
    QByteArray hint{};
};

// The pairs of a degree university by university: a header of eight blanks
// and the university's name once per university, then one line per pair: " "
// + the degree's name within 20 characters + ". + " + the partner's name. A
// name longer than 20 is shortened at a word and ends in its ellipsis instead
// of the dot. Pairs whose partner no degree is are left out.
QList<ListingLine> doublesOfDegree(const DataStore& store, int degree);

// The printout of that listing: title, lines (at most 65, a longer partner's
// name shortened at a word) and bold headers.
struct Printout {
    QByteArray title;
    QList<QByteArray> lines;
    QList<int> boldLines; // 1-based report lines
};
Printout doublesPrintout(const DataStore& store, int degree, const QList<ListingLine>& listing);

// The grid of a selected degree's double degrees and the communities of the
// universities that teach one. Without any, the four-row notice.
struct DegreeGrid {
    QList<GridRow> rows;
    std::array<bool, 20> communities{};
};
DegreeGrid doublesGrid(const DataStore& store, int degree);

} // namespace double_degrees

#pragma once

#include "vocational/fp_centres.h"

#include <string>
#include <vector>

class DataStore;

// Basic FP: the nine fields of work, the families and titles of a field, and
// what a title's pages and printout show. Titles are numbered by their line
// in the basic table (the fields apart).
namespace basic_fp {

inline constexpr int kFields = 9;

struct Field {
    std::string codes; // up to three family code characters, blank-padded
    std::string name;
};
// The nine fields, from the table's field lines.
std::vector<Field> fields(const DataStore& store);
// The field that means "study near home" (first code "0").
bool nearHome(const Field& field);

// A row of a field's list: a family heading ("   " + name) or a title.
struct Row {
    int line = 0;
    std::string text; // from column 2, right-trimmed, without a heading's "-"
};
// The families and titles of the field's first, then second, then third code,
// each in table order; a blank code lists nothing.
std::vector<Row> fieldRows(const DataStore& store, const Field& field);
bool isFamilyHeading(const DataStore& store, int line);

// The jobs under the mouse: none for a family heading; for a title "    " +
// the jobs heading and its five job lines.
std::vector<std::string> jobPreview(const DataStore& store, int line);

// The texts of the title pages.
std::vector<std::string> requirementRows(const DataStore& store);
std::vector<std::string> studyRows(const DataStore& store, int title);
std::vector<std::string> afterRows(const DataStore& store, int title);
// Which rows of a page are drawn blue: a row starting with a blank that
// begins a paragraph (the first row, or one after an empty row), and the
// lines continuing it. A line starting with a blank after any other row is
// that row's wrapped line and keeps its colour.
std::vector<bool> blueRows(const std::vector<std::string>& rows);

// The printout of a title with its centres in one community: the heading, the
// three sections under bold headings, "Este Título se da en:" (bold) and the
// community's heading (bold) with the rows its grid shows.
struct TitlePrint {
    std::string heading;
    std::vector<std::string> lines; // report lines 1..n
    std::vector<int> boldLines;
};
TitlePrint titlePrint(const DataStore& store, const std::string& titleHeading, int title, int community,
                      const std::vector<fp_centres::Row>& gridRows);

} // namespace basic_fp

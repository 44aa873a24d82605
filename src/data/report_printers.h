#pragma once

#include "data/text_table.h"

#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

// The shared report buffers and the two report printers. A screen fills a
// buffer (line 0 the title, lines 1..n the report), lists the lines to print
// bold, asks the print dialog and calls one of the printers with n.
namespace report {

constexpr int kLastLine = 1500;
constexpr int kLineLength = 65;
// The name of every report's job in the printing system's queue.
inline const QString kJobTitle = QStringLiteral("el Trazela");

} // namespace report

// A report buffer: lines 0..1500 of at most 65 characters.
TextTable reportTable();

// The line numbers printed bold. Screens append while they fill a report; the
// report printers empty the list when they finish.
class ReportBoldLines {
public:
    static constexpr int kCapacity = 165;

    // A line past the capacity is not listed.
    void add(int line);
    bool contains(int line) const;
    int count() const { return count_; }
    void clear() { count_ = 0; }

private:
    std::array<int, kCapacity> lines_{};
    int count_ = 0;
};

enum class ReportFont { Fixed, Proportional };

QString reportFontFamily(ReportFont font);

// Portrait: lines per page for a font size (a page holds one more).
int portraitLinesPerPage(int pointSize);

// Where a report line is printed: page (1-based) and grid cell.
struct ReportPlace {
    int page = 1;
    int column = 0;
    int row = 0;
};
ReportPlace portraitPlace(int line, int linesPerPage);

// Reports this short are printed portrait in the fixed-pitch font, size 10,
// by the three-column printer.
bool threeColumnPrintsPortrait(int lineCount);

// The landscape three-column layout of a report of `lineCount` rows.
struct ColumnLayout {
    ReportFont font = ReportFont::Fixed;
    int gridColumns = 150;
    int columnWidth = 50;
    int columnGap = 0;
    int rows = 0;        // lines per column
    int pages = 1;
    bool numbered = false;

    int gridRows() const { return rows + 8; }
    // The grid column where column 0..2 starts.
    int gridColumn(int column) const;
    // The grid columns of the narrowest column, up to where the next begins
    // (the last ends at the right edge of the printable area).
    int narrowestColumn() const;
    // The number shown in the header circle of a page (0 shows none).
    int pageNumber(int page) const { return numbered ? page : 0; }
    // The report line at a row (1-based) of a column (0..2) of a page (1-based).
    int line(int page, int column, int row) const { return (page - 1) * 3 * rows + column * rows + row; }
};
ColumnLayout threeColumnLayout(int lineCount, ReportFont font);

// A row of the three-column report: a report line, or the part of one that
// goes on in the next row because the line is wider than its column.
struct ColumnRow {
    std::string text;
    bool bold = false;
};

// The rows of lines 1..lineCount (trailing blanks removed) in a column that
// holds `width` as `widthOf(text, bold)` measures. A wider line is broken
// where it fits: between two fields padded with blanks when the row stays at
// least half full, else at its last blank, inside a word only when there is
// none; it goes on in the next rows, two blanks further in than the line. So
// no text runs into the next column and none is lost.
std::vector<ColumnRow> columnRows(const TextTable& buffer, int lineCount, const ReportBoldLines& boldLines,
                                  int width, const std::function<int(std::string_view, bool)>& widthOf);

// What every report's header shows beside the report's title.
struct ReportHeader {
    QImage logo;
    QString course;
};

// A report to print: its buffer (line 0 the title), the lines printed bold and
// the header.
struct Report {
    TextTable& buffer;
    ReportBoldLines& boldLines;
    ReportHeader header;
};

// Fills the report: the heading as line 0, the lines from 1 (as many as the
// buffer holds) and the bold lines. The number of lines filled.
int fillReport(const Report& report, const std::string& heading, const std::vector<std::string>& lines,
               const std::vector<int>& boldLines);

// The report's title (line 0) as the pupil reads it: the name of the file a
// printout to a file is proposed to go to.
QString reportTitle(const Report& report);

// The report printers: lines 1..lineCount of the buffer under the header and
// the title, with the print service in use. Lines after lineCount are cleared;
// the bold-line list is emptied. False when the printing system failed.
bool printPortraitReport(const Report& report, int lineCount, ReportFont font, int pointSize);
bool printThreeColumnReport(const Report& report, int lineCount, ReportFont font);
